/* layering_test.cpp - the layering correction: equivalent depths of layer
** tops against hand calculations, the integrals behind them, the layers that
** keep their true depths, the report table, and the guards of the search.
**
** Hand case: a 24 in pipe, 60 ft long; stiff clay without free water from 0
** to 10 ft (gamma' 50 pcf, c 2000 psf) over soft clay from 10 to 60 ft
** (50 pcf, 400 psf).
**   Stiff clay pu = min(gamma z b + 3 c b + 0.5 c z, 9 c b)
**                 = 1000 + 7.638889 z lb/in (z in inches, below 9 c b = 3000)
**   Integrated by Simpson's rule over 0..120 in this would give 120000 +
**   7.638889 x 7200 = 175000 lb, but the last point (120 in) lies on the
**   interface, where the strength is the mean of the two clays, 1200 psf:
**   pu there is 83.333 + 600 + 500 = 1183.333 instead of 1916.667, which
**   takes (h/3)(733.333) = 0.4 x 733.333 = 293.333 lb off (h = 1.2 in).
**   F0 of the soft clay = 174706.667 lb.
**   Soft clay pu(z) = min(200 + 2.083333 z, 600): its integral is
**   200 Z + 1.0416667 Z^2 up to Z = 192 in (76800 lb), then + 600 per inch.
**   174706.667 lb is reached at Z = 192 + 97906.667 / 600 = 355.17778 in,
**   the equivalent top of the soft clay (29.598 ft), against its true 120 in. */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/errors.h"
#include "model/problem_model.h"
#include "soil/soil.h"
#include "soil_fixture.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Near;

using test::Contains_Line;
using test::Contains_Text;

// Simpson's rule is exact for the linear and cubic integrands used here:
// only round-off separates F0 and F1 from the hand values.
constexpr double k_Tol_Integral = 1e-9;
// The march sums trapezoids over 1 cm steps; across the kink of pu at 192 in
// the trapezoid misses at most (slope change)(step^2)/8 = 0.04 lb, which moves
// the crossing by less than 1e-4 in.
constexpr double k_Tol_March = 1e-3;  // in

const std::string k_Stiff = "4 0 10\n50 2000 0.005\n50 2000 0.005\n";
const std::string k_Soft_10_60 = "1 10 60\n50 400 0.02\n50 400 0.02\n";

TEST(Layering, SoftClayUnderStiffClayTakesTheHandEquivalentDepth) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("2\n" + k_Stiff + k_Soft_10_60, 60));
  Compute_Layering_Correction(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_EQ(m->Layers[1].EquivalentDepthTop, 0.0);
  EXPECT_TRUE(Near(m->PY.Layering.F1Integral[1], 174706.66667, k_Tol_Integral));
  EXPECT_TRUE(Near(m->PY.Layering.F0Integral[2], 174706.66667, k_Tol_Integral));
  EXPECT_NEAR(m->Layers[2].EquivalentDepthTop, 355.17778, k_Tol_March);
  EXPECT_FALSE(m->PY.Layering.b_SameTypeAsAbove[2]);

  const std::string report = test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Text(report, "Layering Correction Equivalent Depths of Soil & Rock Layers")) << report;
  EXPECT_TRUE(Contains_Line(lines, "           ft          ft         Above    Rock Layer      lbs         lbs   "));
  const std::string no_rock = "    No      ";
  EXPECT_TRUE(Contains_Line(lines, std::string("  1") + "    " + "      0.00" + "  " + "      0.00" + "  " + "    N.A.  " +
                                       "  " + no_rock + "      0.00" + "  " + "   174707."));
  // The fourth decimal of the equivalent depth carries the march's error (see k_Tol_March).
  EXPECT_TRUE(Contains_Text(report, std::string("\n  2") + "    " + "   10.0000" + "  " + "   29.598")) << report;
  EXPECT_TRUE(Contains_Text(report, std::string("  ") + "    No    " + "  " + no_rock + "   174707." + "  " + "    N.A.  \n"));
  EXPECT_TRUE(Contains_Line(lines, "       non-liquefied sands, and cemented c-phi soil. "));
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "messages.txt"), "Starting computations of layering depth corrections"));
}

