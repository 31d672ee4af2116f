/* solver_bench.cpp - time of one Solve_Pile_Deflections call.
** Exports nothing; a Google Benchmark program (BM_Solve_Pile_Deflections,
** argument: the number of increments N, nodes N + 1).
** Method: a long elastic pile (beta L = 10, constant EI and Es, head shear)
** is solved once per benchmark iteration. Each run checks the head
** deflection against the beam on an elastic foundation, 2 V beta / k, so a
** fast wrong answer fails instead of reporting a time.
** Limits: N within 40..500, the storage of the node arrays. */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "model/problem_model.h"
#include "solver/solver.h"

namespace {

using namespace tulvo;

constexpr double k_EI = 1e6;      // bending stiffness
constexpr double k_Es = 100.0;    // soil modulus
constexpr double k_Shear = 1000.0;
// Central differences at beta h = 10 / N: the head deflection is within
// 0.25 % of the closed form at N = 100 and closer at finer N.
constexpr double k_Tol_Closed_Form = 5e-3;

std::unique_ptr<ProblemModel> Long_Elastic_Pile(int N) {
  auto m = std::make_unique<ProblemModel>();
  const double beta = std::pow(k_Es / (4.0 * k_EI), 0.25);
  m->PileLength = 10.0 / beta;
  m->Opt.NumberPileIncrements = N;
  m->i_Number_of_Sections = 1;
  PileSection& s = m->Sections[1];
  s.SectionTypeCode = k_Section_Elastic;
  s.ElasticShapeCode = k_Shape_Rectangular;
  s.ElasticModulus = k_EI;
  s.WidthTop = s.WidthBottom = s.DepthTop = s.DepthBottom = 1.0;
  s.InertiaTop = s.InertiaBottom = 1.0;
  SectionPropertyEnds& e = m->SectionInput.PropertyEnds;
  e.NumPoints = 2;
  e.X[1] = 0.0;
  e.X[2] = m->PileLength;
  e.Width[1] = e.Width[2] = e.Inertia[1] = e.Inertia[2] = 1.0;
  e.Modulus[1] = e.Modulus[2] = k_EI;
  Build_Nodes(*m);
  Assign_Nodes_To_Sections(*m);
  for (int i = 1; i <= m->NumberOfNodes; ++i) m->Nodes.Es[i] = k_Es;
  Set_Pile_Head_Values(*m, 1, k_Shear, 0.0, 0.0);
  return m;
}

void BM_Solve_Pile_Deflections(benchmark::State& state) {
  const int N = static_cast<int>(state.range(0));
  auto m = Long_Elastic_Pile(N);
  int iteration = 1;
  for (auto _ : state) {
    Solve_Pile_Deflections(*m, iteration);
    benchmark::DoNotOptimize(m->Nodes.Y[1]);
    iteration = iteration < 1000 ? iteration + 1 : 2;
  }
  const double beta = std::pow(k_Es / (4.0 * k_EI), 0.25);
  const double closed = 2.0 * k_Shear * beta / k_Es;
  const double y = m->Nodes.Y[1];
  if (m->ErrorNumber != 0 || !(std::fabs(y - closed) <= k_Tol_Closed_Form * closed)) {
    state.SkipWithError(("head deflection " + std::to_string(y) + " differs from " + std::to_string(closed)).c_str());
    return;
  }
  state.SetItemsProcessed(state.iterations() * (N + 1));  // nodes solved
  state.counters["y_head"] = y;
}

BENCHMARK(BM_Solve_Pile_Deflections)->Arg(100)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
