/* soil_lookups_test.cpp - soil and pile properties at a depth: the strength
** at layer interfaces (by the kinds of the two layers), the average unit
** weight and strength from the ground surface, e50, J and friction angle at
** interfaces, the p- and y-multipliers, the pile width, and the errors of
** each lookup. Depths in the inputs are in feet; the lookups take inches. */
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

using test::Contains_Line;
using test::Contains_Text;

// The lookups interpolate linearly between input values: only round-off
// separates them from the hand values, given here to 8 digits.
constexpr double k_Tol_Hand = 1e-7;

bool Near(double a, double b) { return std::fabs(a - b) <= k_Tol_Hand * std::max(std::fabs(b), 1.0); }

// Property lines (top line, bottom line) of a layer of each kind.
std::string Layer(int criterion, double top, double bottom, const std::string& top_line,
                  const std::string& bottom_line = "") {
  return std::to_string(criterion) + " " + std::to_string(top) + " " + std::to_string(bottom) + "\n" + top_line +
         "\n" + (bottom_line.empty() ? top_line : bottom_line) + "\n";
}

std::string Clay(double top, double bottom, int c_top, int c_bottom = -1, int gamma = 110) {
  return Layer(1, top, bottom, std::to_string(gamma) + " " + std::to_string(c_top) + " 0.01",
               std::to_string(gamma) + " " + std::to_string(c_bottom < 0 ? c_top : c_bottom) + " 0.01");
}
const std::string k_Sand_Line = "110 30 0";
const std::string k_Weak_Rock_Line = "140 1000 10000 50 0.0005";  // qu in psi

// ---------------------------------------------------------------- fn_c at interfaces

struct Interface_Row {
  const char* Name;
  std::string Upper;  // layer from 0 to 10 ft
  std::string Lower;  // layer from 10 to 30 ft
  double Pile_ft;
  double Expected_psi;
  int Error_Number;   // 0, or the error expected
};

const Interface_Row k_Interface_Rows[] = {
    // 400 and 800 psf on the two sides: the mean, 600 psf.
    {"clay_over_clay_takes_the_mean", Clay(0, 10, 400), Clay(10, 30, 800), 30, 600.0 / 144.0, 0},
    {"sand_over_clay_takes_the_clay", Layer(6, 0, 10, k_Sand_Line), Clay(10, 30, 800), 30, 800.0 / 144.0, 0},
    {"clay_over_sand_takes_the_clay", Clay(0, 10, 400), Layer(6, 10, 30, k_Sand_Line), 30, 400.0 / 144.0, 0},
    {"sand_over_sand_gives_zero", Layer(6, 0, 10, k_Sand_Line), Layer(7, 10, 30, k_Sand_Line), 30, 0.0, 0},
    // Cohesive and rock: (2 c_cohesive + qu) / 3.
    {"clay_over_rock_leans_to_the_clay", Clay(0, 10, 400), Layer(10, 10, 30, k_Weak_Rock_Line), 30, 335.18518519, 0},
    {"rock_over_clay_leans_to_the_clay", Layer(10, 0, 10, k_Weak_Rock_Line), Clay(10, 30, 800), 30, 337.03703704, 0},
    {"rock_over_rock_takes_the_mean", Layer(10, 0, 10, k_Weak_Rock_Line), Layer(11, 10, 30, "140 1500"), 30, 1250.0,
     0},
    {"subgrade_over_clay_takes_the_clay", Layer(16, 0, 10, "110 100"), Clay(10, 30, 800), 30, 800.0 / 144.0, 0},
    {"cohesive_cemented_silt_over_sand", Layer(15, 0, 10, "110 400 30 0.01 0"), Layer(6, 10, 30, k_Sand_Line), 30,
     400.0 / 144.0, 0},
    {"cohesionless_cemented_silt_over_sand", Layer(15, 0, 10, "110 0 30 0.01 0"), Layer(6, 10, 30, k_Sand_Line), 30,
     0.0, 0},
    {"at_the_pile_tip_the_upper_layer", Clay(0, 10, 400), Clay(10, 30, 800), 10, 400.0 / 144.0, 0},
    // Piedmont residual soil is cohesive but holds no strength: the neighbour's stands.
    {"piedmont_over_clay_takes_the_clay", Layer(12, 0, 10, "110 1 20 0 0 0"), Clay(10, 30, 800), 30, 800.0 / 144.0, 0},
    {"clay_over_piedmont_takes_the_clay", Clay(0, 10, 400), Layer(12, 10, 30, "110 1 20 0 0 0"), 30, 400.0 / 144.0, 0},
    {"piedmont_over_rock_takes_the_rock", Layer(12, 0, 10, "110 1 20 0 0 0"), Layer(10, 10, 30, k_Weak_Rock_Line), 30,
     1000.0, 0},
    {"frozen_soil_over_clay_is_no_known_pair", "18 0 10\n", Clay(10, 30, 800), 30, 0.0, 230},
    {"user_curve_over_sand_is_no_known_pair", Layer(17, 0, 10, "110 2\n0 0\n1 100", "110 2\n0 0\n1 100"),
     Layer(6, 10, 30, k_Sand_Line), 30, 0.0, 230},
};

