/* soft_clay_test.cpp - the soft clay criteria "SoftClay" and "SoftClyJ":
** the Matlock curve against hand values (static and cyclic, above and below
** the transition depth), the printed curve and its report block, sloping
** ground, the default e50, the strength warnings and the errors.
**
** Hand case used throughout: a 24 in steel pipe, 60 ft long, in one soft
** clay layer from the pile head to 60 ft with gamma' = 50 pcf, c = 400 psf,
** e50 = 0.02. Then c b = (400/144)(24) = 66.667 lb/in, gamma/c = 1/96 per
** inch and J/b = 1/48 per inch, so Np = 3 + z/32 (z in inches) reaches 9 at
** z = 192 in = 16 ft, which is also Xr = 6 c b / (gamma b + J c) = 400 /
** (25/12) = 192 in. y50 = 2.5 (0.02)(24) = 1.2 in.
**   z = 5 ft:  Np = 4.875, pu = 325 lb/in     z = 10 ft: Np = 6.75, pu = 450
**   z >= 16 ft: pu = 9 c b = 600 lb/in
**   p_c = 0.5 (3^(1/3)) pu = 0.72112479 pu: 234.36556 at 5 ft, 432.67487 at 20 ft
**   p_r at 5 ft = p_c (60 / 192) = 73.239236; halfway (y = 9 y50): 153.80240
**   limiting modulus 0.5 (1e-5)^(1/3) pu / (3e-5 y50) = 299.22704 pu */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/errors.h"
#include "model/problem_model.h"
#include "soil/soil.h"
#include "soil_fixture.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Near;
using test::Label_Line;

using test::Contains_Line;
using test::Contains_Text;

// p-y arithmetic is closed-form: only round-off separates it from the hand
// value, and the hand values above are given to at least 8 digits.
constexpr double k_Tol_Hand = 1e-7;

const std::string k_Soft_Clay = "1\n1 0 60\n50 400 0.02\n50 400 0.02\n";
const std::string k_Cyclic = "Loading CYCLIC\n10\n";

// Soil reaction at a node: the pass gives the secant modulus, p = Es y.
struct Curve_Row {
  const char* Name;
  bool Cyclic;
  double Depth_ft;
  double Y_in;
  double P_hand;  // lb/in
};

const Curve_Row k_Curve_Rows[] = {
    {"static_shallow_at_y50", false, 5, 1.2, 162.5},
    {"static_shallow_at_8y50_reaches_pu", false, 5, 9.6, 325.0},
    {"static_shallow_beyond_8y50_stays_at_pu", false, 5, 20.0, 325.0},
    {"static_shallow_10ft_at_y50", false, 10, 1.2, 225.0},
    {"static_at_crossing_depth_8y50", false, 16, 9.6, 600.0},
    {"static_deep_at_y50", false, 20, 1.2, 300.0},
    {"cyclic_at_3y50_reaches_pc", true, 5, 3.6, 234.36556},
    {"cyclic_above_xr_halfway_down_at_9y50", true, 5, 10.8, 153.80240},
    {"cyclic_above_xr_at_15y50_reaches_pr", true, 5, 18.0, 73.239236},
    {"cyclic_above_xr_beyond_15y50_stays_at_pr", true, 5, 30.0, 73.239236},
    {"cyclic_below_xr_stays_at_pc", true, 20, 10.8, 432.67487},
    {"cyclic_below_xr_far_out_stays_at_pc", true, 20, 30.0, 432.67487},
    {"cyclic_below_3y50_follows_static_shape", true, 20, 1.2, 300.0},
};

class Matlock_Curve : public testing::TestWithParam<Curve_Row> {};

TEST_P(Matlock_Curve, GivesTheHandSoilReaction) {
  const Curve_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_Soft_Clay, 60, r.Cyclic ? k_Cyclic : ""));
  test::Place_Nodes(*m, 60);
  const int i = test::Node_At(*m, r.Depth_ft * 12.0);
  m->Nodes.Y[i] = r.Y_in;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_TRUE(Near(m->Nodes.Es[i] * r.Y_in, r.P_hand, k_Tol_Hand)) << m->Nodes.Es[i] * r.Y_in;
}

