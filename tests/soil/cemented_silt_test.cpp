/* cemented_silt_test.cpp - the cemented c-phi silt criterion "Cem Silt": the
** three curve types against hand values (US and SI, static and cyclic), the
** limits of the construction where its formulas divide by zero, the default
** k, sloping ground, the printed curve and the errors.
**
** Hand case (US): a 24 in pipe in one layer from the pile head to 60 ft,
** gamma' = 60 pcf (0.0347222 pci), c = 1 psi, phi = 35 degrees; curve at
** z = 60 in (z/b = 2.5, A = 1.23 static, 0.98 cyclic).
**   Frictional part as for sand: pst = 542.265054, psd = 2689.67267 lb/in,
**   pu_phi = 542.265054.
**   Cohesive part: Np = 0.5 (2.5) + 3 + 0.0347222 (60) / 1 = 6.333333,
**   pu_c = min(24 (6.333333), 9 (24)) = 152.
**   Static: pu = 1.23 (542.265054) + 152 = 818.986016, pm = 1.5 pu_phi + 152
**   = 965.397581; ym = 0.4, yu = 0.9, m = (pu - pm)/0.5 = -292.823129,
**   q = pm - 0.4 m = 1082.52683, n = pm/(|m| ym) = 8.24215614,
**   C = pm / 0.4^(1/n) = 1078.91508.
**   k = 60 pci: kz = 3600, yk = (C/kz)^(n/(n-1)) = 0.253761, Ymu = q/(kz - m)
**     = 0.278083 < ym, Yur = pu/kz = 0.227496 < yu: type 1.
**     p(0.1) = 360, p(0.3) = C 0.3^(1/n) = 932.28287,
**     p(0.6) = pm + m (0.2) = 906.832955, p(2) = pu.
**   k = 20 pci: kz = 1200, Ymu = 0.725154 in [ym, yu), Yur = 0.682488 < yu:
**     type 2. p(0.3) = 360, p(0.8) = 1200 Ymu + m (0.8 - Ymu) = 848.268329.
**   k = 5 pci: kz = 300, Ymu = 1.826 >= yu, Yur = 2.729953 >= yu: type 3.
**     p(1) = 300, p(3) = pu.
**   Cyclic, k = 60: pu = 0.98 (542.265054) + 152 = 683.419753, m =
**     -563.955656, n = 4.27958107, C = 1195.89196, yk = 0.237385: type 1;
**     p(0.3) = 902.634762, p(0.6) = 852.606449.
** Hand case (SI): b = 0.6 m, gamma' = 9.5 kN/m3, c = 7 kPa, phi = 35
** degrees, curve at z = 1.5 m (z/b = 2.5): pst = 92.7273242 kN/m, pu_c =
** 0.6 (1.25 + 3 + 9.5 (1.5)/7) = 26.4, pu = 140.454609, pm = 165.490986,
** m = -2002.9102, n = 8.2625265, C = 288.955561.
**   k = 16000: type 1, p(0.0075) = 159.828129, p(0.015) = 155.476435;
**   k = 5000: type 2 (Ymu = 0.0195224), p(0.02) = 145.461884;
**   k = 1300: type 3 (Yur = 0.072028), p(0.025) = 48.75, p(0.08) = pu. */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/errors.h"
#include "model/problem_model.h"
#include "soil/soil.h"
#include "soil_fixture.h"
#include "solver/lateral_input.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Contains_Line;
using test::Label_Line;
using test::Near;

constexpr double k_Tol_Hand = 1e-7;

std::string US_Layer(const std::string& gamma, const std::string& k) {
  return "1\n15 0 60\n" + gamma + " 144 35 0 " + k + "\n" + gamma + " 144 35 0 " + k + "\n";
}
std::string SI_Layer(const std::string& k) { return "1\n15 0 18\n9.5 7 35 0 " + k + "\n9.5 7 35 0 " + k + "\n"; }
const std::string k_Cyclic = "Loading CYCLIC\n10\n";

struct Curve_Row {
  const char* Name;
  bool SI;
  bool Cyclic;
  std::string Layers;
  double Y;       // in or m
  double P_hand;  // lb/in or kN/m
};

