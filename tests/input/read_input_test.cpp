/* read_input_test.cpp - file layout, analysis options, control sections, the
** axial thrust list and the unit conversion of the input data file. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "input/input.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Contains_Text;

// An input that passes the checks at "END" for a run of bending stiffness only.
std::string Input(const std::string& options, const std::string& sections = "") {
  return "TULVOP9\nOPTIONS\nUnits USCS\nComputeEIOnly YES\n" + options + "END OPTIONS\n" + sections + "END\n";
}

// Input_Error is the error number as the report prints it; the model's ErrorNumber holds it plus
// 100.
struct Error_Row {
  const char* Name;
  std::string Text;
  int Input_Error;
  const char* Key_Line;  // a line of the report that names the problem
};

// Key lines keep the report's wording as written, trailing blanks included; the SI tolerance rows
// have no END OPTIONS because the range error ends the run first, and a header with a leading
// blank counts as unrecognized.
const Error_Row k_Error_Rows[] = {
    {"increments_39", Input("NumberPileIncrements\n39\n"), 55, "Problem:  The number of pile increments is less than 40."},
    {"increments_501", Input("NumberPileIncrements\n501\n"), 56, "Problem:  The number of pile increments is more than 500."},
    {"iterations_29", Input("IterationsLimit\n29\n"), 81,
     "Problem: Input value for iterations limit = 29 and is less than 30 iteractions"},
    {"iterations_1001", Input("IterationsLimit\n1001\n"), 81,
     "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions"},
    {"deflection_limit_zero", Input("MaxDeflectionLimit\n0\n"), 75,
     "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero."},
    {"tolerance_small_us", Input("ConvergenceTolerance\n1e-21\n"), 65,
     "Input value for convergence tolerance is too small (less than 1E-10 inches)."},
    {"tolerance_large_us", Input("ConvergenceTolerance\n0.2\n"), 66,
     "Input value for convergence tolerance is too large (more than 0.1 inches). "},
    {"tolerance_small_si", "TULVOP9\nOPTIONS\nUnits SI\nConvergenceTolerance\n1e-23\n", 67,
     "Input value for convergence tolerance is too small (less than 2.5E-12 meters). "},
    {"tolerance_large_si", "TULVOP9\nOPTIONS\nUnits SI\nConvergenceTolerance\n0.003\n", 68,
     "Input value of convergence tolerance too large (more than 2.54E-3 meters). "},
    {"unknown_interaction_code", Input("ComputeInteraction YES\nBS8110\n"), 99,
     "INPUT ERROR - Unrecognized command for interaction code option"},
    {"unrecognised_section", Input("", "TITEL\n"), 99, "The following line is unrecognized or is out-of-order"},
    {"leading_blank_in_header", Input("", " TITLE\n"), 99, "The following line is unrecognized or is out-of-order"},
    {"end_of_file_before_end", "TULVOP9\nOPTIONS\nUnits USCS\nEND OPTIONS\n", 32,
     "Problem:  The input data file ends after line 4."},
    {"end_of_file_in_options", "TULVOP9\nOPTIONS\nUnits USCS\n", 32,
     "Problem:  The input data file ends after line 3 inside section OPTIONS."},
    {"non_numeric_value", Input("NumberPileIncrements\nmany\n"), 34,
     "Problem:  The value \"many\" in line 6 of the input data file (section OPTIONS) is not a whole number."},
    {"real_in_integer_field", Input("NumberPileIncrements\n100.5\n"), 34,
     "Problem:  The value \"100.5\" in line 6 of the input data file (section OPTIONS) is not a whole number."},
    {"missing_real", Input("MaxDeflectionLimit\n\n"), 33, "Problem:  A value is missing in line 6 of the input data file (section OPTIONS)."},
    // A value may stand lines below its keyword; one that never comes is
    // missing where it was expected, not where the read stopped.
    {"value_missing_before_next_keyword", Input("NumberPileIncrements\n\n\nIterationsLimit\n100\n"), 33,
     "Problem:  A value is missing in line 6 of the input data file (section OPTIONS)."},
    {"second_value_missing_before_next_header", Input("", "TIP SHEAR\n1\n0.5\nEND\n"), 33,
     "Problem:  The value \"END\" in line 9 of the input data file (section TIP SHEAR) is not a number."},
    {"value_after_blank_lines_not_a_number", Input("IterationsLimit\n\n\n1e2\n"), 34,
     "Problem:  The value \"1e2\" in line 8 of the input data file (section OPTIONS) is not a whole number."},
    {"units_missing", "TULVOP9\nOPTIONS\nComputeEIOnly YES\nEND OPTIONS\nEND\n", 39,
     "Problem:  The option \"Units\" is not given in the OPTIONS section (lines 2 to 4 of the input data file)."},
    {"analysis_type_missing", "TULVOP9\nTITLE\n\n\n\n\n\nOPTIONS\nUnits SI\nEND OPTIONS\nEND\n", 39,
     "Problem:  The option \"ComputeEIOnly\" is not given in the OPTIONS section (lines 8 to 10 of the input data "
     "file)."},
    {"increments_missing_in_lateral_run",
     "TULVOP9\nOPTIONS\nUnits SI\nComputeEIOnly NO\nIterationsLimit\n100\nMaxDeflectionLimit\n2.5\nEND OPTIONS\nEND\n",
     39, "Problem:  The option \"NumberPileIncrements\" is not given in the OPTIONS section (lines 2 to 9 of the input "
         "data file)."},
    {"no_options_section", "TULVOP9\nEND\n", 39,
     "Problem:  The option \"Units\" is not given: the input data file has no OPTIONS section."},
    {"thrust_count_beyond_storage", Input("", "AXIAL THRUST LOADS\n101\n"), 35,
     "Problem:  The number of axial thrust loads = 101 in line 7 of the input data file (section AXIAL THRUST LOADS)"},
    {"kmatrix_points_above_101", Input("", "FOUNDATION STIFFNESS\n0\n102\n0\n"), 41,
     "Problem:  The number of point for K matrix  = 102 and exceeds the maximum of 101"},
    {"pushover_steps_above_101", Input("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n0\n102\n"), 41,
     "Problem:  The number of pushover steps = 102 and exceeds the maximum of 101"},
    {"buckling_steps_above_101", Input("ComputePileBuckling YES\n", "PILE BUCKLING ANALYSIS DATA\n0\n150\n"), 41,
     "Problem:  The number of pile buckling steps = 150 and exceeds the maximum of 101"},
};

class Error_Table : public testing::TestWithParam<Error_Row> {};

// The deck is read whole into a model whose report and message files go into the temporary
// directory.
TEST_P(Error_Table, EndsTheRunWithItsNumberedError) {
  const Error_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::Read_Whole_Input(d.Path(), r.Text);
  EXPECT_EQ(m->ErrorNumber, 100 + r.Input_Error);
  const auto report = test::Read_Lines(d / "report.txt");
  // The report file is checked only after Finish_Report has completed it; the failure message
  // prints the whole report.
  test::Finish_Report(*m);
  EXPECT_TRUE(test::Contains_Line(test::Read_Lines(d / "report.txt"), r.Key_Line))
      << test::Read_File(d / "report.txt");
}

INSTANTIATE_TEST_SUITE_P(Rows, Error_Table, testing::ValuesIn(k_Error_Rows),
                         [](const testing::TestParamInfo<Error_Row>& i) { return std::string(i.param.Name); });

// Trailing blanks are allowed on option and header lines, but a doubled inner blank, lower case or
// a leading blank makes a line pass over silently; a repeated Units line of either kind therefore
// leaves SI in force.
TEST(ReadInput, OptionLinesMatchExactlyApartFromTrailingBlanks) {
  test::Temp_Dir d;
  // Loading CYCLIC takes its cycle count from the next line (" 25, 7" gives 25), PrintSummaryOnly
  // NO takes a print increment line, and ComputeInteraction YES takes a code name line.
  auto m = test::Read_Whole_Input(
      d.Path(),
      "TULVOP9\nTITLE \nline 1\nline 2\nline 3\nline 4\nline 5\nOPTIONS\nUnits SI   \nComputeEIOnly NO\n"
      "NumberPileIncrements\n500\nIterationsLimit\n1000\nMaxDeflectionLimit\n2.54\n"
      "Units  USCS\nunits USCS\n PrintNarrowReport YES\nLoading CYCLIC\n 25, 7\nPrintSummaryOnly NO\n5\n"
      "ComputeInteraction YES\nEurocode2\nUsePYModifiers YES\nEND OPTIONS  \nEND\n");
  // Finish_Report's returned text is shown only when the assertion fails.
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  // The five title lines are stored from index 0, so index 4 is the fifth line.
  EXPECT_EQ(m->Title[4], "line 5");
  EXPECT_EQ(m->Opt.IUNITS, k_Units_SI);  // the doubled blank and the lower-case line were passed over
  EXPECT_EQ(m->Opt.PrintNarrowReport, 0);
  EXPECT_EQ(m->Opt.NumberPileIncrements, 500);
  EXPECT_EQ(m->Opt.IterationsLimit, 1000);
  EXPECT_EQ(m->Opt.Loading, -1);
  EXPECT_EQ(m->Opt.NumberOfCycles, 25.0);
  EXPECT_EQ(m->Opt.PrintIncrement, 5);
  // The code name Eurocode2 is stored as 3.
  EXPECT_EQ(m->Opt.InteractionCode, 3);
  EXPECT_EQ(m->Opt.i_PYModifierSwitch, 1);
  EXPECT_EQ(m->Opt.PrintFullReport, k_True);
}

// Error 99 keeps its block and adds a line saying where the line stands.
TEST(ReadInput, UnrecognizedLineIsNamedByItsLineAndSection) {
  // Text is a whole deck; Location is the exact line expected three lines below the
  // unrecognized-line message.
  struct Row {
    std::string Text;
    const char* Location;
  };
  const Row rows[] = {
      {"TULVOP9\nTITEL\n", "It is line 2 of the input data file, where a section header line or \"END\" was "
                            "expected (no section has been read yet)."},
      {Input("", "PILE BATTER AND SLOPE\n0\n0\n3\n"),
       "It is line 9 of the input data file, where a section header line or \"END\" was expected after the "
       "section PILE BATTER AND SLOPE."},
      {Input("ComputeInteraction YES\nBS8110\n"), "It is line 6 of the input data file (section OPTIONS)."},
  };
  for (const Row& r : rows) {
    test::Temp_Dir d;
    auto m = test::Read_Whole_Input(d.Path(), r.Text);
    EXPECT_EQ(m->ErrorNumber, 199);
    const std::string report = test::Finish_Report(*m);
    const auto lines = test::Read_Lines(d / "report.txt");
    auto at = std::find(lines.begin(), lines.end(), "The following line is unrecognized or is out-of-order");
    // A distance of at least 4 proves the message was found (not found leaves a distance of 0) and
    // that the line at +3 exists.
    ASSERT_GE(std::distance(at, lines.end()), 4) << report;
    EXPECT_EQ(*(at + 3), r.Location) << report;
    // The location line also goes to the messages file as a line of its own, hence the newline in
    // the search text.
    EXPECT_TRUE(Contains_Text(test::Read_File(d / "messages.txt"), std::string(r.Location) + "\n")) << r.Location;
  }
}

// A tab separates a keyword from its value word like a blank.
TEST(ReadInput, TabBetweenKeywordAndValueIsABlank) {
  // Tabs are accepted after keywords, inside "END\tOPTIONS" and in the header "PILE\tBATTER AND
  // SLOPE".
  test::Temp_Dir d;
  auto m = test::Read_Whole_Input(d.Path(),
                                  "TULVOP9\nOPTIONS\nUnits\tSI\nComputeEIOnly\tYES\nPrintNarrowReport\tYES\t\n"
                                  "UseTipShear \tYES\nEND\tOPTIONS\nPILE\tBATTER AND SLOPE\n5\n0\nEND\n");
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  EXPECT_EQ(m->Opt.IUNITS, k_Units_SI);
  EXPECT_EQ(m->Opt.i_Analysis_Type, 2);
  EXPECT_EQ(m->Opt.PrintNarrowReport, k_True);
  // A blank followed by a tab counts as two separators, so like a doubled blank the line is passed
  // over and UseTipShear keeps 0.
  EXPECT_EQ(m->Opt.UseTipShear, 0);  // a blank and a tab are two separators, like two blanks
  // The slope is read in degrees and stored in radians: 5 degrees gives 5 times pi over 180.
  EXPECT_NEAR(m->SlopeAngle, 5.0 * 3.141592653589793 / 180.0, 1e-15);
}

// The tolerance ranges depend on the units, so a tolerance read before Units is not range-checked:
// 5.0 is above both the US limit of 0.1 inch and the SI limit, yet no error follows.
TEST(ReadInput, ToleranceBeforeUnitsPassesNoRangeTest) {
  test::Temp_Dir d;
  auto m = test::Read_Whole_Input(
      d.Path(), "TULVOP9\nOPTIONS\nConvergenceTolerance\n5.0\nUnits SI\nComputeEIOnly YES\nEND OPTIONS\nEND\n");
  EXPECT_EQ(m->ErrorNumber, 0);
  EXPECT_EQ(m->Opt.ConvergenceTolerance, 5.0);
}

// A line read for a count that holds more values is warned about, naming the
// line; a count alone on its line (also with a trailing comma) is not.
struct Count_Line_Row {
  const char* Name;
  std::string Sections;
  const char* Named;  // the warning's line naming the count line; "" for none
};

const Count_Line_Row k_Count_Line_Rows[] = {
    {"loading_without_its_count", "LOADING\n1 1 2000 0 0 0\n2 1 3000 0 0 0\n",
     "Line 7 of the input data file (section LOADING) is read for the number of pile-head load cases,"},
    {"thrusts_on_the_count_line", "AXIAL THRUST LOADS\n2 100\n200\n300\n",
     "Line 7 of the input data file (section AXIAL THRUST LOADS) is read for the number of axial thrust loads,"},
    {"soil_layers_count_with_a_word", "SOIL LAYERS\n1 layer\n8 0 10\n100\n100\n",
     "Line 7 of the input data file (section SOIL LAYERS) is read for the number of soil layers,"},
    {"stiffness_points_after_a_blank_line", "FOUNDATION STIFFNESS\n0\n\n20 0\n0\n",
     "Line 9 of the input data file (section FOUNDATION STIFFNESS) is read for the number of stiffness-matrix "
     "points,"},
    {"count_with_trailing_comma", "AXIAL THRUST LOADS\n1,\n100\n", ""},
};

class Count_Line_Table : public testing::TestWithParam<Count_Line_Row> {};

TEST_P(Count_Line_Table, WarnsNamingTheLine) {
  const Count_Line_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::Read_Whole_Input(d.Path(), Input("", r.Sections));
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  // An empty Named text means no warning is expected.
  const bool warned = *r.Named != '\0';
  // WarningCounts is indexed by minus the warning code; exactly one warning is expected per warned
  // row.
  EXPECT_EQ(m->WarningCounts[-k_Warn_Count_Line_Holds_More], warned ? 1 : 0);
  // Each warned count line is also kept in CountLineWarnings, one entry per line.
  ASSERT_EQ(m->In.CountLineWarnings.size(), warned ? 1u : 0u);
  // Finish_Report writes the warnings to the messages file, which is read only afterwards.
  test::Finish_Report(*m);
  const std::string messages = test::Read_File(d / "messages.txt");
  if (warned) {
    EXPECT_TRUE(Contains_Text(messages, std::string(r.Named) + "\n")) << messages;
    EXPECT_TRUE(Contains_Text(messages, "**** Warning - Possible Input Data Error ****")) << messages;
  } else {
    // Without a warning the word Warning must not appear anywhere in the messages.
    EXPECT_FALSE(Contains_Text(messages, "Warning")) << messages;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, Count_Line_Table, testing::ValuesIn(k_Count_Line_Rows),
                         [](const testing::TestParamInfo<Count_Line_Row>& i) { return std::string(i.param.Name); });

// One deck reads every small section, each with the option it depends on set in OPTIONS; values
// may be separated by blanks or by a comma ("1.0, 500").
TEST(ReadInput, ControlSectionsAndSmallSections) {
  test::Temp_Dir d;
  auto m = test::Read_Whole_Input(
      d.Path(),
      Input("ComputePushover YES\nComputePileBuckling YES\nUsePYModifiers YES\nPrintPYCurves YES\n",
            "AXIAL THRUST LOADS\n3\n300\n-50\n100\n"
            "TIP SHEAR\n2\n0.0 0.0\n1.0, 500\n"
            "PILE BATTER AND SLOPE\n10\n4\n"
            "GROUPEFF\n2\n0 0.5 1.0\n10 1.0 1.0\n"
            "DEPTHS OF PRINTED P-Y CURVES\n4\n1 20.0\n2 10.0000001\n3 5.0\n4 10.0\n"
            "FOUNDATION STIFFNESS\n2\n10\n1\n0.5\n0.01\n"
            "PILE PUSHOVER ANALYSIS DATA\n2\n2\n3\n0.1\n0.2\n0.4\n150.0\n"
            "PILE BUCKLING ANALYSIS DATA\n1\n20\n100\n0.0\n0\n0\n5000\n"));
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  // The three thrusts 300, -50 and 100 are stored from index 1 in ascending order, so index 1
  // holds -50 and index 3 holds 300.
  EXPECT_EQ(m->NumberOfThrustLoads, 3);
  EXPECT_EQ(m->ThrustLoads[1], -50.0);
  EXPECT_EQ(m->ThrustLoads[3], 300.0);
  // The thrust count is not added to the count of pile-head load cases.
  EXPECT_EQ(m->i_Number_of_Load_Cases, 0);  // thrust loads are counted apart from load cases
  EXPECT_EQ(m->TipShear.Count, 2);
  EXPECT_EQ(m->TipShear.Shear[2], 500.0);
  EXPECT_NEAR(m->SlopeAngle, 10.0 * 3.141592653589793 / 180.0, 1e-15);
  // Slope 10 and 4 give a slope angle of 10 degrees and an effective slope of 10 - 4 = 6 degrees,
  // both in radians.
  EXPECT_NEAR(m->EffectiveSlope, 6.0 * 3.141592653589793 / 180.0, 1e-15);
  EXPECT_EQ(m->PYModifiers.Count, 2);
  EXPECT_EQ(m->PYModifiers.PMultiplier[1], 0.5);
  // Sorted, and 10.0000001 lies within 1e-6 of 10.0.
  ASSERT_EQ(m->NumberOfOutputDepths, 3);
  EXPECT_EQ(m->OutputDepths[1].Depth, 5.0);
  EXPECT_EQ(m->OutputDepths[2].Depth, 10.0);
  EXPECT_EQ(m->OutputDepths[3].Depth, 20.0);
  // FOUNDATION STIFFNESS reads method 2, then 10 points, then further values, with 0.01 taken as
  // the maximum rotation.
  EXPECT_EQ(m->Kmatrix.KmatrixMethod, 2);
  EXPECT_EQ(m->Kmatrix.NumberOfPoints, 10);
  EXPECT_EQ(m->Kmatrix.MaxRotation, 0.01);
  // Pushover reads fixity, distribution method and step count, then one user deflection per step,
  // then the axial thrust 150.
  EXPECT_EQ(m->Pushover.PushoverFixity, 2);
  EXPECT_EQ(m->Pushover.DistributionMethod, 2);
  EXPECT_EQ(m->Pushover.NumberOfSteps, 3);
  EXPECT_EQ(m->Pushover.UserDeflections[3], 0.4);
  EXPECT_EQ(m->Pushover.AxialThrust, 150.0);
  // Buckling reads a value, then the step count 20, then five values stored from index 1, so index
  // 5 holds 5000.
  EXPECT_EQ(m->Buckling.NumberOfSteps, 20);
  EXPECT_EQ(m->Buckling.Values[5], 5000.0);
}

// A thrust count of 0 is not an error: the list becomes one thrust of zero.
TEST(ReadInput, ThrustCountBelowOneGivesOneThrustOfZero) {
  test::Temp_Dir d;
  auto m = test::Read_Whole_Input(d.Path(), Input("", "AXIAL THRUST LOADS\n0\n"));
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_EQ(m->NumberOfThrustLoads, 1);
  EXPECT_EQ(m->ThrustLoads[1], 0.0);
}

// Without UsePYModifiers only the GROUPEFF count is read, so "TITLE" must follow at once; TITLE
// then takes the five lines a to e.
TEST(ReadInput, SectionsThatDependOnAnOptionReadNothingWithoutIt) {
  test::Temp_Dir d;
  // Without UsePYModifiers the count is read and the table lines are not:
  // the next line must be a section header.
  auto m = test::Read_Whole_Input(d.Path(), Input("", "GROUPEFF\n2\nTITLE\na\nb\nc\nd\ne\n"));
  EXPECT_EQ(m->ErrorNumber, 0);
  EXPECT_EQ(m->PYModifiers.Count, 0);
}

// Depths are read in feet in a US deck and converted to inches by Convert_Input_Units; the second
// call must change nothing: 3 ft gives 36 in and 2.5 ft gives 30 in.
TEST(ReadInput, UsConversionOfDepthsHappensOnce) {
  test::Temp_Dir d;
  auto m = test::Read_Whole_Input(d.Path(), Input("UsePYModifiers YES\nPrintPYCurves YES\n",
                                                  "GROUPEFF\n1\n2.5 0.7 1.0\n"
                                                  "DEPTHS OF PRINTED P-Y CURVES\n1\n1 3.0\n"));
  ASSERT_EQ(m->ErrorNumber, 0);
  Convert_Input_Units(*m);
  Convert_Input_Units(*m);
  EXPECT_EQ(m->OutputDepths[1].Depth, 36.0);
  EXPECT_EQ(m->PYModifiers.Depth[1], 30.0);
}

}  // namespace
}  // namespace tulvo
