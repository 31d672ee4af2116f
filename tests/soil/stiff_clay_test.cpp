/* stiff_clay_test.cpp - the stiff clay criteria "StfClyBW", "StfClyAW" and
** "StfClyAK": each curve against hand values at one depth (static and cyclic,
** US and SI), the cap by the initial line k z y, the small-deflection
** moduli, the printed curves and report blocks, sloping ground, defaults,
** warnings and errors.
**
** Hand case (US): a 24 in steel pipe, 60 ft long, in one stiff clay layer from
** the pile head to 60 ft with gamma' = 60 pcf (0.0347222 pci), c = 2000 psf
** (13.888889 psi), e50 = 0.005 and k = 1000 pci; curves at z = 5 ft = 60 in.
**
** With free water ("StfClyBW"): layer 1 so c_a = c; X = z/b = 2.5;
**   A_s = 0.2345 + 0.7396990 - 0.4913194 + 0.1077828 = 0.5906624; A_c = 0.3 (X > 1.5)
**   pct = (2.083333 + 27.777778)(24) + 2.83 (13.888889)(60) = 716.6667 + 2358.3333 = 3075
**   pcd = 11 (13.888889)(24) = 3666.667, pc = 3075; y50 = 0.005 (24) = 0.12 in
**   kz = 1000 (60) = 60000 lb/in2; A y50 = 0.07087949 in
**   static: y = A y50:   0.5 pc sqrt(A) = 1181.63896
**           y = 3 A y50: 0.5 pc sqrt(3A) - 0.055 pc 2^1.25 = 2046.66 - 402.25 = 1644.40941
**           y = 10 A y50: 0.5 pc sqrt(6A) - 0.411 pc - 0.0625 pc (4A) = 1176.51576
**           y = 30 A y50: 0.5 pc sqrt(6A) - 0.411 pc - 0.75 A pc = 268.37226 (pu)
**           y = 1e-4 in:  0.5 pc sqrt(1e-4/0.12) = 44.4 > kz y = 6: capped at 6
**   cyclic: y_p = 4.1 A y50 = 0.29060592 in
**           y = 0.45 y_p: A_c pc = 922.5 (the peak)
**           y = 1.2 y_p:  0.936 A_c pc - 0.085 pc (0.6 y_p)/y50 = 863.46 - 379.79 = 483.67439
**           y = 3 y_p:    (0.936 A_c - 0.4182 A) pc = 103.88878
** Without free water ("StfClyAW"): y50 = 2.5 (0.005)(24) = 0.3 in
**   pct = (72 + 30)(13.888889) + 0.0347222 (60)(24) = 1416.667 + 50 = 1466.667
**   pcd = 9 (13.888889)(24) = 3000, pu = 1466.667
**   static: p(y50) = 0.5 pu = 733.333; p(16 y50 = 4.8 in) = pu
**   cyclic, N = 10: stretch 1 + 0.6 = 1.6, so p(1.6 y50 = 0.48 in) = 733.333 and
**           pu is reached at 25.6 y50 = 7.68 in; p(4.8 in) = 733.333 (10)^0.25 = 1304.07157
**   limiting modulus below 2e-5 b = 4.8e-4 in: (0.5 pu / y50)(y50 / 4.8e-4)^0.75
**           = 2444.444 (625)^0.75 = 2444.444 (125) = 305555.56
** With k ("StfClyAK"): as "StfClyAW", every value capped by kz y = 60000 y:
**   y = 0.001 in: 0.5 pu (0.001/0.3)^0.25 = 176.2 > 60: p = 60. */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/driver.h"
#include "base/errors.h"
#include "model/problem_model.h"
#include "soil/soil.h"
#include "soil_fixture.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Contains_Line;
using test::Contains_Text;
using test::Label_Line;
using test::Near;

constexpr double k_Tol_Hand = 1e-7;

const std::string k_BW = "1\n3 0 60\n60 2000 0.005 1000\n60 2000 0.005 1000\n";
const std::string k_AW = "1\n4 0 60\n60 2000 0.005\n60 2000 0.005\n";
const std::string k_AK = "1\n5 0 60\n60 2000 0.005 1000\n60 2000 0.005 1000\n";
const std::string k_Cyclic = "Loading CYCLIC\n10\n";