const Curve_Row k_Curve_Rows[] = {
    {"us_type1_initial_line", false, false, US_Layer("60", "60"), 0.1, 360.0},
    {"us_type1_parabola", false, false, US_Layer("60", "60"), 0.3, 932.28287},
    {"us_type1_falling_line", false, false, US_Layer("60", "60"), 0.6, 906.832955},
    {"us_type1_plateau", false, false, US_Layer("60", "60"), 2.0, 818.986016},
    {"us_type2_initial_line", false, false, US_Layer("60", "20"), 0.3, 360.0},
    {"us_type2_falling_line", false, false, US_Layer("60", "20"), 0.8, 848.268329},
    {"us_type2_plateau", false, false, US_Layer("60", "20"), 2.0, 818.986016},
    {"us_type3_initial_line", false, false, US_Layer("60", "5"), 1.0, 300.0},
    {"us_type3_plateau", false, false, US_Layer("60", "5"), 3.0, 818.986016},
    {"us_cyclic_parabola", false, true, US_Layer("60", "60"), 0.3, 902.634762},
    {"us_cyclic_falling_line", false, true, US_Layer("60", "60"), 0.6, 852.606449},
    {"us_cyclic_plateau", false, true, US_Layer("60", "60"), 2.0, 683.419753},
    {"us_negative_deflection_is_symmetric", false, false, US_Layer("60", "60"), -0.3, 932.28287},
    {"si_type1_parabola", true, false, SI_Layer("16000"), 0.0075, 159.828129},
    {"si_type1_falling_line", true, false, SI_Layer("16000"), 0.015, 155.476435},
    {"si_type2_falling_line", true, false, SI_Layer("5000"), 0.02, 145.461884},
    {"si_type3_initial_line", true, false, SI_Layer("1300"), 0.025, 48.75},
    {"si_type3_plateau", true, false, SI_Layer("1300"), 0.08, 140.454609},
    // gamma' = 0: no friction share, so pu = pm = pu_c = 24 (1.25 + 3) = 102
    // and the middle line is flat (m = 0, n infinite): the initial line up to
    // yk = pm / kz = 0.0283333, then pm.
    {"us_flat_middle_line_initial", false, false, US_Layer("0", "60"), 0.01, 36.0},
    {"us_flat_middle_line_plateau", false, false, US_Layer("0", "60"), 0.2, 102.0},
};

// Model of a row with its nodes: 60 increments put a node at z/b = 2.5.
std::unique_ptr<ProblemModel> Row_Model(const test::Temp_Dir& d, const std::string& layers, bool si, bool cyclic,
                                        const std::string& more = "") {
  auto m = test::PY_Model(d, test::PY_Input(layers + more, si ? 18 : 60, cyclic ? k_Cyclic : "", si,
                                            si ? 600.0 : 24.0));
  test::Place_Nodes(*m, 60);
  return m;
}

class Cemented_Silt_Curve_Points : public testing::TestWithParam<Curve_Row> {};

TEST_P(Cemented_Silt_Curve_Points, GiveTheHandSoilReaction) {
  const Curve_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = Row_Model(d, r.Layers, r.SI, r.Cyclic);
  const int i = test::Node_At(*m, r.SI ? 1.5 : 60.0);
  m->Nodes.Y[i] = r.Y;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  const double p = m->Nodes.Es[i] * std::fabs(r.Y);
  EXPECT_TRUE(Near(p, r.P_hand, k_Tol_Hand)) << p;
}

INSTANTIATE_TEST_SUITE_P(CementedSilt, Cemented_Silt_Curve_Points, testing::ValuesIn(k_Curve_Rows),
                         [](const testing::TestParamInfo<Curve_Row>& i) { return std::string(i.param.Name); });

// The limits of the construction, on a 24 in pile (ym = 0.4, yu = 0.9).
struct Limit_Row {
  const char* Name;
  double pu, pm, z, kz, y;
  int type;
  double p;
};

const Limit_Row k_Limit_Rows[] = {
    // m = 0: n infinite, the parabola is flat at pm from yk = pm / kz.
    {"flat_middle_line_initial", 100, 100, 60, 1000, 0.05, 1, 50},
    {"flat_middle_line_parabola", 100, 100, 60, 1000, 0.3, 1, 100},
    {"flat_middle_line_beyond_yu", 100, 100, 60, 1000, 2.0, 1, 100},
    // pu = 2.25 pm: m = 250, n = 1, C = 250. With kz = 400 > C the curve
    // leaves the initial line at 0 (yk = 0) and follows C y to ym.
    {"n_one_leaves_at_zero", 225, 100, 60, 400, 0.2, 1, 50},
    {"n_one_then_rising_line", 225, 100, 60, 400, 0.6, 1, 150},
    // kz = 200 < C: the two lines through the origin never meet.
    {"n_one_never_meets", 225, 100, 60, 200, 0.5, 3, 100},
    // kz = m = 250 and q = 0: the initial line is the middle line itself.
    {"initial_line_is_the_middle_line", 225, 100, 60, 250, 0.5, 3, 125},
    // pu = 200, pm = 100: m = 200 = kz, q = 20: parallel lines never cross;
    // the initial line runs to pu at Yur = 1.
    {"initial_line_parallel_to_middle_line", 200, 100, 60, 200, 0.5, 3, 100},
    {"initial_line_parallel_plateau", 200, 100, 60, 200, 1.5, 3, 200},
    // No initial modulus (z_eq = 0) and no soil above: no resistance.
    {"zero_initial_modulus", 300, 200, 60, 0, 0.5, 0, 0},
    {"at_the_ground_surface", 300, 200, 0, 3600, 0.5, 0, 0},
    {"above_the_ground_surface", 300, 200, -12, -3600, 0.5, 0, 0},
};

