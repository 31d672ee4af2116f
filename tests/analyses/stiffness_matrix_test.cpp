// The pile-head stiffness matrix: its series of levels, the closed form of a
// long elastic pile on a constant elastic subgrade, the working cases kept
// apart from the load cases, and the refusal of a matrix without points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "analyses/elastic_pile_deck.h"

namespace tulvo::test {
namespace {

// The values of Line 15 records: V, M, K22, K23, K32, K33, ytop, theta.
std::vector<std::vector<double>> Line_15_Values(const std::vector<std::string>& plot) {
  std::vector<std::vector<double>> out;
  for (const std::string& l : plot)
    if (l.find("  Line 15: V, M, K22, K23, K32, K33, ytop, theta") == 120) out.push_back(Record_Numbers(l, 120));
  return out;
}

int Line_14_Count(const std::vector<std::string>& plot) {
  const std::vector<std::string> r = Plot_Records(plot, "Line 14: Number of stiffness matrix K-values computed");
  EXPECT_EQ(r.size(), 1u);
  return r.empty() ? -1 : std::stoi(r[0].substr(0, 5));
}

TEST(KmatrixSeries, LogarithmicAndArithmeticLevelsEndAtTheMaximum) {
  struct Row {
    int n, k, distribution;
    double expected;
  };
  const Row rows[] = {
      {1, 1, 0, 1.0},  {1, 1, 1, 1.0},  // a single point is the maximum in both
      {4, 1, 0, 0.25}, {4, 2, 0, 0.625}, {4, 3, 0, 0.25 + 0.75 * std::log10(3.0) / std::log10(4.0)}, {4, 4, 0, 1.0},
      {4, 1, 1, 0.25}, {4, 3, 1, 0.75},  {4, 4, 1, 1.0},
  };
  for (const Row& r : rows)
    EXPECT_NEAR(Kmatrix_Series_Value(1.0, r.n, r.k, r.distribution), r.expected, 1e-12)
        << "n " << r.n << " k " << r.k << " distribution " << r.distribution;
  EXPECT_NEAR(Kmatrix_Series_Value(-2.0, 4, 2, 0), -1.25, 1e-12);  // signed maxima keep their sign
}

// A long elastic pile (lambda L = 8.4) on springs k per unit length:
// translated without rotation it needs V = (k / lambda) y and M = k / (2
// lambda^2) y; rotated without translation V = k / (2 lambda^2) theta and M =
// k / (2 lambda^3) theta. The soil is linear, so every level gives the same
// terms. 100 increments (lambda h = 0.084) leave a few tenths of a percent of
// finite-difference error, within the 1 % allowed.
constexpr double k_Closed_Form_Tolerance = 0.01;

struct Method_Row {
  const char* name;
  const char* loading;
  const char* controls;
  int points;
};

class KmatrixClosedForm : public testing::TestWithParam<Method_Row> {};

TEST_P(KmatrixClosedForm, TermsOfALongElasticPileMatchTheBeamOnElasticFoundation) {
  const Method_Row& row = GetParam();
  const Run_Files f = Run_Lateral(
      Deck_Text({.options = "UseDistributedLoading NO\nComputeKmatrix YES\nComputePushover NO\nComputePileBuckling NO\n",
                 .loading = row.loading,
                 .controls = row.controls}));
  ASSERT_EQ(f.code, 0);
  const double k = k_Deck_k, L = k_Deck_Lambda;
  const double K22 = k / L, K23 = k / (2 * L * L), K33 = k / (2 * L * L * L);
  EXPECT_EQ(Line_14_Count(f.plot), row.points);
  const auto values = Line_15_Values(f.plot);
  ASSERT_EQ(values.size(), static_cast<size_t>(row.points));
  double previous_y = 0.0;
  for (const std::vector<double>& v : values) {
    ASSERT_EQ(v.size(), 8u);
    EXPECT_TRUE(Relatively_Near(v[2], K22, k_Closed_Form_Tolerance)) << "K22 " << v[2] << " against " << K22;
    EXPECT_TRUE(Relatively_Near(v[3], K23, k_Closed_Form_Tolerance)) << "K23 " << v[3] << " against " << K23;
    EXPECT_TRUE(Relatively_Near(v[4], K23, k_Closed_Form_Tolerance)) << "K32 " << v[4] << " against " << K23;
    EXPECT_TRUE(Relatively_Near(v[5], K33, k_Closed_Form_Tolerance)) << "K33 " << v[5] << " against " << K33;
    // Each level is a bigger displacement, and the terms do not depend on it.
    EXPECT_GT(v[6], previous_y);
    previous_y = v[6];
    for (int t = 2; t <= 5; ++t) EXPECT_NEAR(v[t], values[0][t], 1e-5 * values[0][t]) << "term " << t;
  }
  EXPECT_TRUE(Contains_Line(f.messages, "Computing pile-head stiffness matrix components"));
  EXPECT_TRUE(Contains_Line(f.report, "                   Computed Pile-head Stiffness Matrix Values"));
}

const Method_Row k_Method_Rows[] = {
    {"loads_of_case_1", "1\n1 1 10000 0 0 1\n", "FOUNDATION STIFFNESS\n0\n4\n0\n", 4},
    {"displacements_of_case_1", "1\n1 1 10000 0 0 1\n", "FOUNDATION STIFFNESS\n1\n3\n1\n", 3},
    {"input_maxima", "1\n1 1 10000 0 0 1\n", "FOUNDATION STIFFNESS\n2\n5\n1\n0.5\n0.005\n", 5},
};

INSTANTIATE_TEST_SUITE_P(Methods, KmatrixClosedForm, testing::ValuesIn(k_Method_Rows),
                         [](const testing::TestParamInfo<Method_Row>& i) { return std::string(i.param.name); });

// 60 points make 120 working cases, more than the 100 load cases the table
// holds, and load case 2 carries a distributed load of its own that working
// case 2 must not pick up: the cases live apart from the load cases and use
// the profile of load case 1 (none here), so every point keeps the closed
// form, and the load cases' summary is as the main analysis wrote it.
TEST(KmatrixWorkingCases, MoreCasesThanTheLoadCaseTableAndOnlyTheProfilesOfCase1) {
  const Run_Files f = Run_Lateral(Deck_Text(
      {.options = "UseDistributedLoading ALL\nComputeKmatrix YES\nComputePushover NO\nComputePileBuckling NO\n",
       .loading = "2\n1 1 10000 0 0 1\n2 1 10000 0 0 1\n0\n2\n1 0.0 500.0\n2 70.0 500.0\n",
       .controls = "FOUNDATION STIFFNESS\n2\n60\n1\n0.5\n0.005\n"}));
  ASSERT_EQ(f.code, 0);
  const auto values = Line_15_Values(f.plot);
  ASSERT_EQ(values.size(), 60u);
  const double K22 = k_Deck_k / k_Deck_Lambda;
  for (size_t p = 0; p < values.size(); ++p)
    EXPECT_TRUE(Relatively_Near(values[p][2], K22, k_Closed_Form_Tolerance)) << "point " << p + 1;
  EXPECT_TRUE(Contains_Line(f.messages, "Computing pile response for pile-head stiffness matrix case 120"));
  // The load cases' own results stay: case 2 deflects more under its load.
  const std::vector<std::string> line13 = Plot_Records(f.plot, "Line 13:");
  ASSERT_EQ(line13.size(), 2u);
  EXPECT_GT(Record_Numbers(line13[1])[1], 2.0 * Record_Numbers(line13[0])[1]);
}

// A head that is not displaced gives no stiffness: method 2 with a zero
// maximum rotation writes the rotation terms as 0 and says why, rather than
// a quotient by zero.
TEST(KmatrixWorkingCases, ZeroRotationWritesUndefinedTermsAsZeroWithANote) {
  const Run_Files f = Run_Lateral(
      Deck_Text({.options = "UseDistributedLoading NO\nComputeKmatrix YES\nComputePushover NO\nComputePileBuckling NO\n",
                 .loading = "1\n1 1 10000 0 0 1\n",
                 .controls = "FOUNDATION STIFFNESS\n2\n2\n1\n0.5\n0.0\n"}));
  ASSERT_EQ(f.code, 0);
  const auto values = Line_15_Values(f.plot);
  ASSERT_EQ(values.size(), 2u);
  for (const std::vector<double>& v : values) {
    EXPECT_EQ(v[3], 0.0);
    EXPECT_EQ(v[5], 0.0);
    EXPECT_GT(v[2], 0.0);
  }
  EXPECT_TRUE(Contains_Line(f.report, "Stiffness values written as 0 are not defined: the pile-head deflection or"));
}

// A case that cannot converge ends the series: the soft clay pile (whose
// load cases converge in 26 and 23 iterations) translated 30 in with its head
// held against rotation still changes after the 100 iterations allowed. The
// block names the case, no point is complete, the buckling analysis still
// runs, and the run ends with runtime error 45 after it.
TEST(KmatrixFailure, IterationLimitEndsTheSeriesAndTheRunAfterTheOtherAnalyses) {
  const Run_Files f = Run_Lateral(Soft_Clay_Input(
      {{"ComputeKmatrix NO", "ComputeKmatrix YES"},
       {"ComputePileBuckling NO", "ComputePileBuckling YES"},
       {"FOUNDATION STIFFNESS\n0\n20\n0\n", "FOUNDATION STIFFNESS\n2\n1\n1\n30.0\n0.01\n"},
       {"END\n", "PILE BUCKLING ANALYSIS DATA\n0\n3\n20000.0\n0.0\n0.0\n0.0\n200000.0\nEND\n"}}));
  EXPECT_EQ(f.code, 245);
  EXPECT_TRUE(Contains_Line(f.report, "A computational error occurred when computing the pile-head stiffness matrix"));
  EXPECT_TRUE(Contains_Line(f.report, "Loading step = 1"));
  EXPECT_TRUE(Contains_Line(f.report, "Iteration Count = 100"));
  EXPECT_TRUE(Contains_Line(f.messages, "RUN00045"));
  EXPECT_TRUE(Contains_Line(f.report, "The stiffness computations ended before every case was solved: 0 of 1 points "
                                      "are complete."));
  EXPECT_EQ(Line_14_Count(f.plot), 0);
  EXPECT_EQ(Plot_Records(f.plot, "Line 18: ").size(), 3u);
  size_t buckling = 0, error45 = 0;
  for (size_t i = 0; i < f.report.size(); ++i) {
    if (f.report[i].find("Results of Pile Buckling Analysis") != std::string::npos) buckling = i;
    if (f.report[i] == "**** Runtime Error No. 45 ****") error45 = i;
  }
  EXPECT_GT(buckling, 0u);
  EXPECT_LT(buckling, error45);
  EXPECT_FALSE(Contains_Line(f.messages, "Computing pile response for pile-head stiffness matrix case 2"));
}

// The stiffness cases test the excess deflection limit from the sixth
// iteration on (the load cases from the eleventh): a head held at 25 in with
// a limit of 20 in ends the series at iteration 6, with its block and without
// an error number, and the run goes on to its end.
TEST(KmatrixFailure, ExcessDeflectionFromTheSixthIterationEndsTheSeriesWithoutAnError) {
  const Run_Files f = Run_Lateral(Soft_Clay_Input(
      {{"ComputeKmatrix NO", "ComputeKmatrix YES"},
       {"MaxDeflectionLimit\n100.0", "MaxDeflectionLimit\n20.0"},
       {"FOUNDATION STIFFNESS\n0\n20\n0\n", "FOUNDATION STIFFNESS\n2\n1\n1\n25.0\n0.01\n"}}));
  EXPECT_EQ(f.code, 0);
  EXPECT_TRUE(Contains_Line(f.report, "A computational error occurred when computing the pile-head stiffness matrix"));
  EXPECT_TRUE(Contains_Line(f.report, "Iteration Count = 6"));
  EXPECT_TRUE(Contains_Line(f.report, "The pile-head deflection exceeded the excess deflection limit before the solution"));
  EXPECT_FALSE(Contains_Line(f.messages, "RUN00045"));
  EXPECT_EQ(Line_14_Count(f.plot), 0);
  EXPECT_EQ(Plot_Records(f.plot, "Line 18: ").size(), 1u);
}

// A stiffness matrix asked for with no points is refused at input, naming the
// line of the count; with the matrix not asked for, the same section runs.
TEST(KmatrixInput, NoPointsIsInputError90NamingTheLine) {
  Elastic_Deck d{.options = "UseDistributedLoading NO\nComputeKmatrix YES\nComputePushover NO\nComputePileBuckling NO\n",
                 .loading = "1\n1 1 10000 0 0 1\n",
                 .controls = "FOUNDATION STIFFNESS\n0\n0\n0\n"};
  const Run_Files refused = Run_Lateral(Deck_Text(d));
  EXPECT_EQ(refused.code, 190);
  EXPECT_TRUE(Contains_Line(refused.report, "**** Input Data Error No. 90 ****"));
  const std::string text = Deck_Text(d);
  const std::string before = text.substr(0, text.find("FOUNDATION STIFFNESS\n0\n0\n"));
  const int count_line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 2;
  EXPECT_TRUE(Contains_Line(refused.report, "Problem:  The number of pile-head stiffness matrix points in line " +
                                                std::to_string(count_line) +
                                                " of the input data file (section FOUNDATION STIFFNESS) is 0."));
  d.options = "UseDistributedLoading NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n";
  EXPECT_EQ(Run_Lateral(Deck_Text(d)).code, 0);
  d.options = "UseDistributedLoading NO\nComputeKmatrix YES\nComputePushover NO\nComputePileBuckling NO\n";
  d.controls = "";
  const Run_Files missing = Run_Lateral(Deck_Text(d));
  EXPECT_EQ(missing.code, 190);
  EXPECT_TRUE(Any_Line_Contains(missing.report, "has no FOUNDATION STIFFNESS section"));
}

}  // namespace
}  // namespace tulvo::test
