/* sand_test.cpp - the sand criteria "Sand    " and "API Sand": curves against
** hand values (static and cyclic), sloping ground with pile batter, the
** default k, the printed curve and its report block, the warnings and the
** errors.
**
** Hand case used throughout: a 24 in steel pipe, 60 ft long, in one sand
** layer from the pile head to 60 ft, gamma' = 60 pcf (0.0347222 pci),
** phi = 35 degrees, k = 60 pci; curve at z = 60 in (z/b = 2.5).
**   alpha = 17.5, beta = 62.5: tan phi = 0.7002075, sin beta = 0.8870108,
**   cos alpha = 0.9537170, tan alpha = 0.3152988, tan beta = 1.9209821,
**   tan(beta - phi) = 0.5205671, Ka = tan^2 27.5 = 0.2709901,
**   Kp = tan^2 62.5 = 3.6901723.
**   Wedge bracket: 0.4 (60)(0.7002)(0.8870) / (0.5206)(0.9537) = 30.024153
**     + (1.92098 / 0.52057)(24 + 60 (1.92098)(0.31530)) = 222.668690
**     + 0.4 (60)(1.92098)(0.7002 (0.8870) - 0.31530)   = 14.098144
**     - 0.27099 (24)                                    = -6.503761
**     = 260.287225; pst = (60/1728)(60)(260.287225) = 542.265054 lb/in.
**   Flow: (0.4 (0.7002) Kp^2 + Ka (Kp^4 - 1)) (24)(60/1728)(60) = 2689.67267:
**     ps = pst (shallow controls).
**   Static: A = 1.23, B = 0.86 (table at 2.5): pu = 666.986016, pm = 466.347946;
**     ym = 24/60 = 0.4, yu = 72/80 = 0.9, m = 200.638070 / 0.5 = 401.276140,
**     n = B (yu - ym) / ((A - B) ym) = 0.86 (0.5) / (0.37 (0.4)) = 2.9054054,
**     C = pm / 0.4^(1/n) = 639.256962, kz = 60 (60) = 3600,
**     yk = (C/kz)^(n/(n-1)) = 0.0716848, Pk = 258.065152.
**     p(0.2)  = 639.256962 (0.2)^(1/n) = 367.366664
**     p(0.65) = 466.347946 + 401.276140 (0.25) = 566.666981
**   Cyclic: A = 0.98, B = 0.77: pu = 531.419753, pm = 417.544091,
**     m = 227.751323, n = 4.5833333, C = 509.947676, yk = 0.0821023;
**     p(0.2) = 358.941002, p(0.65) = 474.481922.
**   API: C1 = 2.9704475, C2 = Kp - Ka = 3.4191823, C3 = 53.793453;
**     pus = (C1 60 + C2 24)(60/1728)(60) = 542.265054 (the flat wedge form
**     again), pud = 2689.67267; static A = max(0.9, 3 - 0.8 (2.5)) = 1.0,
**     cyclic 0.9.
**     static pu = 542.265054: p(0.05) = pu tanh(3600 (0.05) / pu) = 173.667848,
**       p(0.2) = 471.066613, p(1.0) = 542.263197
**     cyclic pu = 488.038548: p(0.05) = 172.259090, p(0.2) = 439.518932 */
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
// values, which are given to at least 8 significant digits.
constexpr double k_Tol_Hand = 1e-7;

const std::string k_Reese = "1\n6 0 60\n60 35 60\n60 35 60\n";
const std::string k_API = "1\n7 0 60\n60 35 60\n60 35 60\n";
const std::string k_Cyclic = "Loading CYCLIC\n10\n";

// Soil reaction p = Es y at the node 5 ft down after one pass.
double P_At_5ft(ProblemModel& m, double y) {
  test::Place_Nodes(m, 60);
  const int i = test::Node_At(m, 60.0);
  m.Nodes.Y[i] = y;
  Compute_PY_Curves(m, 1);
  EXPECT_EQ(m.ErrorNumber, 0) << test::Finish_Report(m);
  return m.Nodes.Es[i] * std::fabs(y);
}

