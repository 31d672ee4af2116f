/* other_criteria_test.cpp - "Piedmont", "KS Loess", "Elast SG" and
** "User p-y": curves against hand values, the printed blocks and the
** errors. A 24 in steel pipe, 60 ft long, in one layer from 0 to 60 ft. */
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
using test::Label_Line;

using test::Contains_Line;
using test::Contains_Text;

// Closed-form curves: only round-off separates them from the hand values,
// which are given to at least 8 significant digits.
constexpr double k_Tol_Hand = 1e-7;

// Es at the node at depth x (in) with deflection y after one pass.
double Es_At(ProblemModel& m, double x, double y) {
  test::Place_Nodes(m, 60);
  const int i = test::Node_At(m, x);
  m.Nodes.Y[i] = y;
  Compute_PY_Curves(m, 1);
  EXPECT_EQ(m.ErrorNumber, 0) << test::Finish_Report(m);
  return m.Nodes.Es[i];
}

// ------------------------------------------------------------- Piedmont
// b = 24 in: y1 = 0.024 in, yu = 0.9 in.
//   SPT N60 20:   Ei = 22 (20) = 440;  y = 0.012 < y1: p = 440 (24)(0.012) = 126.72
//   CPT qc 500:   Ei = 0.81358136 (500) = 406.790680; y = 0.5:
//                 p = Ei (24)(0.5)(1 - 0.21624703 ln(500/24)) = 4881.48816 (0.3433537) = 1676.07923
//   DMT Edmt 5000: Ei = 0.076 (5000) = 380; y = 2 > yu: p = 0.0081120284 (380)(576) = 1775.56078
//   PMT Epmt 2000: Ei = 0.235 (2000) = 470; y = 0: Es = Ei b = 11280
struct Piedmont_Row {
  const char* Name;
  const char* Line;  // gamma, type, N60, qc, Edmt, Epmt
  double Y;
  double Es_hand;
};

const Piedmont_Row k_Piedmont_Rows[] = {
    {"spt_linear_part", "60 1 20 0 0 0", 0.012, 126.72 / 0.012},
    {"cpt_logarithmic_part", "60 2 0 500 0 0", 0.5, 1676.079234 / 0.5},
    {"dilatometer_beyond_yu", "60 3 0 0 5000 0", 2.0, 1775.560777 / 2.0},
    {"pressuremeter_at_zero_deflection", "60 4 0 0 0 2000", 0.0, 11280.0},
};

class Piedmont_Curve : public testing::TestWithParam<Piedmont_Row> {};

TEST_P(Piedmont_Curve, TakesItsModulusFromTheFieldTest) {
  const Piedmont_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(std::string("1\n12 0 60\n") + r.Line + "\n" + r.Line + "\n", 60));
  const double es = Es_At(*m, 120.0, r.Y);
  EXPECT_TRUE(Near(es, r.Es_hand, k_Tol_Hand)) << es;
}

INSTANTIATE_TEST_SUITE_P(Piedmont, Piedmont_Curve, testing::ValuesIn(k_Piedmont_Rows),
                         [](const testing::TestParamInfo<Piedmont_Row>& i) { return std::string(i.param.Name); });

TEST(Piedmont, PrintedBlockNamesTheTest) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n12 0 60\n60 1 20 0 0 0\n60 1 20 0 0 0\n", 60));
  test::Place_Nodes(*m, 60);
  test::Place_Output_Depths(*m, {120.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::string report = test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(lines, "p-y Curve Computed Using the Piedmont Residual Soil Criteria")) << report;
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Soil Layer Number", "         1")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Type of Field Test", "Standard Penetration Test")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("SPT  N60-value", "      20.000", "blows/ft")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Initial p-y Modulus from Field Tests", "     440.000", "psi/in")));
  // Point 2 at y1 = 0.024 in: 440 (24)(0.024) = 253.44; point 16 at yu: 0.0081120284 (440)(576) = 2055.91248.
  EXPECT_TRUE(Contains_Line(lines, "       0.02400         253.44000"));
  EXPECT_TRUE(Contains_Line(lines, "       0.90000        2055.91248"));
  const auto plot = test::Read_Lines(d / "plot.txt");
  EXPECT_EQ(plot[0].substr(104), "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[1].substr(104), "Line 8(1): y(in), p(lb/in), for Piedmont residual soil");
}