struct Curve_Row {
  const char* Name;
  const std::string* Layers;
  bool Cyclic;
  double Y_in;
  double P_hand;  // lb/in at 5 ft
};

const Curve_Row k_Curve_Rows[] = {
    {"bw_static_first_segment", &k_BW, false, 0.0708794925, 1181.63895825},
    {"bw_static_second_segment", &k_BW, false, 0.2126384775, 1644.40940524},
    {"bw_static_straight_segment", &k_BW, false, 0.708794925, 1176.51575907},
    {"bw_static_residual", &k_BW, false, 2.126384775, 268.37226141},
    {"bw_static_capped_by_initial_line", &k_BW, false, 1e-4, 6.0},
    {"bw_cyclic_peak", &k_BW, true, 0.1307726636625, 922.5},
    {"bw_cyclic_falling_segment", &k_BW, true, 0.3487271031, 483.67438928},
    {"bw_cyclic_residual", &k_BW, true, 0.87181775775, 103.88877856},
    {"aw_static_at_y50", &k_AW, false, 0.3, 733.33333333},
    {"aw_static_reaches_pu_at_16_y50", &k_AW, false, 4.8, 1466.66666667},
    {"aw_static_beyond_16_y50", &k_AW, false, 9.0, 1466.66666667},
    {"aw_cyclic_stretched_by_log_n", &k_AW, true, 0.48, 733.33333333},
    {"aw_cyclic_below_pu_at_16_y50", &k_AW, true, 4.8, 1304.07156736},
    {"aw_cyclic_reaches_pu", &k_AW, true, 7.68, 1466.66666667},
    {"ak_static_at_y50", &k_AK, false, 0.3, 733.33333333},
    {"ak_static_capped_by_initial_line", &k_AK, false, 0.001, 60.0},
    {"ak_cyclic_capped_by_initial_line", &k_AK, true, 0.001, 60.0},
    {"ak_cyclic_stretched_by_log_n", &k_AK, true, 0.48, 733.33333333},
};

class Stiff_Clay_Curve : public testing::TestWithParam<Curve_Row> {};

TEST_P(Stiff_Clay_Curve, GivesTheHandSoilReaction) {
  const Curve_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(*r.Layers, 60, r.Cyclic ? k_Cyclic : ""));
  test::Place_Nodes(*m, 60);
  const int i = test::Node_At(*m, 60.0);
  m->Nodes.Y[i] = r.Y_in;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_TRUE(Near(m->Nodes.Es[i] * r.Y_in, r.P_hand, k_Tol_Hand)) << m->Nodes.Es[i] * r.Y_in;
}

INSTANTIATE_TEST_SUITE_P(StiffClay, Stiff_Clay_Curve, testing::ValuesIn(k_Curve_Rows),
                         [](const testing::TestParamInfo<Curve_Row>& i) { return std::string(i.param.Name); });

// A node that moves with the soil takes the small-deflection modulus.
struct Small_Row {
  const char* Name;
  const std::string* Layers;
  double Es_hand;
};

const Small_Row k_Small_Rows[] = {
    {"bw_takes_k_z", &k_BW, 60000.0},
    {"aw_takes_the_limiting_secant", &k_AW, 305555.55555556},
    {"ak_takes_k_z", &k_AK, 60000.0},
};

class Stiff_Clay_Small_Deflection : public testing::TestWithParam<Small_Row> {};

TEST_P(Stiff_Clay_Small_Deflection, TakesTheCriterionsLimitingModulus) {
  const Small_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(*r.Layers, 60));
  test::Place_Nodes(*m, 60);
  const int i = test::Node_At(*m, 60.0);
  m->Nodes.Y[i] = 0.0;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_TRUE(Near(m->Nodes.Es[i], r.Es_hand, k_Tol_Hand)) << m->Nodes.Es[i];
}

INSTANTIATE_TEST_SUITE_P(StiffClay, Stiff_Clay_Small_Deflection, testing::ValuesIn(k_Small_Rows),
                         [](const testing::TestParamInfo<Small_Row>& i) { return std::string(i.param.Name); });

