/* input_fuzzer.cpp - feeds arbitrary bytes as the input data file through the
** run control, the reader and the run driver of a whole run.
** The run directory is made once per fuzzing process; every input must end
** with a run code, never a crash, a hang or a sanitizer report. */
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/driver.h"
#include "engine/errors.h"

namespace {

std::filesystem::path Run_Dir() {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tulvo_fuzz_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "NAMES.DAT") << "input.dat\nreport.txt\nplot.txt\nmessages.txt\nfuzz\nfuzz\n";
  std::ofstream names(dir / "M_vs_EI_report_names.txt");
  for (int i = 1; i <= 40; ++i) names << "mc" << i << ".txt\n";
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = Run_Dir();
  {
    std::ofstream input(dir / "input.dat", std::ios::binary | std::ios::trunc);
    input.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const int32_t code = tulvo::Run_Engine(dir, tulvo::k_Interface_Version, (size % 2) ? 2 : 1);
  // Every run ends with a run code of the documented kinds.
  if (!(code == 0 || code < 0 || (code >= 100 && code <= 299) || code == 999)) __builtin_trap();
  return 0;
}