TEST(Piedmont, FieldTestTypeOutsideOneToFourIsAnInputError) {
  for (const char* type : {"0", "5"}) {
    test::Temp_Dir d;
    const std::string line = std::string("60 ") + type + " 20 0 0 0";
    auto m = test::PY_Model(d, test::PY_Input("1\n12 0 60\n" + line + "\n" + line + "\n", 60));
    test::Place_Nodes(*m, 60);
    Compute_PY_Curves(*m, 1);
    EXPECT_EQ(m->ErrorNumber, 159) << type;
  }
}

// ---------------------------------------------------------------- Loess
// qc = 1000 psi, b = 24 in, yref = 0.117 in. At 10 ft (deeper than 2b):
//   pu = 24 (0.409)(1000) = 9816 lb/in, Ei = 9816 / 0.117 = 83897.4359;
//   p(yref) = Ei yref / (1 + 1 + 0.1 e^-1) = 9816 / 2.0367879 = 4819.35296.
//   5 cycles: pu = 9816 / (1 + 0.24 ln 5) = 9816 / 1.3862620 = 7080.89673,
//   p(yref) = 3476.50169.
//   At the pile head qc is halved: Ei = 24 (0.409)(500) / 0.117 = 41948.7179.
//   Head 2 ft above the ground, pile battered 60 degrees: the node 60 in
//   along the pile lies 30 in down, 6 in below the ground, which is 12 in
//   along the pile: qc (12 / 48 + 0.5) = 750 psi, Ei = 62923.0769.
struct Loess_Row {
  const char* Name;
  const char* Options;
  double X;  // along the pile
  double Y;
  double Es_hand;
  const char* Layer = "14 0 60";
  const char* After_Layers = "";
};

const Loess_Row k_Loess_Rows[] = {
    {"static_no_cycle_reduction", "", 120.0, 0.117, 4819.352956 / 0.117},
    {"one_cycle_no_reduction", "Loading CYCLIC\n1\n", 120.0, 0.117, 4819.352956 / 0.117},
    {"five_cycles_reduce_pu", "Loading CYCLIC\n5\n", 120.0, 0.117, 3476.501688 / 0.117},
    {"static_zero_deflection_takes_the_initial_slope", "", 120.0, 0.0, 83897.435897},
    {"pile_head_uses_half_the_cone_resistance", "", 0.0, 0.0, 41948.717949},
    {"battered_pile_above_the_ground_measures_along_the_pile_from_the_ground", "", 60.0, 0.0, 62923.076923,
     "14 2 62", "PILE BATTER AND SLOPE\n0\n60\n"},
};

class Loess_Curve : public testing::TestWithParam<Loess_Row> {};

TEST_P(Loess_Curve, GivesTheHandModulus) {
  const Loess_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(
      d, test::PY_Input(std::string("1\n") + r.Layer + "\n60 1000\n60 1000\n" + r.After_Layers, 60, r.Options));
  const double es = Es_At(*m, r.X, r.Y);
  EXPECT_TRUE(Near(es, r.Es_hand, k_Tol_Hand)) << es;
}

INSTANTIATE_TEST_SUITE_P(Loess, Loess_Curve, testing::ValuesIn(k_Loess_Rows),
                         [](const testing::TestParamInfo<Loess_Row>& i) { return std::string(i.param.Name); });