// SI: a 0.6 m pipe in "StfClyBW" of 9 kN/m3, 100 kPa, e50 0.005, k 271447.1
// kN/m3; at z = 1.5 m, X = 2.5 so A_s = 0.5906624 as in US;
// pct = (13.5 + 200)(0.6) + 2.83 (100)(1.5) = 128.1 + 424.5 = 552.6 kN/m,
// pcd = 660, y50 = 0.003 m; at y = A y50 = 0.00177199 m, p = 0.5 (552.6) sqrt(A)
// = 212.34917 kN/m; at 3 A y50, 0.5 pc sqrt(3A) - 0.055 pc 2^1.25 = 295.51240.
// "StfClyAW" of 9 kN/m3, 100 kPa, e50 0.005 at 1.5 m: y50 = 0.0075 m;
// pct = (1.8 + 0.75)(100) + 9 (1.5)(0.6) = 263.1, pcd = 540: p(y50) = 131.55.
struct SI_Row {
  const char* Name;
  std::string Layers;
  double Y_m;
  double P_hand;  // kN/m
};

const SI_Row k_SI_Rows[] = {
    {"bw_first_segment", "1\n3 0 20\n9 100 0.005 271447.1\n9 100 0.005 271447.1\n", 0.0017719873125, 212.34916694},
    {"bw_second_segment", "1\n3 0 20\n9 100 0.005 271447.1\n9 100 0.005 271447.1\n", 0.0053159619375, 295.51240238},
    {"aw_at_y50", "1\n4 0 20\n9 100 0.005\n9 100 0.005\n", 0.0075, 131.55},
};

class Stiff_Clay_SI : public testing::TestWithParam<SI_Row> {};

TEST_P(Stiff_Clay_SI, GivesTheHandSoilReaction) {
  const SI_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(r.Layers, 20, "", true, 600));
  test::Place_Nodes(*m, 40);
  const int i = test::Node_At(*m, 1.5);
  m->Nodes.Y[i] = r.Y_m;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_TRUE(Near(m->Nodes.Es[i] * r.Y_m, r.P_hand, k_Tol_Hand)) << m->Nodes.Es[i] * r.Y_m;
}

INSTANTIATE_TEST_SUITE_P(StiffClay, Stiff_Clay_SI, testing::ValuesIn(k_SI_Rows),
                         [](const testing::TestParamInfo<SI_Row>& i) { return std::string(i.param.Name); });

// ---------------------------------------------------------------- print mode

struct Printed {
  std::string report;
  std::vector<std::string> lines, plot;
};

Printed Print_At_5_Ft(const std::string& layers, const std::string& options) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(layers, 60, options));
  test::Place_Nodes(*m, 60);
  test::Place_Output_Depths(*m, {60.0});
  Print_PY_Curves_Of_Layers(*m);
  EXPECT_EQ(m->ErrorNumber, 0);
  Printed p;
  p.report = test::Finish_Report(*m);
  p.lines = test::Read_Lines(d / "report.txt");
  p.plot = test::Read_Lines(d / "plot.txt");
  return p;
}

TEST(StiffClayFreeWater, StaticPrintedCurveReportsTheHandValues) {
  const Printed p = Print_At_5_Ft(k_BW, "");
  const auto& l = p.lines;
  EXPECT_TRUE(Contains_Line(l, "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water")) << p.report;
  EXPECT_TRUE(Contains_Line(l, Label_Line("Equivalent depth of p-y curve", "       5.000", "ft")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("Undrained cohesion at curve depth", "    2000.000", "psf")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("Average cohesion between ground surface and depth", "  2000.00000", "psf")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("Average Eff. Unit Weight", "      60.000", "pcf")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("k", "    1000.000", "pci")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("y50", "       0.120", "in")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("As", "     0.59066")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("Ac (not used)", "     0.30000")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("pct", "    3075.000", "lb/in")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("pcd", "    3666.667", "lb/in")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("pu", "     268.372", "lb/in")));
  // Points: 0, ..., A y50 (j = 3), ..., 19 A y50 (residual).
  EXPECT_TRUE(Contains_Line(l, "       0.07088        1181.63896"));
  EXPECT_TRUE(Contains_Line(l, "       1.34671         268.37226"));
  ASSERT_EQ(p.plot.size(), 18u);
  EXPECT_EQ(p.plot[0].substr(104),
            "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. 1");
  EXPECT_EQ(p.plot[17].substr(104), "Line 8(17): y(in), p(lb/in), for static stiff clay w/free water");
}

