/* output_reference.cpp - the output helpers as they were before the
** buffered writers and the append editors (see format_reference.h): every
** finished line went to the stream at once, and every field was built as a
** string by the reference editors. The text below is the former engine code,
** unchanged but for its namespace (and calls that take an OutputFile
** name it, so that they do not reach the engine's helpers of the same name). */
#include "base/format_reference.h"

#include <cmath>

namespace tulvo::reference {

// Any file already held in f is closed first, so its pending line still reaches it. Then every
// field is reset. Clearing WriteFailed forgets a failure of the earlier file. The result only
// tells whether the new stream opened.
bool Open_Output(OutputFile& f, const std::filesystem::path& path, char decimal_separator) {
  reference::Close_Output(f);
  f.Stream.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
  f.IsOpen = static_cast<bool>(f.Stream);
  f.Path = path;
  f.DecimalSeparator = decimal_separator;
  f.Pending.clear();
  f.Recording = false;
  f.Recorded.clear();
  f.WriteFailed = false;
  return f.IsOpen;
}

// Returns false when any write, flush or the close itself failed since the open. On a file that is
// already closed it only reports that state again.
bool Close_Output(OutputFile& f) {
  if (!f.IsOpen) return !f.WriteFailed;
  // Unfinished text is ended as a line here, so text put with Put_Text and never ended still
  // reaches the file with a newline.
  if (!f.Pending.empty()) reference::End_Report_Line(f);
  reference::Flush_Output(f);
  f.Stream.close();
  if (f.Stream.fail()) f.WriteFailed = true;
  f.IsOpen = false;
  return !f.WriteFailed;
}

bool Flush_Output(OutputFile& f) {
  if (f.IsOpen) {
    f.Stream.flush();
    if (f.Stream.fail()) f.WriteFailed = true;
  }
  return !f.WriteFailed;
}

// On a closed file the text is dropped, so Pending does not grow while nothing can write it.
void Put_Text(OutputFile& f, std::string_view text) {
  if (f.IsOpen) f.Pending.append(text);
}

// Each call hands the whole pending line and its newline to the stream in one write. After a
// failed write Pending is still cleared, and with Recording on the line is still added to
// Recorded.
void End_Report_Line(OutputFile& f) {
  if (!f.IsOpen) return;
  f.Pending.push_back('\n');
  f.Stream.write(f.Pending.data(), static_cast<std::streamsize>(f.Pending.size()));
  if (f.Stream.fail()) f.WriteFailed = true;
  if (f.Recording) f.Recorded += f.Pending;
  f.Pending.clear();
}

void Write_Text_Line(OutputFile& f, std::string_view text) {
  reference::Put_Text(f, text);
  reference::End_Report_Line(f);
}

void Write_Empty_Lines(OutputFile& f, int n) {
  for (int i = 0; i < n; ++i) reference::End_Report_Line(f);
}

// For a text of 20 characters, start is 41 - 10 = 31, so 30 spaces come first and the text sits
// near the middle of the 80-dash rules. A text of 80 or more characters gets no indent.
void Write_Heading(OutputFile& f, std::string_view text) {
  const std::string dashes(80, '-');
  reference::End_Report_Line(f);
  reference::Write_Text_Line(f, dashes);
  const int start = 41 - static_cast<int>(text.size()) / 2;  // column of the first character
  reference::Write_Text_Line(f, std::string(start > 1 ? static_cast<size_t>(start - 1) : 0, ' ') + std::string(text));
  reference::Write_Text_Line(f, dashes);
  reference::End_Report_Line(f);
}

// The magnitude picks the layout. Take w = 8 and value 2.5: fw is 7 and 2.5 is not above 10^5 - 1,
// 1000 or 10^1, but it is at least 10^-1. So Fmt_F gets 7 and w - 5 = 3, and a space goes in
// front. Magnitudes below 1e-12 are set to zero first, so a tiny negative value is printed as a
// plain zero.
std::string Real_Field_Text(double value, int w, char dp) {
  if (std::isnan(value)) return Fmt_A("  Not-a-Number", w);
  const int fw = w - 1;
  const int ed = w - 8 > 0 ? w - 8 : 1;
  double v = value;
  double a = std::fabs(v);
  if (a < 1e-12) {
    v = 0.0;
    a = 0.0;
  }
  std::string field;
  if (a < 1e-25) {
    field = Fmt_F(0.0, fw, w - 8 > 0 ? w - 8 : 0, dp);
  } else if (a > std::pow(10.0, w - 3) - 1.0) {
    field = Fmt_E(v, fw, ed, dp);
  } else if (a > 1000.0) {
    field = Fmt_F(v, fw, 0, dp);
  } else if (a > std::pow(10.0, 9 - w)) {
    field = Fmt_F(v, fw, w - 6 > 0 ? w - 6 : 0, dp);
  } else if (a >= std::pow(10.0, 7 - w)) {
    field = Fmt_F(v, fw, w - 5 > 0 ? w - 5 : 0, dp);
  } else {
    field = Fmt_E(v, fw, ed, dp);
  }
  return " " + field;
}

// The thresholds are fixed for twelve columns. For 12.5, a lies between 0.001 and 99999.99999, so
// Fmt_F gets 11 and 5 after a leading space. Very large and very small magnitudes take Fmt_E over
// all 12.
std::string Real_12_Text(double value, char dp) {
  if (std::isnan(value)) return "Not-a-Number";
  const double a = std::fabs(value);
  if (value == 0.0) return " " + Fmt_F(0.0, 11, 5, dp);
  if (a > 99999999.99) return Fmt_E(value, 12, 5, dp);
  if (a > 99999.99999) return " " + Fmt_F(value, 11, 0, dp);
  if (a > 0.001) return " " + Fmt_F(value, 11, 5, dp);
  if (a >= 1e-5) return " " + Fmt_F(value, 11, 8, dp);
  return Fmt_E(value, 12, 5, dp);
}

void Write_Real_Field(OutputFile& f, double value, int w) {
  reference::Put_Text(f, Real_Field_Text(value, w, f.DecimalSeparator));
}

void Write_Real_12(OutputFile& f, double value) { reference::Put_Text(f, Real_12_Text(value, f.DecimalSeparator)); }

void Write_Int_Field(OutputFile& f, long long n, int w) { reference::Put_Text(f, Fmt_I(n, w)); }

void Write_Text_Field(OutputFile& f, std::string_view text, int w) { reference::Put_Text(f, Fmt_A(text, w)); }

void Write_Text_10(OutputFile& f, std::string_view text) { reference::Write_Text_Field(f, text, 10); }

void Write_Trimmed_Text(OutputFile& f, std::string_view text) {
  reference::Put_Text(f, " ");
  reference::Put_Text(f, Trim_Right(text));
  reference::End_Report_Line(f);
}

// The label is padded to 55 characters, so the "= " and the value start at the same column on each
// line. A longer label is kept whole and pushes them right.
void Write_Label(OutputFile& f, std::string_view label) {
  std::string s(label);
  if (s.size() < 55) s.resize(55, ' ');
  reference::Put_Text(f, s);
  reference::Put_Text(f, "= ");
}

void Write_Value_Line(OutputFile& f, std::string_view label, double value, std::string_view unit) {
  reference::Write_Label(f, label);
  reference::Write_Real_Field(f, value, 12);
  if (unit.empty())
    reference::End_Report_Line(f);
  else
    reference::Write_Trimmed_Text(f, unit);
}

void Plot_Int(OutputFile& f, long long n) { reference::Put_Text(f, Fmt_I(n, 5)); }

// The separator is always '.', whatever DecimalSeparator holds.
void Plot_Real(OutputFile& f, double x) { reference::Put_Text(f, Fmt_E(x, 15, 7, '.')); }

// Padding the record to 104 characters puts the label at column 105, the column the plot reader
// tests look at. An empty label leaves the record unpadded.
void End_Plot_Record(OutputFile& f, std::string_view label) {
  if (!f.IsOpen) return;
  if (!label.empty()) {
    if (f.Pending.size() < 104) f.Pending.resize(104, ' ');
    f.Pending.append(label);
  }
  reference::End_Report_Line(f);
}

}  // namespace tulvo::reference
