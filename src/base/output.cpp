/* output.cpp - line-oriented output files, report helpers and plot records.
** Exports the routines of output.h.
** Method: a line is built in Pending, number fields written straight into it
** by the Append_ editors; a finished line joins the file's Buffer, which goes
** to the stream (itself unbuffered) in pieces of k_Output_Piece bytes and at
** every flush and close. */
#include "base/output.h"

#include <array>
#include <cmath>

#include "base/format.h"

namespace tulvo {

namespace {

// Finished lines are handed to the system in pieces of about this size.
constexpr size_t k_Output_Piece = 64 * 1024;

// The whole Buffer goes to the stream in one write. A failure sets WriteFailed, which stays set
// until the file is opened again. The Buffer is cleared even after a failed write, so those lines
// are dropped and not tried again.
void Write_Buffer(OutputFile& f) {
  if (f.Buffer.empty()) return;
  f.Stream.write(f.Buffer.data(), static_cast<std::streamsize>(f.Buffer.size()));
  if (f.Stream.fail()) f.WriteFailed = true;
  f.Buffer.clear();
}

// 10^k as std::pow(10.0, k) gives it, from a table over the exponents the
// report fields use (where the library's pow and the nearest double agree,
// so that folding at compile time cannot change a value).
double Power_Of_Ten(int k) {
  // Exponents from -30 to 22 come from the table. The table is filled once, on the first call, by
  // the same std::pow call, so a table value and a direct call give the same double.
  constexpr int k_Low = -30, k_High = 22;
  static const std::array<double, k_High - k_Low + 1> table = [] {
    std::array<double, k_High - k_Low + 1> t{};
    for (int i = k_Low; i <= k_High; ++i) t[static_cast<size_t>(i - k_Low)] = std::pow(10.0, i);
    return t;
  }();
  // Outside the table's range the value is computed directly.
  if (k < k_Low || k > k_High) return std::pow(10.0, k);
  return table[static_cast<size_t>(k - k_Low)];
}

}  // namespace

bool Open_Output(OutputFile& f, const std::filesystem::path& path, char decimal_separator) {
  // An in-memory file stays in memory when it is opened again. Path is ignored, and Text is
  // emptied by Open_Memory_Output.
  if (f.InMemory) {
    Open_Memory_Output(f, decimal_separator);
    return true;
  }
  // Closing first ends and writes out the previous file's pending line and buffer before the
  // stream is reused.
  Close_Output(f);
  // This is set before open so that the filebuf keeps no buffer of its own. Output then passes
  // through Buffer only, and a failure shows at Write_Buffer or flush.
  f.Stream.rdbuf()->pubsetbuf(nullptr, 0);  // Buffer is the only buffer
  f.Stream.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
  f.IsOpen = static_cast<bool>(f.Stream);
  f.Path = path;
  f.DecimalSeparator = decimal_separator;
  f.Pending.clear();
  f.Buffer.clear();
  // The extra 1024 bytes allow for the last line, which pushes Buffer past k_Output_Piece before
  // it is written.
  if (f.IsOpen) f.Buffer.reserve(k_Output_Piece + 1024);
  f.Recording = false;
  f.Recorded.clear();
  f.WriteFailed = false;
  return f.IsOpen;
}

void Open_Memory_Output(OutputFile& f, char decimal_separator) {
  Close_Output(f);
  f.InMemory = true;
  f.IsOpen = true;
  f.Text.clear();
  f.DecimalSeparator = decimal_separator;
  f.Pending.clear();
  f.Recording = false;
  f.Recorded.clear();
  f.WriteFailed = false;
}

bool Close_Output(OutputFile& f) {
  // On a file that is not open, this returns the stored failure state, so a second close reports
  // the same result as the first.
  if (!f.IsOpen) return !f.WriteFailed;
  // An unfinished line is ended rather than lost. For an in-memory file it goes to Text.
  if (!f.Pending.empty()) End_Report_Line(f);
  if (f.InMemory) {
    f.IsOpen = false;
    return true;
  }
  // Flushing before the close lets a failed write set WriteFailed before the stream is closed.
  Flush_Output(f);
  f.Stream.close();
  if (f.Stream.fail()) f.WriteFailed = true;
  f.IsOpen = false;
  return !f.WriteFailed;
}

bool Flush_Output(OutputFile& f) {
  if (f.IsOpen && !f.InMemory) {
    Write_Buffer(f);
    f.Stream.flush();
    if (f.Stream.fail()) f.WriteFailed = true;
  }
  return !f.WriteFailed;
}

void Put_Text(OutputFile& f, std::string_view text) {
  if (f.IsOpen) f.Pending.append(text);
}

void End_Report_Line(OutputFile& f) {
  if (!f.IsOpen) return;
  // The newline is added even when Pending is empty, which is how Write_Empty_Lines and
  // Write_Heading produce blank lines.
  f.Pending.push_back('\n');
  if (f.InMemory)
    f.Text += f.Pending;
  else
    f.Buffer.append(f.Pending);
  if (f.Recording) f.Recorded += f.Pending;
  f.Pending.clear();
  // An in-memory file never fills Buffer, so this branch only writes for streamed files. A
  // streamed file sends its Buffer once it holds 65536 bytes or more.
  if (f.Buffer.size() >= k_Output_Piece) Write_Buffer(f);
}

void Write_Text_Line(OutputFile& f, std::string_view text) {
  Put_Text(f, text);
  End_Report_Line(f);
}

void Write_Empty_Lines(OutputFile& f, int n) {
  for (int i = 0; i < n; ++i) End_Report_Line(f);
}

void Write_Heading(OutputFile& f, std::string_view text) {
  const std::string dashes(80, '-');
  End_Report_Line(f);
  Write_Text_Line(f, dashes);
  // For a 10-character text, start is 41 - 5 = 36, giving 35 blanks so the text fills columns 36
  // to 45. A text of 80 or more characters gets no padding.
  const int start = 41 - static_cast<int>(text.size()) / 2;  // column of the first character
  Write_Text_Line(f, std::string(start > 1 ? static_cast<size_t>(start - 1) : 0, ' ') + std::string(text));
  Write_Text_Line(f, dashes);
  End_Report_Line(f);
}

void Append_Real_Field(std::string& out, double value, int w, char dp) {
  if (std::isnan(value)) {
    Append_A(out, "  Not-a-Number", w);
    return;
  }
  // For w = 12: fw is 11 and ed is 4. E form is used above 10^9 - 1. Above 1000 the value gets F
  // with 0 decimals. Above 10^-3 it gets 6 decimals, and from 10^-5 up it gets 7. Anything smaller
  // falls back to E form.
  const int fw = w - 1;
  const int ed = w - 8 > 0 ? w - 8 : 1;
  double v = value;
  double a = std::fabs(v);
  // Magnitudes under 1e-12 become exactly zero, which also drops a negative sign. All of them then
  // take the zero branch below: for w = 12, that prints 0 with 4 decimals.
  if (a < 1e-12) {
    v = 0.0;
    a = 0.0;
  }
  out.push_back(' ');
  if (a < 1e-25) {
    Append_F(out, 0.0, fw, w - 8 > 0 ? w - 8 : 0, dp);
  } else if (a > Power_Of_Ten(w - 3) - 1.0) {
    Append_E(out, v, fw, ed, dp);
  } else if (a > 1000.0) {
    Append_F(out, v, fw, 0, dp);
  } else if (a > Power_Of_Ten(9 - w)) {
    Append_F(out, v, fw, w - 6 > 0 ? w - 6 : 0, dp);
  } else if (a >= Power_Of_Ten(7 - w)) {
    Append_F(out, v, fw, w - 5 > 0 ? w - 5 : 0, dp);
  } else {
    Append_E(out, v, fw, ed, dp);
  }
}

void Append_Real_12(std::string& out, double value, char dp) {
  if (std::isnan(value)) {
    out.append("Not-a-Number");
    return;
  }
  // Unlike Append_Real_Field, only an exact zero is printed as zero here. The E branches use all
  // 12 columns without the leading blank. For example, 123456.7 exceeds 99999.99999 and is printed
  // as a blank and F11.0.
  const double a = std::fabs(value);
  if (value == 0.0) {
    out.push_back(' ');
    Append_F(out, 0.0, 11, 5, dp);
  } else if (a > 99999999.99) {
    Append_E(out, value, 12, 5, dp);
  } else if (a > 99999.99999) {
    out.push_back(' ');
    Append_F(out, value, 11, 0, dp);
  } else if (a > 0.001) {
    out.push_back(' ');
    Append_F(out, value, 11, 5, dp);
  } else if (a >= 1e-5) {
    out.push_back(' ');
    Append_F(out, value, 11, 8, dp);
  } else {
    Append_E(out, value, 12, 5, dp);
  }
}

std::string Real_Field_Text(double value, int w, char dp) {
  std::string s;
  Append_Real_Field(s, value, w, dp);
  return s;
}

std::string Real_12_Text(double value, char dp) {
  std::string s;
  Append_Real_12(s, value, dp);
  return s;
}

void Write_Real_Field(OutputFile& f, double value, int w) {
  if (f.IsOpen) Append_Real_Field(f.Pending, value, w, f.DecimalSeparator);
}

void Write_Real_12(OutputFile& f, double value) {
  if (f.IsOpen) Append_Real_12(f.Pending, value, f.DecimalSeparator);
}

void Write_Int_Field(OutputFile& f, long long n, int w) {
  if (f.IsOpen) Append_I(f.Pending, n, w);
}

void Write_Text_Field(OutputFile& f, std::string_view text, int w) {
  if (f.IsOpen) Append_A(f.Pending, text, w);
}

void Write_Text_10(OutputFile& f, std::string_view text) { Write_Text_Field(f, text, 10); }

void Write_Trimmed_Text(OutputFile& f, std::string_view text) {
  Put_Text(f, " ");
  Put_Text(f, Trim_Right(text));
  End_Report_Line(f);
}

void Write_Label(OutputFile& f, std::string_view label) {
  if (!f.IsOpen) return;
  f.Pending.append(label);
  // The label is padded to 55 columns so "= " stands at columns 56 and 57. A longer label is not
  // cut, and it pushes "= " to the right.
  if (label.size() < 55) f.Pending.append(55 - label.size(), ' ');
  f.Pending.append("= ");
}

void Write_Value_Line(OutputFile& f, std::string_view label, double value, std::string_view unit) {
  Write_Label(f, label);
  Write_Real_Field(f, value, 12);
  if (unit.empty())
    End_Report_Line(f);
  else
    Write_Trimmed_Text(f, unit);
}

void Plot_Int(OutputFile& f, long long n) {
  if (f.IsOpen) Append_I(f.Pending, n, 5);
}

void Plot_Real(OutputFile& f, double x) {
  // Plot reals always use '.', whatever DecimalSeparator is, so the plot file reads back the same
  // in decimal-comma mode.
  if (f.IsOpen) Append_E(f.Pending, x, 15, 7, '.');
}

void End_Plot_Record(OutputFile& f, std::string_view label) {
  if (!f.IsOpen) return;
  if (!label.empty()) {
    // Padding to 104 columns makes the label start at column 105. A longer pending line is not
    // cut, and its label follows directly after it.
    if (f.Pending.size() < 104) f.Pending.resize(104, ' ');
    f.Pending.append(label);
  }
  End_Report_Line(f);
}

}  // namespace tulvo