TEST(StiffClayFreeWater, CyclicPrintedCurveHasItsOwnDeflectionsAndFields) {
  const Printed p = Print_At_5_Ft(k_BW, k_Cyclic);
  const auto& l = p.lines;
  EXPECT_TRUE(Contains_Line(l, "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water")) << p.report;
  EXPECT_TRUE(Contains_Line(l, Label_Line("Equivalent Depth of p-y curve", "       5.000", "ft")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("c (at curve depth)", "    2000.000", "psf")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("As", "       0.591")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("Ac", "     0.30000")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("pu", "     103.889", "lb/in")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("Number of Cycles of Loading", "         10.", "cycles")));
  // Point 10 is 0.45 y_p = 0.13077 in, the peak A_c pc = 922.5.
  ASSERT_EQ(p.plot.size(), 18u);
  EXPECT_EQ(p.plot[10].substr(0, 30), "  0.1307727E+00  0.9225000E+03");
  EXPECT_EQ(p.plot[10].substr(104), "Line 8(10): y(in), p(lb/in), for cyclic stiff clay w/free water");
}

TEST(StiffClayNoFreeWater, PrintedCurveEndsAt20Y50) {
  const Printed p = Print_At_5_Ft(k_AW, "");
  const auto& l = p.lines;
  EXPECT_TRUE(Contains_Line(l, "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water")) << p.report;
  EXPECT_TRUE(Contains_Line(l, Label_Line("Depth of top of layer 1 below pile head", "       0.000", "ft")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("Undrained cohesion", "      13.889", "psi")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("Undrained cohesion", "    2000.000", "psf")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("Pct", "    1466.667", "lb/in")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("Pu", "    1466.667", "lb/in")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("y50", "     0.30000", "in")));
  EXPECT_FALSE(Contains_Text(p.report, "Number of cycles"));
  // 16 y50 = 4.8 in and 20 y50 = 6 in, both at pu.
  EXPECT_TRUE(Contains_Line(l, "       4.80000        1466.66667"));
  EXPECT_TRUE(Contains_Line(l, "       6.00000        1466.66667"));
  EXPECT_EQ(p.plot[1].substr(104), "Line 8(1): y(in), p(lb/in), for stiff clay w/o water");
}

TEST(StiffClayWithK, PrintedCurveIsCappedByTheInitialLine) {
  const Printed p = Print_At_5_Ft(k_AK, k_Cyclic);
  const auto& l = p.lines;
  EXPECT_TRUE(Contains_Line(l, "with Option of Defining Initial k")) << p.report;
  EXPECT_TRUE(Contains_Line(l, Label_Line("kpy", "       1000.", "pci")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("Epsilon-50", "     0.00500")));
  // Point 2: (1/15)^4 (25.6)(0.3) = 1.517e-4 in, where k z y = 9.10 is below the curve.
  ASSERT_EQ(p.plot.size(), 18u);
  EXPECT_EQ(p.plot[2].substr(0, 30), "  0.1517037E-03  0.9102222E+01");
  EXPECT_EQ(p.plot[0].substr(104),
            "Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. 1");
}

TEST(StiffClayFreeWater, SiCurveIsPrintedInMetres) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n3 0 20\n9 100 0.005 271447.1\n9 100 0.005 271447.1\n", 20, "",
                                            true, 600));
  test::Place_Nodes(*m, 40);
  test::Place_Output_Depths(*m, {1.5});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::string report = test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Pile diameter", "     600.000", "mm"))) << report;
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Undrained cohesion at curve depth", "     100.000", "kPa")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Average Eff. Unit Weight", "     9.00000", "kN/m3")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("pct", "     552.600", "kN/m")));
  const auto plot = test::Read_Lines(d / "plot.txt");
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(104), "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[3].substr(104), "Line 8(3): y(m),  p(kN/m),  for static stiff clay w/free water");
  // Point 3 is A y50 = 0.00177199 m with p = 212.34917 kN/m.
  EXPECT_EQ(plot[3].substr(0, 30), "  0.1771987E-02  0.2123492E+03");
}

