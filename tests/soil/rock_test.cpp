/* rock_test.cpp - the rock criteria "WeakRock", "Vuggy LS" and "MassRock":
** each curve against hand values at one depth, the same curves in US and SI
** units, the printed blocks, the depth into rock below other rock, a sand
** layer below rock, the initial moduli of a load case, the strength of
** massive rock at an interface, and the errors and warnings.
**
** Weak rock (US): a 24 in pipe in "WeakRock" from the pile head to 60 ft with
** gamma' = 140 pcf, qu = 1000 psi, Eir = 100000 psi, RQD = 50 %, k_rm = 0.0005.
**   alpha_r = 1 - 50 (0.006666666667) = 0.66666666665; y_rm = 0.0005 (24) = 0.012 in
**   at x = 2 ft = 24 in: x_r = 24 in <= 3 b = 72 in
**     p_ur = alpha_r qu b (1 + 1.4 x_r / b) = 16000 (2.4) = 38400 lb/in
**     K_ir = Eir (100 + 400 (24) / 72) = 2.3333333e7 lb/in2
**     y_A = (p_ur / (2 y_rm^0.25 K_ir))^1.333 = (38400 / (2 (0.3309751) 2.3333333e7))^1.333
**         = (2.4862e-3)^1.333 = 3.3747401e-4 in
**     y = 0.0002 < y_A:  p = K_ir y = 4666.66667
**     y = 0.05:          p = 0.5 p_ur (0.05 / 0.012)^0.25 = 19200 (1.4287202) = 27431.42813
**     y = 0.3 > 16 y_rm: p = p_ur = 38400
**   at x = 10 ft = 120 in: x_r > 3 b, p_ur = 5.2 alpha_r qu b = 83200, K_ir = 500 Eir = 5e7
**     y = 0.05: p = 41600 (1.4287202) = 59434.76094
** Vuggy limestone (US): the same pipe in "Vuggy LS" with gamma' = 140 pcf,
** qu = 2000 psi, so s_u = 1000 psi; at x = 10 ft:
**   y_1 = 0.0004 b = 0.0096 in, p_a = 0.8 b s_u = 19200, k_1 = 2000 s_u = 2e6
**   y_2 = (b s_u - p_a) / (100 s_u) + y_1 = 0.048 + 0.0096 = 0.0576 in
**   y = 0.005: p = k_1 y = 10000; y = 0.03: p = 19200 + 1e5 (0.0204) = 21240
**   y = 0.1 > y_2: p = 0.5 gamma b z = 0.5 (140 / 1728)(24)(120) = 116.66667
** Massive rock (SI): a 0.6 m pipe with EI = 1e6 kN-m2 in "MassRock" from the
** pile head to 20 m: gamma' = 22 kN/m3, sigma_ci = 20000 kPa, rock type 10
** (sandstones, mi = 17), nu = 0.25, GSI = 50, Ei = 5e6 kPa, Em = 0; at x = 3 m:
**   m_b = 17 exp(-50 / 28) = 2.8505132; s = exp(-50 / 9) = 0.0038659201;
**   a = max(0.5, 0.65 - 0.25) = 0.5
**   H = 3 m, sigma_3s = 22 (1) = 22 kPa, sigma_vd = 22 (3) = 66 kPa
**   shallow: sigma_1s = 22 + 20000 (2.8505 (22) / 20000 + 0.0038659)^0.5 = 1695.4975
**     tau_s = sqrt(1 + 57010.26 / 3346.995) 1673.4975^2 / (3346.995 + 28505.13) = 373.37817
**     C1 = 376.37817, C2 = (0.6 (66 + 22 + 373.378) + 2 (0.7071068) 376.378) / 0.7071068 = 1144.24869
**     C3 = 0.6 (373.378) / 0.7071068 = 316.82188, C5 = max(0, 0.6 (66 - 746.76 + 22)) = 0
**     p_us = (2 C1 + C3) 0.7071068 + 0.7071068 C2 = 1565.41201 kN/m
**   deep: sigma_1d = 66 + 20000 (2.8505 (66) / 20000 + 0.0038659)^0.5 = 2370.13661
**     tau_d = 586.27204; phi_d = pi/2 - asin(2 tau_d / 2304.137) = 1.0369055 rad
**     sigma_a = max(0, 66 tan^2(pi/4 - phi_d/2) - 2 tau_d tan(pi/4 - phi_d/2)) = 0
**     tau_max = 14.23025 sqrt(20000) = 2012.46125
**     p_ud = 0.6 (0.7853982 (2370.1366) + 2 (2012.46125) / 3) = 1921.88507 kN/m
**   p_u = p_us = 1565.41201
**   Em = (5e6 / 100) exp(50 / 21.7) = 500781.797 kPa
**   K_i = (0.6 / 0.3048) Em exp(-0.5) (1e6 / (Em 0.6^4))^0.284 = 1300042.58 kPa
**   y = 0.001 m: p = y / (1 / K_i + y / p_u) = 710.21969 kN/m */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/driver.h"
#include "base/errors.h"
#include "model/problem_model.h"
#include "report/report.h"
#include "soil/soil.h"
#include "soil_fixture.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Contains_Line;
using test::Contains_Text;
using test::Label_Line;
using test::Near;

