/* format.h - the one place where numbers become text.
** Exports the Fortran-style field editors (Iw, Fw.d, Ew.d, Aw, list-directed)
** that every writer of the report, the plot file and the run message file uses.
** Behaviour fixed here for every platform: two-digit exponents (three digits
** drop the "E", as Fortran does), a value that rounds to zero never shows a
** minus sign, a field too narrow for its value is filled with asterisks, and
** the decimal separator is a parameter (a point, or a comma in decimal-comma
** mode of the report and the run message file).
** Every editor comes in two forms: one returns the field as a string, the
** other (Append_...) writes the same characters at the end of a line being
** built, which is what the writers of long tables use. */
#ifndef TULVO_BASE_FORMAT_H
#define TULVO_BASE_FORMAT_H

#include <string>
#include <string_view>

namespace tulvo {

// Iw: integer right-aligned in w columns; w = 0 gives as many columns as needed.
std::string Fmt_I(long long n, int w);
// Iw.w: integer in w columns with leading zeros ("00025").
std::string Fmt_I_Zero(long long n, int w);

// Fw.d: fixed point, d decimals, right-aligned in w columns. w = 0 (F0.d)
// gives as many columns as needed. A leading "0" before the separator is
// dropped only when the field has no room for it. Fw.0 ends with the separator.
std::string Fmt_F(double x, int w, int d, char dp = '.');

// Ew.d: exponential form 0.dddE+ee with d digits after the separator.
std::string Fmt_E(double x, int w, int d, char dp = '.');

// Aw: a text field of w columns; shorter text is right-aligned (leading
// blanks), longer text keeps its leftmost w characters.
std::string Fmt_A(std::string_view text, int w);

// List-directed output of a real number (a free-format write): the shortest
// usual form with up to 9 significant digits, fixed for 0.1 <= |x| < 1e9,
// exponential otherwise. Used for the report lines written free-format.
std::string Fmt_List_Real(double x, char dp = '.');

// The same fields written at the end of `out`, character for character as
// the string forms above return them.
void Append_I(std::string& out, long long n, int w);
void Append_F(std::string& out, double x, int w, int d, char dp = '.');
void Append_E(std::string& out, double x, int w, int d, char dp = '.');
void Append_A(std::string& out, std::string_view text, int w);

// Text without its trailing blanks.
std::string_view Trim_Right(std::string_view text);
// Text without its leading blanks (a number field written without its padding).
std::string_view Trim_Left(std::string_view text);

}  // namespace tulvo

#endif