TEST(Loess, MoreThanTenCyclesIsAnInputError) {
  struct Row {
    const char* Cycles;
    int Error;
  };
  for (const Row& r : {Row{"10.1", 0}, Row{"10.2", 170}}) {
    test::Temp_Dir d;
    auto m = test::PY_Model(d, test::PY_Input("1\n14 0 60\n60 1000\n60 1000\n", 60,
                                              std::string("Loading CYCLIC\n") + r.Cycles + "\n"));
    test::Place_Nodes(*m, 60);
    Compute_PY_Curves(*m, 1);
    EXPECT_EQ(m->ErrorNumber, r.Error) << r.Cycles;
    const std::string report = test::Finish_Report(*m);
    if (r.Error != 0) {
      EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"),
                                "Problem: Soil layer 1 is a loess and the input value for the number of cycles of "
                                "loading = 10.2"))
          << report;
    }
  }
}

TEST(Loess, PrintedBlockShowsTheDepthAdjustment) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n14 0 60\n60 1000\n60 1000\n", 60, "Loading CYCLIC\n5\n"));
  test::Place_Nodes(*m, 60);
  test::Place_Output_Depths(*m, {24.0, 120.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::string report = test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(lines, "p-y Curve for Loess")) << report;
  // At 24 in = b: qc (24/48 + 0.5) = qc.
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Depth Adj. Cone tip resistance", "    1000.000", "psi")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Cone tip resistance", "    1000.000", "psi")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("p_u", "    7080.897", "lb/in")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Number of Cycles of Loading", "           5", "cycles")));
  // Point 5 at yref.
  EXPECT_TRUE(Contains_Line(lines, "       0.11700        3476.50169"));
  const auto plot = test::Read_Lines(d / "plot.txt");
  EXPECT_EQ(plot[0].substr(104), "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 1");
}

// ---------------------------------------------------------------- Elast SG
// Esg from 100 pci at the top to 300 pci at 60 ft: 200 at 30 ft; Es = 200 (24) = 4800.
TEST(ElasticSubgrade, GivesTheSameModulusForEveryDeflection) {
  for (double y : {0.0, 0.1, 5.0}) {
    test::Temp_Dir d;
    auto m = test::PY_Model(d, test::PY_Input("1\n16 0 60\n60 100\n60 300\n", 60));
    EXPECT_DOUBLE_EQ(Es_At(*m, 360.0, y), 4800.0) << y;
  }
}

TEST(ElasticSubgrade, PrintedLineAndLabels) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n16 0 60\n60 100\n60 300\n", 60));
  test::Place_Nodes(*m, 60);
  test::Place_Output_Depths(*m, {360.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::string report = test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Elastic subgrade modulus", "     200.000", "pci"))) << report;
  // Last point y = 0.2 b = 4.8 in, p = 4800 (4.8) = 23040.
  EXPECT_TRUE(Contains_Line(lines, "       4.80000       23040.00000"));
  const auto plot = test::Read_Lines(d / "plot.txt");
  EXPECT_EQ(plot[0].substr(104), "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1");
}

// ---------------------------------------------------------------- User p-y
// Top curve (0, 0) (0.5, 100) (1, 150) (2, 180); bottom curve three times it.
// At 30 ft, halfway: p = 2 x top curve.
//   y = 0.75: top 125, p = 250, Es = 333.333
//   y = 3 (beyond the last y): top 180, p = 360, Es = 120
//   y = 0: E0 = 2 (100 / 0.5) = 400
const std::string k_User = "1\n17 0 60\n60 4\n0 0\n0.5 100\n1 150\n2 180\n60 4\n0 0\n0.5 300\n1 450\n2 540\n";

struct User_Row {
  const char* Name;
  std::string Layers;
  double Y;
  double Es_hand;
};

const User_Row k_User_Rows[] = {
    {"between_points", k_User, 0.75, 250.0 / 0.75},
    {"beyond_the_last_point", k_User, 3.0, 360.0 / 3.0},
    {"zero_deflection_takes_the_first_segment_slope", k_User, 0.0, 400.0},
    // A curve that does not start at the origin is refused by the reader (read_soil_test).
};

class User_Curve : public testing::TestWithParam<User_Row> {};

TEST_P(User_Curve, InterpolatesInDeflectionAndDepth) {
  const User_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(r.Layers, 60));
  const double es = Es_At(*m, 360.0, r.Y);
  EXPECT_TRUE(Near(es, r.Es_hand, k_Tol_Hand)) << es;
}

