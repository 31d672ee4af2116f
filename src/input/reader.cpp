/* reader.cpp - line and value reading of the input data file.
** Exports the routines of reader.h. */
#include "input/reader.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <vector>

#include "base/errors.h"
#include "base/format.h"
#include "model/problem_model.h"

namespace tulvo {

namespace {

// Splits a line into free-format tokens (separated by blanks, tabs or commas).
std::vector<std::string> Tokens(std::string_view line) {
  // Builds tokens one character at a time and stores a token only when it is nonempty, so runs of
  // separators give no empty values. For example, "3,,4.5\t 6" gives "3", "4.5" and "6", and a
  // blank line gives none.
  std::vector<std::string> out;
  std::string cur;
  for (char c : line) {
    if (c == ' ' || c == '\t' || c == ',') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  // The last token has no separator after it, so it is stored here.
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// Read_Fields turns Malformed into input error 33 or 34 and Out_Of_Range into input error 76.
enum class Parsed { Ok, Malformed, Out_Of_Range };

// A whole number, optionally signed. Digits beyond what a 32-bit integer or
// the field's limit holds are out of range, not malformed.
Parsed Parse_Int(const std::string& t, double limit, int& v) {
  size_t i = 0;
  // The sign is optional, but a lone "+" or "-" has no digits and is malformed.
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  if (i == t.size()) return Parsed::Malformed;
  // Only digits may follow the sign, so "2.0" or "1E3" in an integer field is malformed and
  // reported as not a whole number.
  for (size_t j = i; j < t.size(); ++j)
    if (t[j] < '0' || t[j] > '9') return Parsed::Malformed;
  // errno is cleared because strtoll sets ERANGE only on overflow. A digit string too long for
  // long long saturates and is caught by that flag. The bound is the smaller of the field limit
  // and the 32-bit maximum, so "3000000000" is out of range, and the cast below always fits an
  // int.
  errno = 0;
  const long long x = std::strtoll(t.c_str(), nullptr, 10);
  if (errno != 0 || std::fabs(static_cast<double>(x)) > std::min(limit, k_Max_Int_Input)) return Parsed::Out_Of_Range;
  // The target is written only on success, so after a failure it keeps its earlier value.
  v = static_cast<int>(x);
  return Parsed::Ok;
}

// A real number. One that overflows or underflows double precision, or lies
// beyond the field's limit or below k_Min_Real_Input without being zero, is
// out of range.
Parsed Parse_Real(std::string t, double limit, double& v) {
  // A Fortran D exponent is accepted: "1.5D3" becomes "1.5E3", which reads as 1500.
  for (char& c : t)
    if (c == 'D' || c == 'd') c = 'E';
  // Only digits, sign, point and exponent: no hexadecimal, no "nan" or "inf".
  for (char c : t)
    if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e')) return Parsed::Malformed;
  char* end = nullptr;
  errno = 0;
  const double x = std::strtod(t.c_str(), &end);
  // An empty parse ("." or "E5") or leftover characters ("1.2.3", "1-2") make the token malformed
  // rather than partly read.
  if (end == t.c_str() || *end != '\0') return Parsed::Malformed;
  const double a = std::fabs(x);
  // "1E400" overflows and "1E-40" is nonzero below 1e-30, so both are out of range. "0E5" is
  // exactly zero and is accepted.
  if (errno == ERANGE || !std::isfinite(x) || a > limit || (a != 0.0 && a < k_Min_Real_Input))
    return Parsed::Out_Of_Range;
  v = x;
  return Parsed::Ok;
}

// A bound as it is named in a message: "100000", "1E+18", "1E-30".
std::string Bound_Text(double b) {
  // Whole bounds below 1e10 print as integers, so 100000 prints as "100000" and 2147483647 in
  // full. Other bounds print as a power of ten from the rounded log10: 1e18 gives exponent 18 and
  // 1e-30 gives -30.
  if (b >= 1.0 && b < 1e10 && b == std::floor(b)) return Fmt_I(static_cast<long long>(b), 0);
  const int e = static_cast<int>(std::lround(std::log10(b)));
  return std::string("1E") + (e < 0 ? "-" : "+") + Fmt_I_Zero(e < 0 ? -e : e, 2);
}

// The accepted values of a field, for the out-of-range message.
std::string Range_Text(const Field& f) {
  // An integer field's range uses the same smaller bound that Parse_Int checks.
  if (f.Type == Field::Kind::Int) {
    const std::string b = Bound_Text(std::min(f.Limit, k_Max_Int_Input));
    return "a whole number from -" + b + " to " + b;
  }
  return "0 or a number of magnitude " + Bound_Text(k_Min_Real_Input) + " to " + Bound_Text(f.Limit);
}

std::string Quoted_Line(const ProblemModel& m) { return "          \"" + m.In.Line + "\""; }

}  // namespace

// The sentry is built with skipping turned off, so leading blanks are kept. Characters are taken
// straight from the stream buffer until a line feed. End of file with nothing read also sets
// failbit, while a last line without a line feed still returns true.
bool Read_Physical_Line(std::istream& in, std::string& line, bool& too_long, size_t max_bytes) {
  line.clear();
  too_long = false;
  const std::istream::sentry ok(in, true);
  if (!ok) return false;
  std::streambuf* buf = in.rdbuf();
  bool any = false;
  for (;;) {
    const int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(any ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
      return any;
    }
    any = true;
    if (c == '\n') return true;
    // Bytes past max_bytes are consumed and dropped, so the next call starts on the following
    // line.
    if (line.size() < max_bytes)
      line.push_back(static_cast<char>(c));
    else
      too_long = true;
  }
}

void Line_Too_Long_Error(ProblemModel& m) {
  // The current line is cleared so no later message quotes the line before the overlong one.
  m.In.Line.clear();
  // The message replaces the first character of Where's text with a capital "L".
  Input_Error_Block(m, k_Inp_Line_Too_Long,
                    {"L" + Where(m).substr(1) + " is longer than " +
                     Fmt_I(static_cast<long long>(k_Max_Line_Bytes), 0) +
                     " characters."},
                    "Check that this is the input data file; a record is read from its first 256 columns.");
}

bool Next_Line(ProblemModel& m, std::string_view expected) {
  std::string line;
  bool too_long = false;
  if (!m.In.IsOpen || !Read_Physical_Line(m.In.Source(), line, too_long)) {
    // At end of file the line count is not advanced, so the message names the last line actually
    // read.
    std::string what = "The input data file ends after line " + Fmt_I(m.In.LineNumber, 0);
    if (!m.In.SectionName.empty()) what += " inside section " + m.In.SectionName;
    Input_Error_Block(m, k_Inp_Unexpected_End, {what + ".", "Expected: " + std::string(expected) + "."},
                      "Complete the input data file; it must end with the line \"END\".");
    return false;
  }
  // The count is raised before the length check, so error 77 names the overlong line itself.
  ++m.In.LineNumber;
  if (too_long) {
    Line_Too_Long_Error(m);
    return false;
  }
  // At most k_Name_Length characters are kept, and trailing blanks are then trimmed.
  if (line.size() > static_cast<size_t>(k_Name_Length)) line.resize(k_Name_Length);
  m.In.Line = std::string(Trim_Right(line));
  return true;
}

bool Read_Fields(ProblemModel& m, std::initializer_list<Field> fields, std::string_view what, bool may_continue) {
  if (!Next_Line(m, what)) return false;
  std::vector<std::string> tok = Tokens(m.In.Line);
  size_t next = 0;
  for (const Field& f : fields) {
    // The line where this value was first looked for: a value missing there
    // is reported against it, even when the read went on to later lines.
    const bool first = &f == fields.begin();
    // The first value, or a value whose token is still on the current line, belongs to the current
    // line; any later value is looked for on the next line. For example, if the first field's line
    // is blank and the next line is "END", expected_line stays at the blank line.
    const int expected_line = first || next < tok.size() ? m.In.LineNumber : m.In.LineNumber + 1;
    // Only a run-on read passes over lines without tokens, blank ones included.
    while (next >= tok.size() && may_continue) {
      if (!Next_Line(m, what)) return false;
      tok = Tokens(m.In.Line);
      next = 0;
    }
    // Without run-on, a line with too few tokens is input error 33 against that line.
    if (next >= tok.size()) {
      Input_Error_Block(m, k_Inp_Bad_Number,
                        {"A value is missing in " + Where(m) + ".", "Expected: " + std::string(what) + ".",
                         "The line reads:", Quoted_Line(m)},
                        "Give every value of the line.");
      return false;
    }
    // After the increment, next is the 1-based position of the value on its line, which the range
    // message quotes.
    const std::string& t = tok[next++];
    Parsed result = Parsed::Ok;
    switch (f.Type) {
      case Field::Kind::Int:
        // Target's real type matches Type because each Field constructor sets both together.
        result = Parse_Int(t, f.Limit, *static_cast<int*>(f.Target));
        break;
      case Field::Kind::Real:
        result = Parse_Real(t, f.Limit, *static_cast<double*>(f.Target));
        break;
      case Field::Kind::Word:
        *static_cast<std::string*>(f.Target) = t;
        break;
    }
    if (result == Parsed::Out_Of_Range) {
      Input_Error_Block(m, k_Inp_Value_Out_Of_Range,
                        {"The value \"" + t + "\" in " + Where(m) + " is out of range.",
                         "Expected: " + std::string(what) + ".",
                         "Accepted for value " + Fmt_I(static_cast<long long>(next), 0) + " of the line: " +
                             Range_Text(f) + ".",
                         "The line reads:", Quoted_Line(m)},
                        "Enter a value within the accepted range.");
      return false;
    }
    const bool ok = result == Parsed::Ok;
    if (ok) continue;
    // t is never empty because Tokens stores no empty tokens.
    const bool word = (t[0] >= 'A' && t[0] <= 'Z') || (t[0] >= 'a' && t[0] <= 'z');
    // In the blank-line example above, "END" is read on a later line than expected_line and begins
    // with a letter, so the value is reported missing from the blank line.
    if (m.In.LineNumber > expected_line && word) {
      // The read ran on past the line of the value and met a word (typically
      // the next keyword): the value itself is missing.
      Input_Error_Block(m, k_Inp_Bad_Number,
                        {"A value is missing in " + Where_Line(m, expected_line) + ".",
                         "Expected: " + std::string(what) + ".",
                         "The read went on to line " + Fmt_I(m.In.LineNumber, 0) + ", which reads:", Quoted_Line(m)},
                        "Give the value on the line after its keyword or after the values before it.");
    } else if (f.Type == Field::Kind::Int) {
      Input_Error_Block(m, k_Inp_Bad_Integer,
                        {"The value \"" + t + "\" in " + Where(m) + " is not a whole number.",
                         "Expected: " + std::string(what) + ".", "The line reads:", Quoted_Line(m)},
                        "Enter a whole number without a decimal point.");
    } else {
      Input_Error_Block(m, k_Inp_Bad_Number,
                        {"The value \"" + t + "\" in " + Where(m) + " is not a number.",
                         "Expected: " + std::string(what) + ".", "The line reads:", Quoted_Line(m)},
                        "Enter a number.");
    }
    return false;
  }
  return true;
}

void Warn_If_Count_Line_Holds_More(ProblemModel& m, std::string_view what) {
  const std::vector<std::string> tok = Tokens(m.In.Line);
  // A line holding only the count, or nothing, gives no warning.
  if (tok.size() <= 1) return;
  const std::vector<std::string> block = {
      "",
      "**** Warning - Possible Input Data Error ****",
      "",
      "Line " + Fmt_I(m.In.LineNumber, 0) + " of the input data file" +
          (m.In.SectionName.empty() ? std::string() : " (section " + m.In.SectionName + ")") + " is read for the " +
          std::string(what) + ",",
      "but it holds " + Fmt_I(static_cast<long>(tok.size()), 0) + " values. Only the first, " + tok[0] +
          ", is taken as the count and the rest of the line is ignored.",
      "The line reads:",
      Quoted_Line(m),
      "Check that the line with the count is not missing before it.",
      "",
  };
  // The warning appears in the run messages at once, and the copy kept below is written to the
  // report later.
  for (const std::string& l : block) Write_Text_Line(m.RunMsg, l);
  // The report is started anew after the input has been read, so the block
  // is kept and written there after the input echo.
  m.In.CountLineWarnings.push_back(block);
  Record_Warning(m, k_Warn_Count_Line_Holds_More);
}

bool Read_Count(ProblemModel& m, int& n, int max_count, std::string_view what, bool may_continue) {
  // Parsing comes first, then the warning, then the range check, so a count line with extra values
  // is warned about even when its count is refused.
  if (!Read_Fields(m, {n}, what, may_continue)) return false;
  Warn_If_Count_Line_Holds_More(m, what);
  if (n < 0 || n > max_count) {
    Input_Error_Block(m, k_Inp_Count_Beyond_Storage,
                      {"The " + std::string(what) + " = " + Fmt_I(n, 0) + " in " + Where(m),
                       "is outside the range of 0 to " + Fmt_I(max_count, 0) + "."},
                      "Reduce the number to " + Fmt_I(max_count, 0) + " or less.");
    return false;
  }
  return true;
}

bool Read_Upper_Bounded_Count(ProblemModel& m, int& n, int max_count, std::string_view what,
                              bool may_continue) {
  if (!Read_Fields(m, {n}, what, may_continue)) return false;
  Warn_If_Count_Line_Holds_More(m, what);
  if (n > max_count) {
    Input_Error_Block(m, k_Inp_Count_Beyond_Storage,
                      {"The " + std::string(what) + " = " + Fmt_I(n, 0) + " in " + Where(m),
                       "exceeds the maximum of " + Fmt_I(max_count, 0) + "."},
                      "Reduce the number to " + Fmt_I(max_count, 0) + " or less.");
    return false;
  }
  // Negative counts pass the check here and are stored as 0, so -1 becomes 0.
  if (n < 0) n = 0;
  return true;
}

// Leading blanks and letter case must match exactly.
bool Line_Is(const ProblemModel& m, std::string_view keyword) {
  // A tab separates words like a blank: "Units<tab>SI" is "Units SI".
  const std::string_view line = Trim_Right(m.In.Line);
  const std::string_view key = Trim_Right(keyword);
  if (line.size() != key.size()) return false;
  for (size_t i = 0; i < line.size(); ++i) {
    // Only tabs in the line are mapped to blanks.
    const char c = line[i] == '\t' ? ' ' : line[i];
    if (c != key[i]) return false;
  }
  return true;
}

}  // namespace tulvo