struct Curve_Row {
  const char* Name;
  const std::string* Layers;
  bool Cyclic;
  double Y_in;
  double P_hand;  // lb/in
};

const Curve_Row k_Curve_Rows[] = {
    // Reese, static: the four segments.
    {"reese_initial_line_below_yk", &k_Reese, false, 0.05, 180.0},  // kz y = 3600 (0.05)
    {"reese_parabola", &k_Reese, false, 0.2, 367.366664},
    {"reese_parabola_ends_at_pm", &k_Reese, false, 0.4, 466.347946},
    {"reese_straight_line", &k_Reese, false, 0.65, 566.666981},
    {"reese_reaches_pu_at_yu", &k_Reese, false, 0.9, 666.986016},
    {"reese_stays_at_pu", &k_Reese, false, 2.0, 666.986016},
    // Reese, cyclic factors.
    {"reese_cyclic_parabola", &k_Reese, true, 0.2, 358.941002},
    {"reese_cyclic_pm", &k_Reese, true, 0.4, 417.544091},
    {"reese_cyclic_straight_line", &k_Reese, true, 0.65, 474.481922},
    {"reese_cyclic_pu", &k_Reese, true, 2.0, 531.419753},
    // API: the tanh curve.
    {"api_static_small_y", &k_API, false, 0.05, 173.667848},
    {"api_static_mid", &k_API, false, 0.2, 471.066613},
    {"api_static_large_y", &k_API, false, 1.0, 542.263197},
    {"api_cyclic_small_y", &k_API, true, 0.05, 172.259090},
    {"api_cyclic_mid", &k_API, true, 0.2, 439.518932},
    {"api_negative_deflection_is_symmetric_on_flat_ground", &k_API, false, -0.2, 471.066613},
};

class Sand_Curve : public testing::TestWithParam<Curve_Row> {};

TEST_P(Sand_Curve, GivesTheHandSoilReaction) {
  const Curve_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(*r.Layers, 60, r.Cyclic ? k_Cyclic : ""));
  const double p = P_At_5ft(*m, r.Y_in);
  EXPECT_TRUE(Near(p, r.P_hand, k_Tol_Hand)) << p;
}

INSTANTIATE_TEST_SUITE_P(Sand, Sand_Curve, testing::ValuesIn(k_Curve_Rows),
                         [](const testing::TestParamInfo<Curve_Row>& i) { return std::string(i.param.Name); });

TEST(Sand, NoDeflectionTakesTheInitialModulusKz) {
  for (const std::string* layers : {&k_Reese, &k_API}) {
    test::Temp_Dir d;
    auto m = test::PY_Model(d, test::PY_Input(*layers, 60));
    test::Place_Nodes(*m, 60);
    Compute_PY_Curves(*m, 1);
    ASSERT_EQ(m->ErrorNumber, 0);
    EXPECT_DOUBLE_EQ(m->Nodes.Es[test::Node_At(*m, 60.0)], 3600.0);   // 60 pci x 60 in
    EXPECT_DOUBLE_EQ(m->Nodes.Es[test::Node_At(*m, 240.0)], 14400.0);  // 60 pci x 240 in
    EXPECT_EQ(m->Nodes.Es[1], 0.0);  // the ground surface
  }
}

TEST(Sand, GroundSurfaceGivesNoResistance) {
  for (const std::string* layers : {&k_Reese, &k_API}) {
    test::Temp_Dir d;
    auto m = test::PY_Model(d, test::PY_Input(*layers, 60));
    test::Place_Nodes(*m, 60);
    m->Nodes.Y[1] = 0.5;
    Compute_PY_Curves(*m, 1);
    ASSERT_EQ(m->ErrorNumber, 0);
    EXPECT_EQ(m->Nodes.Es[1], 0.0);
  }
}

TEST(Sand, KIsInterpolatedThroughTheLayer) {
  // k from 30 pci at the top to 90 pci at 60 ft: 35 pci at 5 ft, kz = 35 (60) = 2100.
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n6 0 60\n60 35 30\n60 35 90\n", 60));
  test::Place_Nodes(*m, 60);
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_NEAR(m->Nodes.Es[test::Node_At(*m, 60.0)], 2100.0, 1e-9);
}