// "StfClyAW" of 1000 psf (6.944444 psi) from 0 to 10 ft over "API Sand" of
// 35 degrees, both 60 pcf (0.0347222 pci), a 24 in pile.
// Clay: pu = c b (gamma z / c + 3 + 0.5 z / b) = 500 + 4.3055556 z lb/in, below
// 9 c b = 1500 over the layer. On the interface with a sand the clay keeps its
// own strength (no mean with the sand's zero), so Simpson's rule gives the
// integral exactly: F0 = 500 (120) + 4.3055556 (120^2)/2 = 60000 + 31000 = 91000 lb.
// Sand: alpha = 17.5, beta = 62.5 degrees, K0 = 0.4, Ka = 0.2709901,
// Kp = 3.6901723; ps = gamma z (C1 z + C2 b) with C1 = tan beta (K0 (sin beta
// tan phi (1/cos alpha + 1) - tan alpha) + Kp tan alpha) = 2.9704475 and
// C2 = Kp - Ka = 3.4191823; pd = gamma b z D, D = Kp^2 (K0 tan phi + Kp) - Ka =
// 53.793453. ps < pd above z = (D - C2) b / C1 = 407.0 in, so at the top of the
// sand (120 in) the wedge governs and the depth is searched.
// With A = 3 - 0.8 z/b down to 63 in, then 0.9:
//   over 0..63:  gamma [1.5 C2 b z^2 + (3 C1 - 0.8 C2) z^3/3 - 0.2 C1 z^4/b]
//                = 21297.398 lb
//   from 63:     0.9 gamma [C1 (z^3 - 63^3)/3 + C2 b (z^2 - 63^2)/2]
//                = 91000 - 21297.398 = 69702.602 lb  ->  z_eq = 126.1537 in.
// The sand's true top is 120 in: the clay above resists more than sand would.
TEST(Layering, SandUnderStiffClayTakesTheHandEquivalentDepth) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("2\n4 0 10\n60 1000 0.005\n60 1000 0.005\n"
                                            "7 10 60\n60 35 60\n60 35 60\n",
                                            60));
  Compute_Layering_Correction(*m);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_TRUE(Near(m->PY.Layering.F1Integral[1], 91000.0, k_Tol_Integral));
  EXPECT_TRUE(Near(m->PY.Layering.F0Integral[2], 91000.0, k_Tol_Integral));
  EXPECT_NEAR(m->Layers[2].EquivalentDepthTop, 126.1537, k_Tol_March);
}

TEST(Layering, EquivalentDepthRaisesTheResistanceOfTheSoftClay) {
  // At 15 ft in the soft clay: z_eq = 355.178 + 60 = 415.178 in, so
  // Np = 3 + 180/96 + 415.178/48 = 13.5 > 9 and pu = 600 lb/in: p(y50) = 300.
  // With its true depth Np would be 8.625 and p(y50) 287.5.
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("2\n" + k_Stiff + k_Soft_10_60, 60));
  Compute_Layering_Correction(*m);
  test::Place_Nodes(*m, 60);
  m->Layers[1].i_TopNodeInLayer = 0;  // only the soft clay's springs are computed here
  const int i = test::Node_At(*m, 180.0);
  m->Nodes.Y[i] = 1.2;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_TRUE(Near(m->Nodes.Es[i] * 1.2, 300.0, 1e-9));
}

