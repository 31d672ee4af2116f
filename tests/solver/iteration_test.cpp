// Tests of the nonlinear iteration: convergence rule, runtime errors 9, 10
// and 28, the convergence advice, and the secant bending stiffness.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "lateral_input.h"
#include "model/problem_model.h"
#include "solver/solver.h"
#include "test_util.h"

namespace tulvo::test {
namespace {

int Iteration_Lines(const std::vector<std::string>& messages) {
  int n = 0;
  for (const std::string& l : messages) n += l.rfind("Iteration ", 0) == 0 ? 1 : 0;
  return n;
}

TEST(Iteration, CaseWithinToleranceFromTheFirstIterationStillRunsToIterationSix) {
  // Load case 2 (fixed head) changes by less than 0.1 in from its first solution.
  const Run_Files f = Run_Lateral(Soft_Clay_Input({{"ConvergenceTolerance\n0.00001", "ConvergenceTolerance\n0.1"}}));
  EXPECT_LE(f.code, 0);
  int summary_iterations[2] = {0, 0}, k = 0;
  for (const std::string& l : f.report)
    if (l.rfind("Number of iterations             = ", 0) == 0 && k < 2) summary_iterations[k++] = std::stoi(l.substr(35));
  EXPECT_GT(summary_iterations[0], 6);  // the free head needs more
  EXPECT_EQ(summary_iterations[1], 6);
  EXPECT_TRUE(Contains_Line(f.messages, "The convergence criteria have been met for load case 2"));
}

TEST(Iteration, IterationLinesGiveHeadDeflectionChangeAndNode) {
  const Run_Files f = Run_Lateral(Soft_Clay_Input());
  ASSERT_GT(Iteration_Lines(f.messages), 12);
  const std::string& first = f.messages[static_cast<size_t>(
      std::find_if(f.messages.begin(), f.messages.end(), [](const std::string& l) { return l.rfind("Iteration 1,", 0) == 0; }) -
      f.messages.begin())];
  EXPECT_EQ(first.substr(0, 24), "Iteration 1,    Y(top) =");
  EXPECT_NE(first.find(", dYmax ="), std::string::npos);
  EXPECT_NE(first.find(" at node "), std::string::npos);
  EXPECT_NE(first.find(", Delta dYmax ="), std::string::npos);
}

TEST(Iteration, CaseThatCannotConvergeEndsWithRuntimeError10AndTheAdvice) {
  const Run_Files f = Run_Lateral(Soft_Clay_Input({{"IterationsLimit\n100", "IterationsLimit\n30"},
                                                   {"ConvergenceTolerance\n0.00001", "ConvergenceTolerance\n1e-19"}}));
  EXPECT_EQ(f.code, 210);
  EXPECT_EQ(Iteration_Lines(f.messages), 30);
  EXPECT_TRUE(Contains_Line(f.report, "Analysis Case 1 has failed to converge within 30 iterations."));
  EXPECT_TRUE(Contains_Line(f.report, "The following lines are a few of the results from the last five iterations."));
  int kept = 0;
  for (const std::string& l : f.report)
    if (l.rfind("Iteration ", 0) == 0) {
      ++kept;
      EXPECT_EQ(l.substr(16, 9), " Y(top) =") << l;
      EXPECT_GE(std::stoi(l.substr(10)), 26);
    }
  EXPECT_EQ(kept, 5);
  EXPECT_TRUE(Contains_Line(f.report, "  ****  Runtime Error No. 10  ****  "));
  EXPECT_TRUE(Contains_Line(f.report, "The analysis failed to converge within the limit of 30 iterations."));
  EXPECT_TRUE(Contains_Line(f.report, "         Analysis of Convergence Performance and Recommendations for         "));
  bool estimate = false;
  for (const std::string& l : f.report) estimate = estimate || l.rfind("tolerance value is ", 0) == 0;
  EXPECT_TRUE(estimate);
  // dYmax falls below 0.0001 in but not to 1e-19 in: more iterations, or a
  // tolerance above the last dYmax (block U).
  EXPECT_TRUE(Contains_Line(f.report, "A solution may be possible by increasing the maximum number of iterations to above this value."));
  EXPECT_TRUE(Contains_Line(f.report, "It is recommended that the convergence tolerance not be raised above 0.0001 inches."));
  EXPECT_TRUE(Contains_Line(f.report, "Tulvo ended prematurely due to runtime error number RUN00010"));
}

TEST(Iteration, OverloadedPileEndsWithRuntimeError9AfterIterationTen) {
  // The free head moves about 0.93 in; a limit of 0.5 in is passed by iteration 11.
  const Run_Files f = Run_Lateral(Soft_Clay_Input({{"MaxDeflectionLimit\n100.0", "MaxDeflectionLimit\n0.5"}}));
  EXPECT_EQ(f.code, 209);
  EXPECT_EQ(Iteration_Lines(f.messages), 11);
  EXPECT_TRUE(Contains_Line(f.report, "**** Runtime Error No. 9 ****"));
  EXPECT_TRUE(Contains_Line(f.report, "Problem:  The computed deflection is larger than the specified excess deflection limit."));
  EXPECT_TRUE(Contains_Line(f.report, "          The specified excess deflection limit is      0.5000E+00 in"));
  EXPECT_TRUE(Contains_Line(f.messages, "**** Runtime Error No. 9 ****"));
}

// A model of n nodes with finite deflections, ready for the finiteness test.
std::unique_ptr<ProblemModel> Model_With_Nodes(const Temp_Dir& dir, int n) {
  auto m = Model_Reading(dir.Path(), "");
  m->NumberOfNodes = n;
  Size_Node_Storage(*m, n);
  m->Increment = 1.0;
  for (int i = 1; i <= n + 1; ++i) {
    m->Nodes.Y[i] = 0.01 * i;
    m->Nodes.Es[i] = 100.0;
    m->Nodes.EI[i] = 1e9;
  }
  m->Iter.YTop = m->Nodes.Y[1];
  m->Iter.dYmax = 1e-3;
  return m;
}

TEST(Iteration, DeflectionOverflowLowInThePileIsRuntimeError28) {
  Temp_Dir dir;
  auto m = Model_With_Nodes(dir, 41);
  EXPECT_TRUE(Check_Solution_Is_Finite(*m, 3));
  EXPECT_EQ(m->ErrorNumber, 0);
  m->Nodes.Y[40] = std::numeric_limits<double>::infinity();  // head and dYmax look fine
  EXPECT_FALSE(Check_Solution_Is_Finite(*m, 3));
  EXPECT_EQ(m->ErrorNumber, 228);
  const std::string report = Finish_Report(*m);
  EXPECT_TRUE(Contains_Text(report, "**** Runtime Error No. 28 ****"));
  EXPECT_TRUE(Contains_Text(report, "Deflection is not a finite number at node 40 after iteration 3"));
  EXPECT_TRUE(Contains_Line(Read_Lines(dir / "messages.txt"),
                            "Iteration 3, computed deflection Y is not-a-number at node 40"));
}

TEST(Iteration, NotANumberAtTheHeadIsReportedAsTheTopDeflection) {
  Temp_Dir dir;
  auto m = Model_With_Nodes(dir, 41);
  m->Nodes.Y[1] = m->Iter.YTop = std::nan("");
  m->Nodes.Es[7] = std::nan("");
  EXPECT_FALSE(Check_Solution_Is_Finite(*m, 12));
  const std::string report = Finish_Report(*m);
  EXPECT_TRUE(Contains_Text(report, "Top deflection is Not-A-Number after iteration 12"));
  const auto messages = Read_Lines(dir / "messages.txt");
  EXPECT_TRUE(Contains_Line(messages, "Iteration 12, computed deflection Y is not-a-number at node 1"));
  EXPECT_TRUE(Contains_Line(messages, "Iteration 12, computed soil modulus Es is not-a-number at node 7"));
}

TEST(Iteration, UnboundedIterationEstimatePrintsTheLargest64BitInteger) {
  EXPECT_EQ(Iteration_Estimate_As_Integer(std::numeric_limits<double>::infinity()),
            std::numeric_limits<long long>::max());
  EXPECT_EQ(Iteration_Estimate_As_Integer(1e30), std::numeric_limits<long long>::max());
  EXPECT_EQ(Iteration_Estimate_As_Integer(1234.9), 1234);
}

// ---- stability of a converged case under its axial thrust ----

// An elastic pile solved directly (no soil layers, so the p-y pass leaves the
// springs alone): 40 increments of 6 in, EI 1e10 lb-in^2, Es 500 psi, US
// units, pile-head condition `type` with values v1 and v2, thrust q. The pile
// is short (240 in, about 3.6 / (Es/EI)^(1/4)), so that every buckled shape
// reaches the head.
std::unique_ptr<ProblemModel> Elastic_Pile(const Temp_Dir& dir, int type, double v1, double v2, double q) {
  auto m = Model_Reading(dir.Path(), "");
  m->Opt.IUNITS = k_Units_US;
  m->Opt.IterationsLimit = 100;
  m->Opt.ConvergenceTolerance = 1e-5;
  m->Opt.MaxDeflectionLimit = 100.0;
  m->NumberOfNodes = 41;
  Size_Node_Storage(*m, 41);
  m->Increment = 6.0;
  m->PileLength = 240.0;
  m->CurrentLoadCase = 1;
  for (int i = 1; i <= 41; ++i) {
    m->Nodes.X[i] = m->Nodes.XVertical[i] = (i - 1) * 6.0;
    m->Nodes.EI[i] = m->Nodes.EIElastic[i] = 1e10;
    m->Nodes.Es[i] = 500.0;
  }
  Set_Pile_Head_Values(*m, type, v1, v2, q);
  return m;
}

// The head response that a buckling load sends through a pole: the head
// deflection under head loads (types 1 to 3), the head shear under a given
// head deflection (types 4 and 5).
double Head_Response(ProblemModel& m) {
  Solve_Pile_Deflections(m, 1);
  EXPECT_EQ(m.ErrorNumber, 0);
  if (m.Head.Type <= 3) return m.Nodes.Y[1];
  for (int i = 1; i <= 4; ++i) Compute_Node_Forces(m, i);
  return m.Head.Shear;
}

struct Head_Row {
  const char* name;
  int type;
  double v1, v2;
};

class Stability : public testing::TestWithParam<Head_Row> {};

// The thrust at which the pivot count first rises is the buckling load of the
// difference equations the solver solves: across it (1e-6 of it either side) the
// head response passes through a pole and changes sign. A count that missed
// the head conditions of a type would rise elsewhere, or never.
TEST_P(Stability, PivotCountRisesWhereTheSolutionPassesThroughItsPole) {
  const Head_Row& row = GetParam();
  Temp_Dir dir;
  auto m = Elastic_Pile(dir, row.type, row.v1, row.v2, 0.0);
  const double at_rest = Head_Response(*m);
  EXPECT_EQ(Non_Positive_Pivots(*m, 0.0), 0);
  double lo = 0.0, hi = 1e9;
  for (int k = 0; k < 80; ++k) {
    const double mid = 0.5 * (lo + hi);
    (Non_Positive_Pivots(*m, mid) > 0 ? hi : lo) = mid;
  }
  ASSERT_LT(hi, 1e9) << "no buckling load found";
  m->Head.AxialLoad = (1.0 - 1e-6) * hi;
  EXPECT_FALSE(Thrust_Makes_Pile_Unstable(*m));
  const double below = Head_Response(*m);
  m->Head.AxialLoad = (1.0 + 1e-6) * hi;
  EXPECT_TRUE(Thrust_Makes_Pile_Unstable(*m));
  const double above = Head_Response(*m);
  EXPECT_LT(below * above, 0.0) << "buckling load " << hi;
  EXPECT_GT(std::fabs(below / at_rest), 100.0) << "buckling load " << hi;
  EXPECT_GT(std::fabs(above / at_rest), 100.0) << "buckling load " << hi;
}

const Head_Row k_Head_Rows[] = {
    {"shear_and_moment", 1, 1000.0, 0.0},
    {"shear_and_slope", 2, 1000.0, 0.0},
    {"shear_and_rotational_stiffness", 3, 1000.0, 1e9},
    {"deflection_and_moment", 4, 1.0, 0.0},
    {"deflection_and_slope", 5, 1.0, 0.0},
};

INSTANTIATE_TEST_SUITE_P(HeadTypes, Stability, testing::ValuesIn(k_Head_Rows),
                         [](const testing::TestParamInfo<Head_Row>& i) { return std::string(i.param.name); });

TEST(Stability, TensionAndASpringlessPileAreNotTakenForBuckling) {
  Temp_Dir dir;
  auto m = Elastic_Pile(dir, 1, 1000.0, 0.0, -5e7);  // tension stiffens the pile
  EXPECT_FALSE(Thrust_Makes_Pile_Unstable(*m));
  for (int i = 1; i <= 41; ++i) m->Nodes.Es[i] = 0.0;  // no springs: unsupported, not buckled
  EXPECT_EQ(Non_Positive_Pivots(*m, 0.0), 2);          // translation and rotation
  m->Head.AxialLoad = 1e3;
  EXPECT_FALSE(Thrust_Makes_Pile_Unstable(*m));
}

// The pile above buckles at 2.2e6 lb under a free head. The iteration ends
// such a case with runtime error 61; an analysis that raises the thrust on
// purpose gets the verdict as a result, and so for a converged head beyond
// the excess deflection limit (runtime error 9 otherwise, even before
// iteration 11).
TEST(Stability, ConvergedCaseBeyondBucklingOrTheDeflectionLimitEndsTheRunUnlessAskedAsAResult) {
  struct Row {
    const char* name;
    double q, limit;
    bool as_results;
    int error;
    bool unstable;
  };
  const Row rows[] = {
      {"below_buckling", 2.0e6, 100.0, false, 0, false},
      {"beyond_buckling", 4e6, 100.0, false, 261, false},
      {"beyond_buckling_as_result", 4e6, 100.0, true, 0, true},
      {"beyond_deflection_limit", 0.0, 1e-4, false, 209, false},
      {"beyond_deflection_limit_as_result", 0.0, 1e-4, true, 0, false},
  };
  for (const Row& r : rows) {
    Temp_Dir dir;
    auto m = Elastic_Pile(dir, 1, 1000.0, 0.0, r.q);
    m->Opt.MaxDeflectionLimit = r.limit;
    m->Solver.b_LimitsAsResults = r.as_results;
    m->Solver.b_CaseUnstable = !r.unstable;  // must be set afresh by the case
    Iterate_Load_Case(*m);
    EXPECT_EQ(m->ErrorNumber, r.error) << r.name;
    EXPECT_EQ(m->Solver.b_CaseUnstable, r.unstable) << r.name;
    EXPECT_EQ(m->Solver.IterationsOfCase, 6) << r.name;  // linear: converged at the first accepted iteration
    const std::string report = Finish_Report(*m);
    EXPECT_EQ(Contains_Text(report, "**** Runtime Error No. 61 ****"), r.error == 261) << r.name;
    EXPECT_EQ(Contains_Text(report, "**** Runtime Error No. 9 ****"), r.error == 209) << r.name;
    if (r.error == 261) {
      EXPECT_TRUE(Contains_Text(report, "Problem:  The axial thrust of 0.4000E+07 lbs on the head of load case 1 is "
                                        "beyond the buckling\n"))
          << report;
    }
  }
}

// ---- bending stiffness from the tables ----

// One nonlinear section (steel pipe) over a pile of 10 increments of 10 in,
// US customary units, thrusts 0 and 100 kips with one table each.
std::unique_ptr<ProblemModel> Model_With_Tables(const Temp_Dir& dir) {
  auto m = Model_Reading(dir.Path(), "");
  m->Opt.IUNITS = k_Units_US;
  m->Opt.i_Analysis_Type = 3;
  m->i_Number_of_Sections = 1;
  m->Sections[1].SectionTypeCode = k_Section_Steel_Pipe;
  m->Sections[1].BottomDepth = 100.0;
  m->NumberOfNodes = 11;
  Size_Node_Storage(*m, 11);
  m->Increment = 10.0;
  for (int i = 1; i <= 12; ++i) {
    m->Nodes.X[i] = (i - 1) * 10.0;
    m->Nodes.EIElastic[i] = m->Nodes.EI[i] = 5e9;
    m->Nodes.Section[i] = 1;
  }
  m->NumberOfThrusts = 2;
  m->AxialThrustList[1] = 0.0;
  m->AxialThrustList[2] = 100.0;
  m->SectionResults.Tables.Size_Thrusts(1, 2);
  for (int k = 1; k <= 2; ++k) {
    BendingCurve& t = m->SectionResults.Tables.At(1, k);
    t.Resize_Points(3);
    t.Thrust = m->AxialThrustList[k];
    // kip-in, kip-in^2, rad/in; the second thrust is 20 % weaker
    const double f = k == 1 ? 1.0 : 0.8;
    t.Curvature[1] = 1e-5;  t.Moment[1] = 50.0 * f;   t.EI[1] = 5e6 * f;
    t.Curvature[2] = 1e-4;  t.Moment[2] = 300.0 * f;  t.EI[2] = 3e6 * f;
    t.Curvature[3] = 1e-3;  t.Moment[3] = 800.0 * f;  t.EI[3] = 0.8e6 * f;
  }
  return m;
}

// Deflections y = a x^2 / 2 along the pile give curvature a at every interior node.
void Bend(ProblemModel& m, double a) {
  for (int i = 1; i <= 12; ++i) m.Nodes.Y[i] = a * m.Nodes.X[i] * m.Nodes.X[i] / 2.0;
  m.Solver.Y0 = a * 100.0 / 2.0;
  m.Solver.YMinus1 = a * 400.0 / 2.0;
}

// Secant EI is M(phi)/phi from the table; rounding only.
constexpr double k_Tol_Table = 1e-9;

TEST(BendingStiffness, SecantStiffnessFollowsTheTableAndInterpolatesBetweenThrusts) {
  Temp_Dir dir;
  auto m = Model_With_Tables(dir);
  const double phi = 5.5e-4;  // halfway between points 2 and 3
  Bend(*m, phi);
  Update_Bending_Stiffness(*m, Thrust_Interval(*m, 0.0), 0.0);
  const double ei_thrust_1 = 550.0 / phi * 1000.0;  // lb-in^2
  EXPECT_NEAR(m->Nodes.EI[5], ei_thrust_1, k_Tol_Table * ei_thrust_1);
  EXPECT_FALSE(m->Solver.b_AnyBeyondCurve);
  // At 50 kips the stiffness lies halfway between the two thrusts' values.
  Update_Bending_Stiffness(*m, Thrust_Interval(*m, 50.0), 50.0);
  EXPECT_NEAR(m->Nodes.EI[5], 0.9 * ei_thrust_1, k_Tol_Table * ei_thrust_1);
  // Above the last thrust: the last table, no interpolation.
  Update_Bending_Stiffness(*m, Thrust_Interval(*m, 500.0), 500.0);
  EXPECT_EQ(Thrust_Interval(*m, 500.0), 2);
  EXPECT_NEAR(m->Nodes.EI[5], 0.8 * ei_thrust_1, k_Tol_Table * ei_thrust_1);
  // The tip node has no curvature: elastic stiffness of the table.
  EXPECT_NEAR(m->Nodes.EI[11], 0.8 * 5e6 * 1000.0, 1.0);
}

TEST(BendingStiffness, CurvatureBeyondTheLastPointRaisesTheBeyondTheCurveFlags) {
  Temp_Dir dir;
  auto m = Model_With_Tables(dir);
  Bend(*m, 2e-3);
  Update_Bending_Stiffness(*m, 1, 0.0);
  EXPECT_TRUE(m->Solver.BeyondCurve[5]);
  EXPECT_TRUE(m->Solver.b_AnyBeyondCurve);
  EXPECT_NEAR(m->Nodes.EI[5], 800.0 / 2e-3 * 1000.0, 1e-3);
}

TEST(BendingStiffness, SmallMomentKeepsTheFirstStiffnessAndMissingTablesKeepTheElasticOne) {
  Temp_Dir dir;
  auto m = Model_With_Tables(dir);
  Bend(*m, 1e-6);  // M = EI phi = 5 kip-in, below the first table moment
  Update_Bending_Stiffness(*m, 1, 0.0);
  EXPECT_DOUBLE_EQ(m->Nodes.EI[5], 5e9);
  m->SectionResults.Tables = SectionBendingTables{};
  Bend(*m, 5.5e-4);
  Update_Bending_Stiffness(*m, 1, 0.0);
  EXPECT_DOUBLE_EQ(m->Nodes.EI[5], m->Nodes.EIElastic[5]);
}

TEST(BendingStiffness, ThrustIntervalTable) {
  Temp_Dir dir;
  auto m = Model_With_Tables(dir);
  m->NumberOfThrusts = 3;
  m->AxialThrustList[3] = 200.0;
  const struct { double q; int j; } rows[] = {{-10.0, 1}, {0.0, 1}, {50.0, 1}, {100.0, 2}, {150.0, 2}, {200.0, 3}, {900.0, 3}};
  for (const auto& r : rows) EXPECT_EQ(Thrust_Interval(*m, r.q), r.j) << r.q;
  m->NumberOfThrusts = 0;
  EXPECT_EQ(Thrust_Interval(*m, 10.0), 0);
}

}  // namespace
}  // namespace tulvo::test