// Closed-form curves: the hand values carry 10 digits or more.
constexpr double k_Tol_Hand = 1e-7;
// Report values are read back from fields of 3 to 5 decimals.
constexpr double k_Tol_Printed = 1e-4;
// ... or from exponent fields of 4 digits (half a unit in the 4th digit).
constexpr double k_Tol_E4 = 5e-4;
// US and SI runs differ by the rounding of the unit factors in the inputs and
// in the criteria's own constants (5.4194 and 14.23025 agree to 6 digits).
constexpr double k_Tol_Units = 2e-6;

const std::string k_Weak = "1\n10 0 60\n140 1000 100000 50 0.0005\n140 1000 100000 50 0.0005\n";
const std::string k_Vuggy = "1\n11 0 60\n140 2000\n140 2000\n";
const std::string k_Mass = "1\n13 0 20\n22 20000 10 0.25 50 5e6 0\n22 20000 10 0.25 50 5e6 0\n";

// The model of a rock input with nodes every `increments`; a massive-rock
// layer gets mi from its rock type as the soil-layer echo gives it, and every
// node the bending stiffness ei.
std::unique_ptr<ProblemModel> Rock_Model(const test::Temp_Dir& d, const std::string& input, int increments,
                                         double ei = 1e6) {
  auto m = test::PY_Model(d, input);
  Echo_Soil_Layers(*m);
  EXPECT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  test::Place_Nodes(*m, increments);
  for (int i = 1; i <= m->NumberOfNodes; ++i) m->Nodes.EI[i] = m->Nodes.EIElastic[i] = ei;
  return m;
}

std::string US(const std::string& layers, const std::string& options = "") {
  return test::PY_Input(layers, 60, options);
}
std::string SI(const std::string& layers) { return test::PY_Input(layers, 20, "", true, 600); }

// ---------------------------------------------------------------- curves

struct Curve_Row {
  const char* Name;
  std::string Input;
  int Increments;
  double X;  // node depth, internal units
  double Y;
  double P_hand;
};

const Curve_Row k_Curve_Rows[] = {
    {"weak_rock_initial_line", US(k_Weak), 30, 24.0, 0.0002, 4666.66667778},
    {"weak_rock_quarter_power", US(k_Weak), 30, 24.0, 0.05, 27431.42813109},
    {"weak_rock_capped_at_pur", US(k_Weak), 30, 24.0, 0.3, 38400.00000837},
    {"weak_rock_below_three_diameters", US(k_Weak), 30, 120.0, 0.05, 59434.76093625},
    {"vuggy_initial_line", US(k_Vuggy), 30, 120.0, 0.005, 10000.0},
    {"vuggy_second_line", US(k_Vuggy), 30, 120.0, 0.03, 21240.0},
    {"vuggy_beyond_y2_drops_to_overburden", US(k_Vuggy), 30, 120.0, 0.1, 116.66666667},
    {"massive_rock_hyperbola", SI(k_Mass), 20, 3.0, 0.001, 710.21968907},
};

class Rock_Curve : public testing::TestWithParam<Curve_Row> {};

TEST_P(Rock_Curve, GivesTheHandSoilReaction) {
  const Curve_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = Rock_Model(d, r.Input, r.Increments);
  const int i = test::Node_At(*m, r.X);
  m->Nodes.Y[i] = -r.Y;  // the curves are symmetric
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_TRUE(Near(m->Nodes.Es[i] * r.Y, r.P_hand, k_Tol_Hand)) << m->Nodes.Es[i] * r.Y;
}

INSTANTIATE_TEST_SUITE_P(Rock, Rock_Curve, testing::ValuesIn(k_Curve_Rows),
                         [](const testing::TestParamInfo<Curve_Row>& i) { return std::string(i.param.Name); });

// At no deflection each curve gives its initial slope.
struct Initial_Row {
  const char* Name;
  std::string Input;
  int Increments;
  double X;
  double Es_hand;
};

const Initial_Row k_Initial_Rows[] = {
    {"weak_rock_K_ir", US(k_Weak), 30, 24.0, 23333333.33888889},
    {"vuggy_k1", US(k_Vuggy), 30, 120.0, 2e6},
    {"massive_rock_K_i", SI(k_Mass), 20, 3.0, 1300042.5794973643},
};

class Rock_Initial_Slope : public testing::TestWithParam<Initial_Row> {};

TEST_P(Rock_Initial_Slope, AppliesAtZeroDeflection) {
  const Initial_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = Rock_Model(d, r.Input, r.Increments);
  const int i = test::Node_At(*m, r.X);
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_TRUE(Near(m->Nodes.Es[i], r.Es_hand, k_Tol_Hand)) << m->Nodes.Es[i];
}

INSTANTIATE_TEST_SUITE_P(Rock, Rock_Initial_Slope, testing::ValuesIn(k_Initial_Rows),
                         [](const testing::TestParamInfo<Initial_Row>& i) { return std::string(i.param.Name); });

// The same rock given in US customary and in SI units gives the same curve:
// the node at 5 ft = 1.524 m. The wedge resistance p_us of massive rock adds
// the socket depth to a stress (C1 = T H + tau_s), so it differs between the
// unit systems; the massive rock row (a 6 in pile in strong rock of GSI 80)
// is one where the flow resistance p_ud governs in both.
struct Units_Row {
  const char* Name;
  std::string Layers_US, Layers_SI;
  double Y_in;
  double Diameter_in;
};