class Cemented_Silt_Limit : public testing::TestWithParam<Limit_Row> {};

TEST_P(Cemented_Silt_Limit, GivesTheSoundCurve) {
  const Limit_Row& r = GetParam();
  double p = std::numeric_limits<double>::quiet_NaN();
  int type = -1;
  ASSERT_TRUE(Cemented_Silt_Curve(r.pu, r.pm, 24.0, r.z, r.kz, r.y, p, type));
  EXPECT_EQ(type, r.type);
  EXPECT_TRUE(std::isfinite(p));
  EXPECT_TRUE(Near(p, r.p, 1e-12)) << p;
}

INSTANTIATE_TEST_SUITE_P(CementedSilt, Cemented_Silt_Limit, testing::ValuesIn(k_Limit_Rows),
                         [](const testing::TestParamInfo<Limit_Row>& i) { return std::string(i.param.Name); });

// pu = 200, pm = 50, kz = 1000: the initial line meets the rising middle line
// behind the origin (Ymu = -0.1), reaches pu before yu (Yur = 0.2) and meets
// the parabola beyond ym (yk = 1.77): no shape fits.
TEST(CementedSilt, CurveWithoutAShapeIsRefused) {
  double p = 0;
  int type = 0;
  EXPECT_FALSE(Cemented_Silt_Curve(200, 50, 24.0, 60, 1000, 0.1, p, type));
}

TEST(CementedSilt, EveryNodeGetsAFiniteModulus) {
  // Node 1 at the ground surface (z_eq = 0), the others below; with and
  // without deflection.
  for (double y : {0.0, 0.3}) {
    test::Temp_Dir d;
    auto m = Row_Model(d, US_Layer("60", "60"), false, false);
    for (int i = 1; i <= m->NumberOfNodes; ++i) m->Nodes.Y[i] = y;
    Compute_PY_Curves(*m, 1);
    ASSERT_EQ(m->ErrorNumber, 0);
    for (int i = 1; i <= m->NumberOfNodes; ++i) EXPECT_TRUE(std::isfinite(m->Nodes.Es[i])) << i;
    EXPECT_EQ(m->Nodes.Es[1], 0.0);
    if (y == 0.0) {
      EXPECT_DOUBLE_EQ(m->Nodes.Es[test::Node_At(*m, 60.0)], 3600.0);  // kz
    }
  }
}

// Default k = stiff-clay share by strength and loading + friction share.
struct K_Row {
  const char* Name;
  bool SI, Cyclic;
  std::string Layers;
  const char* K_Text;
};

const K_Row k_K_Rows[] = {
    // c = 1500 psf, phi = 33, 120 pcf (above water), static: 500 + 90.
    {"us_static_dry", false, false, "1\n15 0 60\n120 1500 33 0 0\n120 1500 33 0 0\n", "     590.000"},
    // c = 500 psf, phi = 40, 60 pcf (submerged), cyclic: 100 + 125.
    {"us_cyclic_submerged", false, true, "1\n15 0 60\n60 500 40 0 0\n60 500 40 0 0\n", "     225.000"},
    // c = 100 kPa, phi = 30, 18 kN/m3 (above water), static: 271447.2 + 6786.18.
    {"si_static_dry", true, false, "1\n15 0 18\n18 100 30 0 0\n18 100 30 0 0\n", "  278233.380"},
};

class Cemented_Silt_Default_K : public testing::TestWithParam<K_Row> {};

TEST_P(Cemented_Silt_Default_K, FollowsStrengthFrictionAndWaterTable) {
  const K_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = Row_Model(d, r.Layers, r.SI, r.Cyclic);
  test::Place_Output_Depths(*m, {r.SI ? 1.5 : 60.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"),
                            Label_Line("k (interp. from input)", r.K_Text, r.SI ? "kN/m3" : "pci")))
      << report;
}

