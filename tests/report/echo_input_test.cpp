/* echo_input_test.cpp - the report header and the input echo: whole reports
** of the three examples against reviewed golden files, the closing checks
** and in-block input errors with their stop order, the convergence-tolerance
** reset, the filter of the output depths of printed p-y curves, the header's
** paths and date, Write_Wrapped_Text, and the examples read cleanly.
**
** Golden reports: tests/golden/<example>.txt holds the echo part of the
** example's report (header to the last echo line), reviewed line by line.
** The test runs the whole engine on the example with a fixed date and time
** and a fixed input directory, and compares the first lines of the report
** with the golden file, so blocks that later analyses add after the echo do
** not disturb it. Text must match exactly; numbers must agree to within
** half a unit in their last printed digit (so their printed forms differ by
** at most one unit there).
** To rewrite the goldens after a deliberate, reviewed change of the echo:
**   TULVO_UPDATE_GOLDEN=1 build-xxx/tests/tulvo_tests --gtest_filter='*Echo_Golden*'
** which writes the echo of each example (the echo alone, run on the model as
** the driver prepares it) instead of comparing; review the diff before
** committing it. */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <regex.h>
#include <string>
#include <vector>

#include "engine/driver.h"
#include "base/errors.h"
#include "input/input.h"
#include "model/problem_model.h"
#include "report/report.h"
#include "test_util.h"