// Sloping ground of 10 degrees (effective; a batter subtracts from the
// slope). T = tan 10 tan 62.5 = 0.33872098; Ka on the slope = 0.28175087.
//   Moving with the slope sign (y > 0, slope > 0): D = 1 + T = 1.33872098,
//   D1 = T/D = 0.25301835, 4 D1^3 - 3 D1^2 + 1 = 0.87273634,
//   pst = 359.851597, pu = 1.23 pst = 442.617464.
//   Against it: D = 1 - T = 0.66127902, D1 = 0.51222096, factor 0.75045536,
//   pst = 972.813068 < psd, pu = 1196.560074.
struct Slope_Row {
  const char* Name;
  const char* Batter_And_Slope;  // ground slope, then pile batter (degrees)
  double Y;
  double Pu_hand;
};

const Slope_Row k_Slope_Rows[] = {
    {"flat_ground", "0\n0\n", 1.0, 666.986016},
    {"downhill_side_reduces_pu", "10\n0\n", 1.0, 442.617464},
    {"uphill_side_raises_pu", "10\n0\n", -1.0, 1196.560074},
    {"batter_subtracts_from_the_slope", "15\n5\n", 1.0, 442.617464},
    {"batter_alone_acts_as_a_slope", "0\n-10\n", 1.0, 442.617464},
};

class Sand_Sloping_Ground : public testing::TestWithParam<Slope_Row> {};

