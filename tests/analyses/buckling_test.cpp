// The pile buckling analysis: the hyperbolic fit and its unusable cases, the
// buckling load of an elastic pile with a free length against its exact
// value, and the runs that end without a success or with a reduced thrust.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "analyses/elastic_pile_deck.h"

namespace tulvo::test {
namespace {

// Points on P = x / (b + a x), x = y - y_1, give back a and b exactly.
TEST(BucklingFit, PointsOnAHyperbolaGiveItsParametersAndRSquaredOne) {
  const double a = 2e-6, b = 1e-7, y1 = 0.05;
  std::vector<double> P{0.0}, y{y1};
  for (double x : {0.01, 0.03, 0.08, 0.2, 0.5}) {
    P.push_back(x / (b + a * x));
    y.push_back(y1 + x);
  }
  const BucklingFit f = Fit_Buckling_Hyperbola(P, y, 1e9);
  ASSERT_TRUE(f.Usable) << f.Reason;
  EXPECT_NEAR(f.a, a, 1e-12 * a);
  EXPECT_NEAR(f.b, b, 1e-9 * b);
  EXPECT_NEAR(f.RSquared, 1.0, 1e-12);
  EXPECT_NEAR(f.HyperbolicCapacity, 1.0 / a, 1e-6);
  EXPECT_EQ(f.Kept, 6);
  // The maximum thrust exceeds the last trial: the capacity is that trial.
  EXPECT_EQ(f.Capacity, P.back());
  // Trials up to the maximum: the smaller of it and 1/a.
  EXPECT_EQ(Fit_Buckling_Hyperbola(P, y, P.back()).Capacity, P.back());
}

struct Fit_Row {
  const char* name;
  std::vector<double> P, y;
  double p_max;
  int kept;
  double capacity;
  const char* reason;  // nullptr: the fit is usable
};

class BucklingFitRows : public testing::TestWithParam<Fit_Row> {};

// The fit truncates at the first change of sign of the deflection; a fit
// that gives no capacity (too few points, a slope that is zero, negative or
// not a number) falls back on the last thrust kept.
TEST_P(BucklingFitRows, CapacityAndReason) {
  const Fit_Row& row = GetParam();
  const BucklingFit f = Fit_Buckling_Hyperbola(row.P, row.y, row.p_max);
  EXPECT_EQ(f.Kept, row.kept);
  EXPECT_DOUBLE_EQ(f.Capacity, row.capacity);
  EXPECT_TRUE(std::isfinite(f.a) && std::isfinite(f.b) && std::isfinite(f.RSquared));
  if (row.reason == nullptr) {
    EXPECT_TRUE(f.Usable) << f.Reason;
  } else {
    EXPECT_FALSE(f.Usable);
    EXPECT_EQ(f.Reason, row.reason);
  }
}

const Fit_Row k_Fit_Rows[] = {
    // The fourth deflection changes sign: successes 1 to 3 are fitted.
    {"sign_change_truncates", {0, 100, 200, 300, 400}, {1.0, 1.5, 3.0, -9.0, -4.0}, 400, 3, 200, nullptr},
    {"two_points", {0, 100}, {1.0, 1.5}, 100, 2, 100, "fewer than three trials succeeded before the pile-head "
                                                       "deflection changed sign"},
    {"deflection_falls", {0, 100, 200, 300}, {1.0, 0.9, 0.85, 0.83}, 300, 4, 300, "its slope a is negative"},
    {"deflection_grows_linearly", {0, 100, 200, 300}, {1.0, 1.25, 1.5, 1.75}, 300, 4, 300, "its slope a is zero"},
    {"equal_deflections", {0, 100, 200}, {1.0, 1.0, 1.0}, 200, 3, 200, "its slope a is not a number"},
    {"no_deflection_at_zero_thrust", {0, 100, 200, 300}, {0.0, 0.1, 0.2, 0.3}, 300, 1, 0, "fewer than three trials "
                                                                                          "succeeded before the "
                                                                                          "pile-head deflection "
                                                                                          "changed sign"},
};

INSTANTIATE_TEST_SUITE_P(Rows, BucklingFitRows, testing::ValuesIn(k_Fit_Rows),
                         [](const testing::TestParamInfo<Fit_Row>& i) { return std::string(i.param.name); });

// The exact buckling load of a free-headed elastic pile standing a free
// length Lf above a long embedment in springs k per unit length. Above the
// ground the buckled shape is y = c1 + c4 sin(mu x), mu^2 = P / EI (no moment
// and no shear at the head); below it y = Re(C e^(r s)) with EI r^4 + P r^2
// + k = 0, Re r < 0. Slope, moment and shear continuous at the ground: a
// homogeneous system in c4, Re C and Im C whose determinant vanishes at the
// buckling load (it tends to sqrt(k EI) as Lf tends to 0).
double Buckling_Determinant(double P, double Lf) {
  const double EI = k_Deck_EI, k = k_Deck_k;
  const double mu = std::sqrt(P / EI);
  const std::complex<double> s2(-P / (2.0 * EI), std::sqrt(4.0 * k * EI - P * P) / (2.0 * EI));
  const std::complex<double> r = -std::sqrt(s2);
  const double c4[3] = {mu * std::cos(mu * Lf), -mu * mu * std::sin(mu * Lf), -mu * mu * mu * std::cos(mu * Lf)};
  double a[3][3];
  std::complex<double> rn = 1.0;
  for (int n = 0; n < 3; ++n) {
    rn *= r;
    a[n][0] = c4[n];
    a[n][1] = -rn.real();
    a[n][2] = -rn.imag();
  }
  return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
         a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

double Exact_Buckling_Load(double Lf) {
  const double top = std::sqrt(k_Deck_k * k_Deck_EI);
  double lo = top * 1e-3, hi = lo;
  const bool sign_lo = Buckling_Determinant(lo, Lf) > 0.0;
  while (hi < top && (Buckling_Determinant(hi, Lf) > 0.0) == sign_lo) hi += top * 1e-3;
  lo = hi - top * 1e-3;
  for (int i = 0; i < 100; ++i) {
    const double mid = 0.5 * (lo + hi);
    if ((Buckling_Determinant(mid, Lf) > 0.0) == sign_lo) lo = mid;
    else hi = mid;
  }
  return 0.5 * (lo + hi);
}

TEST(BucklingExact, FreeLengthDeterminantTendsToTheEmbeddedFreeEnd) {
  EXPECT_NEAR(Exact_Buckling_Load(1e-9), std::sqrt(k_Deck_k * k_Deck_EI), 1e-6 * std::sqrt(k_Deck_k * k_Deck_EI));
  // A longer free length buckles sooner, and never above the cantilever on a
  // rigid base.
  const double p120 = Exact_Buckling_Load(120.0);
  EXPECT_LT(Exact_Buckling_Load(240.0), p120);
  EXPECT_LT(p120, 3.14159265 * 3.14159265 * k_Deck_EI / (4.0 * 120.0 * 120.0));
}

std::string Buckling_Deck(const std::string& controls, double ground_ft = 0.0, int increments = 100) {
  return Deck_Text({.options = "UseDistributedLoading NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling YES\n",
                    .loading = "1\n1 1 1000 0 0 1\n",
                    .controls = "FOUNDATION STIFFNESS\n0\n20\n0\n" + controls,
                    .ground_ft = ground_ft,
                    .increments = increments});
}

// The elastic pile of 70 ft with 10 ft free above the ground (60 ft, lambda L
// = 7.2, embedded) buckles at P_cr of the determinant above. Thrusts in 100
// steps up to 1.1 P_cr: the trials end at the first beyond buckling, so the
// reported capacity is the last thrust below it, within a step (1.1 %) plus
// the finite-difference error (200 increments) of P_cr: 2 % allowed. The
// hyperbola fitted to the trials has its asymptote within 2 % as well.
TEST(Buckling, ElasticPileWithFreeLengthBucklesAtItsExactLoad) {
  const double p_cr = Exact_Buckling_Load(120.0);
  std::ostringstream controls;
  controls.precision(10);
  controls << "PILE BUCKLING ANALYSIS DATA\n0\n101\n1000.0\n0.0\n0.0\n0.0\n" << 1.1 * p_cr << "\n";
  const Run_Files f = Run_Lateral(Buckling_Deck(controls.str(), 10.0, 200));
  ASSERT_EQ(f.code, 0);
  const std::vector<std::string> line17a = Plot_Records(f.plot, "Line 17a: ");
  ASSERT_EQ(line17a.size(), 1u);
  const std::vector<double> v = Record_Numbers(line17a[0]);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_TRUE(Relatively_Near(v[1], p_cr, 0.02)) << "capacity " << v[1] << ", exact " << p_cr;
  EXPECT_LT(v[1], 1.1 * p_cr);
  EXPECT_TRUE(Relatively_Near(1.0 / v[2], p_cr, 0.02)) << "1/a " << 1.0 / v[2] << ", exact " << p_cr;
  EXPECT_EQ(Plot_Records(f.plot, "Line 18: ").size(), static_cast<size_t>(v[0]));
  EXPECT_TRUE(Any_Line_Contains(f.report, "is beyond the buckling load of the pile; the trials end there."));
  EXPECT_TRUE(Contains_Line(f.report, "Axial Buckling capacity is limited by the peak axial thrust reached in the "));
}

// Two trials are too few for the fit: the capacity is the last thrust solved,
// said in the report and the run messages and counted as warning -359.
TEST(Buckling, TooFewTrialsTakeTheLastThrustAndSaySo) {
  const Run_Files f = Run_Lateral(Buckling_Deck("PILE BUCKLING ANALYSIS DATA\n0\n2\n1000.0\n0.0\n0.0\n0.0\n500000.0\n"));
  EXPECT_EQ(f.code, -359);
  EXPECT_TRUE(Contains_Line(f.report, "The hyperbolic curve gives no pile buckling capacity: fewer than three trials "
                                      "succeeded before the pile-head deflection changed sign."));
  EXPECT_TRUE(Any_Line_Contains(f.messages, "the buckling capacity is taken as the last axial thrust solved"));
  const std::vector<std::string> line17a = Plot_Records(f.plot, "Line 17a: ");
  ASSERT_EQ(line17a.size(), 1u);
  EXPECT_EQ(Record_Numbers(line17a[0])[1], 500000.0);
}

// A lateral load far beyond the excess deflection limit leaves no success:
// runtime error 47, and Line 18 without points.
TEST(Buckling, NoSuccessIsRuntimeError47) {
  const Run_Files f =
      Run_Lateral(Buckling_Deck("PILE BUCKLING ANALYSIS DATA\n0\n3\n1.0e9\n0.0\n0.0\n0.0\n500000.0\n"));
  EXPECT_EQ(f.code, 247);
  EXPECT_TRUE(Contains_Line(f.report, "Problem: No computations for pile buckling were successful."));
  const std::vector<std::string> line18 = Plot_Records(f.plot, "Line 18: ");
  ASSERT_EQ(line18.size(), 1u);
  EXPECT_EQ(line18[0].substr(0, 5), "    0");
  EXPECT_TRUE(Plot_Records(f.plot, "Line 17a").empty());
}

// A steel pipe: a maximum thrust above its axial capacity is cut to it, with
// warning -356 written before the block, and the greatest moment is compared
// with the pipe's moment capacity.
TEST(Buckling, ThrustAboveTheAxialCapacityIsCutWithWarning356) {
  const Run_Files f = Run_Lateral(Soft_Clay_Input(
      {{"ComputePileBuckling NO", "ComputePileBuckling YES"},
       {"END\n", "PILE BUCKLING ANALYSIS DATA\n0\n5\n20000.0\n0.0\n0.0\n0.0\n9000000.0\nEND\n"}}));
  ASSERT_EQ(f.code, -356);
  size_t warning = 0, banner = 0;
  for (size_t i = 0; i < f.report.size(); ++i) {
    if (warning == 0 && f.report[i] == "WARNING:  The maximum compression loading specified for the pile buckling ")
      warning = i;
    if (f.report[i].find("Results of Pile Buckling Analysis") != std::string::npos) banner = i;
  }
  ASSERT_GT(warning, 0u);
  EXPECT_LT(warning, banner);
  // 24-in pipe, 0.5-in wall, fy 36 ksi: Pn = 36000 x 36.91 in^2, about 1.33e6 lb.
  const double pn = 36000.0 * 3.14159265358979 * (24.0 * 24.0 - 23.0 * 23.0) / 4.0;
  EXPECT_NEAR(Report_Value(f.report, "Maximum Compression Loading for Pile Buckling Analysis"), pn, 0.001 * pn);
  EXPECT_TRUE(Any_Line_Contains(f.report, "% of the plastic moment capacity of pile section 1"));
}

}  // namespace
}  // namespace tulvo::test