namespace tulvo {
namespace {

// POSIX extended regular expression match of the whole text.
bool Matches(const std::string& text, const char* pattern) {
  regex_t re;
  if (regcomp(&re, pattern, REG_EXTENDED | REG_NOSUB) != 0) return false;
  const bool ok = regexec(&re, text.c_str(), 0, nullptr, 0) == 0;
  regfree(&re);
  return ok;
}

namespace fs = std::filesystem;

using test::Contains_Line;
using test::Contains_Text;
using test::Read_File;
using test::Read_Lines;
using test::Temp_Dir;
using test::Write_File;

// ---------------------------------------------------------------- small inputs

// A lateral run in US customary units: a 50-ft steel pipe pile, one soft clay
// layer from the pile head to 60 ft and one load case. No convergence
// tolerance is given, so it starts at 0.
struct Input_Parts {
  std::string Options = "";  // option lines added to the base ones
  std::string Sections = "SECTIONS\n1\n1\n4\n50\n0\n24\n0.5\n36000\n29000000\n";
  std::string Soil = "SOIL LAYERS\n1\n1 0 60\n50 300 0.02\n50 500 0.02\n";
  std::string Loading = "LOADING\n1\n1 1 10000 0 0 1\n";
  std::string More = "";  // further sections
  bool EI_Only = false;
  std::string Units = "USCS";
};

std::string Input(const Input_Parts& p) {
  return "TULVOP9\nOPTIONS\nUnits " + p.Units + "\nComputeEIOnly " + (p.EI_Only ? "YES" : "NO") +
         "\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n" + p.Options +
         "END OPTIONS\n" + p.Sections + p.Soil + p.Loading + p.More + "END\n";
}

// One dead load group and one combination of it.
const std::string k_LRFD_Loads = "LRFD LOADS\n1\n1 1 10000 0 50000 0\n";
const std::string k_LRFD_Factors = "LRFD FACTORS AND CASES\n1\n1 1.2 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\nDead\n";

// The ground surface 10 ft below the pile head: the soil layer starts there.
const std::string k_Soil_From_10_Ft = "SOIL LAYERS\n1\n1 10 60\n50 300 0.02\n50 500 0.02\n";

struct Echo_Result {
  std::unique_ptr<ProblemModel> M;
  std::string Report;
  std::vector<std::string> Lines;
  std::vector<std::string> Messages;
};

// Reads the input with the real readers, prepares the model as the driver
// does before the echo (unit labels, layer tops), applies `tweak`, and runs
// the echo alone.
Echo_Result Echo(const std::string& input, const std::function<void(ProblemModel&)>& tweak = {}) {
  Temp_Dir dir;
  Echo_Result r;
  r.M = test::Read_Whole_Input(dir.Path(), input);
  EXPECT_EQ(r.M->ErrorNumber, 0) << Read_File(dir / "report.txt");
  ProblemModel& m = *r.M;
  m.Labels = &Labels_For_Units(m.Opt.IUNITS);
  if (m.i_Number_of_Layers >= 1) {
    m.Layers[1].XLayerTop = m.XGS;
    for (int k = 1; k < m.i_Number_of_Layers; ++k) m.Layers[k + 1].XLayerTop = m.Layers[k].XLayerBottom;
  }
  if (tweak) tweak(m);
  Echo_Input_Data(m);
  r.Report = test::Finish_Report(m);
  r.Lines = Read_Lines(dir / "report.txt");
  r.Messages = Read_Lines(dir / "messages.txt");
  return r;
}

// A labelled line: the label, "= " at column 56, then the value text.
std::string Row(const std::string& label, const std::string& value) {
  std::string s = label;
  s.resize(55, ' ');
  return s + "= " + value;
}

// The index of the first line equal to `line` at or after `from`; -1 when none.
int Find_Line(const std::vector<std::string>& lines, const std::string& line, int from = 0) {
  for (int i = from; i < static_cast<int>(lines.size()); ++i)
    if (lines[static_cast<size_t>(i)] == line) return i;
  return -1;
}

// ---------------------------------------------------------------- input errors of the echo

struct Error_Row {
  const char* Name;
  Input_Parts Parts;
  std::function<void(ProblemModel&)> Tweak;
  int Error_Number;                 // ErrorNumber after the echo
  std::vector<std::string> Lines;   // lines the report must hold
  std::string Absent;               // a line the report must not hold ("" for none)
  bool Completed;                   // "Output of input data completed" written
};

std::vector<Error_Row> Error_Rows() {
  const std::string depths = "DEPTHS OF PRINTED P-Y CURVES\n";
  const std::string soil_to_40 = "SOIL LAYERS\n1\n1 0 40\n50 300 0.02\n50 500 0.02\n";
  const std::string error_18 = "Problem: The depth at the bottom of the lowermost soil layer is   0.4000E+02";
  return {
      {"no_pile_sections", {.Sections = ""}, {}, 117,
       {"**** Input Data Error No. 17 ****",
        "The number of points to define the pile properties is 2 to 40, not the input value of 0"},
       "", false},
      {"lateral_run_without_soil_layers", {.Soil = ""}, {}, 143,
       {"**** Input Data Error No. 43 ****",
        "Problem:  No soil layers are defined. The lateral analysis of the pile needs a soil"},
       "**** Input Data Error No. 18 ****", false},
      {"soil_ends_above_pile_tip", {.Soil = soil_to_40}, {}, 118,
       {error_18, "         This depth is higher than the tip of the pile at   0.5000E+02.",
        "Solution: Increase the depth of the soil profile or shorten the pile length."},
       "", false},
      {"first_soil_point_below_ground_surface", {}, [](ProblemModel& m) { m.SoilPoints[1].XSoil = 2.0; }, 119,
       {"is located at       2.0000 below the top of the pile.", "The ground surface is located at       0.0000."},
       "", false},
      {"first_soil_point_above_ground_surface", {}, [](ProblemModel& m) { m.SoilPoints[1].XSoil = -1.0; }, 120,
       {"Problem:  The first depth of the soil profile is located at -1.0000",
        "          The ground surface is elevation is located at 0.0000."},
       "", false},
      {"first_p_multiplier_above_ground_surface",
       {.Options = "UsePYModifiers YES\n", .Soil = k_Soil_From_10_Ft, .More = "GROUPEFF\n1\n5 0.8 1.0\n"}, {}, 121,
       {"          located at   0.5000E+01 below the top of the pile.",
        "          The ground surface is located at   0.1000E+02."},
       "", false},
      // 1.5 cycles: input error 28 in the cyclic block, then the closing check
      // of input error 22 replaces the number.
      {"cycles_below_two", {.Options = "Loading CYCLIC\n1.5\n"}, {}, 122,
       {"**** Input Data Error No. 28 ****", "Number of cycles of loading = 1",
        "**** Input Data Error No. 22 ****",
        "loading was specified as            1 (must range from 2 to 5000)."},
       "", false},
      // Fewer than one cycle is taken by the reader and refused here the same way.
      {"cycles_of_zero", {.Options = "Loading CYCLIC\n0\n"}, {}, 122,
       {"**** Input Data Error No. 28 ****", "Number of cycles of loading = 0", "**** Input Data Error No. 22 ****",
        "loading was specified as            0 (must range from 2 to 5000)."},
       "", false},
      {"cycles_far_below_zero", {.Options = "Loading CYCLIC\n-1e9\n"}, {}, 122,
       {"**** Input Data Error No. 28 ****", "**** Input Data Error No. 22 ****"}, "", false},
      {"cycles_above_5000", {.Options = "Loading CYCLIC\n6000\n"}, {}, 128,
       {"**** Input Data Error No. 28 ****", "are outside the valid range of 2 to 5,000.",
        "Tulvo ended prematurely due to input error number INP00028"},
       "**** Input Data Error No. 22 ****", true},
      {"output_depth_above_ground_surface",
       {.Options = "PrintPYCurves YES\n", .Soil = k_Soil_From_10_Ft, .More = depths + "1\n1 5\n"}, {}, 129,
       {"**** Input Data Error No. 29 ****",
        "Problem:  A depth above the ground surface was specified for the printing ", "          of a p-y curve.",
        "Solution: Specify a depth between the ground surface and pile tip."},
       "Depth      Depth Below Pile Head      Depth Below Ground Surface", true},
      {"negative_output_depth", {.Options = "PrintPYCurves YES\n", .More = depths + "1\n1 -1\n"}, {}, 129,
       {"**** Input Data Error No. 29 ****"}, "", true},
      {"output_depth_below_pile_tip", {.Options = "PrintPYCurves YES\n", .More = depths + "2\n1 20\n2 50.01\n"}, {},
       130,
       {"**** Input Data Error No. 30 ****", "Problem:  Printing of a p-y curve was specified below the pile tip.",
        "Solution:  Specify printing depths only for depths above the pile tip.",
        "Input Point 2 at 50.01 ft was not printed because it is below the pile tip."},
       "Depth      Depth Below Pile Head      Depth Below Ground Surface", true},
      {"tip_shear_displacements_not_increasing",
       {.Options = "UseTipShear YES\n", .More = "TIP SHEAR\n3\n0 0\n0.1 100\n0.1 200\n"}, {}, 150,
       {"**** Input Data Error No. 50 ****",
        "Problem:   The input data for shear resistance at the pile tip appears to be in ",
        "           error at point 3.", "           increase in deflection and magnitude."},
       "", true},
      // Only the displacement of point 1 is tested against zero, not its force.
      {"tip_shear_first_displacement_not_zero",
       {.Options = "UseTipShear YES\n", .More = "TIP SHEAR\n2\n0.1 0\n0.2 100\n"}, {}, 150,
       {"           error at point 1."}, "", true},
      {"tip_shear_first_force_not_zero_is_accepted",
       {.Options = "UseTipShear YES\n", .More = "TIP SHEAR\n2\n0 50\n0.2 100\n"}, {}, 0,
       {"   1          0.000              50.000"}, "", true},
      // An error inside a block lets the echo go on; the failing closing check
      // replaces its number.
      {"output_depth_error_then_failing_closing_check",
       {.Options = "PrintPYCurves YES\n", .Soil = soil_to_40, .More = depths + "1\n1 50.01\n"}, {}, 118,
       {"**** Input Data Error No. 30 ****", "Number of loads specified = 1",
        error_18},
       "", false},
      // The first failing closing check ends the echo: 22 is not tested.
      {"first_failing_closing_check_ends_the_echo", {.Options = "Loading CYCLIC\n1.5\n", .Soil = soil_to_40}, {},
       118, {"**** Input Data Error No. 28 ****", error_18}, "**** Input Data Error No. 22 ****", false},
      // Bending stiffness only: no soil, no loads, and the cyclic block and
      // the soil checks are not part of the echo.
      {"ei_only_run_checks_only_the_property_points",
       {.Options = "Loading CYCLIC\n1.5\n", .Soil = "", .Loading = "", .EI_Only = true}, {}, 0,
       {" - Compute nonlinear bending properties of pile only"}, "Cyclic Loading Type", true},
      // LRFD without its loading groups or combinations has nothing to analyze.
      {"lrfd_lateral_run_without_loading_groups",
       {.Options = "UseLRFD YES\n"}, {}, 180,
       {"**** Input Data Error No. 80 ****",
        "Problem:  The input asks for an LRFD analysis (UseLRFD YES), but the section LRFD LOADS",
        "Tulvo ended prematurely due to input error number INP00080"},
       "Number of loads specified = 1", false},
      {"lrfd_lateral_run_without_combinations",
       {.Options = "UseLRFD YES\n", .More = k_LRFD_Loads}, {}, 180,
       {"Problem:  The input asks for an LRFD analysis (UseLRFD YES), but the section LRFD FACTORS AND CASES"},
       "Unfactored Loading Groups for LRFD Analysis", false},
      // The factored loads take the place of the pile-head loads.
      {"lrfd_lateral_run",
       {.Options = "UseLRFD YES\n", .More = k_LRFD_Loads + k_LRFD_Factors}, {}, 0,
       {"Number of Loading Groups = 1", "Number of Factored Load Combinations = 1",
        "Number of Unique Axial Thrust Values = 1"},
       "Number of loads specified = 1", true},
      // A run of bending stiffness only forms the thrusts of the
      // combinations but prints no loading block.
      {"lrfd_bending_stiffness_run_with_thrusts_of_the_combinations",
       {.Options = "UseLRFD YES\n", .Soil = "", .Loading = "", .More = k_LRFD_Loads + k_LRFD_Factors,
        .EI_Only = true},
       {}, 0, {" - Use Load and Resistance Factors (LRFD) in computations"}, "Number of Loading Groups = 1", true},
      {"lrfd_bending_stiffness_run_without_combinations",
       {.Options = "UseLRFD YES\n", .Soil = "", .Loading = "", .EI_Only = true}, {}, 180,
       {"**** Input Data Error No. 80 ****"}, "", false},
      {"lrfd_bending_stiffness_run_with_input_thrusts",
       {.Options = "UseLRFD YES\nComputeInteraction YES\nACI318\n", .Soil = "", .Loading = "",
        .More = "AXIAL THRUST LOADS\n1\n0\n", .EI_Only = true},
       {}, 0, {" - Use Load and Resistance Factors (LRFD) in computations"}, "**** Input Data Error No. 80 ****", true},
  };
}

class Echo_Errors : public testing::TestWithParam<Error_Row> {};

TEST_P(Echo_Errors, WriteTheirBlocksAndStopInOrder) {
  const Error_Row& row = GetParam();
  const Echo_Result r = Echo(Input(row.Parts), row.Tweak);
  EXPECT_EQ(r.M->ErrorNumber, row.Error_Number) << r.Report;
  for (const std::string& l : row.Lines) EXPECT_TRUE(Contains_Line(r.Lines, l)) << l << "\n" << r.Report;
  if (!row.Absent.empty()) {
    EXPECT_FALSE(Contains_Line(r.Lines, row.Absent)) << row.Absent;
  }
  EXPECT_EQ(Contains_Line(r.Messages, "Output of input data completed"), row.Completed);
  // The block of the final error is in the run message file as well.
  if (row.Error_Number > 200) {
    EXPECT_TRUE(Contains_Line(r.Messages, "**** Runtime Error No. " + std::to_string(row.Error_Number - 200) + " ****"));
  } else if (row.Error_Number > 100) {
    const std::string title = "**** Input Data Error No. " + std::to_string(row.Error_Number - 100) + " ****";
    EXPECT_TRUE(Contains_Line(r.Messages, title));
    EXPECT_TRUE(Contains_Line(r.Lines, title));
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, Echo_Errors, testing::ValuesIn(Error_Rows()),
                         [](const testing::TestParamInfo<Error_Row>& i) { return std::string(i.param.Name); });

TEST(EchoInput, InputError29IsBrokenDifferentlyInTheRunMessageFile) {
  Input_Parts p{.Options = "PrintPYCurves YES\n", .Soil = k_Soil_From_10_Ft,
                .More = "DEPTHS OF PRINTED P-Y CURVES\n1\n1 5\n"};
  const Echo_Result r = Echo(Input(p));
  const std::vector<std::string> block = {"**** Input Data Error No. 29 ****", "",
                                          "Problem:  A depth above the ground surface was specified for the printing",
                                          "of a p-y curve.", "",
                                          "Solution:  Specify a depth between the ground surface and pile tip."};
  const int at = Find_Line(r.Messages, block[0]);
  ASSERT_GE(at, 0);
  for (size_t k = 0; k < block.size(); ++k) EXPECT_EQ(r.Messages[static_cast<size_t>(at) + k], block[k]);
}

// The echo runs in the driver before the conversion: an echo error ends the
// run there with its number.
TEST(EchoInput, AnEchoErrorEndsTheWholeRun) {
  Temp_Dir d;
  Input_Parts p{.Soil = "SOIL LAYERS\n1\n1 0 40\n50 300 0.02\n50 500 0.02\n"};
  EXPECT_EQ(test::Run_Input(d.Path(), Input(p)), 118);
  const auto report = Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(report, "The analysis ended due to input error No. 18."));
  EXPECT_FALSE(Contains_Line(report, "**** Runtime Error No. 56 ****"));
  EXPECT_FALSE(Contains_Line(Read_Lines(d / "messages.txt"), "Output of input data completed"));
}

// ---------------------------------------------------------------- convergence tolerance

struct Tolerance_Row {
  const char* Name;
  Input_Parts Parts;
  double Tolerance_After;
  std::string Reset_Line;  // "" when no reset line is written
};

const std::string k_Reset_US = "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)";
const std::string k_Reset_SI = "(Specified convergence tolerance of 0 reset by program to 2.54E-07 meters)";

class Tolerance_Reset : public testing::TestWithParam<Tolerance_Row> {};

TEST_P(Tolerance_Reset, ReplacesOnlyANonPositiveTolerance) {
  const Tolerance_Row& row = GetParam();
  const Echo_Result r = Echo(Input(row.Parts));
  EXPECT_EQ(r.M->Opt.ConvergenceTolerance, row.Tolerance_After);
  EXPECT_EQ(Contains_Line(r.Lines, k_Reset_US), row.Reset_Line == k_Reset_US);
  EXPECT_EQ(Contains_Line(r.Lines, k_Reset_SI), row.Reset_Line == k_Reset_SI);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Tolerance_Reset,
    testing::Values(Tolerance_Row{"us_not_given", {}, 1e-6, k_Reset_US},
                    Tolerance_Row{"si_not_given", {.Units = "SI"}, 2.54e-8, k_Reset_SI},
                    Tolerance_Row{"ei_only_run", {.Soil = "", .Loading = "", .EI_Only = true}, 1e-6, k_Reset_US},
                    Tolerance_Row{"us_positive", {.Options = "ConvergenceTolerance\n0.00001\n"}, 0.00001, ""}),
    [](const testing::TestParamInfo<Tolerance_Row>& i) { return std::string(i.param.Name); });

TEST(EchoInput, ToleranceLineShowsTheValueBeforeTheReset) {
  const Echo_Result r = Echo(Input({}));
  EXPECT_TRUE(Contains_Line(r.Lines, Row(" - Deflection tolerance for convergence", "  0.0000E+00 in")));
}

// ---------------------------------------------------------------- output depths

TEST(EchoInput, DepthsAtTheGroundSurfaceAndAtThePileTipAreKept) {
  Input_Parts p{.Options = "PrintPYCurves YES\n", .Soil = k_Soil_From_10_Ft,
                .More = "DEPTHS OF PRINTED P-Y CURVES\n3\n1 50\n2 10\n3 30\n"};
  const Echo_Result r = Echo(Input(p));
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  EXPECT_EQ(r.M->Opt.PrintPYCurves, k_True);
  ASSERT_EQ(r.M->NumberOfOutputDepths, 3);
  EXPECT_EQ(r.M->OutputDepths[1].Depth, 10.0);
  EXPECT_EQ(r.M->OutputDepths[3].Depth, 50.0);
  EXPECT_TRUE(Contains_Line(r.Lines, "Lateral load-transfer (p-y) curves are computed and output at 3 depths."));
  const int rule = Find_Line(r.Lines, "-----      ---------------------      --------------------------");
  ASSERT_GE(rule, 0);
  EXPECT_EQ(r.Lines[static_cast<size_t>(rule) - 1], " No.                 ft                         ft");
  EXPECT_EQ(r.Lines[static_cast<size_t>(rule) + 1], "  1                10.000                      0.000");
  EXPECT_EQ(r.Lines[static_cast<size_t>(rule) + 3], "  3                50.000                     40.000");
  EXPECT_TRUE(Contains_Line(r.Lines, "Depth of ground surface below top of pile = 10.0000 ft"));
}

TEST(EchoInput, AnEmptyDepthListSwitchesPrintingOff) {
  Input_Parts p{.Options = "PrintPYCurves YES\n", .More = "DEPTHS OF PRINTED P-Y CURVES\n0\n"};
  const Echo_Result r = Echo(Input(p));
  EXPECT_EQ(r.M->ErrorNumber, 0);
  EXPECT_EQ(r.M->Opt.PrintPYCurves, k_False);
  EXPECT_EQ(r.M->NumberOfOutputDepths, 0);
  EXPECT_TRUE(Contains_Line(r.Lines, "Lateral load-transfer (p-y) curves are computed and output at 0 depths."));
}

// ---------------------------------------------------------------- loads

// Two cases with their own distributed loads: a profile of two points shows
// only its count; one of three points its table (depths in inches after the
// loading reader). Load type 4 shows N.A. for deflection versus length.
TEST(EchoInput, DistributedLoadsPerCaseAndLoadTypeFour) {
  Input_Parts p{.Options = "UseDistributedLoading ALL\n",
                .Loading = "LOADING\n2\n1 1 10000 0 0 0\n2 4 0.5 0 0 0\n"
                           "2\n1 0 10\n2 10 10\n3\n1 0 10\n2 5 10\n3 10 0\n"};
  const Echo_Result r = Echo(Input(p));
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  const auto& L = r.Lines;
  EXPECT_TRUE(Contains_Line(L, " - Analysis includes loading by multiple distributed lateral loads acting on pile"));
  EXPECT_TRUE(Contains_Line(L, " - Loading by lateral soil movements acting on pile not selected"));
  const int case1 = Find_Line(L, "Distributed lateral load intensity for Load Case 1 defined using 2 points");
  const int case2 = Find_Line(L, "Distributed lateral load intensity for Load Case 2 defined using 3 points");
  ASSERT_GE(case1, 0);
  ASSERT_EQ(case2, case1 + 2);  // only an empty line between them
  EXPECT_EQ(L[static_cast<size_t>(case2) + 2], "Point           Depth X            Dist. Load");
  EXPECT_EQ(L[static_cast<size_t>(case2) + 3], " No.               in                lb/in");
  EXPECT_EQ(L[static_cast<size_t>(case2) + 6], "  2              60.000              10.000");
  EXPECT_TRUE(Contains_Line(L, "   1     1     V =       10000. lbs   M =       0.0000 in-lbs         0.0000000"
                               "          Yes"));
  EXPECT_TRUE(Contains_Line(L, "   2     4     y =     0.500000 in    M =       0.0000 in-lbs         0.0000000"
                               "          N.A."));
}

// The blocks of the additional analyses, p-y modifiers, one soil movement
// profile and cyclic loading, in their order and layout. The buckling values
// are shear, moment, slope, rotational stiffness and maximum load in input
// order; with condition 0 the moment is the one shown.
TEST(EchoInput, ControlBlocksModifiersSoilMovementAndCyclicLoading) {
  Input_Parts p{.Options = "ComputeKmatrix YES\nComputePushover YES\nComputePileBuckling YES\nUsePYModifiers YES\n"
                           "UseSoilMovement ONE\nLoading CYCLIC\n100\n",
                .More = "GROUPEFF\n2\n0 0.8 1.0\n20 1.0 1.0\nSOIL MOVEMENTS\n2\n1 0 1.5\n2 20 0\n"
                        "FOUNDATION STIFFNESS\n2\n10\n1\n0.5\n0.01\n"
                        "PILE PUSHOVER ANALYSIS DATA\n2\n2\n3\n0.1\n0.2\n0.4\n150.0\n"
                        "PILE BUCKLING ANALYSIS DATA\n0\n20\n10000\n50000\n0.001\n7\n500000\n"};
  const Echo_Result r = Echo(Input(p));
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  const std::vector<std::string> in_order = {
      Row(" - Number of cycles of loading", "         100 cycles "),
      "  Computation Method 2 - Use user-specified maximum pile-head displacements",
      Row("  - Maximum pile-head displacement", "    0.500000 in"),
      Row("  - Maximum pile-head rotation    ", "    0.010000 radians"),
      Row("  Number of K-matrix points to generate", "          10"),
      Row("  Point distribution method", "arithmetic distribution"),
      Row("Pile-head fixity condition", "free and fixed head"),
      "  Number of user-defined pushover displacement values = 3",
      "      No.                in",
      "        1               0.100000",
      "        3               0.400000",
      "Pile-head fixity condition for pile buckling analysis  = shear and moment",
      "Number of axial loads for buckling analysis            =           20",
      "Pile-head shear force for buckling analysis            =       10000. lbs",
      "Pile-head moment for buckling analysis                 =       50000. in-lbs",
      "Maximum compression load for buckling analysis         =      500000. lbs",
      Row("Ground Slope Angle", "       0.000 degrees"),
      "Distribution of p-y modifiers with depth defined using 2 points",
      " No.          ft",
      "  1            0.000         0.8000         1.0000",
      "  2           20.000         1.0000         1.0000",
      "Profile of soil movement with depth defined using 2 points",
      " No.           ft             in",
      "  1          0.00000        1.50000",
      "Cyclic loading criteria were used for computation of p-y curves for all analyses.",
      "Number of cycles of loading = 100",
      "Number of loads specified = 1",
  };
  int at = 0;
  for (const std::string& line : in_order) {
    const int found = Find_Line(r.Lines, line, at);
    EXPECT_GE(found, 0) << "missing or out of order: \"" << line << "\"";
    if (found >= 0) at = found + 1;
  }
  EXPECT_FALSE(Contains_Text(r.Report, "Pile-head slope for buckling analysis"));
  EXPECT_FALSE(Contains_Text(r.Report, "Static Loading Type"));
}

// ---------------------------------------------------------------- header

TEST(EchoInput, HeaderShowsTheRunDirectoryAndTheLocalDateAndTime) {
  Temp_Dir d;
  test::Run_Input(d.Path(), Input({}));
  const auto report = Read_Lines(d / "report.txt");
  const std::string dir = fs::weakly_canonical(d.Path()).string() + "/";
  const int path = Find_Line(report, "Path to file locations:");
  ASSERT_GE(path, 0);
  EXPECT_EQ(report[static_cast<size_t>(path) + 1], dir);
  const int input = Find_Line(report, "Name of input data file:      ");
  ASSERT_GE(input, 0);
  EXPECT_EQ(report[static_cast<size_t>(input) + 1], "input.dat");
  EXPECT_EQ(report[static_cast<size_t>(Find_Line(report, "Name of runtime message file: ")) + 1], "messages.txt");
  const int date = Find_Line(report, "                            Date and Time of Analysis");
  ASSERT_GE(date, 0);
  const std::string& line = report[static_cast<size_t>(date) + 3];
  ASSERT_GT(line.size(), 50u) << line;
  EXPECT_TRUE(Matches(line.substr(0, 50),
                      "^ {15}Date:  (January|February|March|April|May|June|July|August|September|"
                      "October|November|December) [1-9][0-9]?, [0-9]{4} *$"))
      << line;
  EXPECT_TRUE(Matches(line.substr(50), "^Time:  [ 12][0-9]:[0-5][0-9]:[0-5][0-9]$")) << line;
  const auto messages = Read_Lines(d / "messages.txt");
  const int msg_path = Find_Line(messages, "Path to file locations:       ");
  ASSERT_GE(msg_path, 0);
  EXPECT_EQ(messages[static_cast<size_t>(msg_path) + 1], dir);
  EXPECT_TRUE(Contains_Line(messages, "Name of output report file:  "));
}

TEST(EchoInput, WrappedTextIsCutIntoLinesOfEightyColumns) {
  Temp_Dir d;
  auto lines_of = [&](const std::string& text) {
    OutputFile f;
    Open_Output(f, d / "wrapped.txt", '.');
    Write_Wrapped_Text(f, text);
    Close_Output(f);
    return Read_Lines(d / "wrapped.txt");
  };
  std::string dir170;
  for (int i = 0; i < 170; ++i) dir170.push_back(static_cast<char>('a' + i % 26));
  const auto a = lines_of(dir170 + "   ");
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0], dir170.substr(0, 80));
  EXPECT_EQ(a[1], dir170.substr(80, 80));
  EXPECT_EQ(a[2], dir170.substr(160));
  // Short text: one line of 80 columns. A blank middle part is skipped; the
  // last 16 characters make a line of their own.
  EXPECT_EQ(lines_of("C:/piles/"), std::vector<std::string>{"C:/piles/" + std::string(71, ' ')});
  std::string gap = "x" + std::string(239, ' ') + "tail";
  const auto b = lines_of(gap);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[1], "tail");
  std::string full(256, 'p');
  EXPECT_EQ(lines_of(full).size(), 4u);
  EXPECT_EQ(lines_of(full)[3], std::string(16, 'p'));
}

