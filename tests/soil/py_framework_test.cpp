/* py_framework_test.cpp - the p-y pass over the layers: dispatch of the
** criteria (and of those this build lacks), the thin-layer check, the
** clearing of moduli that are not numbers, the print-mode pass and the
** curve table. */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/errors.h"
#include "model/problem_model.h"
#include "soil/soil.h"
#include "soil_fixture.h"
#include "solver/lateral_input.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Label_Line;

using test::Contains_Line;
using test::Contains_Text;

const std::string k_Clay_Line = "50 400 0.02\n";

// ---------------------------------------------------------------- dispatch

TEST(PYPass, CodeWithoutCurvesLeavesItsNodesAlone) {
  // "Frz Soil" has no property lines and gives no springs.
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("2\n1 0 30\n" + k_Clay_Line + k_Clay_Line + "18 30 60\n", 60));
  test::Place_Nodes(*m, 60);
  for (int i = 1; i <= m->NumberOfNodes; ++i) m->Nodes.Es[i] = 123.0;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_NE(m->Nodes.Es[30], 123.0);   // 29 ft, clay
  EXPECT_EQ(m->Nodes.Es[31], 123.0);   // 30 ft, frozen soil
  EXPECT_EQ(m->Nodes.Es[61], 123.0);
}

TEST(PYPass, ModulusThatIsNotANumberIsClearedOnTheFirstIterationOnly) {
  // Ground surface 5 ft below the pile head: nodes 1 to 5 lie in no layer.
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n1 5 60\n" + k_Clay_Line + k_Clay_Line, 60));
  test::Place_Nodes(*m, 60);
  m->Nodes.Es[2] = std::numeric_limits<double>::quiet_NaN();
  Compute_PY_Curves(*m, 2);
  EXPECT_TRUE(std::isnan(m->Nodes.Es[2]));
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_EQ(m->Nodes.Es[2], 0.0);
}

// A modulus that is not a finite number, whatever criterion gave it, ends
// the pass with runtime error 28 naming the criterion, the layer and the
// first such node; criteria with errors of their own keep them. Values that
// are not numbers cannot come from the input; they are put in the model.
struct Not_Finite_Row {
  const char* Name;
  std::string Layers;
  double SoilPropertyPoint::*Field;  // made not a number at both points; nullptr: a deflection
  int Error_Number;
  const char* Report_Line;
};

const Not_Finite_Row k_Not_Finite_Rows[] = {
    {"api_sand", "1\n7 0 60\n60 35 60\n60 35 60\n", nullptr, 228,
     "The soil modulus Es computed in the p-y criterion API Sand of soil layer 1 is not a finite number at node 3."},
    {"piedmont", "1\n12 0 60\n60 1 20 0 0 0\n60 1 20 0 0 0\n", &SoilPropertyPoint::SPTBlowCount, 228,
     "The soil modulus Es computed in the p-y criterion Piedmont of soil layer 1 is not a finite number at node 1."},
    {"loess", "1\n14 0 60\n60 1000\n60 1000\n", &SoilPropertyPoint::ConeTipResistance, 228,
     "The soil modulus Es computed in the p-y criterion KS Loess of soil layer 1 is not a finite number at node 1."},
    {"user_curves", "1\n17 0 60\n60 2\n0 0\n1 100\n60 2\n0 0\n1 100\n", nullptr, 228,
     "The soil modulus Es computed in the p-y criterion User p-y of soil layer 1 is not a finite number at node 3."},
    {"elastic_subgrade", "1\n16 0 60\n60 100\n60 300\n", &SoilPropertyPoint::SubgradeModulus, 228,
     "The soil modulus Es computed in the p-y criterion Elast SG of soil layer 1 is not a finite number at node 1."},
    {"stiff_clay_names_its_own_criterion", "1\n4 0 60\n60 2000 0.005\n60 2000 0.005\n", nullptr, 228,
     "The soil modulus Es computed in stiff clay without free water is not a finite number at node 3."},
    {"soft_clay_keeps_its_own_error", "1\n1 0 60\n" + k_Clay_Line + k_Clay_Line, nullptr, 234,
     "**** Runtime Error No. 34 ****"},
    {"sand_keeps_its_own_error", "1\n6 0 60\n60 35 60\n60 35 60\n", nullptr, 231, "**** Runtime Error No. 31 ****"},
};