class Strength_At_Interface : public testing::TestWithParam<Interface_Row> {};

TEST_P(Strength_At_Interface, FollowsTheKindsOfTheTwoLayers) {
  const Interface_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("2\n" + r.Upper + r.Lower, r.Pile_ft));
  const double c = fn_c(*m, 120.0);
  EXPECT_EQ(m->ErrorNumber, r.Error_Number);
  EXPECT_TRUE(m->PY.Curve.b_AtInterface);
  EXPECT_TRUE(Near(c, r.Expected_psi)) << c;
  const std::string report = test::Finish_Report(*m);
  if (r.Error_Number == 230) {
    EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"), " ***** Runtime Error No. 30 *****")) << report;
    EXPECT_TRUE(Contains_Text(report, "X depth value for f(c) = 120.00 inches =  10.00 ft"));
  }
}

INSTANTIATE_TEST_SUITE_P(SoilLookups, Strength_At_Interface, testing::ValuesIn(k_Interface_Rows),
                         [](const testing::TestParamInfo<Interface_Row>& i) { return std::string(i.param.Name); });

TEST(SoilLookups, StrengthInsideALayerIsInterpolated) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n" + Clay(0, 20, 400, 800), 20));
  EXPECT_TRUE(Near(fn_c(*m, 60.0), 500.0 / 144.0));
  EXPECT_FALSE(m->PY.Curve.b_AtInterface);
  // The bottom of the deepest layer gives the last point's value.
  EXPECT_TRUE(Near(fn_c(*m, 240.0), 800.0 / 144.0));
  EXPECT_EQ(m->ErrorNumber, 0);
}

// Clay 0-10 ft (110 pcf, 400 psf), weak rock 10-20 ft (140 pcf), clay
// 20-40 ft (60 pcf, 600 psf at the top to 1000 psf at the bottom).
const std::string k_Clay_Under_Rock =
    "3\n" + Clay(0, 10, 400) + Layer(10, 10, 20, k_Weak_Rock_Line) + Clay(20, 40, 600, 1000, 60);

TEST(SoilLookups, LayerBelowRockHasItsOwnStrengthAndTheWholeOverburden) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_Clay_Under_Rock, 40));
  // 25 ft: a quarter down the clay, 600 + 400 / 4 = 700 psf.
  EXPECT_TRUE(Near(fn_c(*m, 300.0), 700.0 / 144.0));
  // 30 ft: (110 x 10 + 140 x 10 + 60 x 10) / 30 = 103.33333 pcf.
  EXPECT_TRUE(Near(fn_Gamma_Avg(*m, 360.0) * 1728.0, 103.33333333));
  // On the rock-clay interface at 20 ft: (2 x 600 / 144 + 1000) / 3 psi.
  EXPECT_TRUE(Near(fn_c(*m, 240.0), 336.11111111));
  EXPECT_EQ(m->ErrorNumber, 0);
}

TEST(SoilLookups, InterfaceThatCannotBeLocatedIsAnInternalError) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("2\n" + Clay(0, 10, 400) + Clay(10, 30, 800), 30));
  m->Layers[2].XLayerTop = 121.0;  // the layers no longer meet at the interior points
  EXPECT_EQ(fn_c(*m, 120.0), 0.0);
  EXPECT_EQ(m->ErrorNumber, k_Status_Interface_Not_Found);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"), "The layer interface cannot be located")) << report;
  EXPECT_TRUE(Contains_Text(report, "Tulvo ended prematurely due to runtime error number RUN00999"));
}

struct Strength_Error_Row {
  const char* Name;
  std::string Layers;
  double X_in;
  int Error_Number;
  const char* Report_Line;
  bool Collapse_Layer = false;  // the bottom point of layer 1 moved to the depth of its top
};

