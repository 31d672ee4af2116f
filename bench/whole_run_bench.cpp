/* whole_run_bench.cpp - time of whole analysis runs through the exported
** entry point TGO_In_Directory of libtulvo.so, files and all:
**   BM_Pipe_Pile_Soft_Clay_SI: examples/pipe_pile_soft_clay_si.dat, a 610 x
**     12.7 mm pipe pile 20 m long in soft clay, 200 increments, two load
**     cases, the full report with printed p-y curves;
**   BM_Concrete_Shaft_Ten_Thrusts_US: examples/concrete_shaft_ten_thrusts_us.dat,
**     the bending stiffness of a 36 in drilled shaft at ten axial thrusts, with
**     its ten moment-curvature files.
** Each benchmark checks one printed value afterwards (the head deflection of
** load case 1 from the plot file, the nominal axial capacity from the
** report), so a fast wrong run fails instead of reporting a time. */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "base/errors.h"

extern "C" int32_t TGO_In_Directory(const char* run_dir, int32_t InterfaceVersion, int32_t DecimalMode);

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A run directory holding the example deck, NAMES.DAT and 20 moment-curvature file names.
fs::path Prepare(const std::string& deck) {
  const fs::path dir = fs::temp_directory_path() / ("tulvo_bench_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  Write(dir / "input.dat", Read(fs::path(TULVO_SOURCE_DIR) / "examples" / deck));
  Write(dir / "NAMES.DAT", "input.dat\nreport.txt\nplot.txt\nmessages.txt\nBench\nBench\n");
  std::string names;
  for (int k = 1; k <= 20; ++k) names += "mc_" + std::to_string(k) + ".txt\n";
  Write(dir / "M_vs_EI_report_names.txt", names);
  return dir;
}

bool Run_Timed(benchmark::State& state, const fs::path& dir) {
  for (auto _ : state) {
    if (TGO_In_Directory(dir.c_str(), tulvo::k_Interface_Version, 1) != 0) {
      state.SkipWithError("the run did not end normally");
      return false;
    }
  }
  return true;
}

void BM_Pipe_Pile_Soft_Clay_SI(benchmark::State& state) {
  const fs::path dir = Prepare("pipe_pile_soft_clay_si.dat");
  if (Run_Timed(state, dir)) {
    // Head deflection of load case 1: the second field of the first plot Line 10.
    std::istringstream plot(Read(dir / "plot.txt"));
    double y = 0.0;
    for (std::string line; std::getline(plot, line);)
      if (line.find("Line 10(  1)") != std::string::npos) {
        y = std::stod(line.substr(15, 15));
        break;
      }
    if (y < 0.0229 || y > 0.0231) state.SkipWithError("head deflection of load case 1 away from 23.0 mm");
    state.counters["head_deflection_m"] = y;
  }
  fs::remove_all(dir);
}

void BM_Concrete_Shaft_Ten_Thrusts_US(benchmark::State& state) {
  const fs::path dir = Prepare("concrete_shaft_ten_thrusts_us.dat");
  if (Run_Timed(state, dir)) {
    // 0.85 f'c (Ag - As) + fy As = 3400 (1017.876 - 12) + 60000 (12) lb.
    if (Read(dir / "report.txt").find("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     4139.978 kips") ==
        std::string::npos)
      state.SkipWithError("nominal axial capacity not 4139.978 kips");
    if (!fs::exists(dir / "mc_10.txt")) state.SkipWithError("no moment-curvature file of the tenth thrust");
  }
  fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_Pipe_Pile_Soft_Clay_SI)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Concrete_Shaft_Ten_Thrusts_US)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