TEST_P(Sand_Sloping_Ground, ChangesTheUltimateResistance) {
  const Slope_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_Reese + "PILE BATTER AND SLOPE\n" + r.Batter_And_Slope, 60));
  test::Place_Nodes(*m, 60);
  for (int i = 1; i <= m->NumberOfNodes; ++i) m->Nodes.Y[i] = r.Y;
  test::Place_Output_Depths(*m, {60.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  // The last printed point (1.4 yu) lies on the flat top of the curve.
  const PYCurve& c = m->PY.Printed;
  EXPECT_TRUE(Near(c.P[17], r.Pu_hand, k_Tol_Hand)) << c.P[17];
}

INSTANTIATE_TEST_SUITE_P(Sand, Sand_Sloping_Ground, testing::ValuesIn(k_Slope_Rows),
                         [](const testing::TestParamInfo<Slope_Row>& i) { return std::string(i.param.Name); });

TEST(APISand, SlopeReducesTheWedgeResistanceOnTheDownhillSide) {
  // On a slope "API Sand" takes the sloping wedge form: pus = 359.851597,
  // pu = 1.0 pus at z/b = 2.5.
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_API + "PILE BATTER AND SLOPE\n10\n0\n", 60));
  test::Place_Nodes(*m, 60);
  for (int i = 1; i <= m->NumberOfNodes; ++i) m->Nodes.Y[i] = 1.0;
  test::Place_Output_Depths(*m, {60.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"), Label_Line("Pu", "     359.852", "lb/in")));
}

// Default k (pci): above the water table (gamma > 0.045 pci)
// (0.4168 phi - 8.1254) phi - 83.664, below it
// ((0.0166 phi - 1.55262) phi + 58.42955) phi - 769.18353; flat beyond 45.
//   phi 35, 60 pcf (0.0347 pci, submerged): ((0.581 - 1.55262) 35 + 58.42955) 35 - 769.18353 = 85.61622
//   phi 35, 110 pcf (0.0637 pci):           (14.588 - 8.1254) 35 - 83.664 = 142.527
//   phi 50: 228.76572 submerged, 394.713 above the water table
//   phi 25, 60 pcf: 25 (10.206825) / 27.6423 = 9.231165
//   SI, phi 35, 18 kN/m3 (above 12.225): 142.527 x 271.4471378 = 38688.546
struct Default_K_Row {
  const char* Name;
  const char* Layer;
  bool SI;
  const char* K_Line_Value;
};

const Default_K_Row k_Default_K_Rows[] = {
    {"submerged_35_degrees", "1\n6 0 60\n60 35 0\n60 35 0\n", false, "      85.616"},
    {"dry_35_degrees", "1\n6 0 60\n110 35 0\n110 35 0\n", false, "     142.527"},
    {"submerged_50_degrees", "1\n6 0 60\n60 50 0\n60 50 0\n", false, "     228.766"},
    {"dry_50_degrees", "1\n6 0 60\n110 50 0\n110 50 0\n", false, "     394.713"},
    {"submerged_25_degrees", "1\n6 0 60\n60 25 0\n60 25 0\n", false, "       9.231"},
    {"si_dry_35_degrees", "1\n6 0 20\n18 35 0\n18 35 0\n", true, "   38688.546"},
    {"api_sand_dry_50_degrees", "1\n7 0 60\n110 50 0\n110 50 0\n", false, "     394.713"},
};

class Sand_Default_K : public testing::TestWithParam<Default_K_Row> {};

TEST_P(Sand_Default_K, FollowsFrictionAngleAndWaterTable) {
  const Default_K_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(r.Layer, r.SI ? 20 : 60, "", r.SI, r.SI ? 600 : 24));
  test::Place_Nodes(*m, 60);
  test::Place_Output_Depths(*m, {r.SI ? 2.0 : 60.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::string report = test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(lines, Label_Line("k_py", r.K_Line_Value, r.SI ? "kN/m3" : "pci"))) << report;
  EXPECT_TRUE(Contains_Text(report, "internal default value")) << report;
}

INSTANTIATE_TEST_SUITE_P(Sand, Sand_Default_K, testing::ValuesIn(k_Default_K_Rows),
                         [](const testing::TestParamInfo<Default_K_Row>& i) { return std::string(i.param.Name); });

TEST(Sand, PrintedCurveReportsTheHandValues) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_Reese, 60));
  test::Place_Nodes(*m, 60);
  test::Place_Output_Depths(*m, {60.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::string report = test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(lines, "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria"))
      << report;
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Equiv. depth of p-y curve below ground surface", "       5.000", "ft")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Pile Diameter", "      24.000", "in")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Average Effective Unit Weight", "      60.000", "pcf")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("K active", "       0.271")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("K passive", "       3.690")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Pst", "     542.265", "lb/in")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Psd", "    2689.673", "lb/in")));
  EXPECT_TRUE(Contains_Line(lines, "Ps = Pst (shallow controls)"));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("A (static)", "      1.2300")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("B (static)", "      0.8600")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("n = Pm/(m Ym)", "      2.9054")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Yk = [c/(kx)]^(n/(n-1))", "       0.072", "in")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Pu = A Ps", "     666.986", "lb/in")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Maximum Es value", "    3600.000", "lb/in")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("y-multiplier", "     1.00000")));
  EXPECT_TRUE(Contains_Line(lines, "This p-y curve is computed using the equivalent depth."));
  EXPECT_TRUE(Contains_Line(lines, "This curve has the normal shape where Yk < Ym < Yu."));
  // Points: ym (13), 13b/480 = 0.65 (14), yu (15), 1.2 yu, 1.4 yu.
  EXPECT_TRUE(Contains_Line(lines, "       0.40000         466.34795"));
  EXPECT_TRUE(Contains_Line(lines, "       0.65000         566.66698"));
  EXPECT_TRUE(Contains_Line(lines, "       1.26000         666.98602"));
  EXPECT_FALSE(Contains_Text(report, "internal default values of k"));
  const auto plot = test::Read_Lines(d / "plot.txt");
  ASSERT_EQ(plot.size(), 18u);
  EXPECT_EQ(plot[0].substr(104), "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[2].substr(0, 15), "  0.7168476E-01");  // point 2 at yk
  EXPECT_EQ(plot[17].substr(104), "Line 8(17): y(in), p(lb/in), for sand");
}