// ---------------------------------------------------------------- golden reports

constexpr const char* k_Fixed_Input_Directory = "/home/engineer/tulvo/examples/";

std::string Fixed_Date_Time() {
  std::string line = std::string(15, ' ') + "Date:  March 5, 2016";
  line.resize(50, ' ');
  return line + "Time:   9:07:03";
}

struct Golden_Row {
  const char* Stem;
  int Decimal_Mode;
};

// Writes the run directory of an example as the command-line program does:
// the input, NAMES.DAT with report, plot and message names from the stem,
// and a list of moment-curvature file names.
void Prepare_Run(const fs::path& dir, const std::string& stem) {
  Write_File(dir / (stem + ".dat"), Read_File(test::Source_Path("examples/" + stem + ".dat")));
  Write_File(dir / "NAMES.DAT",
             stem + ".dat\n" + stem + ".lp9o\n" + stem + ".lp9p\n" + stem + ".lp9r\nEngineer\nCompany\n");
  std::string list;
  for (int k = 1; k <= 20; ++k) list += stem + "_mc_" + std::to_string(k) + ".txt\n";
  Write_File(dir / "M_vs_EI_report_names.txt", list);
}

// The echo alone, on the model as the driver prepares it: used to write a
// golden file, which then holds exactly the echo.
std::vector<std::string> Echo_Alone(const fs::path& dir, const Golden_Row& row) {
  const std::string stem = row.Stem;
  auto m = test::Read_Whole_Input(dir, Read_File(test::Source_Path("examples/" + stem + ".dat")));
  EXPECT_EQ(m->ErrorNumber, 0);
  const char dp = row.Decimal_Mode == 2 ? ',' : '.';
  Open_Output(m->Report, m->Report.Path, dp);
  Open_Output(m->RunMsg, m->RunMsg.Path, dp);
  m->DecimalMode = row.Decimal_Mode;
  m->InputFileName = stem + ".dat";
  m->ReportFileName = stem + ".lp9o";
  m->PlotFileName = stem + ".lp9p";
  m->RunMessageFileName = stem + ".lp9r";
  m->FixedDateTime = Fixed_Date_Time();
  m->FixedInputDirectory = k_Fixed_Input_Directory;
  m->Labels = &Labels_For_Units(m->Opt.IUNITS);
  if (m->i_Number_of_Layers >= 1) {
    m->Layers[1].XLayerTop = m->XGS;
    for (int k = 1; k < m->i_Number_of_Layers; ++k) m->Layers[k + 1].XLayerTop = m->Layers[k].XLayerBottom;
  }
  Echo_Input_Data(*m);
  EXPECT_EQ(m->ErrorNumber, 0);
  test::Finish_Report(*m);
  return Read_Lines(m->Report.Path);
}

