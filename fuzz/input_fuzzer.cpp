/* input_fuzzer.cpp - feeds arbitrary bytes as the input data file through the
** run control, the reader and the run driver of a whole run.
** The run directory is made once per fuzzing process; every input must end
** with a run code, never a crash, a hang or a sanitizer report, and the run
** must keep the promises checked in run_checks.h (a broken one traps). */
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/driver.h"
#include "base/errors.h"
#include "run_checks.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* k_Run_Control = "input.dat\nreport.txt\nplot.txt\nmessages.txt\nfuzz\nfuzz\n";

std::string Name_List() {
  std::string s;
  for (int i = 1; i <= 40; ++i) s += "mc" + std::to_string(i) + ".txt\n";
  return s;
}

fs::path Run_Dir() {
  const fs::path dir = fs::temp_directory_path() / ("tulvo_fuzz_" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / tulvo::k_Run_Control_File, std::ios::binary) << k_Run_Control;
  std::ofstream(dir / tulvo::k_Name_List_File, std::ios::binary) << Name_List();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path dir = Run_Dir();
  const tulvo::fuzz::Run_Files files{dir,          std::string(reinterpret_cast<const char*>(data), size),
                                     k_Run_Control, Name_List(),
                                     "input.dat",  "report.txt",
                                     "messages.txt"};
  std::ofstream(dir / files.InputName, std::ios::binary | std::ios::trunc) << files.Input;

  const int32_t code = tulvo::Run_Engine(dir, tulvo::k_Interface_Version, (size % 2) ? 2 : 1);

  const std::string broken = tulvo::fuzz::Broken_Run_Promise(files, code);
  if (!broken.empty()) {
    std::fprintf(stderr, "tulvo fuzz: %s (run code %d)\n", broken.c_str(), static_cast<int>(code));
    __builtin_trap();
  }
  return 0;
}
