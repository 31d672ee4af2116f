/* deflection_vs_length_test.cpp - pile-head deflection versus pile length:
** an elastic pile on a linear subgrade against the closed form of a free
** beam of finite length on an elastic foundation, the trials that end too
** near the ground surface, a trial against a pile of that length, and the
** original pile seen by a later load case and the summary. */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "solver/lateral_input.h"
#include "test_util.h"

namespace tulvo::test {
namespace {

// The options of every deck: 100 increments, a deflection limit far above
// the answers, a tolerance far below them.
const std::string k_Options = R"(OPTIONS
Units USCS
UseLRFD NO
ComputeEIOnly NO
Loading STATIC
UsePYModifiers NO
UseTipShear NO
UseDistributedLoading NO
UseSoilMovement NO
ComputeKmatrix NO
ComputePushover NO
ComputePileBuckling NO
NumberPileIncrements
100
IterationsLimit
200
MaxDeflectionLimit
100.0
ConvergenceTolerance
0.000001
PrintPYCurves NO
PrintSummaryOnly NO
1
PrintNarrowReport NO
END OPTIONS
)";

std::string Deck(const std::string& sections, const std::string& soil, const std::string& loading) {
  return "TULVOP9\nTITLE\nPile-head deflection versus pile length\n\n\n\n\n" + k_Options + "SECTIONS\n" + sections +
         "SOIL LAYERS\n" + soil + "PILE BATTER AND SLOPE\n0.0\n0.0\nLOADING\n" + loading + "END\n";
}

// One elastic section (type 11, circular): E I = 1e7 psi x 1000 in^4 = 1e10
// lb-in^2, width 20 in, 70 ft long. One "Elast SG" layer of 20 pci, so the
// spring per unit length is k = 20 (20) = 400 lb/in^2 and lambda =
// (k / 4 EI)^(1/4) = 0.01 /in.
const std::string k_Elastic_Section = "1\n1\n11\n70.0\n2\n10000000\n20.0\n20.0\n314.159\n314.159\n1000.0\n1000.0\n";
constexpr double k_EI = 1e10, k_K = 400.0, k_H = 10000.0;

// A free-head pile of length L loaded by a shear H at the head, with a free
// tip, is a free beam on an elastic foundation loaded at one end (Hetenyi):
//   y(0) = (2 H lambda / k) (sinh lL cosh lL - sin lL cos lL) / (sinh^2 lL - sin^2 lL).
// It is 2 H lambda / k for a long pile and rises to 4 H / (k L), the rigid
// pile, as the pile gets short.
double Closed_Form_Head_Deflection(double L) {
  const double lambda = std::pow(k_K / (4.0 * k_EI), 0.25);
  const double x = lambda * L;
  const double s = std::sinh(x), c = std::cosh(x);
  return 2.0 * k_H * lambda / k_K * (s * c - std::sin(x) * std::cos(x)) / (s * s - std::sin(x) * std::sin(x));
}

// Central differences on 100 increments of each trial length: lambda h is at
// most 0.084 (the full length), an error of a few tenths of a percent.
constexpr double k_Tol_FD = 0.01;

// Values of a plot record: the fields of 15 columns before the label.
std::vector<double> Values(const std::string& record, int count) {
  std::vector<double> v;
  for (int i = 0; i < count; ++i) v.push_back(std::stod(record.substr(static_cast<size_t>(15 * i), 15)));
  return v;
}

TEST(DeflectionVsLength, ElasticPileOnLinearSubgradeFollowsTheClosedForm) {
  const Run_Files f =
      Run_Lateral(Deck(k_Elastic_Section, "1\n16 0.0 80.0\n0.0 20.0\n0.0 20.0\n", "1\n1 1 10000 0 0 0\n"));
  ASSERT_EQ(f.code, 0);
  const auto count = Plot_Records(f.plot, "Line 11a: Num. points on Ytop vs. pile length curve for load case 1");
  ASSERT_EQ(count.size(), 1u);
  EXPECT_EQ(count[0].substr(0, 5), "   20");
  const auto rows = Plot_Records(f.plot, "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)");
  ASSERT_EQ(rows.size(), 20u);
  for (size_t c = 0; c < rows.size(); ++c) {
    const std::vector<double> v = Values(rows[c], 4);
    const double L = 840.0 * (1.0 - 0.05 * static_cast<double>(c));
    EXPECT_NEAR(v[0], L, 1e-4) << "trial " << c + 1;
    const double y = Closed_Form_Head_Deflection(L);
    EXPECT_NEAR(v[1], y, k_Tol_FD * y) << "trial " << c + 1 << " at L = " << L;
    EXPECT_NEAR(std::fabs(v[3]), k_H, k_Tol_FD * k_H) << "the head shear is the largest";
  }
  // Flat for the long piles (lambda L >= 4 from 100 to 50 percent), rising
  // steeply below the critical length: the 5 percent pile is near rigid,
  // 4 H / (k L) = 2.38 in against 2 H lambda / k = 0.5 in.
  const double y_long = Values(rows[0], 4)[1];
  EXPECT_NEAR(Values(rows[10], 4)[1], y_long, 0.01 * y_long);
  EXPECT_GT(Values(rows[19], 4)[1], 4.5 * y_long);
  // The report gives lengths in feet.
  EXPECT_TRUE(Contains_Line(f.report, "            Pile-head Deflection vs. Pile Length for Load Case 1"));
  EXPECT_TRUE(Contains_Line(f.report, "    feet         inches        ln-lbs          lbs "));
  EXPECT_TRUE(Contains_Line(f.report, "Shear      =          10000. lbs"));
  bool length_in_feet = false;
  for (const std::string& l : f.report) length_in_feet = length_in_feet || l.rfind("   66.50000    ", 0) == 0;
  EXPECT_TRUE(length_in_feet);
  EXPECT_TRUE(Contains_Line(f.messages, "Computing top deflection vs. pile embedment length for load case 1."));
  EXPECT_TRUE(Non_Finite_Lines(f.report).empty());
}

// With the ground surface 20 ft below the head of a 70 ft pile, no trial
// pile may end within 0.05 (70) = 3.5 ft of the ground: 24.5 ft is the last
// (21 ft is not), 14 trials. A shear of 1000 lb keeps the head of the
// shortest, 4.5 ft in the ground, within the deflection limit.
TEST(DeflectionVsLength, TrialsEndingNearTheGroundAreSkipped) {
  const Run_Files f =
      Run_Lateral(Deck(k_Elastic_Section, "1\n16 20.0 80.0\n0.0 20.0\n0.0 20.0\n", "1\n1 1 1000 0 0 0\n"));
  ASSERT_EQ(f.code, 0);
  const auto rows = Plot_Records(f.plot, "Line 12:");
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_NEAR(Values(rows.back(), 1)[0], 24.5 * 12.0, 1e-4);
}

// Two elastic-plastic sections of one stiffness, 1e10 lb-in^2: a short head
// section of 5 ft with a plastic moment of 1e8 in-lb and the rest with 2e6
// in-lb, which the shear of 1e5 lb exceeds below 5 ft (the greatest moment
// of a long elastic pile, 0.32 H / lambda = 3.2e6 in-lb, lies at 6.5 ft). A
// trial pile places its nodes at other depths than the full pile, so each
// node must take the plastic moment of where it now lies.
std::string Plastic_Sections(double length_ft) {
  const std::string second = std::to_string(length_ft - 5.0);
  return "2\n1\n12\n5.0\n0\n0\n2\n1.2732395e6\n1e8\n1e8\n20.0\n20.0\n314.159\n314.159\n7854.0\n7854.0\n"
         "2\n12\n" + second + "\n0\n0\n2\n1.2732395e6\n2e6\n2e6\n20.0\n20.0\n314.159\n314.159\n7854.0\n7854.0\n";
}
const std::string k_Subgrade = "1\n16 0.0 80.0\n0.0 20.0\n0.0 20.0\n";

// The trial at 50 percent of a 70 ft pile is the 35 ft pile of the same
// sections: the same increments, nodes and plastic moments, hence the same
// answer to the digits printed.
TEST(DeflectionVsLength, TrialGivesTheAnswerOfAPileOfThatLength) {
  const Run_Files study = Run_Lateral(Deck(Plastic_Sections(70.0), k_Subgrade, "1\n1 1 100000 0 0 0\n"));
  ASSERT_EQ(study.code, 0);
  const auto rows = Plot_Records(study.plot, "Line 12:");
  ASSERT_GE(rows.size(), 11u);
  const std::vector<double> trial = Values(rows[10], 4);
  ASSERT_NEAR(trial[0], 420.0, 1e-4);

  const Run_Files short_pile = Run_Lateral(Deck(Plastic_Sections(35.0), k_Subgrade, "1\n1 1 100000 0 0 1\n"));
  ASSERT_EQ(short_pile.code, 0);
  const auto summary = Plot_Records(short_pile.plot, "Line 13");
  ASSERT_EQ(summary.size(), 1u);
  const std::vector<double> s = Values(summary[0], 4);  // V, y, Mmax, Vmax at the head
  // Seven printed digits of the plot records.
  constexpr double k_Tol_Printed = 1e-6;
  EXPECT_NEAR(trial[1], s[1], k_Tol_Printed * std::fabs(s[1]));
  EXPECT_NEAR(trial[2], s[2], k_Tol_Printed * std::fabs(s[2]));
  EXPECT_NEAR(trial[3], s[3], k_Tol_Printed * std::fabs(s[3]));
  // The weak section yields: the moment is held near its plastic moment.
  EXPECT_LT(std::fabs(s[2]), 2.1e6);
}

// A later load case and the summary see the original pile: the same run
// with and without the study on case 1 writes the same nodes and results of
// case 2 and the same summary records.
TEST(DeflectionVsLength, LaterCaseAndSummarySeeTheOriginalPile) {
  const std::string loads_with = "2\n1 1 100000 0 0 0\n2 1 90000 0 0 1\n";
  const std::string loads_without = "2\n1 1 100000 0 0 1\n2 1 90000 0 0 1\n";
  const Run_Files with = Run_Lateral(Deck(Plastic_Sections(70.0), k_Subgrade, loads_with));
  const Run_Files without = Run_Lateral(Deck(Plastic_Sections(70.0), k_Subgrade, loads_without));
  ASSERT_EQ(with.code, 0);
  ASSERT_EQ(without.code, 0);
  ASSERT_EQ(Plot_Records(with.plot, "Line 12:").size(), 20u);
  EXPECT_EQ(Plot_Records(with.plot, "Line 10("), Plot_Records(without.plot, "Line 10("));
  EXPECT_EQ(Plot_Records(with.plot, "Line 13"), Plot_Records(without.plot, "Line 13"));
  EXPECT_EQ(Plot_Records(with.plot, "Line 11: Num. points on Ytop vs. Length curve for load case 2").size(), 1u);
  EXPECT_TRUE(Plot_Records(with.plot, "Line 11: Num. points on Ytop vs. Length curve for load case 1").empty());
}

// examples/pipe_pile_deflection_vs_length_us.dat: the soft clay pipe pile
// of 60 ft whose case 1 asks for the study. Its first trial is the full
// pile, so it repeats the answer of the case; the shorter piles deflect
// more once the clay below them no longer holds the pile.
TEST(DeflectionVsLength, ExampleRunsEndToEnd) {
  const Run_Files f = Run_Lateral(Read_File(Source_Path("examples/pipe_pile_deflection_vs_length_us.dat")));
  ASSERT_EQ(f.code, 0);
  const auto rows = Plot_Records(f.plot, "Line 12:");
  const auto summary = Plot_Records(f.plot, "Line 13");
  ASSERT_GE(rows.size(), 2u);
  ASSERT_EQ(summary.size(), 2u);
  const std::vector<double> full = Values(rows[0], 4), case1 = Values(summary[0], 4);
  EXPECT_NEAR(full[0], 720.0, 1e-4);
  EXPECT_EQ(full[1], case1[1]);
  EXPECT_EQ(full[2], case1[2]);
  EXPECT_EQ(full[3], case1[3]);
  EXPECT_GT(Values(rows.back(), 4)[1], 2.0 * full[1]);
  EXPECT_TRUE(Non_Finite_Lines(f.report).empty());
}

}  // namespace
}  // namespace tulvo::test