// A real number token: digits with a decimal point or comma, an optional sign
// and exponent, with the size of one unit in its last printed digit. Returns
// false for anything else: integers (numbers, counts) are compared exactly.
bool Parse_Number(std::string t, double& value, double& unit) {
  for (char& c : t)
    if (c == ',') c = '.';
  if (t.find_first_of("0123456789") == std::string::npos || t.find('.') == std::string::npos) return false;
  if (t.find_first_not_of("0123456789+-.Ee") != std::string::npos) return false;
  char* end = nullptr;
  value = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size()) return false;
  const size_t e = t.find_first_of("Ee");
  const std::string mantissa = t.substr(0, e);
  const size_t point = mantissa.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const int exponent = e == std::string::npos ? 0 : std::atoi(t.c_str() + e + 1);
  unit = std::pow(10.0, exponent - decimals);
  return true;
}

// Text must match exactly. Numbers must agree to within half a unit in the
// last printed digit: two values that do, printed each rounded to that
// digit, differ by at most one unit there (a margin of 1e-9 of the unit
// covers the binary representation of the printed decimals).
bool Same_Line(const std::string& golden, const std::string& actual) {
  if (golden == actual) return true;
  if (golden.size() != actual.size()) return false;
  size_t i = 0;
  while (i < golden.size()) {
    if ((golden[i] == ' ') != (actual[i] == ' ')) return false;
    if (golden[i] == ' ') {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < golden.size() && golden[j] != ' ') ++j;
    if (j < actual.size() && actual[j] != ' ') return false;
    const std::string g = golden.substr(i, j - i), a = actual.substr(i, j - i);
    if (g != a) {
      double gv = 0, av = 0, unit = 0, actual_unit = 0;
      if (!Parse_Number(g, gv, unit) || !Parse_Number(a, av, actual_unit)) return false;
      if (unit != actual_unit || std::fabs(gv - av) > unit * (1.0 + 1e-9)) return false;
    }
    i = j;
  }
  return true;
}