INSTANTIATE_TEST_SUITE_P(SoftClay, Matlock_Curve, testing::ValuesIn(k_Curve_Rows),
                         [](const testing::TestParamInfo<Curve_Row>& i) { return std::string(i.param.Name); });

TEST(SoftClay, NodeWithoutNetDeflectionTakesTheLimitingModulus) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_Soft_Clay, 60, "UseSoilMovement ONE\n"));
  test::Place_Nodes(*m, 60);
  const int i5 = test::Node_At(*m, 60.0), i20 = test::Node_At(*m, 240.0);
  m->Nodes.Y[i5] = m->Nodes.YSoil[i5] = 0.7;  // moves with the soil
  m->Nodes.QDistributed[i5] = 5.0;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_TRUE(Near(m->Nodes.Es[i5], 299.22704 * 325.0, k_Tol_Hand));
  EXPECT_TRUE(Near(m->Nodes.Es[i20], 299.22704 * 600.0, k_Tol_Hand));
  // With soil movement the node's load term carries the movement.
  EXPECT_TRUE(Near(m->Solver.QSoil[i5], 0.7 * m->Nodes.Es[i5] + 5.0, 1e-12));
}

TEST(SoftClay, PrintedCurveReportsTheHandValues) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_Soft_Clay, 60));
  test::Place_Nodes(*m, 60);
  test::Place_Output_Depths(*m, {60.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::string report = test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(lines, "p-y Curve Computed Using the Soft Clay Criteria for Static Loading")) << report;
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Soil Layer Number", "           1")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Depth of p-y curve below ground surface", "       5.000", "ft")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Equiv. depth of p-y curve below ground surface", "       5.000", "ft")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Average effective unit weight", "      50.000", "pcf")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Undrained cohesion", "     400.000", "psf")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Transition depth Xr", "      16.000", "ft")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Static pu_s for flat ground", "     325.000", "lb/in")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Static pu_d for flat ground", "     600.000", "lb/in")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("y_50", "     1.20000", "in")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Sloping Ground Factor", "       1.000")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Positive-y Sloping Ground Factor", "       1.000")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Negative-y Sloping Ground Factor", "       1.000")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Positive-y, static pu", "     325.000", "lb/in")));
  EXPECT_FALSE(Contains_Text(report, "Number of cycles of loading"));
  // The table: 0, then (2k/15)^3 y50 up to 8 y50 = 9.6 in (p = pu), then 8.5 y50.
  EXPECT_TRUE(Contains_Line(lines, "       0.00000           0.00000"));
  EXPECT_TRUE(Contains_Line(lines, "       9.60000         325.00000"));
  EXPECT_TRUE(Contains_Line(lines, "      10.20000         325.00000"));
  // (2/15)^3 y50 = 0.002844 in: p = 0.5 pu (2/15) = 21.6667.
  EXPECT_TRUE(Contains_Line(lines, "       0.00284          21.66667"));
  // The block ends with two empty lines after the table.
  EXPECT_EQ(report.substr(report.size() - 3), "\n\n\n");

  const auto plot = test::Read_Lines(d / "plot.txt");
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(0, 20), "  0.6000000E+02   17");
  EXPECT_EQ(plot[0].substr(104), "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[16].substr(0, 30), "  0.9600000E+01  0.3250000E+03");
  EXPECT_EQ(plot[16].substr(104), "Line 8(16): y(in), p(lb/in), for soft clay");
}

TEST(SoftClay, CyclicPrintedCurveUsesItsOwnDeflections) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_Soft_Clay, 60, k_Cyclic));
  test::Place_Nodes(*m, 60);
  test::Place_Output_Depths(*m, {60.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::string report = test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(lines, "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading")) << report;
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Number of cycles of loading", "         10.", "cycles")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Positive-y, cyclic pu", "     234.366", "lb/in")));
  // 3 y50 (p_c), 15 y50 (p_r) and 16 y50.
  EXPECT_TRUE(Contains_Line(lines, "       3.60000         234.36556"));
  EXPECT_TRUE(Contains_Line(lines, "      18.00000          73.23924"));
  EXPECT_TRUE(Contains_Line(lines, "      19.20000          73.23924"));
}

