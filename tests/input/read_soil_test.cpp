/* read_soil_test.cpp - the SOIL LAYERS block: layouts of the eighteen
** criteria, the refused inputs with their error blocks, and the US customary
** conversion of the block. Each case feeds the reader the lines after the
** "SOIL LAYERS" header. */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/errors.h"
#include "input/input.h"
#include "input/reader.h"
#include "model/problem_model.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Contains_Text;
using test::Temp_Dir;

struct Read_Result {
  std::unique_ptr<ProblemModel> M;
  std::string Report;
  std::string Messages;
  std::string Next;  // the line after the block ("" at end of file)
};

// Reads the block with the reader, then the line that follows it.
Read_Result Read_Block(const Temp_Dir& dir, const std::string& text, int iunits = k_Units_US) {
  Read_Result r;
  r.M = test::Model_Reading(dir.Path(), text);
  // The unit system is set after the model is built and before the block is read, so every case
  // reads with the same units unless a caller passes SI or generic.
  r.M->Opt.IUNITS = iunits;
  Read_Soil_Layers(*r.M);
  // The following line is taken only when the read succeeded; after a refused block the stream
  // position is not checked.
  if (r.M->ErrorNumber == 0) {
    std::string line;
    // At end of file getline fails and Next stays empty, which is how a case sees that the reader
    // consumed too much.
    if (std::getline(r.M->In.Stream, line)) r.Next = line;
  }
  // The report is finished before the message file is read, so both hold whatever error block the
  // reader wrote.
  r.Report = test::Finish_Report(*r.M);
  r.Messages = test::Read_File(dir.Path() / "messages.txt");
  return r;
}

// ---------------------------------------------------------------- refused input

struct Bad_Row {
  // Case name, reused as the gtest parameter name, so it must be unique and use only letters,
  // digits and underscores.
  const char* Name;
  // The lines that follow the SOIL LAYERS header, fed to the reader as the whole input.
  const char* Text;
  // Input error number; the model's ErrorNumber is expected to be 100 plus it, e.g. 35 gives 135.
  int Input_Error;
  const char* Key_Line;  // a line (or part of one) the report must hold
};

