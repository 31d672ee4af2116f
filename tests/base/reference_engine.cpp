/* reference_engine.cpp - the engine with the former number editors and
** output helpers, built as its own shared library for the whole-run
** comparison of output_test.cpp.
** Exports Tulvo_Reference_Run only (Run_Engine with a fixed date and input
** directory). Every function of base/format.h and base/output.h is
** defined here by handing the call to tulvo::reference, so the linker takes
** these definitions and the library writes every file exactly as the engine
** wrote it with the former format.cpp and output.cpp. */
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/driver.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/format_reference.h"
#include "base/output.h"

namespace tulvo {

std::string Fmt_I(long long n, int w) { return reference::Fmt_I(n, w); }
std::string Fmt_I_Zero(long long n, int w) { return reference::Fmt_I_Zero(n, w); }
std::string Fmt_F(double x, int w, int d, char dp) { return reference::Fmt_F(x, w, d, dp); }
std::string Fmt_E(double x, int w, int d, char dp) { return reference::Fmt_E(x, w, d, dp); }
std::string Fmt_A(std::string_view text, int w) { return reference::Fmt_A(text, w); }
std::string Fmt_List_Real(double x, char dp) { return reference::Fmt_List_Real(x, dp); }
std::string_view Trim_Right(std::string_view text) { return reference::Trim_Right(text); }
std::string_view Trim_Left(std::string_view text) { return reference::Trim_Left(text); }
void Append_I(std::string& out, long long n, int w) { out += reference::Fmt_I(n, w); }
void Append_F(std::string& out, double x, int w, int d, char dp) { out += reference::Fmt_F(x, w, d, dp); }
void Append_E(std::string& out, double x, int w, int d, char dp) { out += reference::Fmt_E(x, w, d, dp); }
void Append_A(std::string& out, std::string_view text, int w) { out += reference::Fmt_A(text, w); }

bool Open_Output(OutputFile& f, const std::filesystem::path& path, char dp) {
  return reference::Open_Output(f, path, dp);
}
// The reference library only makes file runs; the former helpers had no
// in-memory file, so reaching this is a fault of the comparison itself.
void Open_Memory_Output(OutputFile&, char) { std::abort(); }
bool Close_Output(OutputFile& f) { return reference::Close_Output(f); }
bool Flush_Output(OutputFile& f) { return reference::Flush_Output(f); }
void Put_Text(OutputFile& f, std::string_view text) { reference::Put_Text(f, text); }
void End_Report_Line(OutputFile& f) { reference::End_Report_Line(f); }
void Write_Text_Line(OutputFile& f, std::string_view text) { reference::Write_Text_Line(f, text); }
void Write_Empty_Lines(OutputFile& f, int n) { reference::Write_Empty_Lines(f, n); }
void Write_Heading(OutputFile& f, std::string_view text) { reference::Write_Heading(f, text); }
void Write_Real_Field(OutputFile& f, double value, int w) { reference::Write_Real_Field(f, value, w); }
void Write_Real_12(OutputFile& f, double value) { reference::Write_Real_12(f, value); }
void Write_Int_Field(OutputFile& f, long long n, int w) { reference::Write_Int_Field(f, n, w); }
void Write_Text_Field(OutputFile& f, std::string_view text, int w) { reference::Write_Text_Field(f, text, w); }
void Write_Text_10(OutputFile& f, std::string_view text) { reference::Write_Text_10(f, text); }
void Write_Trimmed_Text(OutputFile& f, std::string_view text) { reference::Write_Trimmed_Text(f, text); }
void Write_Label(OutputFile& f, std::string_view label) { reference::Write_Label(f, label); }
void Write_Value_Line(OutputFile& f, std::string_view label, double value, std::string_view unit) {
  reference::Write_Value_Line(f, label, value, unit);
}
std::string Real_Field_Text(double value, int w, char dp) { return reference::Real_Field_Text(value, w, dp); }
std::string Real_12_Text(double value, char dp) { return reference::Real_12_Text(value, dp); }
void Append_Real_Field(std::string& out, double value, int w, char dp) {
  out += reference::Real_Field_Text(value, w, dp);
}
void Append_Real_12(std::string& out, double value, char dp) { out += reference::Real_12_Text(value, dp); }
void Plot_Int(OutputFile& f, long long n) { reference::Plot_Int(f, n); }
void Plot_Real(OutputFile& f, double x) { reference::Plot_Real(f, x); }
void End_Plot_Record(OutputFile& f, std::string_view label) { reference::End_Plot_Record(f, label); }

}  // namespace tulvo

extern "C" __attribute__((visibility("default"))) int32_t Tulvo_Reference_Run(const char* run_dir,
                                                                              int32_t decimal_mode,
                                                                              const char* fixed_date_time,
                                                                              const char* fixed_input_directory) {
  try {
    const tulvo::RunHooks hooks{fixed_date_time, fixed_input_directory};
    return tulvo::Run_Engine(std::filesystem::path(run_dir), tulvo::k_Interface_Version, decimal_mode, &hooks);
  } catch (...) {
    return -1;
  }
}