class Echo_Golden : public testing::TestWithParam<Golden_Row> {};

TEST_P(Echo_Golden, ReportBeginsWithTheReviewedEcho) {
  const Golden_Row& row = GetParam();
  const fs::path golden_path = test::Source_Path(std::string("tests/golden/") + row.Stem + ".txt");
  const char* update = std::getenv("TULVO_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    Temp_Dir echo_dir;
    std::string text;
    for (const std::string& l : Echo_Alone(echo_dir.Path(), row)) text += l + "\n";
    Write_File(golden_path, text);
  }
  const std::vector<std::string> golden = Read_Lines(golden_path);
  ASSERT_GT(golden.size(), 100u) << "missing golden file " << golden_path;

  Temp_Dir d;
  Prepare_Run(d.Path(), row.Stem);
  RunHooks hooks{Fixed_Date_Time(), k_Fixed_Input_Directory};
  Run_Engine(d.Path(), k_Interface_Version, row.Decimal_Mode, &hooks);
  const std::vector<std::string> report = Read_Lines(d / (std::string(row.Stem) + ".lp9o"));
  ASSERT_GE(report.size(), golden.size()) << Read_File(d / (std::string(row.Stem) + ".lp9o"));
  for (size_t k = 0; k < golden.size(); ++k)
    ASSERT_TRUE(Same_Line(golden[k], report[k])) << "line " << k + 1 << " of " << golden_path << "\n  golden: \""
                                                 << golden[k] << "\"\n  report: \"" << report[k] << "\"";
  // The echo completed: what follows it belongs to the analyses.
  EXPECT_TRUE(Contains_Line(Read_Lines(d / (std::string(row.Stem) + ".lp9r")), "Output of input data completed"));
}

