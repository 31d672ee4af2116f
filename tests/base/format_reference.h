/* format_reference.h - the number field editors and the output helpers as
** they were before the fast digit generation and the buffered writers: the
** digits came from the C library's printf family, every field was built as a
** string, and every finished line went to the stream at once. Kept, in
** namespace tulvo::reference, only as the yardstick that base/format.h and
** base/output.h must match byte for byte: by the format tests, by the
** reference engine of the whole-run comparison (reference_engine.cpp) and by
** the field benchmarks. Not used by the engine. */
#ifndef TULVO_TESTS_ENGINE_FORMAT_REFERENCE_H
#define TULVO_TESTS_ENGINE_FORMAT_REFERENCE_H

#include <filesystem>
#include <string>
#include <string_view>

#include "base/output.h"

namespace tulvo::reference {

// base/format.h (format_reference.cpp)
std::string Fmt_I(long long n, int w);
std::string Fmt_I_Zero(long long n, int w);
std::string Fmt_F(double x, int w, int d, char dp = '.');
std::string Fmt_E(double x, int w, int d, char dp = '.');
std::string Fmt_A(std::string_view text, int w);
std::string Fmt_List_Real(double x, char dp = '.');
std::string_view Trim_Right(std::string_view text);
std::string_view Trim_Left(std::string_view text);

// base/output.h (output_reference.cpp)
bool Open_Output(OutputFile& f, const std::filesystem::path& path, char decimal_separator);
bool Close_Output(OutputFile& f);
bool Flush_Output(OutputFile& f);
void Put_Text(OutputFile& f, std::string_view text);
void End_Report_Line(OutputFile& f);
void Write_Text_Line(OutputFile& f, std::string_view text);
void Write_Empty_Lines(OutputFile& f, int n);
void Write_Heading(OutputFile& f, std::string_view text);
void Write_Real_Field(OutputFile& f, double value, int w);
void Write_Real_12(OutputFile& f, double value);
void Write_Int_Field(OutputFile& f, long long n, int w);
void Write_Text_Field(OutputFile& f, std::string_view text, int w);
void Write_Text_10(OutputFile& f, std::string_view text);
void Write_Trimmed_Text(OutputFile& f, std::string_view text);
void Write_Label(OutputFile& f, std::string_view label);
void Write_Value_Line(OutputFile& f, std::string_view label, double value, std::string_view unit);
std::string Real_Field_Text(double value, int w, char decimal_separator);
std::string Real_12_Text(double value, char decimal_separator);
void Plot_Int(OutputFile& f, long long n);
void Plot_Real(OutputFile& f, double x);
void End_Plot_Record(OutputFile& f, std::string_view label);

}  // namespace tulvo::reference

#endif