constexpr double k_M_Per_In = 0.0254;
constexpr double k_KPa_Per_Psi = 6.894757293168361;
constexpr double k_KN_Per_Lb = 0.004448221615260501;

const Units_Row k_Units_Rows[] = {
    {"weak_rock", "1\n10 0 60\n140 1000 100000 50 0.0005\n140 1000 100000 50 0.0005\n",
     "1\n10 0 18.288\n21.9922449385 6894.757293 689475.7293 50 0.0005\n21.9922449385 6894.757293 689475.7293 50 0.0005\n", 0.05,
     24.0},
    {"vuggy_limestone", "1\n11 0 60\n140 2000\n140 2000\n", "1\n11 0 18.288\n21.9922449385 13789.514586\n21.9922449385 13789.514586\n",
     0.03, 24.0},
    {"massive_rock", "1\n13 0 60\n140 3000 4 0.3 80 1e6 0\n140 3000 4 0.3 80 1e6 0\n",
     "1\n13 0 18.288\n21.9922449385 20684.27188 4 0.3 80 6894757.293 0\n21.9922449385 20684.27188 4 0.3 80 6894757.293 0\n",
     0.02, 6.0},
};

class Rock_Units : public testing::TestWithParam<Units_Row> {};

TEST_P(Rock_Units, UsAndSiGiveTheSameCurve) {
  const Units_Row& r = GetParam();
  const double ei_us = 1e11;  // lb-in2
  test::Temp_Dir d_us, d_si;
  auto us = Rock_Model(d_us, test::PY_Input(r.Layers_US, 60, "", false, r.Diameter_in), 12, ei_us);
  auto si = Rock_Model(d_si, test::PY_Input(r.Layers_SI, 18.288, "", true, r.Diameter_in * 25.4), 12,
                       ei_us * k_KN_Per_Lb * k_M_Per_In * k_M_Per_In);
  const int i_us = test::Node_At(*us, 60.0), i_si = test::Node_At(*si, 60.0 * k_M_Per_In);
  us->Nodes.Y[i_us] = r.Y_in;
  si->Nodes.Y[i_si] = r.Y_in * k_M_Per_In;
  Compute_PY_Curves(*us, 1);
  Compute_PY_Curves(*si, 1);
  ASSERT_EQ(us->ErrorNumber, 0) << test::Finish_Report(*us);
  ASSERT_EQ(si->ErrorNumber, 0) << test::Finish_Report(*si);
  const double p_us_in_kn_per_m = us->Nodes.Es[i_us] * r.Y_in * k_KN_Per_Lb / k_M_Per_In;
  const double p_si = si->Nodes.Es[i_si] * r.Y_in * k_M_Per_In;
  EXPECT_TRUE(Near(p_si, p_us_in_kn_per_m, k_Tol_Units)) << p_si << " vs " << p_us_in_kn_per_m;
  // The initial slopes agree too (Es in psi against kPa).
  us->Nodes.Y[i_us] = si->Nodes.Y[i_si] = 0.0;
  Compute_PY_Curves(*us, 1);
  Compute_PY_Curves(*si, 1);
  EXPECT_TRUE(Near(si->Nodes.Es[i_si], us->Nodes.Es[i_us] * k_KPa_Per_Psi, k_Tol_Units));
}

INSTANTIATE_TEST_SUITE_P(Rock, Rock_Units, testing::ValuesIn(k_Units_Rows),
                         [](const testing::TestParamInfo<Units_Row>& i) { return std::string(i.param.Name); });

// ---------------------------------------------------------------- print mode

struct Printed {
  std::string report;
  std::vector<std::string> lines, plot;
};

Printed Print_At(const std::string& input, int increments, double x) {
  test::Temp_Dir d;
  auto m = Rock_Model(d, input, increments);
  test::Place_Output_Depths(*m, {x});
  Print_PY_Curves_Of_Layers(*m);
  EXPECT_EQ(m->ErrorNumber, 0);
  Printed p;
  p.report = test::Finish_Report(*m);
  p.lines = test::Read_Lines(d / "report.txt");
  p.plot = test::Read_Lines(d / "plot.txt");
  return p;
}

// The number after "= " on the report line of the label, NaN when none.
double Report_Value(const std::vector<std::string>& lines, const std::string& label) {
  std::string key = label;
  key.resize(55, ' ');
  key += "= ";
  for (const std::string& l : lines)
    if (l.compare(0, key.size(), key) == 0) return std::strtod(l.c_str() + key.size(), nullptr);
  return std::nan("");
}

// The two values of a plot record.
void Plot_Values(const std::string& record, double& y, double& p) {
  char* end = nullptr;
  y = std::strtod(record.c_str(), &end);
  p = std::strtod(end, nullptr);
}