// Grouped by the error each refusal raises, as the rows show: 32 for end of file, 33 for a missing
// or non-numeric value, 34 for a decimal where a whole number is due, 35 for a count out of range,
// 36 for a criterion outside 1 to 18, 47 for a layer bottom not below its top or the layer above,
// 54 for a user curve off the origin or with negative p, and 61 for a top layer ending at or above
// the pile head.
const Bad_Row k_Bad_Rows[] = {
    {"layer_count_above_storage", "81\n", 35,
     "The number of soil layers = 81 in line 1 of the input data file (section SOIL LAYERS)"},
    {"layer_count_negative", "-1\n", 35, "is outside the range of 0 to 80."},
    {"layer_count_not_whole", "2.5\n", 34,
     "The value \"2.5\" in line 1 of the input data file (section SOIL LAYERS) is not a whole number."},
    {"block_empty", "", 32, "The input data file ends after line 0 inside section SOIL LAYERS."},
    {"criterion_19", "1\n19 0 10\n", 36,
     "Soil layer 1 has the p-y criterion number 19 in line 2 of the input data file (section SOIL LAYERS)."},
    {"criterion_20_in_second_layer", "2\n1 0 10\n100 500 0.02\n100 500 0.02\n20 10 20\n", 36,
     "Soil layer 2 has the p-y criterion number 20 in line 5 of the input data file (section SOIL LAYERS)."},
    {"criterion_0", "1\n0 0 10\n", 36, "criterion number outside 1 to 18."},
    {"criterion_negative", "1\n-4 0 10\n", 36, "has the p-y criterion number -4 in line 2"},
    {"criterion_21", "1\n21 0 10\n", 36, "has the p-y criterion number 21 in line 2"},
    {"criterion_not_whole", "1\n1.0 0 10\n", 34, "The value \"1.0\" in line 2"},
    {"header_without_bottom", "1\n1 0\n", 33,
     "Expected: the header line of soil layer 1: p-y criterion number (whole number), depth of the layer top "
     "and of the layer bottom."},
    {"top_layer_ends_at_pile_head", "1\n1 -2 0\n100 500 0.02\n100 500 0.02\n", 61, "**** INPUT ERROR NO. 61 ****"},
    {"top_layer_wholly_above_pile_head", "1\n1 -5 -1\n100 500 0.02\n100 500 0.02\n", 61,
     "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. "},
    // A layer must reach below its own top and below the bottom of the layer above.
    {"top_layer_of_no_thickness", "1\n1 0 0\n100 500 0.02\n100 500 0.02\n", 47,
     "Problem:  Soil layer 1 in line 2 of the input data file (section SOIL LAYERS) has its bottom at 0.0,"},
    {"top_layer_bottom_above_its_top", "1\n1 3 -1\n100 500 0.02\n100 500 0.02\n", 47,
     "          which is not below the top of 3.0 that the line gives."},
    {"second_layer_top_below_its_bottom", "2\n1 0 20\n100 500 0.02\n100 500 0.02\n1 25 22\n", 47,
     "          which is not below the top of 25.0 that the line gives."},
    {"second_layer_ending_where_the_first_ends", "2\n1 0 20\n100 500 0.02\n100 500 0.02\n1 10 20\n", 47,
     "          which is not below the bottom of soil layer 1 at 20.0, where soil layer 2 starts."},
    {"second_layer_ending_above_the_first", "2\n1 0 20\n100 500 0.02\n100 500 0.02\n1 10 15\n", 47,
     "Problem:  Soil layer 2 in line 5 of the input data file (section SOIL LAYERS) has its bottom at 15.0,"},
    {"end_of_file_before_top_line", "1\n1 0 10\n", 32,
     "Expected: the top line of soil layer 1 (SoftClay): effective unit weight, undrained shear strength c and "
     "strain e50."},
    {"end_of_file_before_bottom_line", "1\n3 0 10\n100 500 0.02 50\n", 32,
     "Expected: the bottom line of soil layer 1 (StfClyBW): effective unit weight, c, e50 and k."},
    {"end_of_file_before_second_layer", "2\n8 0 10\n100\n100\n", 32, "Expected: the header line of soil layer 2"},
    // A value list may not run on to the next line: J standing alone below is missing.
    {"value_missing_no_run_on", "1\n2 0 10\n100 500 0.02\n0.5\n100 500 0.02 0.5\n", 33,
     "A value is missing in line 3 of the input data file (section SOIL LAYERS)."},
    {"value_not_a_number", "1\n6 0 10\n115 thirty 20\n115 30 20\n", 33,
     "The value \"thirty\" in line 3 of the input data file (section SOIL LAYERS) is not a number."},
    {"piedmont_test_type_not_whole", "1\n12 0 10\n110 1.5 10 0 0 0\n110 1 10 0 0 0\n", 34,
     "The value \"1.5\" in line 3"},
    {"massive_rock_type_code_not_whole", "1\n13 0 10\n150 5000 35.5 0.25 60 1e6 0\n150 5000 35 0.25 60 1e6 0\n", 34,
     "The value \"35.5\" in line 3"},
    {"user_curve_50_points", "1\n17 0 10\n110 50\n", 35,
     "The number of points of the user p-y curve at the top of soil layer 1 = 50 in line 3 of the input data "
     "file (section SOIL LAYERS)"},
    {"user_curve_negative_points_at_bottom", "1\n17 0 10\n110 0\n110 -1\n", 35,
     "The number of points of the user p-y curve at the bottom of soil layer 1 = -1 in line 4"},
    {"user_curve_point_without_p", "1\n17 0 10\n110 2\n0 0\n0.5\n", 33,
     "Expected: point 2 of 2 of the user p-y curve at the top of soil layer 1: deflection y and soil resistance p."},
    {"end_of_file_inside_user_curve", "1\n17 0 10\n110 3\n0 0\n0.5 100\n", 32,
     "Expected: point 3 of 3 of the user p-y curve at the top of soil layer 1"},
    // p/y is taken down to y = 0: a curve off the origin there, or a negative p, gives no spring.
    {"user_curve_first_point_off_the_origin", "1\n17 0 10\n110 2\n0.2 40\n0.6 100\n", 54,
     "Problem:  The user p-y curve at the top of soil layer 1 in line 4 of the input data file (section SOIL LAYERS)"},
    {"user_curve_starting_with_a_resistance", "1\n17 0 10\n110 2\n0 5\n1 20\n", 54,
     "          does not start at the origin: its first point must be y = 0, p = 0."},
    {"user_curve_negative_p_at_the_bottom", "1\n17 0 10\n110 2\n0 0\n1 20\n110 3\n0 0\n0.5 -10\n1 20\n", 54,
     "          \"0.5 -10\""},
};

// Runs every row of k_Bad_Rows through the same checks; the fixture holds no state of its own.
class Soil_Bad_Input : public testing::TestWithParam<Bad_Row> {};

