// The pushover analysis: its series of head deflections, the head shear of a
// linear soil against the closed form, the report and plot layout of both
// fixities, and the step failures that end the run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "analyses/elastic_pile_deck.h"
#include "model/controls.h"

namespace tulvo::test {
namespace {

TEST(PushoverSeries, DeflectionsOfEachDistribution) {
  PushoverControls p;
  p.MinDeflection = 0.1;
  p.MaxDeflection = 1.0;
  p.NumberOfSteps = 10;
  p.DistributionMethod = 1;
  for (int k = 1; k <= 10; ++k) EXPECT_NEAR(Pushover_Deflection(p, k), 0.1 * k, 1e-12) << "arithmetic step " << k;
  p.DistributionMethod = 0;
  EXPECT_NEAR(Pushover_Deflection(p, 1), 0.1, 1e-12);
  EXPECT_NEAR(Pushover_Deflection(p, 5), 0.1 + 0.9 * std::log10(5.0), 1e-12);
  EXPECT_NEAR(Pushover_Deflection(p, 10), 1.0, 1e-12);
  p.NumberOfSteps = 1;  // a single step is the minimum in both
  for (int method : {0, 1}) {
    p.DistributionMethod = method;
    EXPECT_NEAR(Pushover_Deflection(p, 1), 0.1, 1e-12) << "method " << method;
  }
  p.DistributionMethod = 2;
  p.NumberOfSteps = 2;
  p.UserDeflections[1] = 0.3;
  p.UserDeflections[2] = 0.05;
  EXPECT_EQ(Pushover_Deflection(p, 1), 0.3);
  EXPECT_EQ(Pushover_Deflection(p, 2), 0.05);
}

std::string Pushover_Deck(const std::string& controls, const std::string& narrow = "NO") {
  std::string text =
      Deck_Text({.options = "UseDistributedLoading NO\nComputeKmatrix NO\nComputePushover YES\nComputePileBuckling NO\n",
                 .loading = "1\n1 1 10000 0 0 1\n",
                 .controls = "FOUNDATION STIFFNESS\n0\n20\n0\n" + controls});
  const std::string from = "PrintNarrowReport NO";
  text.replace(text.find(from), from.size(), "PrintNarrowReport " + narrow);
  return text;
}

// On a linear soil the head shear is proportional to the head deflection:
// a long free-head pile needs V = k y / (2 lambda), a fixed head V = k y /
// lambda (beam on elastic foundation; 1 % for the finite differences). The
// free head's moment peaks at lambda x = pi/4, the fixed head's at the head.
TEST(Pushover, LinearSoilGivesHeadShearProportionalToHeadDeflection) {
  const Run_Files f = Run_Lateral(Pushover_Deck("PILE PUSHOVER ANALYSIS DATA\n2\n1\n5\n0.1\n1.0\n0.0\n"));
  ASSERT_EQ(f.code, 0);
  const std::vector<std::string> line16 = Plot_Records(f.plot, "Line 16: ");
  ASSERT_EQ(line16.size(), 1u);
  EXPECT_EQ(line16[0].substr(0, 15), "    5    5    2");
  const std::vector<std::string> steps = Plot_Records(f.plot, "Line 17: ");
  ASSERT_EQ(steps.size(), 10u);
  const double k = k_Deck_k, L = k_Deck_Lambda;
  for (size_t j = 0; j < steps.size(); ++j) {
    const std::vector<double> v = Record_Numbers(steps[j]);
    ASSERT_EQ(v.size(), 8u);
    const bool fixed = j >= 5;
    EXPECT_EQ(v[0], static_cast<double>(j + 1));
    EXPECT_EQ(v[1], fixed ? 5.0 : 4.0);
    EXPECT_NEAR(v[2], 0.1 + 0.9 * static_cast<double>(j % 5) / 4.0, 1e-9);
    const double secant = fixed ? k / L : k / (2.0 * L);
    EXPECT_TRUE(Relatively_Near(v[3] / v[2], secant, 0.01)) << "step " << j + 1 << " V/y " << v[3] / v[2];
    const std::vector<double> first = Record_Numbers(steps[fixed ? 5 : 0]);
    EXPECT_NEAR(v[3] / v[2], first[3] / first[2], 1e-6 * first[3] / first[2]) << "step " << j + 1;
    if (fixed) EXPECT_EQ(v[6], 0.0);
    else EXPECT_NEAR(v[6], 3.14159265 / (4.0 * L), 8.4);  // within a node (h = 8.4 in)
  }
  EXPECT_TRUE(Contains_Line(f.report, " - Computations use both free-head and fixed-head conditions"));
  EXPECT_TRUE(Contains_Line(f.messages, "Computing pile response for pushover case 10"));
  int free_rows = 0, fixed_rows = 0;
  for (const std::string& l : f.report) {
    if (l.size() > 19 && l.substr(9, 10) == " Free-head") ++free_rows;
    if (l.size() > 19 && l.substr(9, 10) == "Fixed-head") ++fixed_rows;
  }
  EXPECT_EQ(free_rows, 5);
  EXPECT_EQ(fixed_rows, 5);
}

// The narrow report drops the two depth columns; the plot record keeps them.
TEST(Pushover, NarrowReportHasNoDepthColumns) {
  const Run_Files f = Run_Lateral(Pushover_Deck("PILE PUSHOVER ANALYSIS DATA\n0\n1\n2\n0.1\n0.2\n0.0\n", "YES"));
  ASSERT_EQ(f.code, 0);
  EXPECT_TRUE(Contains_Line(f.report, "Pushover     Pile-head     Pile-head     Pile-head    Max Moment     Max Shear"));
  EXPECT_FALSE(Any_Line_Contains(f.report, "Max Moment  Max Shear"));
  for (const std::string& r : Plot_Records(f.plot, "Line 17: ")) EXPECT_EQ(Record_Numbers(r).size(), 8u);
}

// A thrust beyond the buckling load of the pile (sqrt(k EI) = 2e6 lb for this
// long pile) leaves no equilibrium the pile can hold: runtime error 65, and no
// pushover records.
TEST(Pushover, StepBeyondBucklingIsRuntimeError65) {
  const Run_Files f = Run_Lateral(Pushover_Deck("PILE PUSHOVER ANALYSIS DATA\n0\n1\n2\n0.1\n0.2\n3000000.0\n"));
  EXPECT_EQ(f.code, 265);
  EXPECT_TRUE(Contains_Line(f.report, "**** Runtime Error No. 65 ****"));
  EXPECT_TRUE(Plot_Records(f.plot, "Line 17: ").empty());
  EXPECT_TRUE(Plot_Records(f.plot, "Line 16").empty());
}

// A step that does not converge within the iteration limit ends the run with
// runtime error 48 after the load cases: the soft clay pile's load cases
// converge in 26 and 23 iterations, while a fixed head pushed 30 in (30 times
// what they give) still changes by 1.4e-3 in after the 100 allowed.
TEST(Pushover, StepNotConvergedIsRuntimeError48) {
  const Run_Files f = Run_Lateral(Soft_Clay_Input(
      {{"ComputePushover NO", "ComputePushover YES"},
       {"END\n", "PILE PUSHOVER ANALYSIS DATA\n1\n1\n1\n30.0\n30.0\n0.0\nEND\n"}}));
  EXPECT_EQ(f.code, 248);
  EXPECT_TRUE(Contains_Line(f.report, "**** Runtime Error No. 248 ****"));
  EXPECT_TRUE(Contains_Line(f.report, "The limit on iterations has been reached in computing pile pushover analysis. "));
  EXPECT_EQ(Plot_Records(f.plot, "Line 13:").size(), 2u);
  EXPECT_TRUE(Plot_Records(f.plot, "Line 17: ").empty());
}

}  // namespace
}  // namespace tulvo::test