// "SoftClyJ" with J = 0.25: Np = 3 + z/96 + 0.25 z / 24 = 4.25 at 5 ft, pu = 283.333 lb/in.
const std::string k_API_Soft_Clay = "1\n2 0 60\n50 400 0.02 0.25\n50 400 0.02 0.25\n";

TEST(APISoftClay, UsesTheLayersJ) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_API_Soft_Clay, 60));
  test::Place_Nodes(*m, 60);
  const int i = test::Node_At(*m, 60.0);
  m->Nodes.Y[i] = 1.2;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_TRUE(Near(m->Nodes.Es[i] * 1.2, 141.66667, k_Tol_Hand));
}

TEST(APISoftClay, CyclicPrintedCurveHasTheListedDeflections) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_API_Soft_Clay, 60, k_Cyclic));
  test::Place_Nodes(*m, 60);
  test::Place_Output_Depths(*m, {60.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::string report = test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(lines, "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("J parameter", "       0.250")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Number of cycles of loading", "          10", "cycles")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("pu_static", "     283.333", "lb/in")));
  EXPECT_FALSE(Contains_Text(report, "Transition depth Xr"));
  // 0, 0.05, 0.1, 0.2, ..., 3, 9, 15, 16 times y50 = 1.2 in.
  const double factors[] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.5, 2.0, 2.5, 3.0, 9.0, 15.0, 16.0};
  size_t at = report.find("---------------   ---------------");
  ASSERT_NE(at, std::string::npos);
  for (double f : factors) {
    at = report.find('\n', at) + 1;
    EXPECT_NEAR(std::stod(report.substr(at, 14)), f * 1.2, 1e-5) << f;
  }
  const auto plot = test::Read_Lines(d / "plot.txt");
  EXPECT_EQ(plot[0].substr(104), "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 1");
  EXPECT_EQ(plot[1].substr(104), "Line 8(1): y(in), p(lb/in), for API soft clay");
}