INSTANTIATE_TEST_SUITE_P(Examples, Echo_Golden,
                         testing::Values(Golden_Row{"pipe_pile_soft_clay_us", 1},
                                         Golden_Row{"drilled_shaft_sand_si", 2}, Golden_Row{"ei_only_shaft_us", 1}),
                         [](const testing::TestParamInfo<Golden_Row>& i) { return std::string(i.param.Stem); });

TEST(EchoGoldenCompare, NumbersAgreeToHalfAUnitInTheLastDigit) {
  EXPECT_TRUE(Same_Line("   =     100.0000 in", "   =     100.0000 in"));
  EXPECT_TRUE(Same_Line("   =     100.0000 in", "   =     100.0001 in"));
  EXPECT_FALSE(Same_Line("   =     100.0000 in", "   =     100.0002 in"));
  EXPECT_TRUE(Same_Line("  0.1000E-04", "  0.1001E-04"));
  EXPECT_FALSE(Same_Line("  0.1000E-04", "  0.1002E-04"));
  EXPECT_TRUE(Same_Line("    2,5400 m", "    2,5401 m"));
  EXPECT_FALSE(Same_Line("    2.5400 m", "    2.5400 ft"));
  EXPECT_TRUE(Same_Line(" V =       20000. lbs", " V =       20001. lbs"));
  EXPECT_FALSE(Same_Line("Layer 1", "Layer 2"));
  EXPECT_FALSE(Same_Line("Layer 1", "Layer 1 "));
}

// ---------------------------------------------------------------- examples

TEST(Examples, EveryExampleReadsWithoutError) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(test::Source_Path("examples"))) {
    if (entry.path().extension() != ".dat") continue;
    ++count;
    Temp_Dir d;
    auto m = test::Read_Whole_Input(d.Path(), Read_File(entry.path()));
    EXPECT_EQ(m->ErrorNumber, 0) << entry.path() << "\n" << test::Finish_Report(*m);
  }
  EXPECT_GE(count, 3);
}

}  // namespace
}  // namespace tulvo