INSTANTIATE_TEST_SUITE_P(CementedSilt, Cemented_Silt_Default_K, testing::ValuesIn(k_K_Rows),
                         [](const testing::TestParamInfo<K_Row>& i) { return std::string(i.param.Name); });

// A ground slope of 10 degrees, pile deflected beyond yu so that p = pu.
// Towards the slope side (y > 0, theta > 0) the wedge uses D = 1 + T and the
// cohesive term F1 = 1/(1 + tan 10) = 0.850104: pst = 359.851597, pu_c =
// 152 F1 = 129.215773, pu = 571.833237. The other side D = 1 - T and F2 =
// cos 10 / (sqrt2 cos 55) = 1.214074: pst = 972.813068, pu_c = 184.539249,
// pu = 1381.09932.
TEST(CementedSilt, SlopingGroundChangesBothResistancesBySide) {
  for (const auto& [y, pu] : {std::pair{2.0, 571.833237}, std::pair{-2.0, 1381.09932}}) {
    test::Temp_Dir d;
    auto m = Row_Model(d, US_Layer("60", "60"), false, false, "PILE BATTER AND SLOPE\n10\n0\n");
    const int i = test::Node_At(*m, 60.0);
    m->Nodes.Y[i] = y;
    Compute_PY_Curves(*m, 1);
    ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
    EXPECT_TRUE(Near(m->Nodes.Es[i] * 2.0, pu, k_Tol_Hand)) << m->Nodes.Es[i] * 2.0;
  }
}

TEST(CementedSilt, PrintedCurveReportsTheHandValues) {
  test::Temp_Dir d;
  auto m = Row_Model(d, US_Layer("60", "60"), false, false);
  test::Place_Output_Depths(*m, {60.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::string report = test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(lines, "p-y Curve Computed Using the Static Criteria for Cemented Silt")) << report;
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Equiv. depth of p-y curve below ground surface", "       5.000", "ft")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Undrained cohesion", "     144.000", "psf")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("A parameter = fn(x/B)", "      1.2300")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Pu,phi", "     542.265", "lb/in")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Pu,c", "     152.000", "lb/in")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Pm = 1.5 Pu,phi + 1.0 Pu,c", "     965.398", "lb/in")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Pu = A Pu,phi + Pu,c", "     818.986", "lb/in")));
  EXPECT_TRUE(
      Contains_Line(lines, "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu."));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Parabola exponent n", "      8.2422")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("yk", "     0.25376", "in")));
  const auto plot = test::Read_Lines(d / "plot.txt");
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(104), "Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[17].substr(104), "Line 8(17): y(in), p(lb/in), for cemented c-phi");
  // Points 15 to 17: ym, yu and 1.05 yu.
  const PYCurve& c = m->PY.Printed;
  EXPECT_DOUBLE_EQ(c.Y[15], 0.4);
  EXPECT_TRUE(Near(c.P[15], 965.397581, k_Tol_Hand));
  EXPECT_DOUBLE_EQ(c.Y[17], 0.945);
  EXPECT_TRUE(Near(c.P[17], 818.986016, k_Tol_Hand));
}

TEST(CementedSilt, PrintedCurveAtTheGroundSurfaceIsFiniteAndZero) {
  test::Temp_Dir d;
  auto m = Row_Model(d, US_Layer("60", "60"), false, true);
  test::Place_Output_Depths(*m, {0.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"),
                            "There is no initial modulus k z here, so the curve gives no soil resistance."))
      << report;
  const PYCurve& c = m->PY.Printed;
  for (int k = 1; k <= 17; ++k) {
    EXPECT_TRUE(std::isfinite(c.Y[k]));
    EXPECT_EQ(c.P[k], 0.0);
  }
  EXPECT_DOUBLE_EQ(c.Y[17], 1.05 * 0.9);
}

struct Error_Row {
  const char* Name;
  std::string Layers;
  int Error_Number;
  const char* Report_Line;
};