TEST(SoftClay, SiCurveIsPrintedInMetres) {
  // 0.6 m pipe, clay of 8 kN/m3 and 20 kPa from 0 to 20 m; e50 0.02: y50 = 0.03 m.
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n1 0 20\n8 20 0.02\n8 20 0.02\n", 20, "", true, 600));
  test::Place_Nodes(*m, 40);
  test::Place_Output_Depths(*m, {2.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::string report = test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(lines, "   y, meters          p, kN/m    ")) << report;
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Pile diameter", "     600.000", "mm")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("y_50", "     0.03000", "m")));
  const auto plot = test::Read_Lines(d / "plot.txt");
  EXPECT_EQ(plot[0].substr(104), "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[1].substr(104), "Line 8(1): y(m),  p(kN/m),  for soft clay");
}

// The flat-ground resistance pu_s = Np c b printed at the ground surface,
// where Np = 3 + gamma z / c + J z_eq / b. With c = 0 there (allowed at the
// first station of a layer) gamma z / c has no value; the line prints the
// limit of the product, gamma z b = 0.
struct Flat_Ground_Row {
  const char* Name;
  std::string Layers;
  const char* Label;
  const char* Value;  // lb/in
};

const Flat_Ground_Row k_Flat_Ground_Rows[] = {
    // 3 c b = 3 (400 / 144)(24) = 200 lb/in.
    {"soft_clay_at_the_surface", "1\n1 0 60\n50 400 0.02\n50 400 0.02\n", "Static pu_s for flat ground",
     "     200.000"},
    {"soft_clay_without_strength_at_the_surface", "1\n1 0 60\n50 0 0.02\n50 400 0.02\n",
     "Static pu_s for flat ground", "       0.000"},
    {"api_soft_clay_without_strength_at_the_surface", "1\n2 0 60\n50 0 0.02 0.5\n50 400 0.02 0.5\n", "pu_s",
     "       0.000"},
};

class Flat_Ground_Pu : public testing::TestWithParam<Flat_Ground_Row> {};

TEST_P(Flat_Ground_Pu, IsANumberAtTheGroundSurface) {
  const Flat_Ground_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(r.Layers, 60));
  test::Place_Nodes(*m, 60);
  test::Place_Output_Depths(*m, {0.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"), Label_Line(r.Label, r.Value, "lb/in"))) << report;
  EXPECT_FALSE(Contains_Text(report, "NaN")) << report;
}

INSTANTIATE_TEST_SUITE_P(SoftClay, Flat_Ground_Pu, testing::ValuesIn(k_Flat_Ground_Rows),
                         [](const testing::TestParamInfo<Flat_Ground_Row>& i) { return std::string(i.param.Name); });

// Sloping ground at 10 degrees: F1 = 1 / (1 + tan 10) = 0.85010377 for a
// deflection towards the downhill side, F2 = cos 10 / (sqrt2 cos 55) =
// 1.2140740 the other way; at 5 ft p(y50) = 0.5 (4.875 F) (66.667).
struct Slope_Row {
  const char* Name;
  double Y_in;
  double P_hand;
};

const Slope_Row k_Slope_Rows[] = {
    {"positive_deflection_takes_F1", 1.2, 138.14186},
    {"negative_deflection_takes_F2", -1.2, 197.28703},
};

class Sloping_Ground : public testing::TestWithParam<Slope_Row> {};

TEST_P(Sloping_Ground, ScalesNpByTheFactorOfTheSideDeflectedTowards) {
  const Slope_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_Soft_Clay + "PILE BATTER AND SLOPE\n10\n0\n", 60));
  test::Place_Nodes(*m, 60);
  const int i = test::Node_At(*m, 60.0);
  m->Nodes.Y[i] = r.Y_in;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_TRUE(Near(m->Nodes.Es[i] * std::fabs(r.Y_in), r.P_hand, k_Tol_Hand)) << m->Nodes.Es[i] * 1.2;
}

INSTANTIATE_TEST_SUITE_P(SoftClay, Sloping_Ground, testing::ValuesIn(k_Slope_Rows),
                         [](const testing::TestParamInfo<Slope_Row>& i) { return std::string(i.param.Name); });

// e50 given as 0 takes the default of the strength.
struct E50_Row {
  const char* Name;
  int Cohesion_psf;
  double E50;
};

const E50_Row k_E50_Rows[] = {
    {"below_500_psf", 400, 0.02},     {"at_500_psf", 500, 0.01},       {"at_1000_psf", 1000, 0.005},
    {"at_2000_psf", 2000, 0.005},     {"below_4000_psf", 3999, 0.005}, {"at_4000_psf", 4000, 0.004},
};

class Default_E50 : public testing::TestWithParam<E50_Row> {};

TEST_P(Default_E50, FollowsTheStrength) {
  const E50_Row& r = GetParam();
  const std::string c = std::to_string(r.Cohesion_psf);
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n1 0 60\n50 " + c + " 0\n50 " + c + " 0\n", 60));
  test::Place_Nodes(*m, 60);
  test::Place_Output_Depths(*m, {60.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_EQ(m->PY.Curve.Epsilon50, r.E50);
}

INSTANTIATE_TEST_SUITE_P(SoftClay, Default_E50, testing::ValuesIn(k_E50_Rows),
                         [](const testing::TestParamInfo<E50_Row>& i) { return std::string(i.param.Name); });

// Strength warnings: "SoftClay" tests nodes off the interfaces, "SoftClyJ" only nodes on one.
struct Warning_Row {
  const char* Name;
  std::string Layers;
  bool SI;
  int Code;
  bool Expected;
};

const Warning_Row k_Warning_Rows[] = {
    {"soft_clay_above_1250_psf", "1\n1 0 60\n50 1300 0.02\n50 1300 0.02\n", false, 3041, true},
    {"soft_clay_at_1250_psf", "1\n1 0 60\n50 1250 0.02\n50 1250 0.02\n", false, 3041, false},
    {"soft_clay_above_59_85_kpa", "1\n1 0 20\n8 60 0.02\n8 60 0.02\n", true, 3042, true},
    {"api_soft_clay_off_interfaces", "1\n2 0 60\n50 1300 0.02 0.5\n50 1300 0.02 0.5\n", false, 3041, false},
    {"api_soft_clay_on_an_interface",
     "2\n2 0 30\n50 1300 0.02 0.5\n50 1300 0.02 0.5\n2 30 60\n50 1300 0.02 0.5\n50 1300 0.02 0.5\n", false, 3041,
     true},
};

class Strength_Warning : public testing::TestWithParam<Warning_Row> {};

TEST_P(Strength_Warning, IsCountedAsItsCriterionTestsIt) {
  const Warning_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(r.Layers, r.SI ? 20 : 60, "", r.SI, r.SI ? 600 : 24));
  test::Place_Nodes(*m, 60);
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_EQ(m->WarningCounts[r.Code] > 0, r.Expected);
}

INSTANTIATE_TEST_SUITE_P(SoftClay, Strength_Warning, testing::ValuesIn(k_Warning_Rows),
                         [](const testing::TestParamInfo<Warning_Row>& i) { return std::string(i.param.Name); });

// ---------------------------------------------------------------- errors

struct Error_Row {
  const char* Name;
  std::string Input;
  int Error_Number;
  const char* Report_Line;  // a line the report must hold ("" for none)
};

const Error_Row k_Error_Rows[] = {
    {"soft_clay_zero_cohesion", test::PY_Input("1\n1 0 60\n50 0 0.02\n50 0 0.02\n", 60), 112,
     "p-y curve using the soft clay criteria."},
    {"api_soft_clay_zero_cohesion", test::PY_Input("1\n2 0 60\n50 0 0.02 0.5\n50 0 0.02 0.5\n", 60), 171,
     "Problem:  A negative or zero value of cohesion was input for a soft clay with J."},
    {"soft_clay_negative_cohesion", test::PY_Input("1\n1 0 60\n50 -10 0.02\n50 -10 0.02\n", 60), 112,
     "Problem:  A negative or zero value of cohesion was input for a soft clay soil."},
    {"slope_of_45_degrees", test::PY_Input(k_Soft_Clay + "PILE BATTER AND SLOPE\n45\n0\n", 60), 151,
     "          only for effective slopes of less than 45 degrees."},
    // The angles are named by the lines they were read from.
    {"slope_named_with_its_lines", test::PY_Input(k_Soft_Clay + "PILE BATTER AND SLOPE\n\n50\n\n5\n", 60), 151,
     "          The ground slope is read from line 23 of the input data file (section PILE BATTER AND SLOPE), "
     "the pile batter from line 25."},
    {"effective_slope_of_minus_50_degrees", test::PY_Input(k_Soft_Clay + "PILE BATTER AND SLOPE\n-30\n20\n", 60), 151,
     "Problem:  The effective slope angle (ground slope minus pile batter) is -50.000 degrees"},
};

class Soft_Clay_Error : public testing::TestWithParam<Error_Row> {};

TEST_P(Soft_Clay_Error, StopsTheRun) {
  const Error_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, r.Input);
  test::Place_Nodes(*m, 60);
  Compute_PY_Curves(*m, 1);
  EXPECT_EQ(m->ErrorNumber, r.Error_Number);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"), r.Report_Line)) << report;
}

INSTANTIATE_TEST_SUITE_P(SoftClay, Soft_Clay_Error, testing::ValuesIn(k_Error_Rows),
                         [](const testing::TestParamInfo<Error_Row>& i) { return std::string(i.param.Name); });

TEST(SoftClay, ZeroCohesionAtTheFirstNodeOfALayerIsAccepted) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n1 0 60\n50 0 0.02\n50 400 0.02\n", 60));
  test::Place_Nodes(*m, 60);
  Compute_PY_Curves(*m, 1);
  EXPECT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
}