// ---------------------------------------------------------------- defaults

// e50 input as 0 and k as 0 take the defaults of the strength and loading.
struct Default_Row {
  const char* Name;
  int Code;
  int Cohesion_psf;
  bool Cyclic;
  double E50, K;
};

const Default_Row k_Default_Rows[] = {
    {"bw_below_1000_psf", 3, 900, false, 0.011, 250},
    {"bw_at_1000_psf", 3, 1000, false, 0.007, 500},
    {"bw_at_2000_psf_cyclic", 3, 2000, true, 0.005, 400},
    {"bw_at_4000_psf_cyclic", 3, 4000, true, 0.004, 800},
    {"ak_at_1000_psf", 5, 1000, false, 0.007, 500},
};

class Stiff_Clay_Default : public testing::TestWithParam<Default_Row> {};

TEST_P(Stiff_Clay_Default, FollowsTheStrength) {
  const Default_Row& r = GetParam();
  const std::string line = "60 " + std::to_string(r.Cohesion_psf) + " 0 0\n";
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n" + std::to_string(r.Code) + " 0 60\n" + line + line, 60,
                                            r.Cyclic ? k_Cyclic : ""));
  test::Place_Nodes(*m, 60);
  const int i = test::Node_At(*m, 60.0);
  m->Nodes.Y[i] = 0.0;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_EQ(m->PY.Curve.Epsilon50, r.E50);
  // At zero deflection Es = k z with z = 60 in.
  EXPECT_DOUBLE_EQ(m->Nodes.Es[i], r.K * 60.0);
}

INSTANTIATE_TEST_SUITE_P(StiffClay, Stiff_Clay_Default, testing::ValuesIn(k_Default_Rows),
                         [](const testing::TestParamInfo<Default_Row>& i) { return std::string(i.param.Name); });

TEST(StiffClayFreeWater, KBottomOfZeroKeepsKConstant) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n3 0 60\n60 2000 0.005 1000\n60 2000 0.005 0\n", 60));
  test::Place_Nodes(*m, 60);
  const int i = test::Node_At(*m, 360.0);
  m->Nodes.Y[i] = 0.0;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_DOUBLE_EQ(m->Nodes.Es[i], 1000.0 * 360.0);
}

// Fewer than one cycle is taken as one: the cyclic curve is then the static one.
TEST(StiffClayWithK, CyclesBelowOneAreTakenAsOne) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_AK, 60, k_Cyclic));
  m->Opt.NumberOfCycles = 0.5;
  test::Place_Nodes(*m, 60);
  const int i = test::Node_At(*m, 60.0);
  m->Nodes.Y[i] = 0.3;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_TRUE(Near(m->Nodes.Es[i] * 0.3, 733.33333333, k_Tol_Hand)) << m->Nodes.Es[i] * 0.3;
  EXPECT_EQ(m->Opt.NumberOfCycles, 1.0);
}

// Sloping ground at 10 degrees, "StfClyAW" at 5 ft: only the wedge term is
// scaled. F1 = 1 / (1 + tan 10) = 0.85010377, F2 = cos 10 / (sqrt2 cos 55)
// = 1.2140740; p(y50) = 0.5 pct F = 733.333 F. A zero deflection counts as
// negative.
struct Slope_Row {
  const char* Name;
  double Y_in;
  double P_hand;
};

const Slope_Row k_Slope_Rows[] = {
    {"positive_deflection_takes_F1", 0.3, 623.40943068},
    {"negative_deflection_takes_F2", -0.3, 890.32093581},
};

class Stiff_Clay_Slope : public testing::TestWithParam<Slope_Row> {};

TEST_P(Stiff_Clay_Slope, ScalesTheWedgeResistance) {
  const Slope_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_AW + "PILE BATTER AND SLOPE\n10\n0\n", 60));
  test::Place_Nodes(*m, 60);
  const int i = test::Node_At(*m, 60.0);
  m->Nodes.Y[i] = r.Y_in;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_TRUE(Near(m->Nodes.Es[i] * std::fabs(r.Y_in), r.P_hand, 1e-6)) << m->Nodes.Es[i] * 0.3;
}