// With k = 15 pci, kz = 900: yk = (639.256962 / 900)^1.5248227 = 0.593 lies
// between ym and yu; with k = 1 pci, kz = 60, the line reaches pu at
// yL = 666.986 / 60 = 11.116 in, beyond yu.
TEST(Sand, ShapeFollowsWhereTheInitialLineMeetsTheCurve) {
  struct Row {
    const char* K;
    const char* Shape;
  };
  for (const Row& r : {Row{"15", "This curve has a tri-linear shape because Ym < Yk < Yu."},
                       Row{"1", "This curve has a bi-linear shape because Ym < Yu < Yk."}}) {
    test::Temp_Dir d;
    auto m = test::PY_Model(d, test::PY_Input(std::string("1\n6 0 60\n60 35 ") + r.K + "\n60 35 " + r.K + "\n", 60));
    test::Place_Nodes(*m, 60);
    test::Place_Output_Depths(*m, {60.0});
    Print_PY_Curves_Of_Layers(*m);
    ASSERT_EQ(m->ErrorNumber, 0);
    const std::string report = test::Finish_Report(*m);
    EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"), r.Shape)) << report;
  }
  // Bi-linear: point 15 is yL on pu.
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n6 0 60\n60 35 1\n60 35 1\n", 60));
  test::Place_Nodes(*m, 60);
  test::Place_Output_Depths(*m, {60.0});
  Print_PY_Curves_Of_Layers(*m);
  EXPECT_TRUE(Near(m->PY.Printed.Y[15], 666.986016 / 60.0, k_Tol_Hand));
  EXPECT_TRUE(Near(m->PY.Printed.P[15], 666.986016, k_Tol_Hand));
}

TEST(Sand, StationAboveTheGroundSurfaceHasNoParabola) {
  // Layer 1 starts 2 ft below the pile head; the second output depth (1 ft)
  // lies above the ground and is handed to the layer after a real depth.
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n6 2 60\n60 35 60\n60 35 60\n", 60));
  test::Place_Nodes(*m, 60);
  test::Place_Output_Depths(*m, {84.0, 12.0});
  m->PY.OutputFirst[1] = 1;
  m->PY.OutputLast[1] = 2;
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::string report = test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_EQ(test::Count_Lines(report, Label_Line("n = Pm/(m Ym)", "      2.9054")), 1) << report;
  EXPECT_EQ(test::Count_Lines(report, Label_Line("n = Pm/(m Ym)", "      0.0000")), 1);
  EXPECT_EQ(test::Count_Lines(report, Label_Line("C = Pm/(Ym^(1/n))", "      0.0000")), 1);
  EXPECT_EQ(test::Count_Lines(report, Label_Line("Pk", "       0.000", "lb/in")), 1);
}

TEST(APISand, PrintedCurveReportsTheHandValues) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_API, 60, k_Cyclic));
  test::Place_Nodes(*m, 60);
  test::Place_Output_Depths(*m, {60.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::string report = test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(lines, "p-y Curve Computed Using API Sand Criteria for Cyclic Loading")) << report;
  EXPECT_TRUE(Contains_Line(lines, Label_Line("A", "     0.90000")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("C1", "     2.97045")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("C2", "     3.41918")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("C3", "    53.79345")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Pus", "     542.265", "lb/in")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Pud", "    2689.673", "lb/in")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Pu", "     488.039", "lb/in")));
  // 17 points out to pi pu / kz = 0.42589 in; the last is pu tanh(pi) = 0.99627208 pu = 486.219178.
  EXPECT_TRUE(Near(m->PY.Printed.Y[17], 3.141592653589793 * 488.038548 / 3600.0, k_Tol_Hand));
  EXPECT_TRUE(Near(m->PY.Printed.P[17], 486.219178, k_Tol_Hand)) << m->PY.Printed.P[17];
  const auto plot = test::Read_Lines(d / "plot.txt");
  EXPECT_EQ(plot[0].substr(104), "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[1].substr(104), "Line 8(1): y(in), p(lb/in), for API sand");
}

TEST(APISand, ZeroUltimateResistanceGivesNoReaction) {
  // Zero unit weight: pu = 0; tanh(kz y / 0) must not reach the modulus.
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n7 0 60\n0 35 60\n0 35 60\n", 60));
  test::Place_Nodes(*m, 60);
  for (int i = 1; i <= m->NumberOfNodes; ++i) m->Nodes.Y[i] = 0.3;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0);
  for (int i = 1; i <= m->NumberOfNodes; ++i) EXPECT_EQ(m->Nodes.Es[i], 0.0) << i;
}

TEST(APISand, ZeroFrictionAngleAtTheFirstNodeIsAccepted) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n7 0 60\n60 0 60\n60 35 60\n", 60));
  test::Place_Nodes(*m, 60);
  for (int i = 1; i <= m->NumberOfNodes; ++i) m->Nodes.Y[i] = 0.3;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_EQ(m->Nodes.Es[1], 0.0);
  EXPECT_TRUE(std::isfinite(m->Nodes.Es[2]));
}