TEST(SoftClay, MatlockCohesionErrorNamesTheMethodInTheRunMessages) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n1 0 60\n50 0 0.02\n50 0 0.02\n", 60));
  test::Place_Nodes(*m, 60);
  Compute_PY_Curves(*m, 1);
  test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "messages.txt"), "p-y curve using the Matlock soft clay criteria."));
}

TEST(SoftClay, SlopeJustBelow45DegreesIsAccepted) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_Soft_Clay + "PILE BATTER AND SLOPE\n44.9\n0\n", 60));
  test::Place_Nodes(*m, 60);
  m->Nodes.Y[2] = -1.0;
  Compute_PY_Curves(*m, 1);
  EXPECT_EQ(m->ErrorNumber, 0);
  EXPECT_GT(m->Nodes.Es[2], 0.0);
}

// Values that are not numbers cannot come from the input; they are put in
// the model to reach the guards.
struct NaN_Row {
  const char* Name;
  int Criterion;
  double E50;
  double Y;
  int Error_Number;
  const char* Report_Line;
};

const NaN_Row k_NaN_Rows[] = {
    {"soft_clay_limiting_modulus", 1, 0.02, 0.0, 233,
     "The default value of soil modulus computed in soft clay is not-a-number for node number 1"},
    {"soft_clay_curve_modulus", 1, 0.02, 1.0, 234,
     "The computed value of soil modulus computed in soft clay is not-a-number for node number 1"},
    {"api_soft_clay_limiting_modulus", 2, 0.02, 0.0, 235,
     "The default value of soil modulus computed in API soft clay is not-a-number for node number 1"},
    {"api_soft_clay_curve_modulus", 2, 0.02, 1.0, 236, "**** Runtime Error No 36. ****"},
    {"no_default_e50_for_the_strength", 1, 0.0, 0.0, 237, "**** Runtime Error No. 37 ****"},
};

