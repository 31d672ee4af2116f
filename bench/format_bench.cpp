/* format_bench.cpp - time of one number field: the E15.7 field of the plot
** records and the F fields of the report, by the engine's editors
** (base/format.h, base/output.h) and by the former printf-based editors
** kept as the reference of the tests (tests/base/format_reference.h).
** Values: 4096 magnitudes from 1e-12 to 1e12 of both signs (fixed seed),
** taken in turn. Each benchmark first checks that its editor writes the
** same field as the reference for every value, so a fast wrong editor fails. */
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/format_reference.h"
#include "base/output.h"

namespace {

using namespace tulvo;

std::vector<double> Values() {
  std::mt19937_64 rng(20260314);
  std::uniform_real_distribution<double> exponent(-12.0, 12.0);
  std::vector<double> v(4096);
  for (double& x : v) x = (rng() & 1 ? -1.0 : 1.0) * std::pow(10.0, exponent(rng));
  return v;
}

template <class Editor>
void Bench_Field(benchmark::State& state, Editor editor, std::string (*reference)(double)) {
  const std::vector<double> v = Values();
  for (double x : v)
    if (editor(x) != reference(x)) {
      state.SkipWithError("the field differs from the reference");
      return;
    }
  size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(editor(v[k]));
    k = (k + 1) & (v.size() - 1);
  }
}

// The append form as the writers use it: the field written at the end of a
// line whose storage is reused from field to field.
template <class Append>
void Bench_Append(benchmark::State& state, Append append, std::string (*reference)(double)) {
  const std::vector<double> v = Values();
  std::string line;
  for (double x : v) {
    line.clear();
    append(line, x);
    if (line != reference(x)) {
      state.SkipWithError("the field differs from the reference");
      return;
    }
  }
  size_t k = 0;
  for (auto _ : state) {
    line.clear();
    append(line, v[k]);
    benchmark::DoNotOptimize(line.data());
    k = (k + 1) & (v.size() - 1);
  }
}

std::string Ref_E15_7(double x) { return reference::Fmt_E(x, 15, 7, '.'); }
std::string Ref_F12_4(double x) { return reference::Fmt_F(x, 12, 4, '.'); }
std::string Ref_Field_12(double x) { return reference::Real_Field_Text(x, 12, '.'); }

void BM_E15_7_Reference(benchmark::State& s) { Bench_Field(s, Ref_E15_7, Ref_E15_7); }
void BM_E15_7_Fmt_E(benchmark::State& s) {
  Bench_Field(s, [](double x) { return Fmt_E(x, 15, 7, '.'); }, Ref_E15_7);
}
void BM_E15_7_Append_E(benchmark::State& s) {
  Bench_Append(s, [](std::string& line, double x) { Append_E(line, x, 15, 7, '.'); }, Ref_E15_7);
}
void BM_F12_4_Reference(benchmark::State& s) { Bench_Field(s, Ref_F12_4, Ref_F12_4); }
void BM_F12_4_Fmt_F(benchmark::State& s) {
  Bench_Field(s, [](double x) { return Fmt_F(x, 12, 4, '.'); }, Ref_F12_4);
}
void BM_F12_4_Append_F(benchmark::State& s) {
  Bench_Append(s, [](std::string& line, double x) { Append_F(line, x, 12, 4, '.'); }, Ref_F12_4);
}
void BM_Real_Field_12_Reference(benchmark::State& s) { Bench_Field(s, Ref_Field_12, Ref_Field_12); }
void BM_Real_Field_12(benchmark::State& s) {
  Bench_Field(s, [](double x) { return Real_Field_Text(x, 12, '.'); }, Ref_Field_12);
}

}  // namespace

BENCHMARK(BM_E15_7_Reference);
BENCHMARK(BM_E15_7_Fmt_E);
BENCHMARK(BM_E15_7_Append_E);
BENCHMARK(BM_F12_4_Reference);
BENCHMARK(BM_F12_4_Fmt_F);
BENCHMARK(BM_F12_4_Append_F);
BENCHMARK(BM_Real_Field_12_Reference);
BENCHMARK(BM_Real_Field_12);
BENCHMARK_MAIN();
