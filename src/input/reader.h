/* reader.h - line and value reading of the input data file.
** Exports Next_Line, Read_Fields and its typed forms, Line_Is, and
** Input_Error_Block, used by every section reader.
** A free-format read takes numbers separated by blanks or commas (a "D"
** exponent is accepted). A read that fails writes a numbered input-error block
** naming the line number, the section and what was expected, calls Stop_Run,
** and returns false; the caller returns at once. Every number read has a
** range (input error 76 beyond it), so no input value is infinite, NaN or
** too large to compute with. */
#ifndef TULVO_INPUT_READER_H
#define TULVO_INPUT_READER_H

#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tulvo {

struct ProblemModel;

// The largest magnitude a real input value may have. It lies far above any
// quantity a pile problem gives in its input units (stresses and moduli in
// psf or kPa up to about 1e10, forces up to about 1e9 lb, bending stiffness of
// the largest piles about 1e16 lb-in^2), and far enough below the range of
// double precision that products and powers of several input values stay
// finite, so no value that passes it can make a result infinite or NaN.
constexpr double k_Max_Real_Input = 1e18;
// The smallest nonzero magnitude of a real input value: a smaller one is a
// slip of the exponent, and its reciprocal would leave double precision.
constexpr double k_Min_Real_Input = 1e-30;
// Lengths, depths and section dimensions (feet, metres, inches or mm): a
// bound that keeps the pile length and depths within their report fields.
constexpr double k_Max_Length_Input = 1e5;
// An integer input value is a 32-bit integer; larger ones are out of range.
constexpr double k_Max_Int_Input = 2147483647.0;

// One value to read: an integer, a real or a word (text token). A number
// whose magnitude is above Limit (or, for a real, nonzero and below
// k_Min_Real_Input) is refused as out of range with input error 76.
struct Field {
  enum class Kind { Int, Real, Word } Type;
  void* Target;
  double Limit;
  Field(int& v, double limit = k_Max_Int_Input) : Type(Kind::Int), Target(&v), Limit(limit) {}
  Field(double& v, double limit = k_Max_Real_Input) : Type(Kind::Real), Target(&v), Limit(limit) {}
  Field(std::string& v) : Type(Kind::Word), Target(&v), Limit(0.0) {}
};

// Longest physical line of an input file that is taken in; no real deck comes
// near it (a record is read from its first 256 columns).
constexpr size_t k_Max_Line_Bytes = 65536;

// Reads one physical line (without its line feed) keeping at most max_bytes
// of it: the rest of a longer line is passed over without being stored and
// too_long is set, so memory never grows with the longest line. Returns false
// at end of file when nothing was left to read.
bool Read_Physical_Line(std::istream& in, std::string& line, bool& too_long, size_t max_bytes = k_Max_Line_Bytes);

// Input error 77 for the current line (m.In.LineNumber): longer than k_Max_Line_Bytes.
void Line_Too_Long_Error(ProblemModel& m);

// Reads the next line into m.In.Line (trailing blanks removed, at most 256
// characters kept). At end of file: input error 32, naming `expected`; a line
// longer than k_Max_Line_Bytes: input error 77, naming it.
bool Next_Line(ProblemModel& m, std::string_view expected);

// One free-format read starting on a new line. With `may_continue` the
// values may run on over following lines (blank lines are passed over);
// otherwise they must all stand on the one line. Values after the last one
// wanted are ignored. A value missing where it was expected is input error
// 33 naming that line, also when the read went on to a later line and found
// something that is not a value there. A value beyond the range of its
// field is input error 76 naming the line, the field and the range.
bool Read_Fields(ProblemModel& m, std::initializer_list<Field> fields, std::string_view what,
                 bool may_continue = false);

// A count on a line of its own, checked against 0..max_count (input error 35).
// A count line holding more values gets the warning of
// Warn_If_Count_Line_Holds_More.
bool Read_Count(ProblemModel& m, int& n, int max_count, std::string_view what, bool may_continue = false);

// A count on a line of its own whose values below 1 mean "none" (stored as
// 0): only its upper bound is checked (input error 35). Warned like Read_Count.
bool Read_Upper_Bounded_Count(ProblemModel& m, int& n, int max_count, std::string_view what,
                              bool may_continue = false);

// After a count was read from the current line: when the line holds more
// values than the count (often a sign that the count line itself is missing
// and the next record was taken for it), writes a warning block naming the
// line to the run message file, keeps it for the report and records warning
// -358.
void Warn_If_Count_Line_Holds_More(ProblemModel& m, std::string_view what);

// The current line equals the keyword: case and leading blanks matter,
// trailing blanks do not.
bool Line_Is(const ProblemModel& m, std::string_view keyword);

}  // namespace tulvo

#endif
