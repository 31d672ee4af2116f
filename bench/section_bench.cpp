/* section_bench.cpp - time of the moment-curvature analysis of a drilled
** shaft (36 in, f'c 4 ksi, twelve 1.0-in bars of 0.79 sq in on a circle
** with 3 in cover, fy 60 ksi).
** Exports nothing; a Google Benchmark program:
**   BM_One_Thrust_Curve    one 150-point curve at zero thrust
**                          (Compute_Thrust_Curve on a prepared section)
**   BM_Whole_Section       the whole section with 10 thrusts, 0 to 900 kips
**                          (Load_Section_Working_Variables,
**                          Compute_Axial_Capacity_Values and
**                          Compute_Moment_Curvature)
** The report, plot and run-message files are not open, so the lines are
** formatted but not written: the figures hold no disk time.
** Each run checks the first point of the zero-thrust curve against the
** transformed uncracked section, so a fast wrong answer fails. */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "model/problem_model.h"
#include "section/section.h"

namespace {

using namespace tulvo;

constexpr double k_Pi = 3.141592653589793;
constexpr int k_Bars = 12;
constexpr double k_Bar_Area = 0.79;
constexpr double k_Bar_Radius = 36.0 / 2.0 - 3.0 - 1.0 / 2.0;  // radius of the bar centres, in
// The first point lies at a face strain of 0.6 percent of eps0, where the
// secant of the concrete parabola is 0.3 percent below its tangent: 1 percent
// leaves room for the bars spread over the slices.
constexpr double k_Tol_Initial_EI = 1e-2;

std::unique_ptr<ProblemModel> Drilled_Shaft(int n_thrusts) {
  auto m = std::make_unique<ProblemModel>();
  m->Opt.IUNITS = k_Units_US;
  m->Opt.i_Analysis_Type = 3;
  m->i_Number_of_Sections = 1;
  PileSection& s = m->Sections[1];
  s.SectionTypeCode = k_Section_Drilled_Shaft;
  s.Length = 360.0;
  s.Diameter = 36.0;
  s.ConcreteStrength = 4000.0;
  s.AggregateSize = 0.75;
  s.UseDefaultTensileStrength = true;
  s.RebarYieldStress = 60000.0;
  s.RebarModulus = 29000000.0;
  s.NumBars = k_Bars;
  s.RebarInCircle = true;
  s.NumBundles = k_Bars;
  s.BarsPerBundle = 1;
  s.BarDiameter = 1.0;
  s.BarArea = k_Bar_Area;
  s.CoverThickness = 3.0;
  m->NumberOfThrusts = n_thrusts;
  for (int k = 1; k <= n_thrusts; ++k) m->AxialThrustList[k] = 100.0 * (k - 1);  // kips
  return m;
}

// Stiffness of the uncracked section at the start of the concrete law:
// tangent 2 f'c / eps0 = Ec / 0.85 for the concrete, Es for the bars (kip-in^2).
double Uncracked_EI() {
  const double Ec = 57.0 * std::sqrt(4000.0), Et = Ec / 0.85, Es = 29000.0;
  const double Ig = k_Pi / 64.0 * std::pow(36.0, 4);
  const double Is = k_Bars * k_Bar_Area * k_Bar_Radius * k_Bar_Radius / 2.0;
  return Et * (Ig - Is) + Es * Is;
}

// Empty when curve 1 is sound, else what is wrong with it.
std::string Check_Curve_1(const ProblemModel& m, int n_thrusts) {
  if (m.ErrorNumber != 0) return "error " + std::to_string(m.ErrorNumber);
  const auto& curves = m.SectionResults.Curves;
  if (curves.size() < static_cast<size_t>(n_thrusts) + 1) return "missing curves";
  for (int k = 1; k <= n_thrusts; ++k)
    if (curves[static_cast<size_t>(k)].NumPoints < 2) return "curve " + std::to_string(k) + " has no points";
  const double ei = curves[1].EI[1], expected = Uncracked_EI();
  if (!(std::fabs(ei - expected) <= k_Tol_Initial_EI * expected))
    return "initial EI " + std::to_string(ei) + " differs from " + std::to_string(expected);
  return "";
}

void BM_One_Thrust_Curve(benchmark::State& state) {
  auto m = Drilled_Shaft(1);
  Load_Section_Working_Variables(*m, 1);
  Compute_Axial_Capacity_Values(*m);
  Initialize_EI_Vars(*m);
  SectionWork& w = m->SectionResults.Work;
  w.FirstIncrement = First_Curvature_Increment(*m, 0.0);
  m->SectionResults.Curves.assign(2, ThrustCurve{});
  for (auto _ : state) {
    Compute_Thrust_Curve(*m, 1);
    benchmark::DoNotOptimize(m->SectionResults.Curves[1].Moment[1]);
  }
  const std::string fault = Check_Curve_1(*m, 1);
  if (!fault.empty()) {
    state.SkipWithError(fault.c_str());
    return;
  }
  const ThrustCurve& c = m->SectionResults.Curves[1];
  state.SetItemsProcessed(state.iterations() * c.NumPoints);  // curve points
  state.counters["points"] = c.NumPoints;
  state.counters["Mn_in_kip"] = c.NominalMoment;
}

void BM_Whole_Section(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto m = Drilled_Shaft(n);
  for (auto _ : state) {
    Load_Section_Working_Variables(*m, 1);
    Compute_Axial_Capacity_Values(*m);
    Compute_Moment_Curvature(*m, 1);
    benchmark::DoNotOptimize(m->SectionResults.Curves.data());
    if (m->ErrorNumber != 0) break;
  }
  const std::string fault = Check_Curve_1(*m, n);
  if (!fault.empty()) {
    state.SkipWithError(fault.c_str());
    return;
  }
  state.SetItemsProcessed(state.iterations() * n);  // curves
}

BENCHMARK(BM_One_Thrust_Curve)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Whole_Section)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
