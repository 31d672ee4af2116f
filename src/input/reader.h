/* reader.h - line and value reading of the input data file.
** Exports Next_Line, Read_Fields and its typed forms, Line_Is, and
** Input_Error_Block, used by every section reader.
** A free-format read takes numbers separated by blanks or commas (a "D"
** exponent is accepted). A read that fails writes a numbered input-error block
** naming the line number, the section and what was expected, calls Stop_Run,
** and returns false; the caller returns at once. */
#ifndef TULVO_INPUT_READER_H
#define TULVO_INPUT_READER_H

#include <initializer_list>
#include <string>
#include <string_view>

namespace tulvo {

struct ProblemModel;

// One value to read: an integer, a real or a word (text token).
struct Field {
  enum class Kind { Int, Real, Word } Type;
  void* Target;
  Field(int& v) : Type(Kind::Int), Target(&v) {}
  Field(double& v) : Type(Kind::Real), Target(&v) {}
  Field(std::string& v) : Type(Kind::Word), Target(&v) {}
};

// Reads the next line into m.In.Line (trailing blanks removed, at most 256
// characters kept). At end of file: input error 32, naming `expected`.
bool Next_Line(ProblemModel& m, std::string_view expected);

// One free-format read starting on a new line. With `may_continue` the
// values may run on over following lines; otherwise they must all stand on
// the one line (values after them are ignored).
bool Read_Fields(ProblemModel& m, std::initializer_list<Field> fields, std::string_view what,
                 bool may_continue = false);

// A count on a line of its own, checked against 0..max_count (input error 35).
bool Read_Count(ProblemModel& m, int& n, int max_count, std::string_view what);

// A count on a line of its own whose values below 1 mean "none" (stored as
// 0): only its upper bound is checked (input error 35).
bool Read_Upper_Bounded_Count(ProblemModel& m, int& n, int max_count, std::string_view what);

// The current line equals the keyword: case and leading blanks matter,
// trailing blanks do not.
bool Line_Is(const ProblemModel& m, std::string_view keyword);

// Writes an input-error block to the report and the run message file:
// an empty line, "**** Input Data Error No. n ****", an empty line, the
// problem lines, "Solution: " line, an empty line; then Stop_Run.
void Input_Error_Block(ProblemModel& m, int input_error, std::initializer_list<std::string_view> problem,
                       std::string_view solution);

// "line 12 of the input data file (section SOIL LAYERS)".
std::string Where(const ProblemModel& m);

}  // namespace tulvo

#endif