struct Warning_Row {
  const char* Name;
  const char* Layers;
  int Code;
  bool Expected;
};

const Warning_Row k_Warning_Rows[] = {
    {"reese_phi_below_20", "1\n6 0 60\n60 19 60\n60 19 60\n", 302, true},
    {"reese_phi_above_48", "1\n6 0 60\n60 49 60\n60 49 60\n", 302, true},
    {"reese_phi_at_20", "1\n6 0 60\n60 20 60\n60 20 60\n", 302, false},
    {"api_phi_below_20", "1\n7 0 60\n60 18 60\n60 18 60\n", 303, true},
    {"api_phi_at_48", "1\n7 0 60\n60 48 60\n60 48 60\n", 303, false},
};

class Sand_Warning : public testing::TestWithParam<Warning_Row> {};

TEST_P(Sand_Warning, IsCountedForAnUnusualFrictionAngle) {
  const Warning_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(r.Layers, 60));
  test::Place_Nodes(*m, 60);
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_EQ(m->WarningCounts[r.Code] > 0, r.Expected);
}

INSTANTIATE_TEST_SUITE_P(Sand, Sand_Warning, testing::ValuesIn(k_Warning_Rows),
                         [](const testing::TestParamInfo<Warning_Row>& i) { return std::string(i.param.Name); });

TEST(Sand, FrictionWarningLinesGoToTheRunMessagesOnce) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n6 0 60\n60 19 60\n60 19 60\n", 60));
  test::Place_Nodes(*m, 60);
  Compute_PY_Curves(*m, 1);
  Compute_PY_Curves(*m, 2);
  test::Finish_Report(*m);
  EXPECT_EQ(m->WarningCounts[302], 122);  // 61 nodes, two passes
  const auto msg = test::Read_Lines(d / "messages.txt");
  int n = 0;
  for (const auto& l : msg) n += l == "An unreasonable value for friction angle was input for a Reese sand layer. ";
  EXPECT_EQ(n, 1);
}

// ---------------------------------------------------------------- errors

struct Error_Row {
  const char* Name;
  std::string Layers;
  std::string Batter_And_Slope;
  int Error_Number;
  const char* Line;  // a line of the block
  const char* File;  // "report.txt" or "messages.txt"
};

const Error_Row k_Error_Rows[] = {
    {"reese_zero_friction_angle", "1\n6 0 60\n60 0 60\n60 0 60\n", "", 108,
     "          a p-y curve using the Reese et al. criteria.", "messages.txt"},
    {"reese_slope_steeper_than_phi", k_Reese, "40\n0\n", 109,
     "and is greater than the sand's friction angle of 35.00 degrees. ", "report.txt"},
    {"reese_batter_and_slope_steeper_than_phi", k_Reese, "20\n-20\n", 109,
     "Reese sand criteria for layer 1.", "messages.txt"},
    {"api_zero_friction_angle_below_first_node", "1\n7 0 60\n60 0 60\n60 0 60\n", "", 101,
     "curve using the API sand criteria for layer 1.", "report.txt"},
    {"api_slope_steeper_than_phi", k_API, "40\n0\n", 102,
     "In this case, for layer 1 the ground slope angle is 40.00 degrees ", "report.txt"},
    {"negative_k_at_the_bottom", "1\n6 0 60\n60 35 60\n60 35 -10\n", "", 152,
     "Problem:  A negative modulus of subgrade reaction k was input for sand layer 1:", "report.txt"},
    {"api_negative_k_at_the_top", "1\n7 0 60\n60 35 -5\n60 35 60\n", "", 152,
     "          k at the top = -5.0 pci, k at the bottom = 60.0 pci.", "messages.txt"},
    // The negative values are named by the lines they were read from.
    {"negative_k_named_with_its_line", "1\n6 0 60\n60 35 60\n60 35 -10\n", "", 152,
     "          The k at the bottom is read from line 20 of the input data file (section SOIL LAYERS).",
     "report.txt"},
    {"negative_k_at_both_ends_named_with_their_lines", "1\n6 0 60\n60 35 -1\n60 35 -10\n", "", 152,
     "          The k at the top is read from line 19 of the input data file (section SOIL LAYERS), the k at the "
     "bottom from line 20.",
     "messages.txt"},
};

