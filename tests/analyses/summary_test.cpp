// Tests of the summary of pile-head responses.
#include <gtest/gtest.h>

#include <string>

#include "analyses/analyses.h"
#include "model/problem_model.h"
#include "test_util.h"

namespace tulvo::test {
namespace {

// Two solved cases: type 4 (head deflection and moment) and type 1.
std::unique_ptr<ProblemModel> Two_Cases(const Temp_Dir& dir, int units, bool narrow) {
  // Reads a model from empty input text in dir, then sets the load cases and the results the
  // summary reads, so no solution step has to run.
  auto m = Model_Reading(dir.Path(), "");
  m->Opt.IUNITS = units;
  m->Opt.PrintNarrowReport = narrow ? k_True : 0;
  m->i_Number_of_Load_Cases = 2;
  // Load cases are indexed from 1. Case 1 is of type 4 and case 2 of type 1, so each table shows
  // the symbols of a different type.
  m->LoadCases[1] = LoadCase{4, 0.5, 1000.0, 200.0, 0};
  m->LoadCases[2] = LoadCase{1, 3000.0, 0.0, 0.0, 0};
  // The result list is sized to two before Case(1) and Case(2) are taken below.
  m->Solver.Cases.Resize(2);
  CaseResult& a = m->Solver.Case(1);
  a.HeadShear = 1234.5; a.HeadDeflection = 0.5; a.HeadSlope = -0.01; a.MaxMoment = -98765.0; a.MaxShear = 1500.0;
  CaseResult& b = m->Solver.Case(2);
  // Case 2's deflection of -0.75 is larger in magnitude than case 1's 0.5, and case 1's slope of
  // -0.01 is larger than 0.005, so each maximum line below comes from a different case and keeps
  // its sign.
  b.HeadShear = 3000.0; b.HeadDeflection = -0.75; b.HeadSlope = 0.005; b.MaxMoment = 5e5; b.MaxShear = 3000.0;
  return m;
}

TEST(PileHeadSummary, WideTableShowsTheSymbolsOfEachTypeAndTheGreatestHeadMotion) {
  Temp_Dir dir;
  auto m = Two_Cases(dir, k_Units_US, false);
  Report_Pile_Head_Summary(*m);
  // The report and plot files are read only after Finish_Report has run.
  Finish_Report(*m);
  const auto report = Read_Lines(dir / "report.txt");
  EXPECT_TRUE(Contains_Line(report, "            Summary of Pile-head Responses for Conventional Analyses"));
  EXPECT_TRUE(Contains_Line(report, "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs"));
  EXPECT_TRUE(Contains_Line(report, "Load Load                Load                  Axial    Pile-head  Pile-head  Max Shear Max Moment"));
  EXPECT_TRUE(Contains_Line(report, " No.  1      Load 1       2        Load 2       lbs      inches     radians      lbs      in-lbs  "));
  EXPECT_TRUE(Contains_Line(report, "---- ----- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ----------"));
  bool row1 = false;
  // Case 1's row starts with its number and the type-4 symbol of Load 1; columns 22 to 31 must
  // then hold the symbol of Load 2.
  for (const std::string& l : report)
    if (l.rfind("  1  y, in ", 0) == 0) {
      row1 = true;
      EXPECT_EQ(l.substr(22, 10), " M, in-lb ");
    }
  EXPECT_TRUE(row1);
  EXPECT_TRUE(Contains_Line(report, "Maximum pile-head deflection = -0.7500000000 inches"));
  // -0.01 radians times 180/pi gives the -0.572958 degrees.
  EXPECT_TRUE(Contains_Line(report, "Maximum pile-head rotation   = -0.0100000000 radians = -0.572958 deg. "));
  const auto plot = Read_Lines(dir / "plot.txt");
  // There is one plot record per load case. Case 1's record holds head shear, deflection, maximum
  // moment, maximum shear and slope in E15.7 fields, followed by 29 spaces and the label.
  ASSERT_EQ(plot.size(), 2u);
  EXPECT_EQ(plot[0], "  0.1234500E+04  0.5000000E+00 -0.9876500E+05  0.1500000E+04 -0.1000000E-01" +
                         std::string(29, ' ') +
                         "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)");
}

TEST(PileHeadSummary, NarrowTableReplacesTheLoadColumnsByTheTypeNumber) {
  Temp_Dir dir;
  auto m = Two_Cases(dir, k_Units_SI, true);
  Report_Pile_Head_Summary(*m);
  Finish_Report(*m);
  const auto report = Read_Lines(dir / "report.txt");
  EXPECT_TRUE(Contains_Line(report, "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m "));
  EXPECT_TRUE(Contains_Line(report, "Load            Pile-head      Pile-head      Max Shear     Max Moment "));
  EXPECT_TRUE(Contains_Line(report, "Case   Load    Deflection      Rotation        in Pile        in Pile  "));
  bool row2 = false;
  for (const std::string& l : report)
    if (l.rfind("  2      1 ", 0) == 0) row2 = true;
  EXPECT_TRUE(row2);
  EXPECT_TRUE(Contains_Line(report, "Maximum pile-head deflection = -0.7500000000 meters"));
  const auto plot = Read_Lines(dir / "plot.txt");
  ASSERT_EQ(plot.size(), 2u);
  // Only the second record is checked for the SI label.
  EXPECT_NE(plot[1].find("Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)"),
            std::string::npos);
}

}  // namespace
}  // namespace tulvo::test