TEST(StiffClayNoFreeWater, ZeroDeflectionOnSlopingGroundTakesF2) {
  // The limiting modulus 305555.56 scales with pu = 1466.667 F2.
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_AW + "PILE BATTER AND SLOPE\n10\n0\n", 60));
  test::Place_Nodes(*m, 60);
  const int i = test::Node_At(*m, 60.0);
  m->Nodes.Y[i] = 0.0;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_TRUE(Near(m->Nodes.Es[i], 370967.056587, 1e-6)) << m->Nodes.Es[i];
}

INSTANTIATE_TEST_SUITE_P(StiffClay, Stiff_Clay_Slope, testing::ValuesIn(k_Slope_Rows),
                         [](const testing::TestParamInfo<Slope_Row>& i) { return std::string(i.param.Name); });

// ---------------------------------------------------------------- warnings

struct Warning_Row {
  const char* Name;
  std::string Layers;
  bool SI;
  int Code;
  bool Expected;
};

const Warning_Row k_Warning_Rows[] = {
    {"bw_below_500_psf", "1\n3 0 60\n60 400 0.005 1000\n60 400 0.005 1000\n", false, 3051, true},
    {"bw_at_500_psf", "1\n3 0 60\n60 500 0.005 1000\n60 500 0.005 1000\n", false, 3051, false},
    {"bw_at_8000_psf", "1\n3 0 60\n60 8000 0.005 1000\n60 8000 0.005 1000\n", false, 3052, false},
    {"aw_above_8000_psf", "1\n4 0 60\n60 9000 0.005\n60 9000 0.005\n", false, 3062, true},
    {"ak_below_23_94_kpa", "1\n5 0 20\n9 20 0.005 0\n9 20 0.005 0\n", true, 3263, true},
    {"bw_above_383_04_kpa", "1\n3 0 20\n9 400 0.005 0\n9 400 0.005 0\n", true, 3054, true},
    // Nodes at 0, 30 and 60 ft: the only one below 500 psf lies on the
    // interface (c averaged to 450 psf).
    {"aw_not_on_an_interface", "2\n4 0 30\n60 1000 0.005\n60 400 0.005\n4 30 60\n60 500 0.005\n60 1000 0.005\n",
     false, 3061, false},
};

class Stiff_Clay_Warning : public testing::TestWithParam<Warning_Row> {};

TEST_P(Stiff_Clay_Warning, IsRecordedOffInterfacesOnly) {
  const Warning_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(r.Layers, r.SI ? 20 : 60, "", r.SI, r.SI ? 600 : 24));
  test::Place_Nodes(*m, 2);
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_EQ(m->WarningCounts[r.Code] > 0, r.Expected);
}

INSTANTIATE_TEST_SUITE_P(StiffClay, Stiff_Clay_Warning, testing::ValuesIn(k_Warning_Rows),
                         [](const testing::TestParamInfo<Warning_Row>& i) { return std::string(i.param.Name); });

// ---------------------------------------------------------------- errors

struct Error_Row {
  const char* Name;
  std::string Input;
  int Error_Number;
  const char* Report_Line;
};

const Error_Row k_Error_Rows[] = {
    {"bw_zero_cohesion", test::PY_Input("1\n3 0 60\n60 0 0.005 1000\n60 0 0.005 1000\n", 60), 114,
     "Problem:  A zero was input for the cohesion of a stiff clay. "},
    {"aw_zero_cohesion", test::PY_Input("1\n4 0 60\n60 0 0.005\n60 0 0.005\n", 60), 113,
     "Solution: Please check the values of soil shear strength and revise the input data."},
    {"ak_zero_cohesion", test::PY_Input("1\n5 0 60\n60 0 0.005 1000\n60 0 0.005 1000\n", 60), 113,
     "Solution:  Please check the values of soil shear strength and revise "},
    {"bw_slope_of_45_degrees", test::PY_Input(k_BW + "PILE BATTER AND SLOPE\n45\n0\n", 60), 151,
     "          for soil layer 1 (StfClyBW). The sloping-ground factor of the clay criteria is defined"},
    {"ak_effective_slope_of_minus_50_degrees", test::PY_Input(k_AK + "PILE BATTER AND SLOPE\n-30\n20\n", 60), 151,
     "          for soil layer 1 (StfClyAK). The sloping-ground factor of the clay criteria is defined"},
};