class Modulus_Not_Finite : public testing::TestWithParam<Not_Finite_Row> {};

TEST_P(Modulus_Not_Finite, EndsThePass) {
  const Not_Finite_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(r.Layers, 60));
  test::Place_Nodes(*m, 60);
  for (int i = 1; i <= m->NumberOfNodes; ++i) m->Nodes.Y[i] = 0.5;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  if (r.Field == nullptr)
    m->Nodes.Y[3] = nan;
  else
    m->SoilPoints[1].*r.Field = m->SoilPoints[2].*r.Field = nan;
  Compute_PY_Curves(*m, 1);
  EXPECT_EQ(m->ErrorNumber, r.Error_Number);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"), r.Report_Line)) << report;
}

INSTANTIATE_TEST_SUITE_P(PYPass, Modulus_Not_Finite, testing::ValuesIn(k_Not_Finite_Rows),
                         [](const testing::TestParamInfo<Not_Finite_Row>& i) { return std::string(i.param.Name); });

// ---------------------------------------------------------------- thin layers

// Layer 2 (30.25 to 30.75 ft, 6 in) lies between the nodes at 30 and 31 ft.
std::string Thin_Layer_Input(double bottom_of_thin_layer = 30.75) {
  const std::string b = std::to_string(bottom_of_thin_layer);
  return test::PY_Input("3\n1 0 30.25\n" + k_Clay_Line + k_Clay_Line + "1 30.25 " + b + "\n" + k_Clay_Line + k_Clay_Line +
                            "1 " + b + " 60\n" + k_Clay_Line + k_Clay_Line,
                        60);
}

TEST(PYPass, LayerBetweenTwoNodesStopsTheFirstIteration) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, Thin_Layer_Input());
  test::Place_Nodes(*m, 60);
  Compute_PY_Curves(*m, 1);
  EXPECT_EQ(m->ErrorNumber, 229);
  const std::string report = test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(lines, "Problem:  The thickness of layer 2 was too thin to contain a nodal point.")) << report;
  EXPECT_TRUE(Contains_Line(lines, "          The thickness of layer 2 is 6.000 in and the pile increment length is "
                                   "12.000 in"));
  EXPECT_TRUE(Contains_Line(lines, "          The current number of pile increments is 60."));
  EXPECT_TRUE(Contains_Line(lines, "          The estimated minimum number of increments needed to get at least one "
                                   "nodal point in the layer is 120."));
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "messages.txt"),
                            "          This layer lacks a nodal point and this prevents the correct computation of "
                            "the layer's p-y curves. "));
  EXPECT_FALSE(Contains_Text(report, "ended prematurely"));
}

TEST(PYPass, LayerOfNoThicknessGetsNoEstimate) {
  test::Temp_Dir d;
  // The reader refuses a layer of no thickness: layer 2 is given one of
  // 0.25 ft and closed to none at 30.25 ft after reading.
  auto m = test::PY_Model(d, Thin_Layer_Input(30.5));
  const double top = m->Layers[2].XLayerTop;
  m->Layers[2].XLayerBottom = m->Layers[3].XLayerTop = top;
  for (int k : {4, 5}) m->SoilPoints[k].XSoil = m->SoilPoints[k].Depth = top;
  test::Place_Nodes(*m, 60);
  Compute_PY_Curves(*m, 1);
  EXPECT_EQ(m->ErrorNumber, 229);
  test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(
      lines, "          The layer has no thickness, so no number of pile increments gives it a nodal point."));
}

// Layer 2 holds no node in every row; whether the first iteration stops
// depends on what lies around it and on what the run has computed so far.
struct Thin_Row {
  const char* Name;
  std::string Input;
  int Iteration;
  bool Layering;    // the layering correction runs first, as in a real run
  bool Below_Rock;  // layer 2 flagged below rock by an earlier pass
  int Error_Number;
};