const Strength_Error_Row k_Strength_Error_Rows[] = {
    {"below_the_deepest_point", "1\n" + Clay(0, 20, 400), 240.00001, 105,
     "          shear strength of soil versus depth at 240.0000 in"},
    // A layer of no thickness at 5 ft (the reader refuses one, so its bottom
    // point is moved up to its top after reading), asked above its top.
    {"between_points_at_one_depth", "1\n" + Clay(5, 10, 400), 24.0, 160,
     "          layer is zero. The depth of computation is 24.000 in", true},
};

class Strength_Error : public testing::TestWithParam<Strength_Error_Row> {};

TEST_P(Strength_Error, StopsTheRun) {
  const Strength_Error_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(r.Layers, 20));
  if (r.Collapse_Layer) m->SoilPoints[2].XSoil = m->SoilPoints[2].Depth = m->SoilPoints[1].XSoil;
  EXPECT_EQ(fn_c(*m, r.X_in), 0.0);
  EXPECT_EQ(m->ErrorNumber, r.Error_Number);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"), r.Report_Line)) << report;
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "messages.txt"), r.Report_Line));
}

INSTANTIATE_TEST_SUITE_P(SoilLookups, Strength_Error, testing::ValuesIn(k_Strength_Error_Rows),
                         [](const testing::TestParamInfo<Strength_Error_Row>& i) { return std::string(i.param.Name); });

// ---------------------------------------------------------------- averages

// 0-10 ft at 100 pcf, 10-30 ft from 40 to 60 pcf.
const std::string k_Two_Unit_Weights = "2\n" + Layer(1, 0, 10, "100 400 0.01") + Layer(1, 10, 30, "40 400 0.01", "60 400 0.01");

struct Average_Row {
  const char* Name;
  double X_ft;
  double Expected_pcf;
};

const Average_Row k_Average_Rows[] = {
    {"at_the_ground_surface_the_first_value", 0, 100.0},
    {"inside_the_top_layer", 5, 100.0},
    {"at_the_interface_no_jump_counts", 10, 100.0},
    // (100 x 10 + 45 x 10) / 20
    {"halfway_down_the_second_layer", 20, 72.5},
    // (100 x 10 + 50 x 20) / 30
    {"at_the_bottom", 30, 66.66666667},
};

class Average_Unit_Weight : public testing::TestWithParam<Average_Row> {};

TEST_P(Average_Unit_Weight, IsTheOverburdenOverTheDepth) {
  const Average_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_Two_Unit_Weights, 30));
  EXPECT_TRUE(Near(fn_Gamma_Avg(*m, r.X_ft * 12.0) * 1728.0, r.Expected_pcf));
  EXPECT_EQ(m->ErrorNumber, 0);
}

INSTANTIATE_TEST_SUITE_P(SoilLookups, Average_Unit_Weight, testing::ValuesIn(k_Average_Rows),
                         [](const testing::TestParamInfo<Average_Row>& i) { return std::string(i.param.Name); });

TEST(SoilLookups, UnitWeightAboveTheGroundIsZero) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n" + Clay(5, 30, 400), 30));
  EXPECT_EQ(fn_Gamma_Avg(*m, 24.0), 0.0);
  // 15 ft below the head is 10 ft below the ground: 110 pcf throughout.
  EXPECT_TRUE(Near(fn_Gamma_Avg(*m, 180.0) * 1728.0, 110.0));
}

TEST(SoilLookups, UnitWeightBelowTheDataStopsTheRun) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_Two_Unit_Weights, 30));
  m->Increment = 6.0;
  fn_Gamma_Avg(*m, 360.0 + 1e-6);  // within a millionth of the increment
  EXPECT_EQ(m->ErrorNumber, 0);
  fn_Gamma_Avg(*m, 360.1);
  EXPECT_EQ(m->ErrorNumber, 115);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"),
                            "Problem:  The value for a pile nodal depth is 30.0083 ft"))
      << report;
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "messages.txt"),
                            "Problem:  The value for a pile nodal depth is 30.0083 feet."));
}

TEST(SoilLookups, AverageStrengthIsTheStrengthOverTheDepth) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("2\n" + Clay(0, 10, 400) + Clay(10, 30, 800), 30));
  // (400 x 10 + 800 x 10) / 20 = 600 psf
  EXPECT_TRUE(Near(fn_Cu_Avg(*m, 240.0), 600.0 / 144.0));
  EXPECT_TRUE(Near(fn_Cu_Avg(*m, 0.0), 400.0 / 144.0));
  fn_Cu_Avg(*m, 361.0);
  EXPECT_EQ(m->ErrorNumber, 103);
  test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"), "**** Input Data Error No. 3 ****"));
}

// ---------------------------------------------------------------- e50, J, friction angle