TEST(Layering, CyclicSoftClayIntegralScalesByDepthOverXr) {
  // Soft clay 0-10 ft (c 400 psf, and 400 psf below the interface too, so
  // that the mean strength at the last point is the same): Xr = 192 in lies
  // below the layer, so the
  // integrand is 0.72112479 pu z / 192 with pu = 200 + 2.083333 z; over
  // 0..120 in: 0.72112479 / 192 x (100 x 120^2 + 2.083333 x 120^3 / 3)
  // = 0.0037558583 x 2640000 = 9915.4658 lb.
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("2\n1 0 10\n50 400 0.02\n50 400 0.02\n4 10 60\n50 400 0.02\n50 400 0.02\n",
                                            60, "Loading CYCLIC\n10\n"));
  Compute_Layering_Correction(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_TRUE(Near(m->PY.Layering.F1Integral[1], 9915.4658, 1e-7));
}

TEST(Layering, LayerOfTheSameCodeContinuesFromTheOneAbove) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("2\n1 0 10\n50 400 0.02\n50 400 0.02\n" + k_Soft_10_60, 60));
  Compute_Layering_Correction(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_EQ(m->Layers[2].EquivalentDepthTop, 120.0);
  EXPECT_TRUE(m->PY.Layering.b_SameTypeAsAbove[2]);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Text(report, "   10.0000     10.0000      Yes   "));
}

TEST(Layering, RockAndTheLayersBelowItKeepTheirTrueDepths) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("4\n1 0 10\n50 400 0.02\n50 400 0.02\n4 10 20\n50 2000 0.005\n50 2000 "
                                            "0.005\n10 20 30\n80 1000 10000 50 0.0005\n80 1000 10000 50 0.0005\n"
                                            "1 30 60\n50 400 0.02\n50 400 0.02\n",
                                            60));
  Compute_Layering_Correction(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_EQ(m->Layers[3].EquivalentDepthTop, 240.0);
  EXPECT_EQ(m->Layers[4].EquivalentDepthTop, 360.0);
  EXPECT_FALSE(m->PY.Layering.b_RockOrBelowRock[2]);
  EXPECT_TRUE(m->PY.Layering.b_RockOrBelowRock[3]);
  EXPECT_TRUE(m->PY.Layering.b_RockOrBelowRock[4]);
  const std::string report = test::Finish_Report(*m);
  const std::string rock_tail = "    Yes   " + std::string("  ") + "    N.A.    " + "  " + "    N.A.    ";
  EXPECT_TRUE(Contains_Text(report, "   20.0000     20.0000      No      " + rock_tail + "\n")) << report;
  EXPECT_TRUE(Contains_Text(report, "   30.0000     30.0000      No      " + rock_tail + "\n"));
}

// Elastic subgrade 0-3 ft over sand 3-60 ft.
const std::string k_Subgrade_Over_Sand = "2\n16 0 3\n60 100\n60 100\n6 3 60\n60 30 0\n60 30 0\n";

struct True_Depth_Row {
  const char* Name;
  std::string Layers;
  double Pile_ft;
  int Layer;
  double Expected_in;
};

const True_Depth_Row k_True_Depth_Rows[] = {
    // Top at the pile tip (40 ft).
    {"layer_top_at_the_pile_tip",
     "3\n1 0 20\n50 400 0.02\n50 400 0.02\n4 20 40\n50 2000 0.005\n50 2000 0.005\n1 40 60\n50 400 0.02\n50 400 0.02\n",
     40, 3, 480.0},
    // Under 30 ft of 60 pcf sand the clay's Xr is 400 / (60/1728 x 24 + 1.3889) = 180 in: its top is deeper.
    {"soft_clay_under_sand_below_its_transition_depth",
     "2\n6 0 30\n60 32 0\n60 32 0\n1 30 60\n50 400 0.02\n50 400 0.02\n", 60, 2, 360.0},
    {"liquefied_sand_is_not_searched",
     "3\n1 0 10\n50 400 0.02\n50 400 0.02\n8 10 20\n50\n50\n1 20 60\n50 400 0.02\n50 400 0.02\n", 60, 2, 120.0},
    // Zero strength and zero unit weight: the soft-clay layer above resists,
    // the stiff clay below has no resistance at all, so the march can never
    // meet the integral above; it stops and the layer keeps its true depth.
    {"march_without_resistance_falls_back",
     "2\n1 0 10\n0 100 0.02\n0 100 0.02\n4 10 60\n0 0 0.005\n0 0 0.005\n", 60, 2, 120.0},
    // Nothing resists above or in the layer: the crossing is at the ground
    // surface, not 0/0.
    {"nothing_to_meet_gives_the_surface",
     "2\n1 0 10\n0 0 0.02\n0 0 0.02\n4 10 60\n0 0 0.005\n0 0 0.005\n", 60, 2, 0.0},
    // A linear spring has no ultimate resistance to integrate: the sand
    // below keeps its true depth, as the sand curve uses it.
    {"sand_under_an_elastic_subgrade", k_Subgrade_Over_Sand, 60, 2, 36.0},
};

