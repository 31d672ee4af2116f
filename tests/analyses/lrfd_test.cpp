// Tests of LRFD: the factored loads of load combinations, the load cases
// they make, and the evaluation of the sections against their factored
// capacities.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "base/errors.h"
#include "base/format.h"
#include "model/problem_model.h"
#include "test_util.h"

namespace tulvo::test {
namespace {

// Sums and products of a few loads: only round-off separates them from the
// hand values.
constexpr double k_Tol_Exact = 1e-9;

int Find_Line(const std::vector<std::string>& lines, const std::string& line) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == line) return static_cast<int>(i);
  return -1;
}

bool Near(double a, double b, double tol = k_Tol_Exact) { return std::fabs(a - b) <= tol * std::max(1.0, std::fabs(b)); }

void Set_Factors(LoadCombination& c, double dl, double ll, double phi_m, double phi_v, const char* name) {
  c.LoadFactor.Fill(0.0);
  c.LoadFactor[1] = dl;
  c.LoadFactor[2] = ll;
  c.PhiM = phi_m;
  c.PhiV = phi_v;
  c.Name = name;
}

// Dead load H 1000 lbs, M 20000 in-lbs, P 100000 lbs; live load H 2000,
// M -5000, P 50000. Combinations 1.25 DL + 1.75 LL, 0.9 DL and 1.0 LL.
std::unique_ptr<ProblemModel> Two_Groups(const Temp_Dir& dir, double batter_degrees = 0.0) {
  auto m = Model_Reading(dir.Path(), "");
  m->Opt.IUNITS = k_Units_US;
  m->Labels = &Labels_For_Units(k_Units_US);
  m->BatterAngle = batter_degrees * 3.141592653589793 / 180.0;
  LoadingInputData& in = m->LoadInput;
  in.i_Number_of_LRFD_Groups = 2;
  in.Groups[1].i_Load_Type = 1;
  in.Groups[1].H = 1000.0;
  in.Groups[1].M = 20000.0;
  in.Groups[1].P = 100000.0;
  in.Groups[2].i_Load_Type = 2;
  in.Groups[2].H = 2000.0;
  in.Groups[2].M = -5000.0;
  in.Groups[2].P = 50000.0;
  in.i_Number_of_LRFD_Combinations = 3;
  Set_Factors(in.Combinations[1], 1.25, 1.75, 0.9, 0.75, "Strength I");
  Set_Factors(in.Combinations[2], 0.9, 0.0, 0.9, 0.75, "Dead only");
  Set_Factors(in.Combinations[3], 0.0, 1.0, 0.9, 0.75, "Live only");
  return m;
}

// ---------------------------------------------------------------- factored loads