TEST(WeakRock, PrintedBlockShowsTheHandValues) {
  const Printed p = Print_At(US(k_Weak), 30, 24.0);
  const auto& l = p.lines;
  EXPECT_TRUE(Contains_Line(l, "p-y Curve Computed Using Weak Rock Criteria")) << p.report;
  EXPECT_TRUE(Contains_Line(l, Label_Line("Depth of p-y curve below ground surface", "       2.000", "ft")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("Average effective unit weight", "     140.000", "pcf")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("Eir", "     100000.", "psi")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("Alpha_r", "       0.667")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("Xr", "      24.000", "in")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("Yrm", "     0.01200", "in")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("Pu", "   38400.000", "lb/in")));
  EXPECT_TRUE(Near(Report_Value(l, "K_ir"), 2.3333333e7, k_Tol_E4));
  EXPECT_TRUE(Near(Report_Value(l, "Y_A") * 1e4, 3.3747401, k_Tol_E4));
  ASSERT_EQ(p.plot.size(), 18u);
  EXPECT_EQ(p.plot[0].substr(104), "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. 1");
  EXPECT_EQ(p.plot[17].substr(104), "Line 8(17): y(in), p(lb/in), for weak rock");
  // Point 2 is y_A, where the quarter-power curve takes over:
  // 0.5 p_ur (y_A / y_rm)^0.25 = 19200 (0.0281228)^0.25 = 7862.59671 (K_ir y_A
  // would give 7874.39, the step of the 1.333 exponent). Point 16 is 16 y_rm,
  // where p_ur is reached.
  double y = 0, pv = 0;
  Plot_Values(p.plot[2], y, pv);
  EXPECT_TRUE(Near(pv, 7862.59671, 1e-6)) << p.plot[2];
  Plot_Values(p.plot[16], y, pv);
  EXPECT_DOUBLE_EQ(y, 0.192);
  EXPECT_TRUE(Near(pv, 38400.0, 1e-6));
}

TEST(VuggyLimestone, PrintedCurveEndsAtY2WithFullStrength) {
  const Printed p = Print_At(US(k_Vuggy), 30, 120.0);
  EXPECT_TRUE(Contains_Line(p.lines, "p-y Curve for Vuggy Limestone (Strong Rock) Criteria")) << p.report;
  EXPECT_TRUE(Contains_Line(p.lines, Label_Line("Uniaxial compressive strength", "    2000.000", "psi")));
  ASSERT_EQ(p.plot.size(), 18u);
  EXPECT_EQ(p.plot[0].substr(104), "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. 1");
  EXPECT_EQ(p.plot[17].substr(104), "Line 8(17): y(in), p(lb/in), for vuggy limestone rock");
  double y = 0, pv = 0;
  Plot_Values(p.plot[2], y, pv);  // y_1 on both lines
  EXPECT_TRUE(Near(y, 0.0096, 1e-6) && Near(pv, 19200.0, 1e-6)) << p.plot[2];
  Plot_Values(p.plot[17], y, pv);  // y_2, where p = b s_u
  EXPECT_TRUE(Near(y, 0.0576, 1e-6) && Near(pv, 24000.0, 1e-6)) << p.plot[17];
}

struct Mass_Print_Row {
  const char* Name;
  std::string Layers;
  const char* Modulus_Label;
  double Em_used;
  const char* Option_Line;
};

const Mass_Print_Row k_Mass_Print_Rows[] = {
    {"computed_modulus", k_Mass, "Rock Mass Modulus (computed)", 500781.797,
     "Computation Option 1: Rock mass modulus value computed internally."},
    {"input_modulus", "1\n13 0 20\n22 20000 10 0.25 50 5e6 500781.7967917223\n22 20000 10 0.25 50 5e6 500781.7967917223\n",
     "Rock Mass Modulus (from input)", 500781.797,
     "Computation Option 2: Input value for rock mass modulus used in computations."},
};

class Massive_Rock_Print : public testing::TestWithParam<Mass_Print_Row> {};

TEST_P(Massive_Rock_Print, ShowsTheHandValuesAndTheModulusOption) {
  const Mass_Print_Row& r = GetParam();
  const Printed p = Print_At(SI(r.Layers), 20, 3.0);
  const auto& l = p.lines;
  EXPECT_TRUE(Contains_Line(l, "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009"))
      << p.report;
  EXPECT_TRUE(Contains_Line(l, Label_Line("Hoek-Brown Material Index, mi", "          17")));
  EXPECT_TRUE(Contains_Line(l, Label_Line("Soil Layer Number", "         1")));
  EXPECT_TRUE(Contains_Line(l, r.Option_Line));
  EXPECT_TRUE(Near(Report_Value(l, r.Modulus_Label), r.Em_used, k_Tol_Printed));
  // s prints as 0.003866: half a unit in its last digit.
  EXPECT_NEAR(Report_Value(l, "s"), 0.0038659201394728076, 5e-7);
  const struct {
    const char* label;
    double hand;
  } values[] = {{"m_b", 2.8505132287805504}, {"a", 0.5},
                {"H_socket", 3.0},           {"p_us", 1565.4120102156257},   {"p_ud", 1921.8850661596734},
                {"p_u (deep conditions control)", std::nan("")},
                {"p_u (shallow conditions control)", 1565.4120102156257},    {"K_i", 1300042.5794973643}};
  for (const auto& v : values) {
    const double printed = Report_Value(l, v.label);
    if (std::isnan(v.hand))
      EXPECT_TRUE(std::isnan(printed)) << v.label;
    else
      EXPECT_TRUE(Near(printed, v.hand, k_Tol_Printed)) << v.label << " = " << printed;
  }
  // Point 6 is y_r = p_u / K_i, where the hyperbola gives p_u / 2.
  ASSERT_EQ(p.plot.size(), 18u);
  double y = 0, pv = 0;
  Plot_Values(p.plot[6], y, pv);
  EXPECT_TRUE(Near(y, 1565.4120102156257 / 1300042.5794973643, 1e-6)) << p.plot[6];
  EXPECT_TRUE(Near(pv, 0.5 * 1565.4120102156257, 1e-6)) << p.plot[6];
  EXPECT_EQ(p.plot[0].substr(104), "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. 1");
  EXPECT_EQ(p.plot[6].substr(104), "Line 8(6): y (m),  p (kN/m),  for Massive Rock");
}