class Layering_Keeps : public testing::TestWithParam<True_Depth_Row> {};

TEST_P(Layering_Keeps, ItsDepth) {
  const True_Depth_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(r.Layers, r.Pile_ft));
  Compute_Layering_Correction(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_EQ(m->Layers[r.Layer].EquivalentDepthTop, r.Expected_in);
}

INSTANTIATE_TEST_SUITE_P(Layering, Layering_Keeps, testing::ValuesIn(k_True_Depth_Rows),
                         [](const testing::TestParamInfo<True_Depth_Row>& i) { return std::string(i.param.Name); });

// Every searched kind: the more the layer above resists, the deeper the
// equivalent top of the layer below (the integral to be met grows).
struct Kind_Row {
  const char* Name;
  std::string Lower;   // layer from 10 to 60 ft
  const char* Strong;  // c of the stronger clay above, psf (the weaker has 100)
};

const Kind_Row k_Kind_Rows[] = {
    {"sand", "6 10 60\n60 30 0\n60 30 0\n", "3000"},
    {"api_sand", "7 10 60\n60 30 0\n60 30 0\n", "3000"},
    {"cemented_silt", "15 10 60\n60 100 30 0.01 0\n60 100 30 0.01 0\n", "3000"},
    // Its test takes the average strength above: a much stronger clay would
    // make the deep expression govern at once, and the layer keep its depth.
    {"stiff_clay_with_free_water", "3 10 60\n50 1000 0.005 0\n50 1000 0.005 0\n", "400"},
    {"stiff_clay_without_free_water", "4 10 60\n50 1000 0.005\n50 1000 0.005\n", "3000"},
};

class Layering_Search : public testing::TestWithParam<Kind_Row> {};

TEST_P(Layering_Search, GoesDeeperUnderAStrongerLayer) {
  double top[2] = {0, 0};
  for (int strong = 0; strong <= 1; ++strong) {
    test::Temp_Dir d;
    const std::string c = strong ? GetParam().Strong : "100";
    auto m = test::PY_Model(d, test::PY_Input("2\n1 0 10\n60 " + c + " 0.02\n60 " + c + " 0.02\n" + GetParam().Lower, 60));
    Compute_Layering_Correction(*m);
    ASSERT_EQ(m->ErrorNumber, 0);
    top[strong] = m->Layers[2].EquivalentDepthTop;
    EXPECT_TRUE(std::isfinite(top[strong]));
  }
  EXPECT_GT(top[1], top[0]);
}

INSTANTIATE_TEST_SUITE_P(Layering, Layering_Search, testing::ValuesIn(k_Kind_Rows),
                         [](const testing::TestParamInfo<Kind_Row>& i) { return std::string(i.param.Name); });