TEST_P(Soil_Bad_Input, StopsWithItsInputErrorAndNamesTheProblem) {
  const Bad_Row& row = GetParam();
  Temp_Dir dir;
  Read_Result r = Read_Block(dir, row.Text);
  // ErrorNumber carries the offset of 100, so a row with error 61 expects 161.
  EXPECT_EQ(r.M->ErrorNumber, 100 + row.Input_Error);
  // The key line is matched as a substring, so a row may give a whole line, the start of one or an
  // indented continuation line.
  EXPECT_TRUE(Contains_Text(r.Report, row.Key_Line)) << r.Report;
  // The block goes to the run message file too, after the progress line.
  const std::string first_line = row.Input_Error == 61
                                     ? std::string("**** INPUT ERROR NO. 61 ****")
                                     : "**** Input Data Error No. " + std::to_string(row.Input_Error) + " ****";
  // The progress line is written before any error, so it must appear even when the first line of
  // the block is refused.
  EXPECT_TRUE(Contains_Text(r.Messages, "Reading soil layering data\n")) << r.Messages;
  // Error 61 heads its block in capitals with a different wording, so its first line is built
  // apart from the others.
  EXPECT_TRUE(Contains_Text(r.Messages, first_line)) << r.Messages;
  // Only layers read completely are counted; nothing beyond storage.
  EXPECT_LE(r.M->i_Number_of_Layers, k_Max_Layers);
  // Points 1 to k_Max_Property_Points are all checked, so a refused curve count such as 50 or -1
  // must not be left stored past the bound.
  for (int k = 1; k <= k_Max_Property_Points; ++k) EXPECT_LE(r.M->SoilPoints[k].UserCurvePoints, k_Max_User_PY_Points);
}

// The name generator makes each case read as its row Name in test output, e.g.
// Rows/Soil_Bad_Input.criterion_19.
INSTANTIATE_TEST_SUITE_P(Rows, Soil_Bad_Input, testing::ValuesIn(k_Bad_Rows),
                         [](const testing::TestParamInfo<Bad_Row>& i) { return std::string(i.param.Name); });

// A top layer from -2 to 0 ends exactly at the pile head, which raises error 61; the test checks
// that the whole block, not only its first line, reaches both files.
TEST(Soil_Top_Layer, ErrorSixtyOneBlockIsWrittenWholeToBothFiles) {
  Temp_Dir dir;
  Read_Result r = Read_Block(dir, "1\n1 -2 0\n100 500 0.02\n100 500 0.02\n");
  // The expected text keeps the trailing spaces and the double space in the block, so any change
  // to its wording or spacing fails this test.
  const std::string block =
      "**** INPUT ERROR NO. 61 ****\n"
      "\n"
      "There is an error in the definition of the depth range for the top soil layer.\n"
      "\n"
      "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. \n"
      "          This may cause the algorithm  for layering correction to p-y curves to \n"
      "          generate incorrect p-y curves for layers below the top layer.\n"
      "\n"
      "Solution: The top soil layer must extend from the ground surface to below the pile head. \n"
      "          Soil layer 1 must be defined so that the vertical effective stress at the pile \n"
      "          head is correctly generated with the correct vertical thickness for the top layer. \n"
      "          One way to correct the input data is to combine the upper soil layers into a single \n"
      "          layer with an effective unit weight that results in the correct effective stress \n"
      "          at the pile head and to extend the upper layer to just below the top of the pile.\n"
      "\n";
  EXPECT_TRUE(Contains_Text(r.Report, block)) << r.Report;
  EXPECT_TRUE(Contains_Text(r.Messages, block)) << r.Messages;
  // The closing line names the error with a zero-padded code, INP00061 for error 61.
  EXPECT_TRUE(Contains_Text(r.Report, "Tulvo ended prematurely due to input error number INP00061"));
}

struct Top_Row {
  // Depths of the first layer's top and bottom as written into its header line.
  double Top, Bottom;
};

TEST(Soil_Top_Layer, AcceptsTopLayersThatReachBelowThePileHeadOrStartAtIt) {
  // Each bottom is below zero and below its top, so none raises 61 or 47: one layer starting above
  // the pile head, one starting at it with a thin 0.5 thickness, and one starting below it.
  const Top_Row rows[] = {{-2.0, 5.0}, {0.0, 0.5}, {3.0, 10.0}};
  for (const Top_Row& row : rows) {
    Temp_Dir dir;
    // std::to_string writes six decimals, e.g. "-2.000000", so the depth fields are read as
    // decimal numbers.
    const std::string text = "1\n1 " + std::to_string(row.Top) + " " + std::to_string(row.Bottom) +
                             "\n100 500 0.02\n100 500 0.02\nNEXT\n";
    Read_Result r = Read_Block(dir, text);
    EXPECT_EQ(r.M->ErrorNumber, 0) << row.Top << " " << row.Bottom << "\n" << r.Report;
    // XGS takes the top of the first layer as given, including negative tops.
    EXPECT_DOUBLE_EQ(r.M->XGS, row.Top);
    EXPECT_EQ(r.Next, "NEXT");
  }
}