INSTANTIATE_TEST_SUITE_P(Rock, Massive_Rock_Print, testing::ValuesIn(k_Mass_Print_Rows),
                         [](const testing::TestParamInfo<Mass_Print_Row>& i) { return std::string(i.param.Name); });

// ---------------------------------------------------------------- layers of rock

// Weak rock from 10 ft below 10 ft of vuggy limestone: 2 ft into the weak
// rock lies 12 ft = 144 in into rock, below 3 b, so K_ir = 500 Eir = 5e7.
TEST(WeakRock, DepthIntoRockCountsTheRockLayersAbove) {
  test::Temp_Dir d;
  auto m = Rock_Model(d,
                      US("2\n11 0 10\n140 2000\n140 2000\n10 10 60\n140 1000 100000 50 0.0005\n"
                         "140 1000 100000 50 0.0005\n"),
                      30);
  const int i = test::Node_At(*m, 144.0);
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_TRUE(Near(m->Nodes.Es[i], 5e7, k_Tol_Hand)) << m->Nodes.Es[i];
}

// Sand from 10 ft below 10 ft of weak rock takes no equivalent depth: the
// layering correction keeps its true top, and the pass flags it below rock so
// that its curves use the true depth.
TEST(WeakRock, SandBelowItUsesTrueDepths) {
  test::Temp_Dir d;
  auto m = Rock_Model(d,
                      US("2\n10 0 10\n140 1000 100000 50 0.0005\n140 1000 100000 50 0.0005\n"
                         "6 10 60\n60 35 100\n60 35 100\n"),
                      30);
  m->Increment = m->PileLength / 30;
  Compute_Layering_Correction(*m);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_TRUE(m->PY.Layering.b_RockOrBelowRock[2]);
  EXPECT_DOUBLE_EQ(m->Layers[2].EquivalentDepthTop, 120.0);
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_TRUE(m->Layers[1].b_BelowRockLayer);
  EXPECT_TRUE(m->Layers[2].b_BelowRockLayer);
  test::Place_Output_Depths(*m, {180.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::string report = test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Equiv. depth of p-y curve below ground surface", "      15.000", "ft")))
      << report;
  EXPECT_TRUE(Contains_Line(lines, "This layer is below one or more layers of rock. In this case, the layering "));
}

// At the start of a case the vuggy limestone nodes take k_1 = 2e6, the other
// nodes keep the initial modulus, and the rock layer counts as below rock
// from its second node on.
TEST(VuggyLimestone, InitialModuliOfALoadCaseComeFromTheCurve) {
  test::Temp_Dir d;
  auto m = Rock_Model(d, US("2\n4 0 10\n60 2000 0.005\n60 2000 0.005\n11 10 60\n140 2000\n140 2000\n"), 30);
  for (int i = 1; i <= m->NumberOfNodes; ++i) m->Nodes.Es[i] = 50000.0;
  Compute_Initial_Rock_Moduli(*m);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_EQ(m->Nodes.Es[test::Node_At(*m, 96.0)], 50000.0);
  EXPECT_EQ(m->Nodes.Es[test::Node_At(*m, 144.0)], 2e6);
  EXPECT_EQ(m->Nodes.Es[m->NumberOfNodes], 2e6);
  EXPECT_FALSE(m->Layers[1].b_BelowRockLayer);
  EXPECT_TRUE(m->Layers[2].b_BelowRockLayer);
}

// On an interface between two rock layers the strength of massive rock is
// the mean of the two sides, each read from its own layer's property.
struct Interface_Row {
  const char* Name;
  std::string Layers;
  double Hand;
};

const Interface_Row k_Interface_Rows[] = {
    {"massive_over_massive", "2\n13 0 10\n22 20000 10 0.25 50 5e6 0\n22 20000 10 0.25 50 5e6 0\n"
                             "13 10 20\n22 30000 10 0.25 50 5e6 0\n22 30000 10 0.25 50 5e6 0\n", 25000.0},
    {"weak_over_massive", "2\n10 0 10\n22 6000 600000 50 0.0005\n22 6000 600000 50 0.0005\n"
                          "13 10 20\n22 30000 10 0.25 50 5e6 0\n22 30000 10 0.25 50 5e6 0\n", 18000.0},
};

class Rock_Strength_Interface : public testing::TestWithParam<Interface_Row> {};

TEST_P(Rock_Strength_Interface, AveragesBothSides) {
  const Interface_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = Rock_Model(d, SI(r.Layers), 20);
  EXPECT_DOUBLE_EQ(fn_Rock_Strength(*m, 10.0), r.Hand);
  EXPECT_DOUBLE_EQ(fn_Rock_Strength(*m, 15.0), 30000.0);
  EXPECT_EQ(m->ErrorNumber, 0);
}

INSTANTIATE_TEST_SUITE_P(Rock, Rock_Strength_Interface, testing::ValuesIn(k_Interface_Rows),
                         [](const testing::TestParamInfo<Interface_Row>& i) { return std::string(i.param.Name); });

// Weightless massive rock: sigma_3s = sigma_vd = 0, and C5, which divides by
// the unit weight as first written, is 0 rather than 0 / 0.
//   sigma_1s = sigma_1d = 20000 s^0.5 = 1243.53048 kPa
//   tau_s = sqrt(1 + 57010.26 / 2487.061) 1243.53^2 / (2487.061 + 28505.13) = 244.04284
//   C1 = 247.04284, C2 = (0.6 (244.04284) + 1.4142136 (247.04284)) / 0.7071068 = 701.16289
//   C3 = 0.6 (244.04284) / 0.7071068 = 207.07721
//   p_us = (494.08567 + 207.07721) 0.7071068 + 0.7071068 (701.16289) = 991.59407
//   p_ud = 0.6 (0.7853982 (1243.53048) + 2 (2012.46125) / 3) = 1390.98444
//   K_i as above, 1300042.58; p(0.001) = 0.001 / (1 / K_i + 0.001 / 991.59407) = 562.53006
TEST(MassiveRock, WeightlessRockGivesAFiniteCurve) {
  test::Temp_Dir d;
  auto m = Rock_Model(d, SI("1\n13 0 20\n0 20000 10 0.25 50 5e6 0\n0 20000 10 0.25 50 5e6 0\n"), 20);
  const int i = test::Node_At(*m, 3.0);
  m->Nodes.Y[i] = 0.001;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  const double p = m->Nodes.Es[i] * 0.001;
  EXPECT_TRUE(Near(p, 562.53006327, k_Tol_Hand)) << p;
}

// ---------------------------------------------------------------- errors

struct Error_Row {
  const char* Name;
  std::string Input;
  int Error_Number;
  const char* Report_Line;
};

const Error_Row k_Pass_Error_Rows[] = {
    {"weak_rock_zero_strength", US("1\n10 0 60\n140 0 100000 50 0.0005\n140 0 100000 50 0.0005\n"), 162,
     "Problem:   The input value for compressive strength is less than or equal to zero."},
    {"weak_rock_krm_above_0_01", US("1\n10 0 60\n140 1000 100000 50 0.02\n140 1000 100000 50 0.02\n"), 163,
     "          or greater than 0.01 at depth = 0.000 in"},
    {"weak_rock_rqd_above_100", US("1\n10 0 60\n140 1000 100000 150 0.0005\n140 1000 100000 150 0.0005\n"), 149,
     "The interpolated value of RQD =   0.1500E+03 %"},
    {"massive_rock_poisson_zero", SI("1\n13 0 20\n22 20000 10 0 50 5e6 0\n22 20000 10 0 50 5e6 0\n"), 185,
     "The interpolated value for Poisson's ratio is less than or equal to zero for layer 1."},
    {"massive_rock_poisson_above_half", SI("1\n13 0 20\n22 20000 10 0.6 50 5e6 0\n22 20000 10 0.6 50 5e6 0\n"), 186,
     "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer 1."},
    {"massive_rock_negative_mass_modulus", SI("1\n13 0 20\n22 20000 10 0.25 50 5e6 -1\n22 20000 10 0.25 50 5e6 -1\n"),
     189, "The interpolated value for rock mass modulus is less than zero for layer 1."},
    {"massive_rock_no_modulus", SI("1\n13 0 20\n22 20000 10 0.25 50 0 0\n22 20000 10 0.25 50 0 0\n"), 182,
     "          for massive rock properties are both equal to zero."},
    // The limits themselves pass.
    {"weak_rock_krm_of_0_01", US("1\n10 0 60\n140 1000 100000 50 0.01\n140 1000 100000 50 0.01\n"), 0, ""},
    {"massive_rock_poisson_of_half", SI("1\n13 0 20\n22 20000 10 0.5 50 5e6 0\n22 20000 10 0.5 50 5e6 0\n"), 0, ""},
};

class Rock_Error : public testing::TestWithParam<Error_Row> {};

TEST_P(Rock_Error, StopsThePass) {
  const Error_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = Rock_Model(d, r.Input, 20);
  Compute_PY_Curves(*m, 1);
  EXPECT_EQ(m->ErrorNumber, r.Error_Number);
  const std::string report = test::Finish_Report(*m);
  if (r.Error_Number == 0) return;
  // The block, headed by its number, goes to the report and the run messages.
  const std::string heading = "Error No. " + std::to_string(r.Error_Number - 100) + " *";
  for (const char* file : {"report.txt", "messages.txt"}) {
    EXPECT_TRUE(Contains_Text(test::Read_File(d / file), heading)) << file << "\n" << report;
    EXPECT_TRUE(Contains_Line(test::Read_Lines(d / file), r.Report_Line)) << file << "\n" << report;
  }
}

INSTANTIATE_TEST_SUITE_P(Rock, Rock_Error, testing::ValuesIn(k_Pass_Error_Rows),
                         [](const testing::TestParamInfo<Error_Row>& i) { return std::string(i.param.Name); });

// A rock layer whose curves would scale with a zero or negative modulus or
// strength is refused where it is read (input error 79).
const Error_Row k_Read_Error_Rows[] = {
    {"weak_rock_zero_eir", US("1\n10 0 60\n140 1000 0 50 0.0005\n140 1000 100000 50 0.0005\n"), 179,
     "Problem:  The initial rock modulus Eir at the top of soil layer 1 (WeakRock) is 0.0,"},
    {"vuggy_zero_strength_at_the_bottom", US("1\n11 0 60\n140 2000\n140 0\n"), 179,
     "Problem:  The uniaxial compressive strength qu at the bottom of soil layer 1 (Vuggy LS) is 0.0,"},
    {"massive_rock_negative_strength",
     SI("1\n13 0 20\n22 -5 10 0.25 50 5e6 0\n22 -5 10 0.25 50 5e6 0\n"), 179,
     "Problem:  The uniaxial compressive strength of intact rock at the top of soil layer 1 (MassRock) is -5.0,"},
};

class Rock_Read_Error : public testing::TestWithParam<Error_Row> {};

TEST_P(Rock_Read_Error, NamesTheLayerAndProperty) {
  const Error_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::Read_Whole_Input(d.Path(), r.Input);
  EXPECT_EQ(m->ErrorNumber, r.Error_Number);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"), r.Report_Line)) << report;
}

INSTANTIATE_TEST_SUITE_P(Rock, Rock_Read_Error, testing::ValuesIn(k_Read_Error_Rows),
                         [](const testing::TestParamInfo<Error_Row>& i) { return std::string(i.param.Name); });

// Ei outside the layer's points is an input error with its own block, not
// the run code of an interface mismatch.
TEST(MassiveRock, IntactModulusOutsideTheLayerIsInputError78) {
  test::Temp_Dir d;
  auto m = Rock_Model(d, SI(k_Mass), 20);
  EXPECT_DOUBLE_EQ(fn_Intact_Modulus(*m, 1, 10.0), 5e6);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_EQ(fn_Intact_Modulus(*m, 1, 20.5), 0.0);
  EXPECT_EQ(m->ErrorNumber, 100 + k_Inp_Intact_Modulus_Range);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Text(report, "**** Input Data Error No. 78 ****")) << report;
  EXPECT_TRUE(Contains_Text(report, "The intact rock modulus of soil layer 1 (MassRock) cannot be interpolated at "
                                    "depth 20.500 m:"));
}

// Two weak rock errors that no input reaches through the reader: a node a
// little below the deepest point (within the strength lookup's tolerance but
// below the RQD data), and a layer of no thickness.
TEST(WeakRock, NodeBelowTheRQDDataIsInputError31) {
  test::Temp_Dir d;
  auto m = Rock_Model(d, US(k_Weak), 30);
  m->Nodes.XVertical[m->NumberOfNodes] += 5e-7;
  Compute_PY_Curves(*m, 1);
  EXPECT_EQ(m->ErrorNumber, 100 + k_Inp_Below_RQD_Data);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"), "RQD versus depth.")) << report;
}

TEST(WeakRock, LayerWithoutThicknessIsRuntimeError20) {
  test::Temp_Dir d;
  auto m = Rock_Model(d, US(k_Weak), 30);
  m->Layers[1].XLayerBottom = m->Layers[1].XLayerTop;
  Compute_PY_Curves(*m, 1);
  EXPECT_EQ(m->ErrorNumber, 200 + k_Run_Weak_Rock_Layer_Depths);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"),
                            "Problem:  The top and bottom elevations for weak rock layer are equal."))
      << report;
}