class Not_A_Number : public testing::TestWithParam<NaN_Row> {};

TEST_P(Not_A_Number, EndsTheRunWithItsRuntimeError) {
  const NaN_Row& r = GetParam();
  const std::string c = "50 400 ";
  const std::string j = r.Criterion == 2 ? " 0.5" : "";
  const std::string e50 = r.E50 > 0 ? "0.02" : "0";
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n" + std::to_string(r.Criterion) + " 0 60\n" + c + e50 + j + "\n" + c +
                                               e50 + j + "\n",
                                           60));
  test::Place_Nodes(*m, 60);
  m->SoilPoints[1].Cohesion = std::numeric_limits<double>::quiet_NaN();
  m->Nodes.Y[1] = r.Y;
  Compute_PY_Curves(*m, 1);
  EXPECT_EQ(m->ErrorNumber, r.Error_Number);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"), r.Report_Line)) << report;
  // Every error leaves a block that the command-line program can print.
  EXPECT_NE(Take_Error_Block(*m).find("Runtime Error No"), std::string::npos);
  EXPECT_FALSE(Contains_Text(report, "ended prematurely"));
}

INSTANTIATE_TEST_SUITE_P(SoftClay, Not_A_Number, testing::ValuesIn(k_NaN_Rows),
                         [](const testing::TestParamInfo<NaN_Row>& i) { return std::string(i.param.Name); });

// examples/pipe_pile_soft_clay_si.dat runs end to end: a 610 mm pipe 20 m
// long, 200 increments, clay of 8 kN/m3 with c from 15 kPa at the head to
// 25 kPa at 6 m, 90 kN at the head. At 1.5 m, c = 17.5 kPa and
//   Np = 3 + 8 (1.5) / 17.5 + 0.5 (1.5) / 0.61 = 4.9152225,
//   pu = Np c b = 52.470 kN/m, 9 c b = 96.075 kN/m, y50 = 2.5 (0.02)(0.61) = 0.0305 m,
// and pu is reached at 8 y50 = 0.244 m. Both load cases carry the 90 kN
// head shear (plot Line 10 of node 1).
TEST(SoftClay, SiExampleRunsEndToEndWithTheHandCurve) {
  test::Temp_Dir d;
  ASSERT_EQ(test::Run_Input(d.Path(), test::Read_File(test::Source_Path("examples/pipe_pile_soft_clay_si.dat"))), 0);
  const std::string report = test::Read_File(d / "report.txt");
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Text(report, "The analysis ended normally. ")) << report;
  for (const std::string& line : {Label_Line("Undrained cohesion", "     17.5000", "kPa"),
                                  Label_Line("Static pu_s for flat ground", "      52.470", "kN/m"),
                                  Label_Line("Static pu_d for flat ground", "      96.075", "kN/m"),
                                  Label_Line("y_50", "     0.03050", "m"), std::string("       0.24400          52.47000")})
    EXPECT_TRUE(Contains_Line(lines, line)) << line;
  int head_records = 0;
  for (const std::string& line : test::Read_Lines(d / "plot.txt"))
    if (line.find("Line 10(  1)") != std::string::npos) {
      ++head_records;
      EXPECT_EQ(line.substr(45, 15), "  0.9000000E+02") << line;
    }
  EXPECT_EQ(head_records, 2);
}

}  // namespace
}  // namespace tulvo