const std::string k_Clay_Above = "1 0 30.25\n" + k_Clay_Line + k_Clay_Line;
const std::string k_Clay_Below = "1 30.75 60\n" + k_Clay_Line + k_Clay_Line;

const Thin_Row k_Thin_Rows[] = {
    {"later_iteration", Thin_Layer_Input(), 2, false, false, 0},
    {"layer_below_rock", Thin_Layer_Input(), 1, false, true, 0},
    // Every layer has an equivalent depth after the correction; it gives the layer no spring.
    {"layer_with_an_equivalent_depth", Thin_Layer_Input(), 1, true, false, 229},
    {"sand_between_clays_after_the_layering_correction",
     test::PY_Input("3\n" + k_Clay_Above + "6 30.25 30.75\n60 30 0\n60 30 0\n" + k_Clay_Below, 60), 1, true, false,
     229},
    // An elastic subgrade with nodes above counts as a rock-type layer.
    {"layer_under_a_rock_type_layer_with_nodes",
     test::PY_Input("3\n16 0 30.25\n60 100\n60 100\n1 30.25 30.75\n" + k_Clay_Line + k_Clay_Line + k_Clay_Below, 60),
     1, true, false, 0},
    // Frozen soil gives no springs, so a node would add none.
    {"frozen_soil", test::PY_Input("3\n6 0 30.25\n60 30 0\n60 30 0\n18 30.25 30.75\n" + k_Clay_Below, 60), 1, true,
     false, 0},
};

class Thin_Layer : public testing::TestWithParam<Thin_Row> {};

TEST_P(Thin_Layer, StopsTheFirstIterationUnlessExcused) {
  const Thin_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, r.Input);
  if (r.Layering) Compute_Layering_Correction(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  test::Place_Nodes(*m, 60);
  ASSERT_EQ(m->Layers[2].i_TopNodeInLayer, 0);
  m->Layers[2].b_BelowRockLayer = r.Below_Rock;
  Compute_PY_Curves(*m, r.Iteration);
  EXPECT_EQ(m->ErrorNumber, r.Error_Number) << test::Finish_Report(*m);
}

INSTANTIATE_TEST_SUITE_P(PYPass, Thin_Layer, testing::ValuesIn(k_Thin_Rows),
                         [](const testing::TestParamInfo<Thin_Row>& i) { return std::string(i.param.Name); });

TEST(PYPass, LayerBelowTheLastNodeIsNoThinLayer) {
  // The pile ends at 40 ft; the layer from 50 to 60 ft holds no node.
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("2\n1 0 50\n" + k_Clay_Line + k_Clay_Line + "1 50 60\n" + k_Clay_Line +
                                                k_Clay_Line,
                                            40));
  test::Place_Nodes(*m, 40);
  Compute_PY_Curves(*m, 1);
  EXPECT_EQ(m->ErrorNumber, 0);
}

// ---------------------------------------------------------------- whole runs

// The soft-clay pipe pile of examples/ (60 ft, 100 increments: nodes 0.6 ft
// apart, printed curves at 5, 10 and 25 ft) on another soil profile.
struct Deck_Row {
  const char* Name;
  const char* Layers;
  int Run_Code;
  std::vector<std::string> Report_Lines;  // lines the report must hold
};