// A layer below the first starts at the bottom of the layer above, whatever
// top its header gives; the depth of its top point follows, so the profile
// has no gap or overlap for the strength lookups.
TEST(Soil_Layer_Tops, LayerBelowTheFirstStartsAtTheBottomOfTheLayerAbove) {
  // Given tops from 0 to 25 are all accepted for a layer with bottom 30, since only the bottom is
  // checked against the layer above; 25 is still above 30, unlike the refused row with 25 over 22.
  for (const char* given_top : {"0", "10", "19.9", "20", "25"}) {
    Temp_Dir dir;
    // The second layer is a user curve (criterion 17), so the curve depth of its top point is
    // checked along with the point's depths.
    const std::string text = std::string("2\n1 0 20\n100 500 0.02\n100 500 0.02\n17 ") + given_top +
                             " 30\n110 2\n0 0\n1 50\n110 2\n0 0\n1 80\nNEXT\n";
    Read_Result r = Read_Block(dir, text);
    ASSERT_EQ(r.M->ErrorNumber, 0) << given_top << "\n" << r.Report;
    // Whatever top the header gives, layer 2 starts at 20, the bottom of layer 1.
    EXPECT_EQ(r.M->Layers[2].XLayerTop, 20.0) << given_top;
    // Point 3 is the top point of layer 2, so its depths follow the corrected top of 20, not the
    // given one.
    EXPECT_EQ(r.M->SoilPoints[3].XSoil, 20.0) << given_top;
    EXPECT_EQ(r.M->SoilPoints[3].Depth, 20.0) << given_top;
    EXPECT_EQ(r.M->SoilPoints[3].UserCurveDepth, 20.0) << given_top;
    // Point 4 is the bottom of layer 2 and keeps the bottom of 30 given in the header.
    EXPECT_EQ(r.M->SoilPoints[4].XSoil, 30.0) << given_top;
    EXPECT_EQ(r.Next, "NEXT");
  }
}

// ---------------------------------------------------------------- layouts

// Every property of the top (or bottom) point of layer a, by the name it has
// in the model; "K" is the layer's KTop (or KBottom).
std::map<std::string, double> Properties(const ProblemModel& m, int a, bool top) {
  // Layer a owns two property points, its top at 2a-1 and its bottom at 2a, e.g. layer 1 uses
  // points 1 and 2 and layer 45 uses 89 and 90.
  const SoilPropertyPoint& p = m.SoilPoints[top ? 2 * a - 1 : 2 * a];
  const SoilLayer& l = m.Layers[a];
  // The map is keyed by field name so a case can compare every property, not only the ones its
  // criterion reads; K is taken from the layer record rather than the point.
  return {{"GammaEff", p.GammaEff},
          {"Cohesion", p.Cohesion},
          {"Epsilon50", p.Epsilon50},
          {"JFactor", p.JFactor},
          {"FrictionAngle", p.FrictionAngle},
          {"SPTBlowCount", p.SPTBlowCount},
          {"ConeTipResistance", p.ConeTipResistance},
          {"DilatometerModulus", p.DilatometerModulus},
          {"PressuremeterModulus", p.PressuremeterModulus},
          {"FieldTestType", p.FieldTestType},
          {"ResidualStrength", p.ResidualStrength},
          {"RQD", p.RQD},
          {"k_rm", p.k_rm},
          {"SubgradeModulus", p.SubgradeModulus},
          {"RockStrength", p.RockStrength},
          {"RockTypeCode", p.RockTypeCode},
          {"HoekBrownMi", p.HoekBrownMi},
          {"PoissonRatio", p.PoissonRatio},
          {"GSI", p.GSI},
          {"IntactRockModulus", p.IntactRockModulus},
          {"RockMassModulus", p.RockMassModulus},
          {"UserCurvePoints", p.UserCurvePoints},
          {"UserCurveDepth", p.UserCurveDepth},
          {"K", top ? l.KTop : l.KBottom}};
}

struct Expect {
  // Must match a key of the map returned by Properties, or the expectation is never applied and
  // the field is checked against 0.
  const char* Field;
  // Expected values at the layer's top point and bottom point.
  double Top, Bottom;
};

struct Layout_Row {
  const char* Name;
  // p-y criterion number written into the layer header, 1 to 18.
  int Criterion;
  // The lines may be empty, as for frozen soil, which reads no property lines.
  const char* Lines;  // top and bottom lines (and curve points) of a layer from 0 to 10
  // A property named here at most once; any field not listed must read as 0 at both points.
  std::vector<Expect> Values;  // every other property must stay 0
};