TEST(FactoredLoads, TwoGroupsThreeCombinationsWorkedByHand) {
  Temp_Dir dir;
  auto m = Two_Groups(dir);
  Compute_Factored_Loads(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const LRFDState& l = m->LRFD;
  // 1.25 (1000, 20000, 100000) + 1.75 (2000, -5000, 50000), 0.9 DL, 1.0 LL.
  const double H[4] = {0, 4750.0, 900.0, 2000.0}, M[4] = {0, 16250.0, 18000.0, -5000.0},
               P[4] = {0, 212500.0, 90000.0, 50000.0};
  for (int c = 1; c <= 3; ++c) {
    EXPECT_TRUE(Near(l.FactoredH[c], H[c])) << c << " " << l.FactoredH[c];
    EXPECT_TRUE(Near(l.FactoredM[c], M[c])) << c << " " << l.FactoredM[c];
    EXPECT_TRUE(Near(l.FactoredP[c], P[c])) << c << " " << l.FactoredP[c];
    // No batter: the loads are analysed as they are.
    EXPECT_EQ(l.Shear[c], l.FactoredH[c]);
    EXPECT_EQ(l.Axial[c], l.FactoredP[c]);
    EXPECT_EQ(l.Moment[c], l.FactoredM[c]);
  }
  EXPECT_EQ(l.TotalP[1], 100000.0);
  EXPECT_EQ(l.GroupCount[2], 1);
  // Thrusts ascending; the section analysis gets them in kips.
  ASSERT_EQ(l.ThrustCount, 3);
  EXPECT_EQ(l.ThrustIndex[1], 3);
  EXPECT_EQ(l.ThrustIndex[2], 2);
  EXPECT_EQ(l.ThrustIndex[3], 1);
  ASSERT_EQ(m->NumberOfThrusts, 3);
  EXPECT_TRUE(Near(m->AxialThrustList[1], 50.0));
  EXPECT_TRUE(Near(m->AxialThrustList[3], 212.5));

  Finish_Report(*m);
  const auto lines = Read_Lines(dir / "report.txt");
  for (const char* line :
       {"Number of Loading Groups = 2", "   1    Dead Load   (DL)       1000.00      20000.00     100000.00        0",
        "Dead Loads   (DL)       1000.00      20000.00     100000.00         1",
        "Factored Load =  1.25*DL + 1.75*LL ", "Factored Load =  0.90*DL ", "Factored Load =  + 1.00*LL ",
        "Factored Horizontal Force =                  4750.00 lbs", "Factored Moment           =                 -5000.00 in-lbs",
        "Structural Resistance Factor for Flexure = 0.900", "Number of Unique Axial Thrust Values = 3",
        "   1       50000.000", "   3      212500.000"})
    EXPECT_TRUE(Contains_Line(lines, line)) << line;
  EXPECT_FALSE(Contains_Line(lines, "Factored Loads Transformed for Pile Batter by Load Combination:"));
}

TEST(FactoredLoads, BatterTurnsHorizontalAndVerticalLoadsIntoShearAndAxialForce) {
  Temp_Dir dir;
  auto m = Two_Groups(dir, 10.0);
  Compute_Factored_Loads(*m);
  ASSERT_EQ(m->ErrorNumber, 0);
  const LRFDState& l = m->LRFD;
  // cos 10 deg = 0.98480775301, sin 10 deg = 0.17364817767:
  // V = cos H + sin P, P' = -sin H + cos P from the untransformed H and P.
  const double V[4] = {0, 41578.07458103068, 16514.662967734715, 10652.024389370932};
  const double A[4] = {0, 208446.81867117627, 88476.4144111985, 48893.091295276536};
  for (int c = 1; c <= 3; ++c) {
    EXPECT_TRUE(Near(l.Shear[c], V[c])) << c << " " << l.Shear[c];
    EXPECT_TRUE(Near(l.Axial[c], A[c])) << c << " " << l.Axial[c];
  }
  EXPECT_EQ(l.Moment[1], 16250.0);
  EXPECT_EQ(l.FactoredH[1], 4750.0);  // the report's factored loads stay untransformed
  EXPECT_TRUE(Near(m->AxialThrustList[1], 48.893091295276536));
  Finish_Report(*m);
  const auto lines = Read_Lines(dir / "report.txt");
  for (const std::string& line : std::vector<std::string>{"Factored Loads Transformed for Pile Batter by Load Combination:",
                           "Pile PileBatter = 10.000 degrees",
                           "   T(1,1) =  Cos(PileBatter) = 0.9848   T(1,2) = Sin(PileBatter) = 0.1736",
                           "        1" + std::string(18, ' ') + "41578.07" + std::string(11, ' ') + "16250.00" + std::string(10, ' ') +
                               "208446.82Strength I"})
    EXPECT_TRUE(Contains_Line(lines, line)) << line;
}

// Two thrusts closer than the tolerance are one entry of the list, and
// both combinations find it.
TEST(FactoredLoads, ThrustsEqualWithinTheToleranceShareOneIndex) {
  Temp_Dir dir;
  auto m = Two_Groups(dir);
  m->LoadInput.Groups[1].P = 1e-16;
  m->LoadInput.Groups[2].P = 0.0;
  Set_Factors(m->LoadInput.Combinations[2], 2.0, 0.0, 0.9, 0.75, "Twice the dead load");
  Compute_Factored_Loads(*m);
  const LRFDState& l = m->LRFD;
  // 1.25e-16, 2e-16 and 0 all lie within 1e-15 of the first kept value 0.
  ASSERT_EQ(l.ThrustCount, 1);
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(l.ThrustIndex[c], 1) << c;
  EXPECT_EQ(LRFD_Thrust_Index(*m, 2e-16), 1);
  EXPECT_EQ(LRFD_Thrust_Index(*m, 1e-14), 0);
}

struct Missing_Row {
  const char* Name;
  int Groups, Combinations;
  const char* Section;
};

class LRFD_Input_Missing : public testing::TestWithParam<Missing_Row> {};

TEST_P(LRFD_Input_Missing, EndsTheRunWithInputError80) {
  Temp_Dir dir;
  auto m = Two_Groups(dir);
  m->LoadInput.i_Number_of_LRFD_Groups = GetParam().Groups;
  m->LoadInput.i_Number_of_LRFD_Combinations = GetParam().Combinations;
  Compute_Factored_Loads(*m);
  EXPECT_EQ(m->ErrorNumber, 180);
  const std::string report = Finish_Report(*m);
  EXPECT_TRUE(Contains_Text(report, "**** Input Data Error No. 80 ****")) << report;
  EXPECT_TRUE(Contains_Text(report, std::string("but the section ") + GetParam().Section + "\n")) << report;
  EXPECT_FALSE(Contains_Text(report, "Unfactored Loading Groups for LRFD Analysis"));
}

INSTANTIATE_TEST_SUITE_P(Rows, LRFD_Input_Missing,
                         testing::Values(Missing_Row{"no_loading_groups", 0, 3, "LRFD LOADS"},
                                         Missing_Row{"no_combinations", 2, 0, "LRFD FACTORS AND CASES"}),
                         [](const testing::TestParamInfo<Missing_Row>& i) { return std::string(i.param.Name); });

// ---------------------------------------------------------------- load cases

// A pile of 20 ft in 40 increments of 6 in; the live load group carries
// 12 lb/in from 0 to 10 ft (depths in feet as read).
TEST(LRFDLoadCase, EveryCaseGetsTheSameTypeLoadsTimesItsOwnFactors) {
  Temp_Dir dir;
  auto m = Two_Groups(dir);
  LoadingGroup& g = m->LoadInput.Groups[2];
  g.i_Number_of_Points = 2;
  g.Depth[1] = 0.0;
  g.Load[1] = 12.0;
  g.Depth[2] = 10.0;
  g.Load[2] = 12.0;
  Compute_Factored_Loads(*m);
  m->PileLength = 240.0;
  m->Increment = 6.0;
  m->NumberOfNodes = 41;
  Size_Node_Storage(*m, 41);
  for (int i = 1; i <= 41; ++i) m->Nodes.X[i] = 6.0 * (i - 1);
  // Node 11 at 60 in lies inside the load, node 21 at 120 in at its end
  // (half its tributary length loaded), node 31 at 180 in below it.
  const double factors[4] = {0, 1.75, 0.0, 1.0};
  for (int c : {1, 3, 1}) {
    Set_LRFD_Load_Case(*m, c);
    EXPECT_TRUE(Near(m->Nodes.QDistributed[11], 12.0 * factors[c])) << c << " " << m->Nodes.QDistributed[11];
    EXPECT_TRUE(Near(m->Nodes.QDistributed[21], 6.0 * factors[c])) << c;
    EXPECT_EQ(m->Nodes.QDistributed[31], 0.0);
    EXPECT_EQ(m->Solver.QSoil[11], m->Nodes.QDistributed[11]);
    // The combination is solved as shear and moment with its axial force.
    EXPECT_EQ(m->LoadCases[c].i_Type_BC, 1);
    EXPECT_EQ(m->Head.Shear, m->LRFD.Shear[c]);
    EXPECT_EQ(m->Head.Moment, m->LRFD.Moment[c]);
    EXPECT_EQ(m->Head.AxialLoad, m->LRFD.Axial[c]);
  }
  EXPECT_EQ(m->LoadInput.Groups[2].Depth[2], 10.0);  // the input keeps its feet
  Finish_Report(*m);
  const auto lines = Read_Lines(dir / "report.txt");
  EXPECT_TRUE(Contains_Line(lines, "Sums of Distributed Lateral Load Per Unit Length due to Live Loads                    "));
  EXPECT_TRUE(Contains_Line(lines, "     60.00        12.00"));
  EXPECT_TRUE(Contains_Line(lines, "    120.00         6.00"));
}

// ---------------------------------------------------------------- evaluation

// Two solved combinations and four sections of 10 nodes in all:
//  1 drilled shaft, nodes 1-3, Mn 1e6 at thrust 1 and 2e6 at thrust 2, shear capacity 1e5;
//  2 elastic-plastic strong H-pile, nodes 4-5, Mp 3e6, no shear capacity;
//  3 elastic pile, nodes 6-7;
//  4 tapered elastic-plastic circular pile, nodes 8-10, Mp 1e6, 0.8e6, 0.5e6.
std::unique_ptr<ProblemModel> Four_Sections(const Temp_Dir& dir) {
  auto m = Two_Groups(dir);
  m->LoadInput.i_Number_of_LRFD_Combinations = 2;
  Set_Factors(m->LoadInput.Combinations[1], 1.0, 0.0, 0.9, 0.75, "One");
  Set_Factors(m->LoadInput.Combinations[2], 1.0, 0.0, 0.75, 0.75, "Two");
  m->i_Number_of_Load_Cases = 2;
  m->LRFD.ThrustIndex[1] = 1;
  m->LRFD.ThrustIndex[2] = 2;
  m->i_Number_of_Sections = 4;
  m->Sections[1].SectionTypeCode = k_Section_Drilled_Shaft;
  m->SectionInput.ShearCapacity[1] = 1e5;
  m->SectionResults.Tables.Size_Thrusts(1, 2);
  m->SectionResults.Tables.At(1, 1).NominalMoment = 1e6;
  m->SectionResults.Tables.At(1, 2).NominalMoment = 2e6;
  for (int s : {2, 4}) {
    PileSection& p = m->Sections[s];
    p.SectionTypeCode = k_Section_Elastic_Plastic;
    p.HasPlasticMoment = true;
    p.ElasticModulus = 29e6;
    p.InertiaTop = 1000.0;
  }
  m->Sections[2].ElasticShapeCode = k_Shape_Strong_H;
  m->Sections[2].PlasticMomentTop = 3e6;
  m->Sections[3].SectionTypeCode = k_Section_Elastic;
  PileSection& t = m->Sections[4];
  t.ElasticShapeCode = k_Shape_Circular;
  t.PlasticMomentTop = 1e6;
  t.IsTapered = true;
  t.ShearCapacityTop = 1e5;
  m->SectionInput.ShearCapacity[4] = 1e5;
  m->NumberOfNodes = 10;
  Size_Node_Storage(*m, 10);
  m->Solver.Cases.Resize(2);
  for (int i = 1; i <= 10; ++i) m->Nodes.X[i] = 12.0 * (i - 1);
  const int first[5] = {0, 1, 4, 6, 8}, last[5] = {0, 3, 5, 7, 10};
  for (int s = 1; s <= 4; ++s) {
    m->Solver.SectionFirstNode[s] = first[s];
    m->Solver.SectionLastNode[s] = last[s];
  }
  const double mp[3] = {1e6, 0.8e6, 0.5e6};
  for (int k = 0; k < 3; ++k) {
    m->Solver.NodePlasticMoment[8 + k] = mp[k];
    m->Solver.NodeShearCapacity[8 + k] = 1e5;
  }
  // Developed moment and shear of greatest magnitude per section.
  const double moment[3][5] = {{}, {0, -6e5, 1e6, 5e7, 0}, {0, 1.5e6, -1e6, 5e7, 0}};
  const double shear[3][5] = {{}, {0, 5e4, 9e9, 1e7, 0}, {0, -8e4, 9e9, 1e7, 0}};
  for (int c = 1; c <= 2; ++c) {
    CaseResult& cr = m->Solver.Case(c);
    cr.Resize_Nodes(10);
    for (int s = 1; s <= 4; ++s) {
      cr.SectionMaxMoment[s] = moment[c][s];
      cr.SectionMaxShear[s] = shear[c][s];
      cr.SectionNodeOfMaxMoment[s] = cr.SectionNodeOfMaxShear[s] = first[s];
    }
    for (int i = 8; i <= 10; ++i) {
      cr.M[i] = 1e5;
      cr.V[i] = 1e4;
    }
  }
  // Combination 1, tapered section: |M / (0.75 Mp)| = 1.2, 1.6, 1.6 at nodes
  // 8, 9, 10; the first of the equal greatest is node 9.
  CaseResult& c1 = m->Solver.Case(1);
  c1.M[8] = 0.9e6;
  c1.M[9] = -0.96e6;
  c1.M[10] = 0.6e6;
  m->LoadInput.Combinations[1].PhiM = 0.75;
  return m;
}

TEST(LRFDPerformance, EachSectionIsJudgedAgainstItsOwnFactoredCapacity) {
  Temp_Dir dir;
  auto m = Four_Sections(dir);
  Report_LRFD_Performance(*m);
  const LRFDState& l = m->LRFD;
  // Drilled shaft: 6e5 of 0.75 x 1e6 in combination 1 passes, 1.5e6 of
  // exactly 0.75 x 2e6 (the capacity at its own thrust) in combination 2 fails.
  EXPECT_TRUE(Near(l.Cells[0].MomentCapacity, 7.5e5));
  EXPECT_TRUE(Near(l.Cells[0].MomentFraction, 0.8));
  const LRFDCell& shaft2 = m->LRFD.Cells[k_Max_Sections];
  EXPECT_EQ(shaft2.MomentCapacity, 1.5e6);
  EXPECT_EQ(shaft2.MomentFraction, 1.0);
  EXPECT_TRUE(Near(shaft2.ShearFraction, 8e4 / 7.5e4));
  // H-pile: its plastic moment is its capacity, and without a shear
  // capacity its enormous shear is not judged.
  const LRFDCell& h = m->LRFD.Cells[1];
  EXPECT_TRUE(Near(h.MomentCapacity, 0.75 * 3e6));
  EXPECT_TRUE(h.NoShearCapacity);
  EXPECT_EQ(h.ShearFraction, 0.0);
  EXPECT_TRUE(m->LRFD.Cells[2].Elastic);
  // Tapered: the critical node, its moment and its capacity.
  const LRFDCell& tap = m->LRFD.Cells[3];
  EXPECT_EQ(tap.MomentNode, 9);
  EXPECT_EQ(tap.Moment, -0.96e6);
  EXPECT_EQ(tap.MomentCapacity, 0.6e6);
  EXPECT_EQ(tap.ShearNode, 8);
  EXPECT_EQ(l.CriticalMomentCase, 1);
  EXPECT_EQ(l.CriticalMomentSection, 4);
  EXPECT_EQ(l.CriticalShearCase, 2);
  EXPECT_EQ(l.CriticalShearSection, 1);
  // Combination 1: section 4 fails in moment; combination 2: section 1
  // fails in moment and in shear.
  EXPECT_EQ(l.FailCount, 3);
  EXPECT_EQ(Warning_Code_Of_Run(*m), -400);

  Finish_Report(*m);
  const auto lines = Read_Lines(dir / "report.txt");
  int section_2_rows = 0, shaft_rows = 0;
  for (const std::string& line : lines) {
    if (line.rfind("     " + std::string("   2   "), 0) == 0) {
      ++section_2_rows;
      EXPECT_EQ(line.find("FAIL"), std::string::npos) << line;  // N/A in shear, never FAIL
      EXPECT_NE(line.find("    N/A   "), std::string::npos) << line;
    }
    if (line.rfind("  1     1   ", 0) == 0) {
      ++shaft_rows;
      EXPECT_EQ(line.find("FAIL"), std::string::npos) << line;
    }
    if (line.rfind("  2     1   ", 0) == 0) {
      ++shaft_rows;
      size_t fails = 0;
      for (size_t p = line.find("   FAIL     "); p != std::string::npos; p = line.find("   FAIL     ", p + 1)) ++fails;
      EXPECT_EQ(fails, 2u) << line;  // moment and shear
    }
  }
  EXPECT_EQ(section_2_rows, 2);
  EXPECT_EQ(shaft_rows, 2);
  for (const char* line :
       {"3 LRFD load combinations have failed.", "Pile Section No.                      = 4  (Note this section is tapered)",
        "Node Number of Max. Developed Moment  = 9", "Depth of Maximum Developed Moment     = 8.00 ft",
        "Maximum Developed Bending Moment      = -960000. in-lbs",
        "Factored Moment Capacity at Node      = 600000. in-lbs", "Fraction of Allowable Moment Capacity = 1.6000"})
    EXPECT_TRUE(Contains_Line(lines, line)) << line;
}

// The narrow report splits the verdicts into a moment table and a shear
// table, each with its own footer count.
TEST(LRFDPerformance, NarrowReportPrintsAMomentTableThenAShearTable) {
  Temp_Dir dir;
  auto m = Four_Sections(dir);
  m->Opt.PrintNarrowReport = k_True;
  Report_LRFD_Performance(*m);
  EXPECT_EQ(m->LRFD.FailCount, 1);  // the shear table, printed last
  Finish_Report(*m);
  const auto lines = Read_Lines(dir / "report.txt");
  const int moment_footer = Find_Line(lines, "2 LRFD load combinations have failed.");
  const int shear_footer = Find_Line(lines, "1 LRFD load combinations have failed.");
  ASSERT_GE(moment_footer, 0);
  EXPECT_GT(shear_footer, moment_footer);
  EXPECT_TRUE(Contains_Line(lines, " No.      No.       for Moment      of Section      in Section      of Section "));
  EXPECT_TRUE(Contains_Line(lines, " No.      No.        for Shear      of Section      in Section      in Section "));
}

// ---------------------------------------------------------------- whole runs

int Count_Lines(const std::vector<std::string>& lines, const std::string& line) {
  int n = 0;
  for (const std::string& l : lines) n += l == line ? 1 : 0;
  return n;
}

std::string Head_Line(const char* label, const char* value) {
  std::string s(label);
  s.resize(55, ' ');
  return s + "= " + value;
}

// The example deck: dead, live and wind groups on a 36-in drilled shaft in
// soft clay, three combinations. Hand values: 1.25 DL + 1.75 LL gives
// H = 6250 + 17500, M = 175000, P = 250000 + 175000; 1.25 DL + 1.4 W gives
// H = 6250 + 42000, M = 840000, P = 250000; DL + LL + 0.3 W gives
// H = 5000 + 10000 + 9000, M = 100000 + 180000, P = 300000. The wind load of
// 20 lb/in from 0 to 5 ft loads the nodes (6 in apart) above 60 in fully and
// the node at 60 in over half its tributary length.
TEST(LRFDRun, DrilledShaftExampleRunsEveryCombinationAsALoadCase) {
  Temp_Dir dir;
  ASSERT_EQ(Run_Input(dir.Path(), Read_File(Source_Path("examples/drilled_shaft_lrfd_soft_clay_us.dat"))), 0);
  const auto lines = Read_Lines(dir / "report.txt");
  for (const std::string& line : std::vector<std::string>{
           "Factored Horizontal Force =                 23750.00 lbs",
           "Factored Vertical Force   =                425000.00 lbs",
           "Factored Moment           =                840000.00 in-lbs",
           "Factored Horizontal Force =                 24000.00 lbs",
           "Factored Moment           =                280000.00 in-lbs",
           "Factored Load =  1.00*DL + 1.00*LL + 0.30*W  ", "   1      250000.000", "   3      425000.000",
           Head_Line("Shear force at pile head", "     48250.0 lbs"),
           Head_Line("Applied moment at pile head", "    840000.0 in-lbs"),
           Head_Line("Axial thrust load on pile head", "    300000.0 lbs"),
           "All LRFD load combinations have passed for all pile sections.", "The analysis ended normally. "})
    EXPECT_TRUE(Contains_Line(lines, line)) << line;
  // The summary lists each combination with the loads it was analysed with.
  int summary_rows = 0;
  for (const std::string& l : lines)
    if (l.rfind("  2           48250.         840000.         250000.  ", 0) == 0 ||
        l.rfind("  3           24000.         280000.         300000.  ", 0) == 0)
      ++summary_rows;
  EXPECT_EQ(summary_rows, 2);
  // The per-type distributed loads are the same table for every case.
  EXPECT_EQ(Count_Lines(lines, "Sums of Distributed Lateral Load Per Unit Length due to Wind Loads" + std::string(20, ' ')), 3);
  EXPECT_EQ(Count_Lines(lines, "     30.00        20.00"), 3);
  EXPECT_EQ(Count_Lines(lines, "     60.00        10.00"), 3);
  EXPECT_EQ(Count_Lines(lines, "     66.00        20.00"), 0);
  const auto plot = Read_File(dir / "plot.txt");
  EXPECT_TRUE(Contains_Text(plot, "Line 3c : Number of axial thrusts for LRFD analyses"));
  EXPECT_TRUE(Contains_Text(plot, "Line 11: Num. points on Ytop vs. Length curve for LRFD load case 3"));
}

// A 36-in shaft with six 0.625-in bars and no axial load: its cracked
// section carries less than its cracking moment, so the nominal capacity is
// the cracked one. The wind combination develops a moment beyond 0.9 of it
// (though below the cracking moment, so the bending curve holds it) and
// fails; dead load alone passes.
constexpr const char* k_Light_Shaft = R"(TULVOP9
TITLE
Lightly reinforced drilled shaft under two LRFD combinations
36-in shaft, six bars of 0.625 in, no axial load
Dead load alone, and dead load with wind
US customary units
Soft clay below the water table
OPTIONS
Units USCS
UseLRFD YES
ComputeEIOnly NO
Loading STATIC
NumberPileIncrements
100
IterationsLimit
100
MaxDeflectionLimit
100.0
ConvergenceTolerance
0.00001
PrintSummaryOnly NO
10
PrintNarrowReport NO
END OPTIONS
SECTIONS
1
1
1
50.0
300000
36.0
4000
0.75
Use default concrete tensile strength
Use internal stress-strain curve for concrete
Rebar Arrangement Not Same As Section Above
Rebar in circle
60000
29000000
6
1
0.625
0.31
3.0
0.0
SOIL LAYERS
2
1 0.0 20.0
52.6 600 0.01
52.6 800 0.01
1 20.0 70.0
55.0 800 0.007
55.0 1500 0.005
LRFD LOADS
2
1 1 5000 0 0 0
2 5 20000 0 0 0
LRFD FACTORS AND CASES
2
1 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75
Dead load alone
2 1.0 0 0 0 1.0 0 0 0 0 0 0 0 0 0.9 0.75
Dead load and wind
END
)";