class Stiff_Clay_Error : public testing::TestWithParam<Error_Row> {};

TEST_P(Stiff_Clay_Error, StopsTheRun) {
  const Error_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, r.Input);
  test::Place_Nodes(*m, 60);
  Compute_PY_Curves(*m, 1);
  EXPECT_EQ(m->ErrorNumber, r.Error_Number);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"), r.Report_Line)) << report;
}

INSTANTIATE_TEST_SUITE_P(StiffClay, Stiff_Clay_Error, testing::ValuesIn(k_Error_Rows),
                         [](const testing::TestParamInfo<Error_Row>& i) { return std::string(i.param.Name); });

TEST(StiffClay, ZeroCohesionAtTheFirstNodeOfALayerIsAccepted) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n3 0 60\n60 0 0.005 1000\n60 2000 0.005 1000\n", 60));
  test::Place_Nodes(*m, 60);
  Compute_PY_Curves(*m, 1);
  EXPECT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
}

// A deflection that is not a number gives a modulus that is not one either:
// the run ends with runtime error 28 rather than hand it to the solver.
TEST(StiffClay, ModulusThatIsNotFiniteEndsTheRun) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_AW, 60));
  test::Place_Nodes(*m, 60);
  m->Nodes.Y[test::Node_At(*m, 60.0)] = std::nan("");
  Compute_PY_Curves(*m, 1);
  EXPECT_EQ(m->ErrorNumber, 228);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Text(report, "**** Runtime Error No. 28 ****")) << report;
}

// ---------------------------------------------------------------- layering

// "StfClyAW" of 1000 psf from 0 to 10 ft over "StfClyAK" of 2000 psf, both
// 60 pcf. Layer 1: pu = 3 c b + (gamma b + 0.5 c) z = 500 + 4.3055556 z lb/in
// (below 9 c b = 1500 down to 232 in). Its integral over 0..120 in is
// 60000 + 31000 = 91000 lb, but Simpson's last ordinate takes the strength at
// the interface, the mean 1500 psf: p = 750 + 100 + 625 = 1475 in place of
// 1016.667, adding (1.2/3)(458.333) = 183.333: F0 = 91183.333 lb.
// Layer 2 in a uniform soil of its own: p = 1000 + 7.7777778 z, so
// 1000 z + 3.8888889 z^2 = 91183.333 gives z_eq(top) = 71.372951 in.
// At 15 ft: z_eq = 131.372951 in, pct = (72 + 65.686476)(13.888889) +
// 0.0347222 (180)(24) = 2062.3122 < 9 c b = 3000; p(y50 = 0.3 in) = 1031.1561.
TEST(StiffClayLayering, LowerLayerTakesTheHandEquivalentDepth) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("2\n4 0 10\n60 1000 0.005\n60 1000 0.005\n"
                                            "5 10 60\n60 2000 0.005 1000\n60 2000 0.005 1000\n",
                                            60));
  test::Place_Nodes(*m, 60);
  Compute_Layering_Correction(*m);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  // The march steps 1 cm and interpolates the crossing linearly.
  EXPECT_NEAR(m->Layers[2].EquivalentDepthTop, 71.372951, 1e-3);
  const int i = test::Node_At(*m, 180.0);
  m->Nodes.Y[i] = 0.3;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_TRUE(Near(m->Nodes.Es[i] * 0.3, 1031.1560814, 1e-5)) << m->Nodes.Es[i] * 0.3;
}

// A pile head 5 ft above the ground gives at 10 ft below the head the
// curve the hand case gives at 5 ft below a head at the ground.
struct Head_Row {
  const char* Name;
  const char* Code_And_Lines;  // criterion code, then the property lines
  double Y_in;
  double P_hand;
};

const Head_Row k_Head_Rows[] = {
    {"bw", "3 5 65\n60 2000 0.005 1000\n60 2000 0.005 1000\n", 0.2126384775, 1644.40940524},
    {"aw", "4 5 65\n60 2000 0.005\n60 2000 0.005\n", 0.3, 733.33333333},
    {"ak", "5 5 65\n60 2000 0.005 1000\n60 2000 0.005 1000\n", 0.001, 60.0},
};