// Item i of a top line holds 100 + i and of a bottom line 200 + i, so a value
// stored in the wrong field or read from the wrong position shows.
const Layout_Row k_Layout_Rows[] = {
    {"SoftClay", 1, "101 102 103\n201 202 203\n", {{"GammaEff", 101, 201}, {"Cohesion", 102, 202}, {"Epsilon50", 103, 203}}},
    {"SoftClyJ", 2, "101 102 103 104\n201 202 203 204\n",
     {{"GammaEff", 101, 201}, {"Cohesion", 102, 202}, {"Epsilon50", 103, 203}, {"JFactor", 104, 204}}},
    {"StfClyBW", 3, "101 102 103 104\n201 202 203 204\n",
     {{"GammaEff", 101, 201}, {"Cohesion", 102, 202}, {"Epsilon50", 103, 203}, {"K", 104, 204}}},
    {"StfClyAW", 4, "101 102 103\n201 202 203\n", {{"GammaEff", 101, 201}, {"Cohesion", 102, 202}, {"Epsilon50", 103, 203}}},
    {"StfClyAK", 5, "101,102,103,104\n201, 202, 203, 204\n",
     {{"GammaEff", 101, 201}, {"Cohesion", 102, 202}, {"Epsilon50", 103, 203}, {"K", 104, 204}}},
    {"Sand", 6, "101 102 103\n201 202 203\n", {{"GammaEff", 101, 201}, {"FrictionAngle", 102, 202}, {"K", 103, 203}}},
    {"API_Sand", 7, "101 102 103\n201 202 203\n", {{"GammaEff", 101, 201}, {"FrictionAngle", 102, 202}, {"K", 103, 203}}},
    // Values after the last item of a line are ignored.
    {"Liq_Sand", 8, "101 999 999\n201 999\n", {{"GammaEff", 101, 201}}},
    {"HyLiqSnd", 9, "101 102 103 104\n201 202 203 204\n",
     {{"GammaEff", 101, 201}, {"SPTBlowCount", 102, 202}, {"ResidualStrength", 103, 203}, {"Epsilon50", 104, 204}}},
    {"WeakRock", 10, "101 102 103 104 105\n201 202 203 204 205\n",
     {{"GammaEff", 101, 201}, {"Cohesion", 102, 202}, {"K", 103, 203}, {"RQD", 104, 204}, {"k_rm", 105, 205}}},
    {"Vuggy_LS", 11, "101 102\n201 202\n", {{"GammaEff", 101, 201}, {"Cohesion", 102, 202}}},
    {"Piedmont", 12, "101 102 103 104 105 106\n201 202 203 204 205 206\n",
     {{"GammaEff", 101, 201},
      {"FieldTestType", 102, 202},
      {"SPTBlowCount", 103, 203},
      {"ConeTipResistance", 104, 204},
      {"DilatometerModulus", 105, 205},
      {"PressuremeterModulus", 106, 206}}},
    // Rock type code and GSI are the top line's through the whole layer; mi is
    // left for the soil-layer echo to set from the code.
    {"MassRock", 13, "101 102 103 104 105 106 107\n201 202 203 204 205 206 207\n",
     {{"GammaEff", 101, 201},
      {"RockStrength", 102, 202},
      {"RockTypeCode", 103, 103},
      {"PoissonRatio", 104, 204},
      {"GSI", 105, 105},
      {"IntactRockModulus", 106, 206},
      {"RockMassModulus", 107, 207}}},
    {"KS_Loess", 14, "101 102\n201 202\n", {{"GammaEff", 101, 201}, {"ConeTipResistance", 102, 202}}},
    {"Cem_Silt", 15, "101 102 103 104 105\n201 202 203 204 205\n",
     {{"GammaEff", 101, 201},
      {"Cohesion", 102, 202},
      {"FrictionAngle", 103, 203},
      {"Epsilon50", 104, 204},
      {"K", 105, 205}}},
    {"Elast_SG", 16, "101 102\n201 202\n", {{"GammaEff", 101, 201}, {"SubgradeModulus", 102, 202}}},
    {"User_py", 17, "101 2\n0 0\n1.5 20\n201 1\n0 0\n",
     {{"GammaEff", 101, 201}, {"UserCurvePoints", 2, 1}, {"UserCurveDepth", 0, 10}}},
    // Frozen soil consumes only its header line and still counts as a layer.
    {"Frz_Soil", 18, "", {}},
};

// Runs every row of k_Layout_Rows, each as the first of two layers.
class Soil_Layout : public testing::TestWithParam<Layout_Row> {};