INSTANTIATE_TEST_SUITE_P(UserPY, User_Curve, testing::ValuesIn(k_User_Rows),
                         [](const testing::TestParamInfo<User_Row>& i) { return std::string(i.param.Name); });

TEST(UserPY, BatteredPileKeepsItsSpringsToTheLayerBottom) {
  // Two layers of user curves, 0-30 ft and 30-60 ft, the pile battered 10
  // degrees. The node 30.3 ft along the pile lies 29.84 ft down, in layer 1;
  // its depth along the pile is below that layer's bottom curve.
  const std::string curve = "60 2\n0 0\n1 100\n";
  const std::string layers = "2\n17 0 30\n" + curve + curve + "17 30 60\n" + curve + curve;
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(layers + "PILE BATTER AND SLOPE\n0\n10\n", 60));
  test::Place_Nodes(*m, 200);
  const int i = test::Node_At(*m, 30.3 * 12.0);
  ASSERT_EQ(m->Nodes.Layer[i], 1);
  m->Nodes.Y[i] = 0.5;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_NEAR(m->Nodes.Es[i], 100.0, 1e-9);  // p(0.5) = 50 on both curves
}

TEST(UserPY, PrintedBlock) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_User, 60));
  test::Place_Nodes(*m, 60);
  test::Place_Output_Depths(*m, {360.0});
  Print_PY_Curves_Of_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::string report = test::Finish_Report(*m);
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(lines, "p-y Curve Computed by Interpolation Between User-input Curves")) << report;
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Soil Layer Number", "           1")));
  // Last point 0.1 b = 2.4 in: beyond the last y, p = 360.
  EXPECT_TRUE(Contains_Line(lines, "       2.40000         360.00000"));
  const auto plot = test::Read_Lines(d / "plot.txt");
  EXPECT_EQ(plot[17].substr(104), "Line 8(17): y(in), p(lb/in), for user-input p-y curve");
}

struct Bad_Curve_Row {
  const char* Name;
  const char* Layers;
  const char* Line;
};

const Bad_Curve_Row k_Bad_Curve_Rows[] = {
    {"one_point", "1\n17 0 60\n60 1\n0 0\n60 2\n0 0\n1 100\n", "          has 1 points; at least 2 are needed."},
    {"no_points_at_the_bottom", "1\n17 0 60\n60 2\n0 0\n1 100\n60 0\n", "          has 0 points; at least 2 are needed."},
    {"y_not_increasing", "1\n17 0 60\n60 3\n0 0\n1 100\n1 120\n60 2\n0 0\n1 100\n",
     "          has y of point 3 not greater than y of point 2."},
    {"second_point_at_zero", "1\n17 0 60\n60 3\n0 0\n0 0\n1 100\n60 2\n0 0\n1 100\n",
     "          has its second point at y = 0, so its initial modulus p2/y2 has no value."},
};

class User_Bad_Curve : public testing::TestWithParam<Bad_Curve_Row> {};

TEST_P(User_Bad_Curve, IsAnInputError) {
  const Bad_Curve_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(r.Layers, 60));
  test::Place_Nodes(*m, 60);
  Compute_PY_Curves(*m, 1);
  EXPECT_EQ(m->ErrorNumber, 154);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"), r.Line)) << report;
}

INSTANTIATE_TEST_SUITE_P(UserPY, User_Bad_Curve, testing::ValuesIn(k_Bad_Curve_Rows),
                         [](const testing::TestParamInfo<Bad_Curve_Row>& i) { return std::string(i.param.Name); });

}  // namespace
}  // namespace tulvo
