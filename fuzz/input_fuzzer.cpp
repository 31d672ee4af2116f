/* input_fuzzer.cpp - feeds arbitrary bytes as the input data file through the
** run control, the reader and the run driver of a whole run.
** The run directory is made once per fuzzing process; every input must end
** with a run code, never a crash, a hang or a sanitizer report. After each run
** the target also checks what every run promises and traps when it does not:
** - the run code is 0, a warning code, 100 + n, 200 + n or 999;
** - the input data file, "NAMES.DAT" and the name list are as they were;
** - the run message file ends with the two run-time lines;
** - a run code of 0 goes with "The analysis ended normally." in the report. */
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>
#include <unistd.h>

#include "engine/driver.h"
#include "engine/errors.h"
#include "model/limits.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view k_Run_Control = "input.dat\nreport.txt\nplot.txt\nmessages.txt\nfuzz\nfuzz\n";

std::string Name_List() {
  std::string s;
  for (int i = 1; i <= 40; ++i) s += "mc" + std::to_string(i) + ".txt\n";
  return s;
}

std::string Read_All(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a file without trailing blanks and carriage returns, empty lines dropped.
std::vector<std::string> Text_Lines(const fs::path& p) {
  std::vector<std::string> lines;
  std::ifstream in(p, std::ios::binary);
  for (std::string l; std::getline(in, l);) {
    const size_t e = l.find_last_not_of(" \r");
    if (e != std::string::npos) lines.push_back(l.substr(0, e + 1));
  }
  return lines;
}

bool Starts_With(const std::string& s, std::string_view p) { return s.compare(0, p.size(), p) == 0; }
bool Ends_With(const std::string& s, std::string_view p) {
  return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

[[noreturn]] void Fail(const char* what, int32_t code) {
  std::fprintf(stderr, "tulvo fuzz: %s (run code %d)\n", what, static_cast<int>(code));
  __builtin_trap();
}

fs::path Run_Dir() {
  const fs::path dir = fs::temp_directory_path() / ("tulvo_fuzz_" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / tulvo::k_Run_Control_File, std::ios::binary) << k_Run_Control;
  std::ofstream(dir / tulvo::k_Name_List_File, std::ios::binary) << Name_List();
  return dir;
}

bool Documented_Run_Code(int32_t code) {
  return code == 0 || (code < 0 && code >= -tulvo::k_Max_Warning_Code) || (code >= 100 && code <= 299) ||
         code == 999;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path dir = Run_Dir();
  static const std::string name_list = Name_List();
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::ofstream(dir / "input.dat", std::ios::binary | std::ios::trunc) << input;

  const int32_t code = tulvo::Run_Engine(dir, tulvo::k_Interface_Version, (size % 2) ? 2 : 1);

  if (!Documented_Run_Code(code)) Fail("run code of no documented kind", code);
  if (Read_All(dir / "input.dat") != input) Fail("the input data file was changed", code);
  if (Read_All(dir / tulvo::k_Run_Control_File) != k_Run_Control) Fail("NAMES.DAT was changed", code);
  if (Read_All(dir / tulvo::k_Name_List_File) != name_list) Fail("the name list was changed", code);

  const std::vector<std::string> messages = Text_Lines(dir / "messages.txt");
  const size_t n = messages.size();
  if (n < 2 || !Starts_With(messages[n - 2], "Runtime in moment-curvature computations = ") ||
      !Ends_With(messages[n - 2], " seconds") ||
      !Starts_With(messages[n - 1], "Total runtime for analysis               = ") ||
      !Ends_With(messages[n - 1], " seconds"))
    Fail("the run message file does not end with the run-time lines", code);

  if (code == 0) {
    const std::vector<std::string> report = Text_Lines(dir / "report.txt");
    if (report.empty() || report.back() != "The analysis ended normally.")
      Fail("run code 0 but the report does not end normally", code);
  }
  return 0;
}