TEST(LRFDRun, LightlyReinforcedShaftFailsWhereItsCrackedCapacityIsExceeded) {
  Temp_Dir dir;
  // Two kinds of warning: the cracked capacity below the cracking moment
  // (-357, from the section analysis) and the failed combination (-400).
  EXPECT_EQ(Run_Input(dir.Path(), k_Light_Shaft), k_Run_Code_Many_Warnings);
  const auto lines = Read_Lines(dir / "report.txt");
  ASSERT_TRUE(Contains_Line(lines, "The nominal moment capacity in the table above is that of the cracked section."));
  // The nominal capacity (in-kip) at the one thrust, 0, and the rows of the
  // two combinations.
  double mn = 0.0;
  std::string pass_row, fail_row;
  for (const std::string& l : lines) {
    if (l.rfind("   1                 0.000", 0) == 0) mn = std::stod(l.substr(26));
    if (l.rfind("  1     1   ", 0) == 0) pass_row = l;
    if (l.rfind("  2     1   ", 0) == 0) fail_row = l;
  }
  ASSERT_GT(mn, 0.0);
  ASSERT_FALSE(fail_row.empty());
  // Factored capacity 0.9 Mn in in-lbs (printed to the unit).
  EXPECT_NEAR(std::stod(fail_row.substr(26, 12)), 900.0 * mn, 1.0) << fail_row;
  EXPECT_GT(std::stod(fail_row.substr(39, 12)), 900.0 * mn) << fail_row;
  EXPECT_NE(fail_row.find("   FAIL     "), std::string::npos) << fail_row;
  EXPECT_NE(pass_row.find("   Pass     "), std::string::npos) << pass_row;
  EXPECT_EQ(pass_row.find("FAIL"), std::string::npos) << pass_row;
  EXPECT_TRUE(Contains_Line(lines, "1 LRFD load combinations have failed."));
  EXPECT_TRUE(Contains_Line(lines, "**** Warning - Failure for One or More LRFD Load Cases ****"));
}

}  // namespace
}  // namespace tulvo::test