const Error_Row k_Error_Rows[] = {
    {"zero_cohesion_below_the_top", "1\n15 0 60\n60 0 35 0 60\n60 0 35 0 60\n", 148,
     "          a soil defined as cemented silt."},
    {"zero_friction_angle", "1\n15 0 60\n60 144 0 0 60\n60 144 0 0 60\n", 110,
     "Problem:  A negative or zero value was input for the friction angle for a silt."},
    {"slope_steeper_than_friction", US_Layer("60", "60") + "PILE BATTER AND SLOPE\n40\n0\n", 223,
     "than the angle of friction for cemented silt for layer 1."},
    // No cohesion at the layer top (allowed there) on a slope as steep as phi.
    {"cohesionless_top_on_slope_of_phi", "1\n15 0 60\n60 0 35 0 60\n60 0 35 0 60\nPILE BATTER AND SLOPE\n35\n0\n",
     111, "than the internal friction angle of cohesionless silt."},
    {"slope_of_45_degrees", "1\n15 0 60\n60 144 50 0 60\n60 144 50 0 60\nPILE BATTER AND SLOPE\n45\n0\n", 151,
     "          only for effective slopes of less than 45 degrees."},
};

class Cemented_Silt_Error : public testing::TestWithParam<Error_Row> {};

TEST_P(Cemented_Silt_Error, StopsTheRun) {
  const Error_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = Row_Model(d, r.Layers, false, false);
  Compute_PY_Curves(*m, 1);
  EXPECT_EQ(m->ErrorNumber, r.Error_Number);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"), r.Report_Line)) << report;
}

INSTANTIATE_TEST_SUITE_P(CementedSilt, Cemented_Silt_Error, testing::ValuesIn(k_Error_Rows),
                         [](const testing::TestParamInfo<Error_Row>& i) { return std::string(i.param.Name); });

// The reader bounds every input, so an infinite k is set on the model: the
// modulus it gives must end the run rather than reach the solver.
TEST(CementedSilt, ModulusThatIsNotFiniteEndsTheRun) {
  test::Temp_Dir d;
  auto m = Row_Model(d, US_Layer("60", "60"), false, false);
  m->Layers[1].KTop = m->Layers[1].KBottom = std::numeric_limits<double>::infinity();
  Compute_PY_Curves(*m, 1);
  EXPECT_EQ(m->ErrorNumber, 228);
  const std::string report = test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(lines, "**** Runtime Error No. 28 ****")) << report;
  EXPECT_TRUE(Contains_Line(lines, "The soil modulus Es computed in cemented silt is not a finite number at node 2.")) << report;
}

// The layering correction integrates A(z/b) min(ps, pd) through a cemented
// silt layer of the hand soil from 0 to 10 ft: ps = gamma z [z tan(beta)
// (K0 (sin(beta) tan(phi) (1/cos(alpha) + 1) - tan(alpha)) + Kp tan(alpha))
// + (Kp - Ka) b] stays below pd down to 120 in (z/b = 5, A = 0.88, A ps =
// 1607.885 lb/in); with A linear between its table points the integrand is
// a cubic on each piece, integrated exactly: F1 = 84172.5622 lb. The layer of the same code below
// starts at the thickness of the one above.
TEST(CementedSilt, LayeringIntegratesTheFrictionalResistance) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("2\n15 0 10\n60 144 35 0 60\n60 144 35 0 60\n"
                                            "15 10 60\n60 144 35 0 60\n60 144 35 0 60\n", 60));
  Compute_Layering_Correction(*m);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_TRUE(Near(m->PY.Layering.F1Integral[1], 84172.5622, 1e-8)) << m->PY.Layering.F1Integral[1];
  EXPECT_TRUE(m->PY.Layering.b_SameTypeAsAbove[2]);
  EXPECT_NEAR(m->Layers[2].EquivalentDepthTop, 120.0, 1e-9);
}

// The example deck runs to the end, and its curve at 1.5 m is the SI hand
// curve of type 1: ym = 0.01 m at pm, 1.05 yu = 0.023625 m at pu.
TEST(CementedSilt, ExampleDeckRunsAndPrintsTheHandCurve) {
  const test::Run_Files f = test::Run_Lateral(test::Read_File(test::Source_Path("examples/pipe_pile_cemented_silt_si.dat")));
  EXPECT_EQ(f.code, 0);
  EXPECT_TRUE(Contains_Line(f.messages, "The analysis ended normally. "));
  const auto points = test::Plot_Records(f.plot, "Line 8(");
  ASSERT_EQ(points.size(), 34u);
  const auto y = [&](size_t k) { return std::stod(points[k - 1].substr(0, 15)); };
  const auto p = [&](size_t k) { return std::stod(points[k - 1].substr(15, 15)); };
  EXPECT_TRUE(Near(y(15), 0.01, 1e-7));
  EXPECT_TRUE(Near(p(15), 165.490986, 1e-7)) << p(15);
  EXPECT_TRUE(Near(y(17), 0.023625, 1e-7));
  EXPECT_TRUE(Near(p(17), 140.454609, 1e-7)) << p(17);
}

}  // namespace
}  // namespace tulvo