// ---------------------------------------------------------------- warnings

struct Warning_Row {
  const char* Name;
  std::string Input;
  int Code;
};

const Warning_Row k_Warning_Rows[] = {
    {"weak_rock_below_100_psi", US("1\n10 0 60\n140 50 100000 50 0.0005\n140 50 100000 50 0.0005\n"), 3071},
    {"weak_rock_above_1000_psi", US("1\n10 0 60\n140 1500 100000 50 0.0005\n140 1500 100000 50 0.0005\n"), 3072},
    {"weak_rock_below_689_5_kpa", SI("1\n10 0 20\n22 500 700000 50 0.0005\n22 500 700000 50 0.0005\n"), 3073},
    {"weak_rock_above_6895_kpa", SI("1\n10 0 20\n22 7000 700000 50 0.0005\n22 7000 700000 50 0.0005\n"), 3074},
    {"weak_rock_small_krm", US("1\n10 0 60\n140 1000 100000 50 0.00004\n140 1000 100000 50 0.00004\n"), 316},
    {"weak_rock_large_krm", US("1\n10 0 60\n140 1000 100000 50 0.0006\n140 1000 100000 50 0.0006\n"), 317},
    {"vuggy_weak_strength", US("1\n11 0 60\n140 900\n140 900\n"), 308},
};