// The second layer is read after the first, so it only reads correctly if the first layer took
// exactly its own lines.
TEST_P(Soil_Layout, ReadsEachItemIntoItsFieldAndOnlyItsOwnLines) {
  const Layout_Row& row = GetParam();
  Temp_Dir dir;
  // The layer under test, then a soft clay layer that must read normally.
  const std::string text = "2\n" + std::to_string(row.Criterion) + " 0 10\n" + row.Lines +
                           "1 10 20\n50 1 0.01\n60 2 0.02\nNEXT SECTION\n";
  Read_Result r = Read_Block(dir, text);
  // Stops the case on an error, so the field checks never run on a half-read model.
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  const ProblemModel& m = *r.M;
  EXPECT_EQ(m.i_Number_of_Layers, 2);
  // Two points per layer, so two layers give four.
  EXPECT_EQ(m.SoilInput.NSoilPoints, 4);
  EXPECT_EQ(m.Layers[1].i_SoilLayer_py_Type, row.Criterion);
  for (bool top : {true, false}) {
    // Every property in the map is compared, so a value written to a field its criterion does not
    // use shows as a nonzero where 0 is due.
    for (const auto& [name, value] : Properties(m, 1, top)) {
      double expected = 0.0;
      for (const Expect& e : row.Values)
        if (name == e.Field) expected = top ? e.Top : e.Bottom;
      EXPECT_DOUBLE_EQ(value, expected) << name << (top ? " at the top" : " at the bottom");
    }
  }
  // Indexed by point number from 1; entry 0 is not read. Points 1 and 2 are layer 1 at 0 and 10,
  // points 3 and 4 are layer 2 at 10 and 20.
  const double depths[5] = {0, 0, 10, 10, 20};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_DOUBLE_EQ(m.SoilPoints[k].XSoil, depths[k]) << "point " << k;
    EXPECT_DOUBLE_EQ(m.SoilPoints[k].Depth, depths[k]) << "point " << k;
  }
  EXPECT_EQ(m.Layers[2].i_SoilLayer_py_Type, k_Soft_Clay);
  EXPECT_DOUBLE_EQ(m.Layers[2].XLayerTop, 10);
  EXPECT_DOUBLE_EQ(m.Layers[2].XLayerBottom, 20);
  // Cohesion 1 and strain 0.02 come from the second layer's "50 1 0.01" and "60 2 0.02", placed
  // only if the first layer's lines were consumed exactly.
  EXPECT_DOUBLE_EQ(m.SoilPoints[3].Cohesion, 1);
  EXPECT_DOUBLE_EQ(m.SoilPoints[4].Epsilon50, 0.02);
  // Nothing past the block was read, so the next section starts on the following line.
  EXPECT_EQ(r.Next, "NEXT SECTION");
}

INSTANTIATE_TEST_SUITE_P(Rows, Soil_Layout, testing::ValuesIn(k_Layout_Rows),
                         [](const testing::TestParamInfo<Layout_Row>& i) { return std::string(i.param.Name); });

TEST(Soil_Layers, NoLayersReadsOnlyTheCountAndWritesTheProgressLine) {
  Temp_Dir dir;
  // A count of zero is valid and reads no layer lines.
  Read_Result r = Read_Block(dir, "0\nNEXT\n");
  EXPECT_EQ(r.M->ErrorNumber, 0);
  EXPECT_EQ(r.M->i_Number_of_Layers, 0);
  EXPECT_EQ(r.M->SoilInput.NSoilPoints, 0);
  EXPECT_EQ(r.Next, "NEXT");
  // The progress line is written even when there are no layers to read.
  EXPECT_TRUE(Contains_Text(r.Messages, "Reading soil layering data\n"));
}