struct Point_Row {
  const char* Name;
  std::string Layers;  // two layers meeting at 10 ft
  double Pile_ft;
  double J, E50, Phi;  // expected at 10 ft
};

std::string Clay_J(double top, double bottom, const std::string& e50, const std::string& j) {
  return Layer(2, top, bottom, "110 400 " + e50 + " " + j);
}

const Point_Row k_Point_Rows[] = {
    {"both_sides_given_take_the_mean", "2\n" + Clay_J(0, 10, "0.01", "0.5") + Clay_J(10, 30, "0.02", "0.25"), 30,
     0.375, 0.015, 0.0},
    {"upper_side_zero_takes_the_lower", "2\n" + Clay_J(0, 10, "0", "0") + Clay_J(10, 30, "0.02", "0.25"), 30, 0.25,
     0.02, 0.0},
    {"lower_side_zero", "2\n" + Clay_J(0, 10, "0.01", "0.5") + Clay_J(10, 30, "0", "0"), 30, 0.5, 0.005, 0.0},
    {"at_the_pile_tip_the_upper_side", "2\n" + Clay_J(0, 10, "0.01", "0.5") + Clay_J(10, 30, "0.02", "0.25"), 10, 0.5,
     0.01, 0.0},
    {"friction_angles_averaged", "2\n" + Layer(6, 0, 10, "110 30 0") + Layer(6, 10, 30, "110 36 0"), 30, 0.0, 0.0,
     33.0},
    {"friction_angle_over_clay", "2\n" + Layer(6, 0, 10, "110 30 0") + Clay(10, 30, 400), 30, 0.0, 0.01, 30.0},
};

class Point_Values : public testing::TestWithParam<Point_Row> {};

TEST_P(Point_Values, FollowTheInterfaceRules) {
  const Point_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(r.Layers, r.Pile_ft));
  EXPECT_TRUE(Near(fn_J(*m, 120.0), r.J));
  EXPECT_TRUE(Near(fn_E50(*m, 120.0), r.E50));
  EXPECT_TRUE(Near(fn_Phi(*m, 120.0), r.Phi));
  EXPECT_EQ(m->ErrorNumber, 0);
}

INSTANTIATE_TEST_SUITE_P(SoilLookups, Point_Values, testing::ValuesIn(k_Point_Rows),
                         [](const testing::TestParamInfo<Point_Row>& i) { return std::string(i.param.Name); });

TEST(SoilLookups, PointValuesInsideALayerAreInterpolated) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n" + Layer(2, 0, 20, "110 400 0.01 0.2", "110 400 0.03 0.6"), 20));
  EXPECT_TRUE(Near(fn_J(*m, 60.0), 0.3));
  EXPECT_TRUE(Near(fn_E50(*m, 60.0), 0.015));
  EXPECT_EQ(fn_J(*m, 240.5), 0.0);  // below the data
}

TEST(SoilLookups, FrictionAngleBelowTheDataStopsTheRun) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n" + Layer(6, 0, 20, "110 30 0"), 20));
  EXPECT_EQ(fn_Phi(*m, 241.0), 0.0);
  EXPECT_EQ(m->ErrorNumber, 104);
  test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"),
                            "Problem:  The value for a pile station depth is 20.083 feet."));
}

// ---------------------------------------------------------------- multipliers

struct Modifier_Row {
  const char* Name;
  std::string Option;
  std::string Table;  // the GROUPEFF section ("" for none); depths in ft
  double X_ft;
  double P, Y;
};

const std::string k_Yes = "UsePYModifiers YES\n";
const std::string k_Three_Rows = "GROUPEFF\n3\n0 1 1\n10 0.5 2\n20 0.8 3\n";

const Modifier_Row k_Modifier_Rows[] = {
    {"between_rows_interpolated", k_Yes, k_Three_Rows, 5, 0.75, 1.5},
    {"between_later_rows_interpolated", k_Yes, k_Three_Rows, 15, 0.65, 2.5},
    {"on_a_row", k_Yes, k_Three_Rows, 10, 0.5, 2.0},
    {"on_the_last_row", k_Yes, k_Three_Rows, 20, 0.8, 3.0},
    {"below_the_last_row_one", k_Yes, k_Three_Rows, 25, 1.0, 1.0},
    {"above_the_first_row_one", k_Yes, "GROUPEFF\n2\n2 0.5 2\n20 0.5 2\n", 1, 1.0, 1.0},
    {"depth_listed_twice_takes_the_second", k_Yes, "GROUPEFF\n3\n0 1 1\n10 0.5 2\n10 0.6 2.5\n", 10, 0.6, 2.5},
    {"before_a_step_interpolates_to_the_first", k_Yes, "GROUPEFF\n3\n0 1 1\n10 0.5 2\n10 0.6 2.5\n", 5, 0.75, 1.5},
    {"one_row_at_its_depth", k_Yes, "GROUPEFF\n1\n5 0.7 1.3\n", 5, 0.7, 1.3},
    {"one_row_above_it", k_Yes, "GROUPEFF\n1\n5 0.7 1.3\n", 0, 0.7, 1.3},
    {"one_row_below_it", k_Yes, "GROUPEFF\n1\n5 0.7 1.3\n", 25, 0.7, 1.3},
    {"no_table_one", k_Yes, "", 5, 1.0, 1.0},
};