class Rock_Warning : public testing::TestWithParam<Warning_Row> {};

TEST_P(Rock_Warning, IsRecorded) {
  const Warning_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = Rock_Model(d, r.Input, 4);
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_GT(m->WarningCounts[r.Code], 0);
}

INSTANTIATE_TEST_SUITE_P(Rock, Rock_Warning, testing::ValuesIn(k_Warning_Rows),
                         [](const testing::TestParamInfo<Warning_Row>& i) { return std::string(i.param.Name); });

TEST(RockWarnings, NoneForRockInTheUsualRange) {
  for (const std::string& input : {US(k_Weak), US(k_Vuggy)}) {
    test::Temp_Dir d;
    auto m = Rock_Model(d, input, 4);
    Compute_PY_Curves(*m, 1);
    ASSERT_EQ(m->ErrorNumber, 0);
    for (int code : {3071, 3072, 316, 317, 308}) EXPECT_EQ(m->WarningCounts[code], 0) << code;
  }
}

// ---------------------------------------------------------------- examples

// Weak rock deck: a 36 in shaft, weak rock from 10 ft (qu 800 psi, Eir 80000
// psi, RQD 30 %, k_rm 0.0005), the curve at 15 ft: x_r = 60 in <= 3 b = 108 in,
// alpha_r = 0.8, p_ur = 0.8 (800)(36)(1 + 1.4 (60) / 36) = 76800 lb/in,
// K_ir = 80000 (100 + 400 (60) / 108) = 2.5777778e7, y_rm = 0.018 in; point
// 16 is 16 y_rm = 0.288 in, where 0.5 p_ur 16^0.25 reaches p_ur.
// Massive rock deck: a 1.2 m shaft, API sand (18 kN/m3) to 3 m over massive
// sandstone (21 kN/m3, sigma_ci 30000 kPa, mi 17, GSI 50), the curve at 6 m:
// H = 3 m, gamma-bar = (54 + 63) / 6 = 19.5, sigma_3s = (54 + 21) / 4 (1) = 18.75,
// sigma_vd = 19.5 (6) = 117 kPa;
// sigma_1s = 18.75 + 30000 (2.8505 (18.75) / 30000 + 0.0038659)^0.5 = 2273.24369,
// tau_s = 480.48902, C1 = 483.48902, C2 = 1913.49254, C3 = 815.41691, C5 = 0:
// p_us = (2 C1 + C3) 0.7071068 + 0.7071068 C2 = 2613.38710 kN/m;
// sigma_1d = 117 + 30000 (2.8505 (117) / 30000 + 0.0038659)^0.5 = 3789.14237,
// sigma_a = 0, tau_max = 14.23025 sqrt(30000) = 2464.75160:
// p_ud = 1.2 (0.7853982 (3789.14237) + 1643.16773) = 5542.98383 kN/m; p_u = p_us,
// and point 6 (y = p_u / K_i) of the curve gives p_u / 2 = 1306.69355 kN/m.
struct Example_Row {
  const char* Name;
  const char* Deck;
  std::vector<std::string> Lines;  // report lines
  std::vector<std::pair<const char*, double>> Values;  // report values
  const char* Point_Record;  // the plot record of the checked point
  double Point_P;
};