TEST(Soil_Layers, ASecondBlockLeavesNothingOfTheFirst) {
  Temp_Dir dir;
  // The first block gives a sand layer from -3 and an API sand layer; the second gives one soft
  // clay layer, which has no K and no friction angle.
  auto m = test::Model_Reading(dir.Path(), "2\n6 -3 10\n101 102 103\n201 202 203\n7 10 20\n1 2 3\n4 5 6\n"
                                           "1\n1 0 8\n50 1 0.01\n60 2 0.02\n");
  // Set on the model directly, since this test calls the reader twice without Read_Block.
  m->Opt.IUNITS = k_Units_SI;
  Read_Soil_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  // After the first block XGS is the sand layer's top of -3.
  EXPECT_DOUBLE_EQ(m->XGS, -3);
  Read_Soil_Layers(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_EQ(m->i_Number_of_Layers, 1);
  // The second block's first layer starts at 0, so XGS must not keep -3.
  EXPECT_DOUBLE_EQ(m->XGS, 0);
  // Soft clay reads no K, so a leftover 103 from the first block's sand would show here.
  EXPECT_DOUBLE_EQ(m->Layers[1].KTop, 0);
  // Point 1 held friction angle 102 from the sand; soft clay does not read it.
  EXPECT_DOUBLE_EQ(m->SoilPoints[1].FrictionAngle, 0);
  // Point 3 was the top of the first block's second layer; with one layer now it must be cleared.
  EXPECT_DOUBLE_EQ(m->SoilPoints[3].GammaEff, 0);
  // Layer 2 lies past the new count, so its criterion must be cleared to 0.
  EXPECT_EQ(m->Layers[2].i_SoilLayer_py_Type, 0);
}

// A user p-y curve of 49 points at the top of layer 45 (point 89) and an
// empty one at its bottom: the curves are not limited to the first 40 layers.
TEST(Soil_User_Curves, FullCurveBelowLayerFortyAndAnEmptyCurveReadNoExtraLines) {
  // Layers 1 to 44 are soft clay, layer a running from a-1 to a ft, so layer 45 starts at 44.
  std::string text = "45\n";
  for (int a = 1; a <= 44; ++a)
    text += "1 " + std::to_string(a - 1) + " " + std::to_string(a) + "\n100 500 0.02\n100 500 0.02\n";
  // Layer 45 uses criterion 17 and its top line asks for 49 curve points.
  text += "17 44 45\n110 49\n";
  // Point j has y = 0.1(j-1) and p = 10(j-1), so point 49 is y 4.8, p 480; to_string rounds 0.1*48
  // to "4.800000".
  for (int j = 1; j <= 49; ++j) text += std::to_string(0.1 * (j - 1)) + " " + std::to_string(10 * (j - 1)) + "\n";
  // The bottom line gives zero points, so no point lines follow it and NEXT must be the next line
  // read.
  text += "120 0\nNEXT\n";
  Temp_Dir dir;
  Read_Result r = Read_Block(dir, text);
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  // Point 89 is 2*45-1, the top of layer 45, and 90 its bottom.
  const SoilPropertyPoint& top = r.M->SoilPoints[89];
  const SoilPropertyPoint& bottom = r.M->SoilPoints[90];
  EXPECT_EQ(top.UserCurvePoints, 49);
  // Curve arrays are indexed from 1, so index 2 is the second point, y 0.1 and p 10.
  EXPECT_DOUBLE_EQ(top.UserCurveY[2], 0.1);
  EXPECT_DOUBLE_EQ(top.UserCurveP[2], 10);
  EXPECT_DOUBLE_EQ(top.UserCurveY[49], 4.8);
  EXPECT_DOUBLE_EQ(top.UserCurveP[49], 480);
  EXPECT_DOUBLE_EQ(top.UserCurveDepth, 44);
  EXPECT_EQ(bottom.UserCurvePoints, 0);
  EXPECT_DOUBLE_EQ(bottom.GammaEff, 120);
  // An empty curve still records its depth, the layer bottom of 45.
  EXPECT_DOUBLE_EQ(bottom.UserCurveDepth, 45);
  EXPECT_EQ(r.Next, "NEXT");
}

// ---------------------------------------------------------------- units

// 80 layers, layer a from a to a+1 ft, cycling through criteria whose
// strengths convert differently. 864 pcf = 0.5 pci, 288 psf = 2 psi: the
// conversions are exact in binary, so the values compare exactly.
const int k_Cycle[] = {k_Soft_Clay, k_Hybrid_Liquefied_Sand, k_Weak_Rock, k_Vuggy_Limestone, k_User_PY, k_Sand};

// Layer a spans a to a+1 ft, so the profile starts at 1 and ends at 81, and the top and bottom
// lines of each layer are the same.
std::string Eighty_Layers() {
  std::string text = "80\n";
  for (int a = 1; a <= 80; ++a) {
    // The criterion repeats every six layers, e.g. layer 7 is soft clay again and layer 80 is weak
    // rock.
    const int c = k_Cycle[(a - 1) % 6];
    text += std::to_string(c) + " " + std::to_string(a) + " " + std::to_string(a + 1) + "\n";
    for (int side = 0; side < 2; ++side) {
      switch (c) {
        // 864 pcf is 864/1728 = 0.5 pci and 288 psf is 288/144 = 2 psi.
        case k_Soft_Clay: text += "864 288 0.02\n"; break;
        // Items are unit weight, SPT count, residual strength and strain.
        case k_Hybrid_Liquefied_Sand: text += "864 12 288 0.02\n"; break;
        // Items are unit weight, Cohesion (qu), K, RQD and k_rm, in the layout the Soil_Layout
        // rows check.
        case k_Weak_Rock: text += "864 1500 300 50 0.0005\n"; break;
        case k_Vuggy_Limestone: text += "864 1500\n"; break;
        // Each side of a user curve layer has two points, (0,0) and (0.5,700).
        case k_User_PY: text += "864 2\n0 0\n0.5 700\n"; break;
        // Sand takes unit weight, friction angle 32 and K 90.
        default: text += "864 32 90\n"; break;
      }
    }
  }
  return text;
}

TEST(Soil_Units, USConversionReachesAllEightyLayersAndEveryPoint) {
  Temp_Dir dir;
  Read_Result r = Read_Block(dir, Eighty_Layers());
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  ProblemModel& m = *r.M;
  // Two points per layer across all 80 layers.
  EXPECT_EQ(m.SoilInput.NSoilPoints, 160);
  // Conversion is a separate call after reading, so the read values are still in feet and pounds
  // before it.
  Convert_Soil_Units(m);
  // The first layer's top of 1 ft becomes 12 in.
  EXPECT_DOUBLE_EQ(m.XGS, 12);
  for (int a = 1; a <= 80; ++a) {
    EXPECT_DOUBLE_EQ(m.Layers[a].XLayerTop, 12.0 * a) << "layer " << a;
    EXPECT_DOUBLE_EQ(m.Layers[a].XLayerBottom, 12.0 * (a + 1)) << "layer " << a;
  }
  for (int k = 1; k <= 160; ++k) {
    // (k+1)/2 inverts the 2a-1 and 2a numbering, e.g. points 1 and 2 give layer 1 and 159 and 160
    // give layer 80.
    const int a = (k + 1) / 2, c = m.Layers[a].i_SoilLayer_py_Type;
    const SoilPropertyPoint& p = m.SoilPoints[k];
    // Odd points are layer tops at a ft, even points bottoms at a+1 ft, e.g. point 4 is layer 2's
    // bottom at 3 ft or 36 in.
    const double depth_in = 12.0 * (k % 2 == 1 ? a : a + 1);
    SCOPED_TRACE("point " + std::to_string(k));
    EXPECT_DOUBLE_EQ(p.XSoil, depth_in);
    EXPECT_DOUBLE_EQ(p.Depth, depth_in);
    // Every criterion in the cycle gives 864 pcf, so every point must hold 0.5.
    EXPECT_DOUBLE_EQ(p.GammaEff, 0.5);
    switch (c) {
      case k_Soft_Clay:
        EXPECT_DOUBLE_EQ(p.Cohesion, 2);
        EXPECT_DOUBLE_EQ(p.Epsilon50, 0.02);
        break;
      case k_Hybrid_Liquefied_Sand:
        // Residual strength converts like cohesion, 288 psf to 2 psi, while the SPT count stays
        // 12.
        EXPECT_DOUBLE_EQ(p.ResidualStrength, 2);
        EXPECT_DOUBLE_EQ(p.SPTBlowCount, 12);
        break;
      case k_Weak_Rock:  // qu is given in psi; Eir, RQD and k_rm as given
        EXPECT_DOUBLE_EQ(p.Cohesion, 1500);
        // The weak rock K is read on both lines, so the check picks KTop or KBottom by the point's
        // side.
        EXPECT_DOUBLE_EQ(k % 2 == 1 ? m.Layers[a].KTop : m.Layers[a].KBottom, 300);
        EXPECT_DOUBLE_EQ(p.RQD, 50);
        break;
      case k_Vuggy_Limestone:
        EXPECT_DOUBLE_EQ(p.Cohesion, 1500);
        break;
      case k_User_PY:  // the curve's depth converts, its y and p are in internal units
        EXPECT_DOUBLE_EQ(p.UserCurveDepth, depth_in);
        EXPECT_DOUBLE_EQ(p.UserCurveY[2], 0.5);
        EXPECT_DOUBLE_EQ(p.UserCurveP[2], 700);
        break;
      default:
        EXPECT_DOUBLE_EQ(p.FrictionAngle, 32);
        // Sand's K of 90 is left as read; KTop is checked at both points of the layer.
        EXPECT_DOUBLE_EQ(m.Layers[a].KTop, 90);
        break;
    }
  }
}

// With SI or generic units, conversion must leave every value as read.
TEST(Soil_Units, SIAndGenericUnitsAreLeftAsRead) {
  for (int units : {k_Units_SI, k_Units_Generic}) {
    Temp_Dir dir;
    Read_Result r = Read_Block(dir, Eighty_Layers(), units);
    ASSERT_EQ(r.M->ErrorNumber, 0);
    Convert_Soil_Units(*r.M);
    // XGS stays 1 and the last bottom 81, in the units of the input.
    EXPECT_DOUBLE_EQ(r.M->XGS, 1);
    EXPECT_DOUBLE_EQ(r.M->Layers[80].XLayerBottom, 81);
    EXPECT_DOUBLE_EQ(r.M->SoilPoints[160].XSoil, 81);
    EXPECT_DOUBLE_EQ(r.M->SoilPoints[160].GammaEff, 864);
    // Point 1 is the top of soil clay layer 1, whose cohesion stays 288.
    EXPECT_DOUBLE_EQ(r.M->SoilPoints[1].Cohesion, 288);
    // Layer 5 is the first user curve layer in the cycle, so point 9 is its top, whose curve depth
    // stays 5.
    EXPECT_DOUBLE_EQ(r.M->SoilPoints[9].UserCurveDepth, 5);
  }
}

}  // namespace
}  // namespace tulvo