const Deck_Row k_Deck_Rows[] = {
    // Sand from 20.45 to 20.95 ft lies between the nodes at 20.4 and 21.0 ft.
    {"thin_sand_between_nodes",
     "3\n1 0.0 20.45\n52.6 300 0.02\n52.6 500 0.02\n6 20.45 20.95\n60 30 0\n60 30 0\n"
     "1 20.95 70.0\n55.0 500 0.01\n55.0 1000 0.01\n",
     229,
     {"Problem:  The thickness of layer 2 was too thin to contain a nodal point.",
      "Solution: Increase the number of pile increments. Up to 500 pile increments are allowed in Tulvo."}},
    // The clay's bottom point lies on the interface in the layering correction.
    {"soft_clay_over_piedmont",
     "2\n1 0.0 20.0\n52.6 300 0.02\n52.6 500 0.02\n12 20.0 70.0\n55 1 20 0 0 0\n55 1 30 0 0 0\n", 0,
     {"p-y Curve Computed Using the Piedmont Residual Soil Criteria"}},
    // The node at 30 ft lies on the interface and belongs to the clay.
    {"piedmont_over_soft_clay_with_a_node_on_the_interface",
     "2\n12 0.0 30.0\n52.6 1 20 0 0 0\n52.6 1 20 0 0 0\n1 30.0 70.0\n55.0 500 0.01\n55.0 1000 0.01\n", 0,
     {"p-y Curve Computed Using the Piedmont Residual Soil Criteria"}},
    {"user_curve_off_the_origin",
     "1\n17 0.0 70.0\n52.6 2\n0.2 40\n0.6 100\n52.6 2\n0.2 40\n0.6 100\n", 154,
     {"          does not start at the origin: its first point must be y = 0, p = 0.",
      "                    \"0.2 40\""}},
    // The sand's table row and its curve both take the true depth.
    {"elastic_subgrade_over_sand",
     "2\n16 0.0 3.0\n52.6 100\n52.6 100\n6 3.0 70.0\n60 30 0\n60 30 0\n", 0,
     {"  2        3.0000      3.0000      No          Yes         N.A.          N.A.    ",
      "This layer is below one or more layers of rock. In this case, the layering "}},
};

class Soil_Deck : public testing::TestWithParam<Deck_Row> {};

TEST_P(Soil_Deck, EndsAsTheSoilRequires) {
  const Deck_Row& r = GetParam();
  const std::string example_layers =
      "2\n1 0.0 20.0\n52.6 300 0.02\n52.6 500 0.02\n1 20.0 70.0\n55.0 500 0.01\n55.0 1000 0.01\n";
  const test::Run_Files f = test::Run_Lateral(test::Soft_Clay_Input({{example_layers, r.Layers}}));
  EXPECT_EQ(f.code, r.Run_Code);
  for (const std::string& line : r.Report_Lines) EXPECT_TRUE(Contains_Line(f.report, line)) << line;
}

INSTANTIATE_TEST_SUITE_P(PYPass, Soil_Deck, testing::ValuesIn(k_Deck_Rows),
                         [](const testing::TestParamInfo<Deck_Row>& i) { return std::string(i.param.Name); });

// ---------------------------------------------------------------- print mode

// Two clay layers; layer 2 has an equivalent top of 500 in below the ground.
std::unique_ptr<ProblemModel> Two_Clay_Layers(const test::Temp_Dir& d, const std::string& extra = "") {
  auto m = test::PY_Model(d, test::PY_Input("2\n1 0 10\n" + k_Clay_Line + k_Clay_Line + "1 10 60\n" + k_Clay_Line +
                                                k_Clay_Line + extra,
                                            60));
  test::Place_Nodes(*m, 60);
  m->Layers[2].EquivalentDepthTop = 500.0;
  return m;
}

TEST(PrintPass, LayerBelowRockUsesTrueDepths) {
  // At 15 ft in layer 2: z_eq = 500 + (180 - 120) = 560 in = 46.667 ft, or
  // the true 15 ft when layer 2 lies below rock.
  for (bool below_rock : {false, true}) {
    test::Temp_Dir d;
    auto m = Two_Clay_Layers(d);
    m->Layers[2].b_BelowRockLayer = below_rock;
    test::Place_Output_Depths(*m, {180.0});
    Print_PY_Curves_Of_Layers(*m);
    ASSERT_EQ(m->ErrorNumber, 0);
    test::Finish_Report(*m);
    EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"),
                              Label_Line("Equiv. depth of p-y curve below ground surface",
                                         below_rock ? "      15.000" : "      46.667", "ft")))
        << below_rock;
  }
}