TEST(Layering, ElasticSubgradeEndsTheCorrectionInTheTableAndInTheCurveBelow) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_Subgrade_Over_Sand, 60));
  Compute_Layering_Correction(*m);
  test::Place_Nodes(*m, 60);
  Compute_PY_Curves(*m, 1);
  test::Place_Output_Depths(*m, {120.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::string report = test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  const std::string rock_tail = "    Yes   " + std::string("  ") + "    N.A.    " + "  " + "    N.A.    ";
  EXPECT_TRUE(Contains_Text(report, "    3.0000      3.0000      No      " + rock_tail + "\n")) << report;
  EXPECT_TRUE(Contains_Line(lines, "This layer is below one or more layers of rock. In this case, the layering "));
  EXPECT_TRUE(
      Contains_Line(lines, test::Label_Line("Equiv. depth of p-y curve below ground surface", "      10.000", "ft")));
}

TEST(Layering, LayerThatIsNotSearchedStillCountsInTheIntegralBelow) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_True_Depth_Rows[2].Layers, 60));
  Compute_Layering_Correction(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const LayeringCorrection& lc = m->PY.Layering;
  EXPECT_GT(lc.F1Integral[2], 0.0);
  EXPECT_EQ(lc.F0Integral[3], lc.F0Integral[2] + lc.F1Integral[2]);
}

TEST(Layering, OneLayerHasNoTable) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n1 0 60\n50 400 0.02\n50 400 0.02\n", 60));
  Compute_Layering_Correction(*m);
  EXPECT_EQ(m->Layers[1].EquivalentDepthTop, 0.0);
  EXPECT_FALSE(Contains_Text(test::Finish_Report(*m), "Layering Correction"));
}

TEST(Layering, LookupErrorEndsTheIntegralAtOnce) {
  // The second layer ends above its top, so the deepest property point lies
  // at 50 ft and the points of layer 1 below it have no unit weight: one
  // error block, not one per point. The reader refuses such a layer, so its
  // bottom is moved up to 50 ft (600 in) after reading.
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("2\n1 0 60\n50 400 0.02\n50 400 0.02\n1 60 70\n50 400 0.02\n50 400 0.02\n",
                                            60));
  m->Layers[2].XLayerBottom = m->SoilPoints[4].XSoil = m->SoilPoints[4].Depth = 600.0;
  Compute_Layering_Correction(*m);
  EXPECT_EQ(m->ErrorNumber, 115);
  const std::string report = test::Finish_Report(*m);
  EXPECT_EQ(test::Count_Lines(report, "**** Input Data Error No. 15 ****"), 1) << report;
  EXPECT_FALSE(Contains_Text(report, "Layering Correction"));
}

TEST(Layering, SandFactorsMatchTheirTables) {
  // The polynomial A of the layering correction follows the tabulated
  // static A (2.83 at 0, 1.48 at 2, 0.88 beyond 4.5) to the accuracy of the fit.
  double A = 0, B = 0;
  Sand_Polynomial_A_B(0.0, false, A, B);
  EXPECT_NEAR(A, 2.83, 0.05);
  Sand_Polynomial_A_B(2.0, false, A, B);
  EXPECT_NEAR(A, 1.48, 0.05);
  Sand_Polynomial_A_B(5.0, true, A, B);
  EXPECT_EQ(A, 0.88);
  EXPECT_EQ(B, 0.55);
  Sand_Table_A_B(1.25, true, A, B);  // halfway between 1.0 and 1.5
  EXPECT_NEAR(A, 1.09, 1e-12);
  EXPECT_NEAR(B, 0.845, 1e-12);
  Sand_Table_A_B(8.0, false, A, B);
  EXPECT_EQ(A, 0.88);
  double As = 0, Ac = 0;
  Stiff_Clay_Free_Water_A(4.0, As, Ac);
  EXPECT_EQ(As, 0.6);
  EXPECT_EQ(Ac, 0.3);
  Stiff_Clay_Free_Water_A(0.0, As, Ac);
  EXPECT_EQ(As, 0.2345);
  EXPECT_EQ(Ac, 0.2);
}

}  // namespace
}  // namespace tulvo
