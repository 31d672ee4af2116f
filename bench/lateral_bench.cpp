/* lateral_bench.cpp - time of one converged load case of the soft-clay pipe
** pile (24-in pipe, 60 ft, two soft clay layers, 20 kips at a free head),
** run through the whole engine with N = 100 and N = 500 pile increments.
** Each run checks that the case converged and that the head deflection lies
** near the known 0.93 in, so a fast wrong answer fails. */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/driver.h"
#include "base/errors.h"

namespace fs = std::filesystem;

namespace {

std::string Input(int increments) {
  std::ostringstream s;
  s << "TULVOP9\nTITLE\nBenchmark: steel pipe pile in soft clay\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\n"
       "ComputeEIOnly NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\n"
       "UseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
       "NumberPileIncrements\n"
    << increments
    << "\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\nPrintPYCurves NO\n"
       "PrintSummaryOnly YES\n1\nPrintNarrowReport NO\nEND OPTIONS\nSECTIONS\n1\n1\n4\n60.0\n0\n24.0\n0.5\n36000\n"
       "29000000\nSOIL LAYERS\n2\n1 0.0 20.0\n52.6 300 0.02\n52.6 500 0.02\n1 20.0 70.0\n55.0 500 0.01\n"
       "55.0 1000 0.01\nPILE BATTER AND SLOPE\n0.0\n0.0\nLOADING\n1\n1 1 20000 0 100000 1\nEND\n";
  return s.str();
}

void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Head deflection of node 1 from plot Line 10.
double Head_Deflection(const fs::path& plot) {
  std::ifstream in(plot);
  std::string line;
  while (std::getline(in, line))
    if (line.find("Line 10(  1)") != std::string::npos) return std::stod(line.substr(15, 15));
  return 0.0;
}

void BM_Converged_Soft_Clay_Case(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("tulvo_bench_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  Write(dir / "NAMES.DAT", "input.dat\nreport.txt\nplot.txt\nmessages.txt\nBench\nBench\n");
  Write(dir / "M_vs_EI_report_names.txt", "");
  Write(dir / "input.dat", Input(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    const int code = tulvo::Run_Engine(dir, tulvo::k_Interface_Version, 1);
    if (code != 0) {
      state.SkipWithError("the run did not end normally");
      break;
    }
  }
  const double y = Head_Deflection(dir / "plot.txt");
  if (y < 0.9 || y > 0.96) state.SkipWithError("head deflection away from 0.93 in");
  state.counters["head_deflection_in"] = y;
  fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_Converged_Soft_Clay_Case)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
