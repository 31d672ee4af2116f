/* storage_bench.cpp - time of whole runs through the exported entry point
** TGO_In_Directory of libtulvo.so, where setting up the storage of a run
** (the problem model, the node arrays, the bending-stiffness tables and the
** results kept per load case) is a visible share of the time.
** Exports nothing; a Google Benchmark program:
**   BM_Whole_Run_Pipe_Pile_Soft_Clay   examples/pipe_pile_soft_clay_us.dat
**                                      (24-in pipe, 60 ft, 100 increments,
**                                      two load cases, full wide report)
**   BM_Whole_Run_Shaft_Ten_Thrusts     a 36-in (914 mm) drilled shaft in sand,
**                                      10 load cases of 10 distinct axial
**                                      thrusts, 100 increments, summary report
** Every iteration is a complete run in its own directory: NAMES.DAT, the
** report, the plot file, the run message file and the moment-curvature files
** are written as a front end would see them, so disk time is included.
** Each run checks the run code and, after the loop, the pile-head deflection
** of load case 1 from the plot file, so a fast wrong answer fails. */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

extern "C" int32_t TGO_In_Directory(const char* run_dir, int32_t InterfaceVersion, int32_t DecimalMode);

namespace fs = std::filesystem;

namespace {

constexpr int32_t k_Interface = 9002;

std::string Read_File(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write_File(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A run directory holding the deck, NAMES.DAT and the name list of the
// moment-curvature files.
fs::path Run_Directory(const std::string& deck, int curve_files) {
  const fs::path dir = fs::temp_directory_path() / ("tulvo_storage_bench_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  Write_File(dir / "NAMES.DAT", "input.dat\nreport.txt\nplot.txt\nmessages.txt\nBench\nBench\n");
  std::string names;
  for (int k = 1; k <= curve_files; ++k) names += "mc_" + std::to_string(k) + ".txt\n";
  Write_File(dir / "M_vs_EI_report_names.txt", names);
  Write_File(dir / "input.dat", deck);
  return dir;
}

// Pile-head deflection of load case 1: the first plot Line 10 of node 1.
double Head_Deflection(const fs::path& plot) {
  std::ifstream in(plot);
  std::string line;
  while (std::getline(in, line))
    if (line.find("Line 10(  1)") != std::string::npos) return std::stod(line.substr(15, 15));
  return 0.0;
}

void Run_Deck(benchmark::State& state, const std::string& deck, int curve_files, double y_low, double y_high) {
  const fs::path dir = Run_Directory(deck, curve_files);
  const std::string dir_name = dir.string();
  for (auto _ : state) {
    const int32_t code = TGO_In_Directory(dir_name.c_str(), k_Interface, 1);
    if (code != 0) {
      state.SkipWithError(("the run ended with run code " + std::to_string(code)).c_str());
      break;
    }
  }
  const double y = Head_Deflection(dir / "plot.txt");
  if (!(y >= y_low && y <= y_high)) state.SkipWithError("pile-head deflection of load case 1 out of its range");
  state.counters["head_deflection"] = y;
  fs::remove_all(dir);
}

// The example deck: load case 1 deflects the head 0.9277 in.
void BM_Whole_Run_Pipe_Pile_Soft_Clay(benchmark::State& state) {
  const std::string deck = Read_File(fs::path(TULVO_EXAMPLES_DIR) / "pipe_pile_soft_clay_us.dat");
  if (deck.empty()) {
    state.SkipWithError("examples/pipe_pile_soft_clay_us.dat not found");
    return;
  }
  Run_Deck(state, deck, 2, 0.9270, 0.9285);
}

std::string Shaft_Deck() {
  std::ostringstream s;
  s << "TULVOP9\nTITLE\nBenchmark: 914 mm drilled shaft in sand, ten axial thrusts\n\n\n\n\nOPTIONS\nUnits SI\n"
       "UseLRFD NO\nComputeEIOnly NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
       "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
       "ComputePileBuckling NO\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n2.54\n"
       "ConvergenceTolerance\n2.54E-7\nPrintPYCurves NO\nPrintSummaryOnly YES\n1\nPrintNarrowReport NO\n"
       "END OPTIONS\nSECTIONS\n1\n1\n1\n15.0\n0\n914\n28000\n19\nUse default concrete tensile strength\n"
       "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
       "Rebar in circle\n420000\n200000000\n12\n1\n25\n510\n75\n0\nSOIL LAYERS\n2\n7 0.0 5.0\n18.0 34 24430\n"
       "18.0 34 24430\n6 5.0 20.0\n10.0 36 33930\n10.0 36 33930\nPILE BATTER AND SLOPE\n0.0\n0.0\nLOADING\n10\n";
  for (int c = 1; c <= 10; ++c) s << c << " 1 200 0 " << 400 * (c - 1) << " 1\n";
  s << "END\n";
  return s.str();
}

// Load case 1 (200 kN at a free head, no axial load) deflects the head
// 7.016 mm.
void BM_Whole_Run_Shaft_Ten_Thrusts(benchmark::State& state) { Run_Deck(state, Shaft_Deck(), 10, 0.00700, 0.00703); }

}  // namespace

BENCHMARK(BM_Whole_Run_Pipe_Pile_Soft_Clay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Whole_Run_Shaft_Ten_Thrusts)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
