// Tests of the load-case results: node forces, the report block and its
// layouts, the plot records, the equilibrium check and the output depths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lateral_input.h"
#include "model/problem_model.h"
#include "solver/solver.h"
#include "test_util.h"

namespace tulvo::test {
namespace {

// Central differences are exact for a cubic; only rounding remains.
constexpr double k_Tol_Exact = 1e-9;

// A pile of 10 increments of 2 without sections, EI 1000, axial load 50,
// deflected as y = 1e-3 x^3 (images above the head and below the tip too).
std::unique_ptr<ProblemModel> Cubic_Model(const Temp_Dir& dir) {
  auto m = Model_Reading(dir.Path(), "");
  m->NumberOfNodes = 11;
  Size_Node_Storage(*m, 11);
  m->Increment = 2.0;
  m->Head.Type = 1;
  m->Head.AxialLoad = 50.0;
  auto y = [](double x) { return 1e-3 * x * x * x; };
  for (int i = 1; i <= 12; ++i) {
    m->Nodes.X[i] = (i - 1) * 2.0;
    m->Nodes.EI[i] = 1000.0;
    m->Nodes.Y[i] = y(m->Nodes.X[i]);
  }
  m->Solver.Y0 = y(-2.0);
  m->Solver.YMinus1 = y(-4.0);
  m->Head.TipShear = 7.0;
  return m;
}

TEST(NodeForces, CentralDifferencesOfACubicGiveExactMomentSlopeAndShear) {
  Temp_Dir dir;
  auto m = Cubic_Model(dir);
  const double h = 2.0, EI = 1000.0, Q = 50.0;
  for (int i = 1; i <= 11; ++i) Compute_Node_Forces(*m, i);
  for (int i = 1; i <= 10; ++i) {
    const double x = m->Nodes.X[i];
    const double slope = 1e-3 * (3.0 * x * x + h * h);       // central difference of x^3
    EXPECT_NEAR(m->Nodes.M[i], EI * 6e-3 * x, k_Tol_Exact) << i;
    EXPECT_NEAR(m->Nodes.Slope[i], slope, k_Tol_Exact) << i;
    EXPECT_NEAR(m->Nodes.V[i], Q * slope + EI * 6e-3, k_Tol_Exact) << i;
  }
  EXPECT_EQ(m->Nodes.M[11], 0.0);
  EXPECT_EQ(m->Nodes.V[11], 7.0);  // the tip shear of the solution
  EXPECT_NEAR(m->Nodes.Slope[11], (m->Nodes.Y[11] - m->Nodes.Y[10]) / h, k_Tol_Exact);
  EXPECT_NEAR(m->Solver.Current.M, 0.0, k_Tol_Exact);
}

TEST(NodeForces, SpecifiedSlopeOfTypeFiveIsTheHeadSlopeAndItsMomentTheHeadMoment) {
  Temp_Dir dir;
  auto m = Cubic_Model(dir);
  m->Head.Type = 5;
  m->Head.Slope = 0.25;
  Compute_Node_Forces(*m, 1);
  EXPECT_EQ(m->Nodes.Slope[1], 0.25);
  EXPECT_NEAR(m->Head.Moment, m->Nodes.M[1], 0.0);
  EXPECT_NEAR(m->Head.Shear, m->Nodes.V[1], 0.0);
}

// Rows of the node table: the lines after the dashed heading row up to the
// first empty line, in the block of case c.
std::vector<std::string> Table_Rows(const std::vector<std::string>& report, int c, std::string* heading = nullptr) {
  std::vector<std::string> rows;
  const std::string header = "for Lateral Loading for Load Case Number " + std::to_string(c);
  size_t k = 0;
  while (k < report.size() && report[k].find(header) == std::string::npos) ++k;
  while (k < report.size() && report[k].rfind("----------", 0) != 0) ++k;  // 80 dashes
  ++k;
  while (k < report.size() && report[k].rfind("----------", 0) != 0) ++k;  // heading underline
  if (heading != nullptr && k >= 3) *heading = report[k - 3];
  for (++k; k < report.size() && !report[k].empty(); ++k) rows.push_back(report[k]);
  return rows;
}

// A linear pile solved by the finite-difference solver: 40 increments of
// 12 in, EI 1e10 lb-in^2, Es 500 psi everywhere, 1000 lb at a free head.
std::unique_ptr<ProblemModel> Linear_Case(const Temp_Dir& dir) {
  auto m = Model_Reading(dir.Path(), "");
  m->Opt.IUNITS = k_Units_US;
  m->Opt.PrintIncrement = 1;
  m->i_Number_of_Load_Cases = 1;
  m->LoadCases[1] = LoadCase{1, 1000.0, 0.0, 0.0, 0};
  m->Solver.Cases.Resize(1);
  m->NumberOfNodes = 41;
  Size_Node_Storage(*m, 41);
  m->Increment = 12.0;
  m->PileLength = 480.0;
  for (int i = 1; i <= 41; ++i) {
    m->Nodes.X[i] = m->Nodes.XVertical[i] = (i - 1) * 12.0;
    m->Nodes.EI[i] = m->Nodes.EIElastic[i] = 1e10;
    m->Nodes.Es[i] = 500.0;
  }
  Set_Pile_Head_Condition(*m, 1);
  Solve_Pile_Deflections(*m, 1);
  return m;
}

TEST(LoadCaseResults, LinearCaseBalancesTheHeadLoadAndPassesTheEquilibriumCheck) {
  Temp_Dir dir;
  auto m = Linear_Case(dir);
  ASSERT_EQ(m->ErrorNumber, 0);
  Write_Load_Case_Results(*m, 1, 7);
  const CaseResult& r = m->Solver.Case(1);
  EXPECT_NEAR(r.HeadShear, 1000.0, 1e-6);  // the shear condition at the head
  EXPECT_NEAR(r.HeadMoment, 0.0, 1e-3);
  EXPECT_EQ(r.Iterations, 7);
  // The soil takes the head load: trapezoidal sum of p over the pile. The
  // end nodes carry half a spring, so the sum with half-weights at the ends
  // balances the head shear up to the O(h^2) of the differences.
  double sum = 0.0;
  for (int i = 1; i <= 41; ++i) sum += m->Nodes.P[i] * 12.0 * (i == 1 || i == 41 ? 0.5 : 1.0);
  EXPECT_NEAR(sum, -1000.0, 1000.0 * 0.01);
  EXPECT_LT(std::fabs(m->Solver.MaxMomentImbalance), 1e-6);  // exact for a solution of the equations
  EXPECT_EQ(r.MaxShear, r.HeadShear);
  const std::string report = Finish_Report(*m);
  EXPECT_TRUE(Contains_Text(report, "Output Verification: Computed forces and moments are within specified convergence limits."));
  EXPECT_TRUE(Contains_Text(report, "* The above values of total stress are combined axial and bending stresses."));
  EXPECT_TRUE(Contains_Text(report, "Number of iterations             =              7"));
  // The Es*h column (9th cell of 10 + 1 columns) halves the spring of the end nodes.
  const auto rows = Table_Rows(Read_Lines(dir / "report.txt"), 1);
  ASSERT_EQ(rows.size(), 41u);
  EXPECT_EQ(std::stod(rows[0].substr(88, 10)), 3000.0);
  EXPECT_EQ(std::stod(rows[1].substr(88, 10)), 6000.0);
  EXPECT_EQ(std::stod(rows[40].substr(88, 10)), 3000.0);
}

TEST(LoadCaseResults, LargeMomentImbalanceWritesWarning5501) {
  Temp_Dir dir;
  auto m = Linear_Case(dir);
  m->Solver.QSoil[20] = 50.0;  // a load the solution never saw
  Write_Load_Case_Results(*m, 1, 7);
  EXPECT_GT(std::fabs(m->Solver.MaxMomentImbalance), 1.0);
  EXPECT_EQ(m->Solver.NodeOfMomentImbalance, 20);
  const std::string report = Finish_Report(*m);
  EXPECT_TRUE(Contains_Text(report, "**** Warning - POSSIBLE Solution ERROR 5501 ****"));
  EXPECT_FALSE(Contains_Text(report, "Output Verification"));
  EXPECT_TRUE(Contains_Text(Read_File(dir / "messages.txt"), "**** Warning - POSSIBLE Solution ERROR 550 ****"));
}

// The warning measures the imbalances against the largest moment (about
// 3.1e4 in-lb) and shear (1000 lb) of the linear case: a load the solution
// never saw at node 20, w h^2 / 2 in moment and w h in force, or a tip shear
// it never saw, in force only.
TEST(LoadCaseResults, ImbalanceWarningIsRelativeToTheLargestMomentAndShear) {
  struct Row {
    const char* name;
    double unseen_load, unseen_tip_shear;
    bool warns;
  };
  const Row rows[] = {
      {"moment_of_an_unseen_load", 50.0, 0.0, true},          // 3600 in-lb, 600 lb
      {"round_off_sized_imbalance", 0.1, 0.0, false},        // 7.2 in-lb: over 1 in-lb, under 0.1 %
      {"force_of_an_unseen_tip_shear", 0.0, 5.0, true},      // no moment, 5 lb
  };
  for (const Row& r : rows) {
    Temp_Dir dir;
    auto m = Linear_Case(dir);
    m->Solver.QSoil[20] = r.unseen_load;
    m->Head.TipShear = r.unseen_tip_shear;
    Write_Load_Case_Results(*m, 1, 7);
    const std::string report = Finish_Report(*m);
    EXPECT_EQ(Contains_Text(report, "**** Warning - POSSIBLE Solution ERROR 5501 ****"), r.warns) << r.name;
    EXPECT_EQ(Contains_Text(report, "Output Verification"), !r.warns) << r.name;
    if (r.warns) {
      EXPECT_TRUE(Contains_Text(report, "increments is raised, repeat the analysis with fewer pile increments.\n"))
          << r.name;
    }
  }
}

TEST(LoadCaseResults, PrintIncrementZeroPrintsOnlyTheHeadRow) {
  const Run_Files f = Run_Lateral(Soft_Clay_Input({{"PrintSummaryOnly NO\n2", "PrintSummaryOnly NO\n0"}}));
  ASSERT_LE(f.code, 0);
  EXPECT_EQ(Table_Rows(f.report, 1).size(), 1u);
  const Run_Files every = Run_Lateral(Soft_Clay_Input({{"PrintSummaryOnly NO\n2", "PrintSummaryOnly NO\n1"}}));
  EXPECT_EQ(Table_Rows(every.report, 1).size(), 101u);
  EXPECT_EQ(Table_Rows(Run_Lateral(Soft_Clay_Input()).report, 1).size(), 51u);  // nodes 1, 3, ..., 101
}

TEST(LoadCaseResults, NarrowLayoutPrintsSixColumnsOfElevenCharacters) {
  const Run_Files f = Run_Lateral(Soft_Clay_Input({{"PrintNarrowReport NO", "PrintNarrowReport YES"}}));
  ASSERT_LE(f.code, 0);
  std::string heading;
  const auto rows = Table_Rows(f.report, 1, &heading);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(heading, "    Depth      Deflect.      Bending       Shear      Soil Res.     Bending   ");
  EXPECT_EQ(rows[0].size(), 6u * 11u + 6u * 2u);
  for (const std::string& l : f.report) EXPECT_EQ(l.rfind("* This analysis computed", 0), std::string::npos);
}

TEST(LoadCaseResults, SummaryOnlyWritesNoCaseBlockButEveryPlotRecord) {
  const Run_Files f = Run_Lateral(Soft_Clay_Input({{"PrintSummaryOnly NO", "PrintSummaryOnly YES"}}));
  ASSERT_LE(f.code, 0);
  for (const std::string& l : f.report) {
    EXPECT_EQ(l.find("Computed Values of Pile Loading"), std::string::npos);
    EXPECT_EQ(l.find("Output Summary for Load Case"), std::string::npos);
  }
  EXPECT_EQ(Plot_Records(f.plot, "Line 9:").size(), 1u);
  EXPECT_EQ(Plot_Records(f.plot, "Line 10(").size(), 202u);
  EXPECT_EQ(Plot_Records(f.plot, "Line 13:").size(), 2u);
}

TEST(PrintedCurves, OutputDepthsAreAssignedToLayersLikeNodes) {
  Temp_Dir dir;
  auto m = Model_Reading(dir.Path(), "");
  m->i_Number_of_Layers = 3;
  const double tops[4] = {0, 0.0, 100.0, 100.5};
  const double bottoms[4] = {0, 100.0, 100.5, 800.0};
  for (int k = 1; k <= 3; ++k) {
    m->Layers[k].XLayerTop = tops[k];
    m->Layers[k].XLayerBottom = bottoms[k];
  }
  const double depths[5] = {0, 0.0, 60.0, 100.0, 300.0};  // 100 on a boundary: the lower layer
  m->NumberOfOutputDepths = 4;
  for (int j = 1; j <= 4; ++j) m->OutputDepths[j].Depth = depths[j];
  m->NumberOfNodes = 7;
  Size_Node_Storage(*m, 7);
  m->Nodes.X[3] = 123.0;
  Assign_PY_Output_Depths_To_Layers(*m, 4);
  EXPECT_EQ(m->PY.OutputFirst[1], 1);
  EXPECT_EQ(m->PY.OutputLast[1], 2);
  EXPECT_EQ(m->PY.OutputFirst[2], 3);
  EXPECT_EQ(m->PY.OutputLast[2], 3);
  EXPECT_EQ(m->PY.OutputFirst[3], 4);
  EXPECT_EQ(m->PY.OutputLast[3], 4);
  EXPECT_EQ(m->Nodes.X[3], 123.0);  // the node arrays are not used as scratch
}

}  // namespace
}  // namespace tulvo::test
