/* reader.cpp - line and value reading of the input data file.
** Exports the routines of reader.h. */
#include "input/reader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/errors.h"
#include "engine/format.h"
#include "model/problem_model.h"

namespace tulvo {

namespace {

// Splits a line into free-format tokens (separated by blanks, tabs or commas).
std::vector<std::string> Tokens(std::string_view line) {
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
  if (!cur.empty()) out.push_back(cur);
  return out;
}

bool Parse_Int(const std::string& t, int& v) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  if (i == t.size()) return false;
  for (size_t j = i; j < t.size(); ++j)
    if (t[j] < '0' || t[j] > '9') return false;
  errno = 0;
  long long x = std::strtoll(t.c_str(), nullptr, 10);
  if (errno != 0 || x < -2147483647LL || x > 2147483647LL) return false;
  v = static_cast<int>(x);
  return true;
}

bool Parse_Real(std::string t, double& v) {
  for (char& c : t)
    if (c == 'D' || c == 'd') c = 'E';
  // Only digits, sign, point and exponent: no hexadecimal, no "nan" or "inf".
  for (char c : t)
    if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e')) return false;
  char* end = nullptr;
  errno = 0;
  double x = std::strtod(t.c_str(), &end);
  if (end == t.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(x)) return false;
  v = x;
  return true;
}

std::string Quoted_Line(const ProblemModel& m) { return "          \"" + m.In.Line + "\""; }

}  // namespace

std::string Where(const ProblemModel& m) {
  std::string s = "line " + Fmt_I(m.In.LineNumber, 0) + " of the input data file";
  if (!m.In.SectionName.empty()) s += " (section " + m.In.SectionName + ")";
  return s;
}

void Input_Error_Block(ProblemModel& m, int input_error, std::initializer_list<std::string_view> problem,
                       std::string_view solution) {
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "**** Input Data Error No. " + Fmt_I(input_error, 0) + " ****");
    Write_Empty_Lines(*f, 1);
    bool first = true;
    for (std::string_view p : problem) {
      Write_Text_Line(*f, std::string(first ? "Problem:  " : "          ") + std::string(p));
      first = false;
    }
    Write_Text_Line(*f, std::string("Solution: ") + std::string(solution));
    Write_Empty_Lines(*f, 1);
  }
  Stop_Input_Error(m, input_error);
}

bool Next_Line(ProblemModel& m, std::string_view expected) {
  std::string line;
  if (!m.In.IsOpen || !std::getline(m.In.Stream, line)) {
    std::string what = "The input data file ends after line " + Fmt_I(m.In.LineNumber, 0);
    if (!m.In.SectionName.empty()) what += " inside section " + m.In.SectionName;
    Input_Error_Block(m, k_Inp_Unexpected_End, {what + ".", "Expected: " + std::string(expected) + "."},
                      "Complete the input data file; it must end with the line \"END\".");
    return false;
  }
  ++m.In.LineNumber;
  if (line.size() > static_cast<size_t>(k_Name_Length)) line.resize(k_Name_Length);
  m.In.Line = std::string(Trim_Right(line));
  return true;
}

bool Read_Fields(ProblemModel& m, std::initializer_list<Field> fields, std::string_view what, bool may_continue) {
  if (!Next_Line(m, what)) return false;
  std::vector<std::string> tok = Tokens(m.In.Line);
  size_t next = 0;
  for (const Field& f : fields) {
    while (next >= tok.size() && may_continue) {
      if (!Next_Line(m, what)) return false;
      tok = Tokens(m.In.Line);
      next = 0;
    }
    if (next >= tok.size()) {
      Input_Error_Block(m, k_Inp_Bad_Number,
                        {"A value is missing in " + Where(m) + ".", "Expected: " + std::string(what) + ".",
                         "The line reads:", Quoted_Line(m)},
                        "Give every value of the line.");
      return false;
    }
    const std::string& t = tok[next++];
    switch (f.Type) {
      case Field::Kind::Int:
        if (!Parse_Int(t, *static_cast<int*>(f.Target))) {
          Input_Error_Block(m, k_Inp_Bad_Integer,
                            {"The value \"" + t + "\" in " + Where(m) + " is not a whole number.",
                             "Expected: " + std::string(what) + ".", "The line reads:", Quoted_Line(m)},
                            "Enter a whole number without a decimal point.");
          return false;
        }
        break;
      case Field::Kind::Real:
        if (!Parse_Real(t, *static_cast<double*>(f.Target))) {
          Input_Error_Block(m, k_Inp_Bad_Number,
                            {"The value \"" + t + "\" in " + Where(m) + " is not a number.",
                             "Expected: " + std::string(what) + ".", "The line reads:", Quoted_Line(m)},
                            "Enter a number.");
          return false;
        }
        break;
      case Field::Kind::Word:
        *static_cast<std::string*>(f.Target) = t;
        break;
    }
  }
  return true;
}

bool Read_Count(ProblemModel& m, int& n, int max_count, std::string_view what) {
  if (!Read_Fields(m, {n}, what)) return false;
  if (n < 0 || n > max_count) {
    Input_Error_Block(m, k_Inp_Count_Beyond_Storage,
                      {"The " + std::string(what) + " = " + Fmt_I(n, 0) + " in " + Where(m),
                       "is outside the range of 0 to " + Fmt_I(max_count, 0) + "."},
                      "Reduce the number to " + Fmt_I(max_count, 0) + " or less.");
    return false;
  }
  return true;
}

bool Read_Upper_Bounded_Count(ProblemModel& m, int& n, int max_count, std::string_view what) {
  if (!Read_Fields(m, {n}, what)) return false;
  if (n > max_count) {
    Input_Error_Block(m, k_Inp_Count_Beyond_Storage,
                      {"The " + std::string(what) + " = " + Fmt_I(n, 0) + " in " + Where(m),
                       "exceeds the maximum of " + Fmt_I(max_count, 0) + "."},
                      "Reduce the number to " + Fmt_I(max_count, 0) + " or less.");
    return false;
  }
  if (n < 0) n = 0;
  return true;
}

bool Line_Is(const ProblemModel& m, std::string_view keyword) {
  return Trim_Right(m.In.Line) == Trim_Right(keyword);
}

}  // namespace tulvo
