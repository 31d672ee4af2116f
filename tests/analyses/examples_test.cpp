// The example decks of the stiffness-matrix, pushover and buckling analyses,
// each run whole and checked against a value worked by hand or against the
// load case of the same deck that solves the same problem.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "analyses/elastic_pile_deck.h"

namespace tulvo::test {
namespace {

Run_Files Run_Example(const std::string& name, const std::vector<std::pair<std::string, std::string>>& changes = {}) {
  std::string text = Read_File(Source_Path("examples/" + name));
  for (const auto& [from, to] : changes) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return Run_Lateral(text);
}

// Elastic pile on an elastic subgrade, SI: k = Esg b = 5428.94 kN/m^3 x 0.508
// m, EI = 68947572.93 kPa x 4.162314256e-4 m^4, lambda = (k / 4 EI)^(1/4) =
// 0.3937 /m (lambda L = 8.4). By hand: K22 = k / lambda = 7005 kN/m, K23 =
// K32 = k / (2 lambda^2) = 8896 kN, K33 = k / (2 lambda^3) = 22597 kN-m/rad;
// 1 % allowed for the finite differences (100 increments).
TEST(AnalysesExamples, StiffnessMatrixOfElasticPileMatchesTheHandValues) {
  const Run_Files f = Run_Example("elastic_pile_elastic_subgrade_stiffness_matrix_si.dat");
  ASSERT_EQ(f.code, 0);
  const double k = 5428.94275052627 * 0.508, EI = 68947572.93168 * 416231425.6e-12;
  const double L = std::pow(k / (4.0 * EI), 0.25);
  EXPECT_NEAR(L, 0.3937, 1e-4);
  std::vector<std::vector<double>> rows;
  for (const std::string& l : f.plot)
    if (l.find("  Line 15: ") == 120) rows.push_back(Record_Numbers(l, 120));
  ASSERT_EQ(rows.size(), 5u);
  for (const std::vector<double>& v : rows) {
    EXPECT_TRUE(Relatively_Near(v[2], k / L, 0.01)) << v[2];
    EXPECT_TRUE(Relatively_Near(v[3], k / (2 * L * L), 0.01)) << v[3];
    EXPECT_TRUE(Relatively_Near(v[4], k / (2 * L * L), 0.01)) << v[4];
    EXPECT_TRUE(Relatively_Near(v[5], k / (2 * L * L * L), 0.01)) << v[5];
  }
  // The fifth level is the input maximum of 10 mm and 0.002 rad.
  EXPECT_NEAR(rows[4][6], 0.01, 1e-9);
  EXPECT_NEAR(rows[4][7], 0.002, 1e-9);
  EXPECT_TRUE(Contains_Line(f.report, "Computations are based on input pile-head deflection and rotation values."));
  EXPECT_TRUE(Contains_Line(f.report, "     meters       radians       kN          kN-m          kN/m        kN-m/m  "));
}

// Drilled shaft in sand, SI: pushing the free head to the deflection that
// load case 1 (free head, 300 kN, no moment, 1500 kN thrust) gave must take
// the same 300 kN of head shear, within the convergence tolerance. The
// deck's own series (8 logarithmic steps to 50 mm, free and fixed) softens:
// the secant stiffness falls from step to step, and a fixed head is stiffer.
TEST(AnalysesExamples, PushoverOfDrilledShaftAgreesWithItsLoadCase) {
  const Run_Files f = Run_Example("drilled_shaft_sand_pushover_si.dat");
  ASSERT_EQ(f.code, 0);
  const std::vector<std::string> steps = Plot_Records(f.plot, "Line 17: ");
  ASSERT_EQ(steps.size(), 16u);
  for (size_t j = 1; j < 8; ++j) {
    for (size_t series : {0u, 8u}) {
      const std::vector<double> a = Record_Numbers(steps[series + j - 1]), b = Record_Numbers(steps[series + j]);
      EXPECT_LT(b[3] / b[2], a[3] / a[2]) << "step " << series + j + 1;
      EXPECT_GT(b[3], a[3]) << "step " << series + j + 1;
    }
    EXPECT_GT(Record_Numbers(steps[8 + j])[3], Record_Numbers(steps[j])[3]);
  }
  const std::vector<std::string> line13 = Plot_Records(f.plot, "Line 13:");
  ASSERT_EQ(line13.size(), 2u);
  const double y1 = Record_Numbers(line13[0])[1];
  std::ostringstream user;
  user.precision(12);
  user << "PILE PUSHOVER ANALYSIS DATA\n0\n2\n1\n" << y1 << "\n1500\n";
  const Run_Files g = Run_Example("drilled_shaft_sand_pushover_si.dat",
                                  {{"PILE PUSHOVER ANALYSIS DATA\n2\n0\n8\n0.001\n0.05\n1500\n", user.str()}});
  ASSERT_EQ(g.code, 0);
  const std::vector<std::string> one = Plot_Records(g.plot, "Line 17: ");
  ASSERT_EQ(one.size(), 1u);
  EXPECT_NEAR(Record_Numbers(one[0])[3], 300.0, 0.003 * 300.0);
}

// Steel pipe in soft clay, US: trial 2 carries 100 kips, the thrust of load
// case 1, under the same free head with 20 kips of shear, so it is load case
// 1 solved again and must deflect as much. The thrust never reaches a
// buckling load here, so the capacity is the smaller of the maximum thrust
// and the fitted asymptote, and the fit describes a growing deflection.
TEST(AnalysesExamples, BucklingOfPipePileRepeatsItsLoadCaseAtTheSameThrust) {
  const Run_Files f = Run_Example("pipe_pile_soft_clay_buckling_us.dat");
  ASSERT_EQ(f.code, 0);
  const std::vector<std::string> line13 = Plot_Records(f.plot, "Line 13:");
  ASSERT_EQ(line13.size(), 2u);
  const double y_case1 = Record_Numbers(line13[0])[1];
  const std::vector<std::string> trials = Plot_Records(f.plot, "Line 18: ");
  ASSERT_EQ(trials.size(), 11u);
  const std::vector<double> t2 = Record_Numbers(trials[1]);
  EXPECT_EQ(t2[0], 100000.0);
  EXPECT_NEAR(t2[1], y_case1, 1e-4 * std::fabs(y_case1) + 1e-5);
  for (size_t i = 1; i < trials.size(); ++i)
    EXPECT_GT(Record_Numbers(trials[i])[1], Record_Numbers(trials[i - 1])[1]) << "trial " << i + 1;
  const std::vector<double> fit = Record_Numbers(Plot_Records(f.plot, "Line 17a: ").at(0));
  EXPECT_GT(fit[2], 0.0);
  EXPECT_NEAR(fit[1], std::min(1.0e6, 1.0 / fit[2]), 1e-6 * fit[1]);  // E15.7 in the plot file
  EXPECT_TRUE(Any_Line_Contains(f.report, "% of the plastic moment capacity of pile section 1"));
}

}  // namespace
}  // namespace tulvo::test