class Multipliers : public testing::TestWithParam<Modifier_Row> {};

TEST_P(Multipliers, FollowTheTable) {
  const Modifier_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n" + Clay(0, 30, 400) + r.Table, 30, r.Option));
  EXPECT_TRUE(Near(fn_P_Multiplier(*m, r.X_ft * 12.0), r.P));
  EXPECT_TRUE(Near(fn_Y_Multiplier(*m, r.X_ft * 12.0), r.Y));
  EXPECT_EQ(m->ErrorNumber, 0);
}

INSTANTIATE_TEST_SUITE_P(SoilLookups, Multipliers, testing::ValuesIn(k_Modifier_Rows),
                         [](const testing::TestParamInfo<Modifier_Row>& i) { return std::string(i.param.Name); });

TEST(SoilLookups, TableIsIgnoredWithTheModifiersOff) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n" + Clay(0, 30, 400) + k_Three_Rows, 30, k_Yes));
  m->Opt.UsePYModifiers = 0;
  EXPECT_EQ(fn_P_Multiplier(*m, 60.0), 1.0);
  EXPECT_EQ(fn_Y_Multiplier(*m, 60.0), 1.0);
}

TEST(SoilLookups, YMultiplierOfZeroIsAnInputError) {
  for (bool through_the_pass : {true, false}) {
    test::Temp_Dir d;
    auto m = test::PY_Model(d, test::PY_Input("1\n" + Clay(0, 30, 400) + "GROUPEFF\n2\n0 1 1\n10 0.5 0\n", 30, k_Yes));
    test::Place_Nodes(*m, 60);
    if (through_the_pass)
      Compute_PY_Curves(*m, 1);
    else
      fn_Y_Multiplier(*m, 120.0);
    EXPECT_EQ(m->ErrorNumber, 144);
    const std::string report = test::Finish_Report(*m);
    EXPECT_TRUE(Contains_Line(test::Read_Lines(d / "report.txt"),
                              "Problem:  The y-multiplier of row 2 of the p-y modifier table (depth 10.000 ft) is 0.0."))
        << report;
  }
}

TEST(SoilLookups, MultipliersScaleTheCurve) {
  // With pm = 0.5 and ym = 2 at 5 ft: p(y) = 0.5 p0(y / 2), so at y = 2 y50
  // (2.4 in) p = 0.5 x 0.5 x 325 = 81.25 lb/in (pu of the soft clay tests).
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n" + Layer(1, 0, 60, "50 400 0.02") + "GROUPEFF\n1\n5 0.5 2\n", 60,
                                            k_Yes));
  test::Place_Nodes(*m, 60);
  m->Nodes.Y[6] = 2.4;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_TRUE(Near(m->Nodes.Es[6] * 2.4, 81.25));
}

// ---------------------------------------------------------------- pile width

TEST(SoilLookups, PileWidthFollowsTheSections) {
  // A 24 in pipe from 0 to 20 ft over a 36 in pipe from 20 to 60 ft.
  const std::string input =
      "TULVOP9\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\nSECTIONS\n2\n"
      "1\n4\n20\n0\n24\n0.5\n36000\n29000000\n2\n4\n40\n0\n36\n0.5\n36000\n29000000\n"
      "SOIL LAYERS\n1\n" + Clay(0, 60, 400) + "END\n";
  test::Temp_Dir d;
  auto m = test::PY_Model(d, input);
  EXPECT_EQ(PY_Pile_Width(*m, 120.0), 24.0);
  EXPECT_EQ(PY_Pile_Width(*m, 240.0), 24.0);  // on the boundary: the upper section
  EXPECT_EQ(PY_Pile_Width(*m, 360.0), 36.0);
  EXPECT_EQ(PY_Pile_Width(*m, 720.0), 36.0);
}

}  // namespace
}  // namespace tulvo