const Example_Row k_Example_Rows[] = {
    {"weak_rock_us",
     "examples/drilled_shaft_weak_rock_us.dat",
     {"p-y Curve Computed Using Weak Rock Criteria", Label_Line("Alpha_r", "       0.800"),
      Label_Line("Xr", "      60.000", "in"), Label_Line("Pu", "   76800.000", "lb/in"),
      Label_Line("K_ir", "  0.2578E+08", "lb/in")},
     {},
     "Line 8(16): y(in), p(lb/in), for weak rock",
     76800.0},
    {"massive_rock_si",
     "examples/drilled_shaft_massive_rock_si.dat",
     {"p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009",
      "Computation Option 1: Rock mass modulus value computed internally."},
     {{"p_us", 2613.38710}, {"p_ud", 5542.98383}, {"p_u (shallow conditions control)", 2613.38710}},
     "Line 8(6): y (m),  p (kN/m),  for Massive Rock",
     1306.69355},
};

class Rock_Example : public testing::TestWithParam<Example_Row> {};

TEST_P(Rock_Example, RunsEndToEndWithTheHandCurve) {
  const Example_Row& r = GetParam();
  test::Temp_Dir d;
  EXPECT_EQ(test::Run_Input(d.Path(), test::Read_File(test::Source_Path(r.Deck))), 0);
  const std::string report = test::Read_File(d / "report.txt");
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Text(report, "The analysis ended normally. ")) << report;
  for (const std::string& line : r.Lines) EXPECT_TRUE(Contains_Line(lines, line)) << line;
  for (const auto& [label, hand] : r.Values)
    EXPECT_TRUE(Near(Report_Value(lines, label), hand, k_Tol_Printed)) << label << " = " << Report_Value(lines, label);
  bool found = false;
  for (const std::string& record : test::Read_Lines(d / "plot.txt")) {
    if (record.size() <= 104 || record.substr(104) != r.Point_Record) continue;
    found = true;
    double y = 0, p = 0;
    Plot_Values(record, y, p);
    EXPECT_TRUE(Near(p, r.Point_P, 1e-6)) << record;
  }
  EXPECT_TRUE(found) << r.Point_Record;
}

INSTANTIATE_TEST_SUITE_P(Rock, Rock_Example, testing::ValuesIn(k_Example_Rows),
                         [](const testing::TestParamInfo<Example_Row>& i) { return std::string(i.param.Name); });

}  // namespace
}  // namespace tulvo