class Sand_Error : public testing::TestWithParam<Error_Row> {};

TEST_P(Sand_Error, StopsTheRun) {
  const Error_Row& r = GetParam();
  const std::string slope = r.Batter_And_Slope.empty() ? "" : "PILE BATTER AND SLOPE\n" + r.Batter_And_Slope;
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(r.Layers + slope, 60));
  test::Place_Nodes(*m, 60);
  Compute_PY_Curves(*m, 1);
  EXPECT_EQ(m->ErrorNumber, r.Error_Number);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / r.File), r.Line)) << report;
}

INSTANTIATE_TEST_SUITE_P(Sand, Sand_Error, testing::ValuesIn(k_Error_Rows),
                         [](const testing::TestParamInfo<Error_Row>& i) { return std::string(i.param.Name); });

TEST(Sand, DefaultKInGenericUnitsIsARuntimeError) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n7 0 60\n60 35 0\n60 35 0\n", 60));
  m->Opt.IUNITS = k_Units_Generic;
  test::Place_Nodes(*m, 60);
  Compute_PY_Curves(*m, 1);
  EXPECT_EQ(m->ErrorNumber, 213);
  test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"), "**** Runtime Error No. 13 ****"));
}

TEST(Sand, NegativeKStopsThePrintedCurveToo) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n6 0 60\n60 35 -1\n60 35 -1\n", 60));
  test::Place_Nodes(*m, 60);
  test::Place_Output_Depths(*m, {60.0});
  Print_PY_Curves_Of_Layers(*m);
  EXPECT_EQ(m->ErrorNumber, 152);
}

// Values that are not numbers cannot come from the input; they are put in
// the model to reach the guards: a friction angle reaches the curve
// modulus, a k the initial modulus.
TEST(Sand, ModulusThatIsNotANumberEndsTheRun) {
  {
    test::Temp_Dir d;
    auto m = test::PY_Model(d, test::PY_Input(k_Reese, 60));
    m->SoilPoints[1].FrictionAngle = m->SoilPoints[2].FrictionAngle = std::numeric_limits<double>::quiet_NaN();
    test::Place_Nodes(*m, 60);
    m->Nodes.Y[2] = 0.3;
    Compute_PY_Curves(*m, 1);
    EXPECT_EQ(m->ErrorNumber, 231);
    const std::string report = test::Finish_Report(*m);
    const auto lines = test::Read_Lines(d / "report.txt");
    EXPECT_TRUE(Contains_Line(lines, "**** Runtime Error No. 31 ****")) << report;
    EXPECT_TRUE(Contains_Line(lines, "node number 2. Depth of node below pile head = 1.000 ft"));
    EXPECT_FALSE(Contains_Text(report, "ended prematurely"));
  }
  {
    test::Temp_Dir d;
    auto m = test::PY_Model(d, test::PY_Input(k_Reese, 60));
    m->Layers[1].KTop = m->Layers[1].KBottom = std::numeric_limits<double>::quiet_NaN();
    test::Place_Nodes(*m, 60);
    Compute_PY_Curves(*m, 1);
    EXPECT_EQ(m->ErrorNumber, 232);
    const std::string report = test::Finish_Report(*m);
    EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"),
                              "node number 1. Nodal depth below pile head = 0.000 ft"))
        << report;
  }
}

}  // namespace
}  // namespace tulvo