TEST(PrintPass, EachLayerWithOutputDepthsPrintsItsCurves) {
  test::Temp_Dir d;
  auto m = Two_Clay_Layers(d);
  test::Place_Output_Depths(*m, {24.0, 60.0, 180.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_EQ(m->PY.Mode, PYMode::Modulus);  // restored for the next iteration
  const std::string report = test::Finish_Report(*m);
  EXPECT_EQ(test::Count_Lines(report, "p-y Curve Computed Using the Soft Clay Criteria for Static Loading"), 3);
  const auto plot = test::Read_Lines(d / "plot.txt");
  ASSERT_EQ(plot.size(), 3u * 18u);
  // Curve numbers follow the output depths.
  EXPECT_EQ(plot[36].substr(104), "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 3");
  EXPECT_EQ(plot[36].substr(0, 15), "  0.1800000E+03");
}

TEST(PrintPass, SignOfTheDeflectionIsInterpolatedAtTheOutputDepth) {
  // A 10-degree slope: F1 = 0.850 where the pile moves positive, F2 = 1.214
  // where it moves negative. Between the nodes at 5 ft (+1 in) and 6 ft
  // (-3 in) the deflection changes sign at 5.25 ft.
  for (double depth_ft : {5.2, 5.5}) {
    test::Temp_Dir d;
    auto m = test::PY_Model(d, test::PY_Input("1\n1 0 60\n" + k_Clay_Line + k_Clay_Line +
                                                  "PILE BATTER AND SLOPE\n10\n0\n",
                                              60));
    test::Place_Nodes(*m, 60);
    m->Nodes.Y[6] = 1.0;
    m->Nodes.Y[7] = -3.0;
    test::Place_Output_Depths(*m, {depth_ft * 12.0});
    Print_PY_Curves_Of_Layers(*m);
    ASSERT_EQ(m->ErrorNumber, 0);
    test::Finish_Report(*m);
    EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"),
                              Label_Line("Sloping Ground Factor", depth_ft < 5.25 ? "       0.850" : "       1.214")))
        << depth_ft;
  }
}

// ---------------------------------------------------------------- curve table

struct Point_Row {
  const char* Name;
  double Value;
  const char* Field;  // 12 characters
};

const Point_Row k_Point_Rows[] = {
    {"zero", 0.0, "     0.00000"},
    {"round_off_of_zero", 9e-13, "     0.00000"},
    {"ordinary", 12.345678, "    12.34568"},
    {"negative", -2.5, "    -2.50000"},
    {"large", 123456.7, "     123457."},
    {"very_large", 123456789.0, " 0.12346E+09"},
    {"small", 0.0005, "  0.00050000"},
    {"very_small", 0.000001, " 0.10000E-05"},
    {"not_a_number", std::numeric_limits<double>::quiet_NaN(), "Not-a-Number"},
};

class PY_Point_Format : public testing::TestWithParam<Point_Row> {};

TEST_P(PY_Point_Format, TakesTheFormOfItsMagnitude) {
  const Point_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::Model_Reading(d.Path(), "");
  Print_PY_Point(*m, r.Value, 1.0);
  Print_PY_Point(*m, 1.0, r.Value);
  test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string("  ") + r.Field + "      " + "     1.00000");
  EXPECT_EQ(lines[1], std::string("  ") + "     1.00000" + "      " + r.Field);
}

INSTANTIATE_TEST_SUITE_P(PYTable, PY_Point_Format, testing::ValuesIn(k_Point_Rows),
                         [](const testing::TestParamInfo<Point_Row>& i) { return std::string(i.param.Name); });

TEST(PYTable, HeadingNamesTheUnitsOfTheRun) {
  for (int units : {k_Units_US, k_Units_SI}) {
    test::Temp_Dir d;
    auto m = test::Model_Reading(d.Path(), "");
    m->Opt.IUNITS = units;
    Print_PY_Table_Heading(*m);
    test::Finish_Report(*m);
    const auto lines = test::Read_Lines(d / "report.txt");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], units == k_Units_SI ? "   y, meters          p, kN/m    " : "   y, inches         p, lbs/in   ");
    EXPECT_EQ(lines[2], "---------------   ---------------");
  }
}

}  // namespace
}  // namespace tulvo