class Stiff_Clay_Head_Above_Ground : public testing::TestWithParam<Head_Row> {};

TEST_P(Stiff_Clay_Head_Above_Ground, GivesTheCurveOfTheDepthBelowGround) {
  const Head_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(std::string("1\n") + r.Code_And_Lines, 65));
  test::Place_Nodes(*m, 65);
  const int i = test::Node_At(*m, 120.0);
  m->Nodes.Y[i] = r.Y_in;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_TRUE(Near(m->Nodes.Es[i] * r.Y_in, r.P_hand, k_Tol_Hand)) << m->Nodes.Es[i] * r.Y_in;
}

INSTANTIATE_TEST_SUITE_P(StiffClay, Stiff_Clay_Head_Above_Ground, testing::ValuesIn(k_Head_Rows),
                         [](const testing::TestParamInfo<Head_Row>& i) { return std::string(i.param.Name); });

// ---------------------------------------------------------------- example

// Each deck of examples/ runs end to end and prints the curve a reader can
// check by hand, one stiff clay layer from the pile head down in each:
// - free water (US): the hand case above at 5 ft: pu = 268.372 lb/in and
//   the point at 3 A y50 = 0.21264 in, p = 1644.40941 lb/in;
// - with k (US), 2000 psf at 45 ft = 540 in, where flow around the pile
//   governs: pct = (72 + 270)(13.888889) + 0.0347222 (540)(24) = 5200 lb/in,
//   pu = pcd = 9 c b = 3000 lb/in; point 2, (1/15)^4 (16)(0.3) = 9.4815e-5 in,
//   is capped by k z y = 1000 (540) y = 51.2 lb/in;
// - without free water (SI), the SI hand case above at 1.5 m: pct = 263.1 kN/m
//   (below pcd = 540), y50 = 0.0075 m, and pu reached at 16 y50 = 0.12 m.
struct Example_Row {
  const char* Name;
  const char* Deck;
  std::vector<std::string> Lines;  // report lines
};

const Example_Row k_Example_Rows[] = {
    {"free_water_us",
     "examples/pipe_pile_stiff_clay_free_water_us.dat",
     {"p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water", Label_Line("pu", "     268.372", "lb/in"),
      "       0.21264        1644.40941"}},
    {"with_k_us",
     "examples/pipe_pile_stiff_clay_with_k_us.dat",
     {"with Option of Defining Initial k", Label_Line("Pct", "    5200.000", "lb/in"),
      Label_Line("Pu", "    3000.000", "lb/in"), "    0.00009481          51.20000"}},
    {"no_free_water_si",
     "examples/pipe_pile_stiff_clay_no_free_water_si.dat",
     {"p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water", Label_Line("Pu", "     263.100", "kN/m"),
      "       0.12000         263.10000"}},
};

class Stiff_Clay_Example : public testing::TestWithParam<Example_Row> {};

TEST_P(Stiff_Clay_Example, RunsEndToEndWithTheHandCurve) {
  const Example_Row& r = GetParam();
  test::Temp_Dir d;
  test::Write_File(d / "NAMES.DAT", "input.dat\nreport.txt\nplot.txt\nmessages.txt\nu\nc\n");
  test::Write_File(d / "M_vs_EI_report_names.txt", "");
  test::Write_File(d / "input.dat", test::Read_File(test::Source_Path(r.Deck)));
  EXPECT_EQ(Run_Engine(d.Path(), k_Interface_Version, 1), 0);
  const std::string report = test::Read_File(d / "report.txt");
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Text(report, "The analysis ended normally. ")) << report;
  for (const std::string& line : r.Lines) EXPECT_TRUE(Contains_Line(lines, line)) << line;
}

INSTANTIATE_TEST_SUITE_P(StiffClay, Stiff_Clay_Example, testing::ValuesIn(k_Example_Rows),
                         [](const testing::TestParamInfo<Example_Row>& i) { return std::string(i.param.Name); });

}  // namespace
}  // namespace tulvo
