// Tests of the lateral run: the whole engine on the soft-clay pipe pile.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "lateral_input.h"
#include "test_util.h"

namespace tulvo::test {
namespace {

int Count_Starting(const std::vector<std::string>& lines, const std::string& start) {
  int n = 0;
  for (const std::string& l : lines) n += l.rfind(start, 0) == 0 ? 1 : 0;
  return n;
}

TEST(LateralRun, SoftClayPipePileRunsEndToEndWithConsistentReportAndPlotFile) {
  const Run_Files f = Run_Lateral(Soft_Clay_Input());
  EXPECT_LE(f.code, 0);
  EXPECT_EQ(Count_Starting(f.report, "                   for Lateral Loading for Load Case Number "), 2);
  EXPECT_EQ(Count_Starting(f.report, "Output Summary for Load Case No. "), 2);
  EXPECT_EQ(Count_Starting(f.report, "Output Verification: Computed forces and moments are within"), 2);
  EXPECT_TRUE(Contains_Line(f.report, "            Summary of Pile-head Responses for Conventional Analyses"));
  EXPECT_TRUE(Contains_Line(f.messages, "The convergence criteria have been met for load case 2"));
  EXPECT_TRUE(Contains_Line(f.messages, "Completed Analysis of All Pile Loading Cases"));

  ASSERT_EQ(Plot_Records(f.plot, "Line 9:").size(), 1u);
  EXPECT_EQ(Plot_Records(f.plot, "Line 9:")[0].substr(0, 15), "    2  101    1");
  ASSERT_EQ(Plot_Records(f.plot, "Line 6 ").size(), 1u);
  EXPECT_EQ(Plot_Records(f.plot, "Line 6 ")[0].substr(0, 5), "    3");
  const auto line10 = Plot_Records(f.plot, "Line 10(");
  ASSERT_EQ(line10.size(), 202u);  // 101 nodes in each of two cases
  EXPECT_EQ(Plot_Records(f.plot, "Line 11:").size(), 2u);
  const auto line13 = Plot_Records(f.plot, "Line 13:");
  ASSERT_EQ(line13.size(), 2u);
  ASSERT_EQ(Plot_Records(f.plot, "Line 16:").size(), 1u);
  EXPECT_EQ(Plot_Records(f.plot, "Line 16:")[0].substr(0, 15), "    0    0    0");
  ASSERT_EQ(Plot_Records(f.plot, "Line 18:").size(), 1u);
  EXPECT_EQ(Plot_Records(f.plot, "Line 18:")[0].substr(0, 35), "    0  0.0000000E+00  0.0000000E+00");

  // Node 1 of case 1: depth 0, and its deflection is the summary's and Line 13's.
  const double y_plot = std::stod(line10[0].substr(15, 15));
  EXPECT_EQ(std::stod(line10[0].substr(0, 15)), 0.0);
  EXPECT_EQ(line10[0].substr(104, 12), "Line 10(  1)");
  const double y_summary = Report_Value(f.report, "Pile-head deflection             ");
  EXPECT_NEAR(y_plot, y_summary, 5e-8);  // summary printed with 8 decimals
  EXPECT_NEAR(std::stod(line13[0].substr(15, 15)), y_plot, 1e-7 * std::fabs(y_plot));
  // A free head under 20 kips moves about an inch in this clay; fixed, much less.
  EXPECT_GT(y_summary, 0.5);
  EXPECT_LT(y_summary, 2.0);
  EXPECT_LT(std::stod(line13[1].substr(15, 15)), y_summary);
}

TEST(LateralRun, PrintedPYCurvesLeaveTheResultsOfCaseOneUnchanged) {
  const Run_Files with = Run_Lateral(Soft_Clay_Input());
  const Run_Files without = Run_Lateral(Soft_Clay_Input(
      {{"PrintPYCurves YES", "PrintPYCurves NO"}, {"DEPTHS OF PRINTED P-Y CURVES\n3\n1 5.0\n2 10.0\n3 25.0\n", ""}}));
  ASSERT_EQ(without.code, 0);
  ASSERT_EQ(Plot_Records(without.plot, "Line 6 ").size(), 1u);
  EXPECT_EQ(Plot_Records(without.plot, "Line 6 ")[0].substr(0, 5), "    0");
  EXPECT_TRUE(Plot_Records(without.plot, "Line 7:").empty());
  EXPECT_FALSE(Plot_Records(with.plot, "Line 7:").empty());
  EXPECT_EQ(Plot_Records(with.plot, "Line 10("), Plot_Records(without.plot, "Line 10("));
}

// Converged answers that the pile cannot give end the run instead of being
// reported: a pile whose only soil layer lies below its tip (no springs, an
// enormous head deflection at once), and an elastic pipe pushed beyond its
// buckling load in the soft clay (it moved against its load before).
struct Unsound_Row {
  const char* name;
  std::vector<std::pair<std::string, std::string>> changes;
  int code;
  const char* block_line;
};

class LateralRunUnsound : public testing::TestWithParam<Unsound_Row> {};

TEST_P(LateralRunUnsound, ConvergedCaseEndsTheRunWithoutResults) {
  const Unsound_Row& row = GetParam();
  const Run_Files f = Run_Lateral(Soft_Clay_Input(row.changes));
  EXPECT_EQ(f.code, row.code);
  EXPECT_TRUE(Contains_Line(f.report, row.block_line));
  EXPECT_TRUE(Contains_Line(f.messages, row.block_line));
  EXPECT_FALSE(Contains_Line(f.messages, "The convergence criteria have been met for load case 1"));
  EXPECT_EQ(Count_Starting(f.report, "Output Summary for Load Case No. "), 0);
  EXPECT_TRUE(Plot_Records(f.plot, "Line 10(").empty());
}

const std::pair<std::string, std::string> k_Elastic_Pipe = {
    "SECTIONS\n1\n1\n4\n60.0\n0\n24.0\n0.5\n36000\n29000000\n",
    "SECTIONS\n1\n1\n11\n60.0\n3\n29000000\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.6\n2549.6\n"};

const Unsound_Row k_Unsound_Rows[] = {
    {"only_layer_below_the_tip",
     {{"SOIL LAYERS\n2\n1 0.0 20.0\n52.6 300 0.02\n52.6 500 0.02\n1 20.0 70.0\n55.0 500 0.01\n55.0 1000 0.01\n",
       "SOIL LAYERS\n1\n16 65.0 70.0\n0.0 20.0\n0.0 20.0\n"},
      {"PrintPYCurves YES", "PrintPYCurves NO"},
      {"DEPTHS OF PRINTED P-Y CURVES\n3\n1 5.0\n2 10.0\n3 25.0\n", ""}},
     209,
     "          The computed deflection of the pile head is  -0.1324E+03 in"},
    {"elastic_pipe_beyond_buckling",
     {k_Elastic_Pipe, {"1 1 20000 0 100000 1", "1 1 20000 0 5000000 1"}},
     261,
     "Problem:  The axial thrust of 0.5000E+07 lbs on the head of load case 1 is beyond the buckling"},
    // A stub 0.5 ft long under 100 kips: the soil softens during the iteration
    // until EI/(Es h^4) is past what the solution resolves; the converged
    // numbers (a head deflection smaller than without thrust) are refused.
    {"stub_whose_soil_softens_past_the_stiffness_ratio",
     {{"SECTIONS\n1\n1\n4\n60.0\n", "SECTIONS\n1\n1\n4\n0.5\n"},
      {"1 1 20000 0 100000 1", "1 1 200 0 100000 1"},
      {"DEPTHS OF PRINTED P-Y CURVES\n3\n1 5.0\n2 10.0\n3 25.0\n", "DEPTHS OF PRINTED P-Y CURVES\n1\n1 0.1\n"}},
     262,
     "Problem:  The pile is too stiff for its increment length: EI/(Es h^4), its largest bending stiffness"},
};

INSTANTIATE_TEST_SUITE_P(Rows, LateralRunUnsound, testing::ValuesIn(k_Unsound_Rows),
                         [](const testing::TestParamInfo<Unsound_Row>& i) { return std::string(i.param.name); });

TEST(LateralRun, TypeFourCaseThatFailsToConvergeLetsTheLoopGoOnUntilTheNextErrorTest) {
  const Run_Files f = Run_Lateral(Soft_Clay_Input({{"1 1 20000 0 100000 1", "1 4 0.5 0 100000 1"},
                                           {"IterationsLimit\n100", "IterationsLimit\n30"},
                                           {"ConvergenceTolerance\n0.00001", "ConvergenceTolerance\n1e-19"}}));
  EXPECT_EQ(f.code, 210);
  EXPECT_TRUE(Contains_Line(f.messages, "Computing lateral response of pile for load number 2"));
  EXPECT_EQ(Count_Starting(f.report, "Output Summary for Load Case No. "), 0);
  EXPECT_TRUE(Plot_Records(f.plot, "Line 9:").empty());
}

}  // namespace
}  // namespace tulvo::test

namespace tulvo::test {
namespace {

// A drilled shaft loaded beyond its cracking moment: at convergence the
// bending stiffness of the most stressed node is the secant of the section's
// moment-curvature curve at that node's curvature, well below the uncracked
// stiffness the lightly stressed nodes keep.
TEST(LateralRun, CrackedShaftUsesTheSecantOfItsMomentCurvatureCurve) {
  std::string input = Read_File(Source_Path("examples/drilled_shaft_sand_si.dat"));
  const std::string from = "1 1 300 0 1500 1";
  ASSERT_NE(input.find(from), std::string::npos);
  input.replace(input.find(from), from.size(), "1 1 1200 0 1500 1");
  const Run_Files f = Run_Lateral(input);
  ASSERT_EQ(f.code, 0);

  std::vector<double> curve_m, curve_phi;
  for (const std::string& r : Plot_Records(f.plot, "Line 5acd")) {
    curve_m.push_back(std::stod(r.substr(0, 15)));
    curve_phi.push_back(std::stod(r.substr(30, 15)));
  }
  ASSERT_GE(curve_m.size(), 20u);
  const double ei_uncracked = curve_m[0] / curve_phi[0];

  // Node of the largest moment in case 1 (the first 101 Line 10 records).
  const auto nodes = Plot_Records(f.plot, "Line 10(");
  ASSERT_GE(nodes.size(), 101u);
  double m_max = 0.0, ei_at_max = 0.0;
  for (size_t i = 0; i < 101; ++i) {
    const double moment = std::fabs(std::stod(nodes[i].substr(30, 15)));
    if (moment > m_max) {
      m_max = moment;
      ei_at_max = std::stod(nodes[i].substr(75, 15));
    }
  }
  ASSERT_GT(m_max, 1.5 * 786.0);  // well past cracking
  const double phi = m_max / ei_at_max;
  size_t k = 1;
  while (k + 1 < curve_phi.size() && curve_phi[k] < phi) ++k;
  const double on_curve =
      curve_m[k - 1] + (curve_m[k] - curve_m[k - 1]) * (phi - curve_phi[k - 1]) / (curve_phi[k] - curve_phi[k - 1]);
  EXPECT_NEAR(on_curve, m_max, 0.01 * m_max);
  EXPECT_LT(ei_at_max, 0.8 * ei_uncracked);
  const double ei_tip = std::stod(nodes[100].substr(75, 15));
  EXPECT_NEAR(ei_tip, ei_uncracked, 1e-6 * ei_uncracked);
}

}  // namespace
}  // namespace tulvo::test

namespace tulvo::test {
namespace {

constexpr double k_M_Per_In = 0.0254;
constexpr double k_M_Per_Ft = 0.3048;
constexpr double k_KN_Per_Lb = 4.4482216152605e-3;
constexpr double k_KPa_Per_Psi = k_KN_Per_Lb / (k_M_Per_In * k_M_Per_In);

std::string Full(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

// A clay criterion of the soft-clay example's two layers: its code and, for
// the criteria that take one, the subgrade modulus k (pci; 0: none).
struct Clay_Kind {
  const char* name;
  int code;
  double k_pci;
};

// The soft-clay example with the clay layers of another criterion, in US
// customary units or with every value converted to SI units.
std::string Clay_Layers(const Clay_Kind& kind, bool si) {
  const double pcf = si ? k_KN_Per_Lb / (k_M_Per_Ft * k_M_Per_Ft * k_M_Per_Ft) : 1.0;
  const double psf = si ? k_KPa_Per_Psi / 144.0 : 1.0;
  const double pci = si ? k_KN_Per_Lb / (k_M_Per_In * k_M_Per_In * k_M_Per_In) : 1.0;
  const double ft = si ? k_M_Per_Ft : 1.0;
  const auto clay_line = [&](double gamma, double c, const char* e50) {
    return Full(gamma * pcf) + " " + Full(c * psf) + " " + e50 + (kind.k_pci > 0 ? " " + Full(kind.k_pci * pci) : "") +
           "\n";
  };
  const std::string code = std::to_string(kind.code) + " ";
  return "2\n" + code + "0.0 " + Full(20 * ft) + "\n" + clay_line(52.6, 300, "0.02") + clay_line(52.6, 500, "0.02") +
         code + Full(20 * ft) + " " + Full(70 * ft) + "\n" + clay_line(55, 500, "0.01") + clay_line(55, 1000, "0.01");
}

const std::string k_Example_Layers =
    "2\n1 0.0 20.0\n52.6 300 0.02\n52.6 500 0.02\n1 20.0 70.0\n55.0 500 0.01\n55.0 1000 0.01\n";

std::string Clay_Input_US(const Clay_Kind& kind) {
  return Soft_Clay_Input({{k_Example_Layers, Clay_Layers(kind, false)}});
}

std::string Clay_Input_SI(const Clay_Kind& kind) {
  const std::string layers = Clay_Layers(kind, true);
  const std::string shear = Full(20000 * k_KN_Per_Lb), axial = Full(100000 * k_KN_Per_Lb);
  return Soft_Clay_Input({
      {"Units USCS", "Units SI"},
      {"MaxDeflectionLimit\n100.0", "MaxDeflectionLimit\n2.54"},
      {"ConvergenceTolerance\n0.00001", "ConvergenceTolerance\n2.54E-7"},
      {"60.0\n0\n24.0\n0.5\n36000\n29000000",
       Full(60 * k_M_Per_Ft) + "\n0\n609.6\n12.7\n" + Full(36000 * k_KPa_Per_Psi) + "\n" +
           Full(29e6 * k_KPa_Per_Psi)},
      {k_Example_Layers, layers},
      {"1 1 20000 0 100000 1", "1 1 " + shear + " 0 " + axial + " 1"},
      {"2 2 20000 0 100000 1", "2 2 " + shear + " 0 " + axial + " 1"},
      {"1 5.0\n2 10.0\n3 25.0", "1 1.524\n2 3.048\n3 7.62"},
  });
}

// A number of the node table and half a unit in its last printed digit
// ("1085." 0.5, "0.11E+08" 5e5).
struct Printed_Number {
  double value, half_unit;
};

Printed_Number Parse_Printed(const std::string& cell) {
  const size_t first = cell.find_first_not_of(' ');
  const std::string t = cell.substr(first == std::string::npos ? cell.size() : first);
  const size_t e = t.find('E'), dot = t.find('.');
  const int decimals = static_cast<int>((e == std::string::npos ? t.size() : e) - dot - 1);
  const int exponent = e == std::string::npos ? 0 : std::stoi(t.substr(e + 1));
  return {std::stod(t), 0.5 * std::pow(10.0, exponent - decimals)};
}

// The soil spring column (Es*h) of every node table of the report, in order.
std::vector<Printed_Number> Spring_Column(const std::vector<std::string>& report) {
  constexpr size_t k_Spring_Column = 88, k_Cell = 10;  // ninth cell of 10 characters and a blank
  std::vector<Printed_Number> springs;
  bool in_table = false;
  for (size_t k = 0; k < report.size(); ++k) {
    const std::string& l = report[k];
    if (l.find("Soil Spr.") != std::string::npos) {
      in_table = true;
      k += 3;  // the other heading lines and the dashes
      continue;
    }
    if (in_table && l.size() < k_Spring_Column + k_Cell) in_table = false;
    if (in_table) springs.push_back(Parse_Printed(l.substr(k_Spring_Column, k_Cell)));
  }
  return springs;
}

class LateralRunUnits : public testing::TestWithParam<Clay_Kind> {};

TEST_P(LateralRunUnits, ClayPileGivesTheSameDeflectionAndSpringsInUSAndSIUnits) {
  const Run_Files us = Run_Lateral(Clay_Input_US(GetParam()));
  const Run_Files si = Run_Lateral(Clay_Input_SI(GetParam()));
  // Strength warnings may differ in code between the systems; no error may.
  ASSERT_LE(us.code, 0);
  ASSERT_LE(si.code, 0);
  const double y_us = Report_Value(us.report, "Pile-head deflection             ");
  const double y_si = Report_Value(si.report, "Pile-head deflection             ");
  // Both printed with 8 decimals: half a unit of the last on either side.
  EXPECT_NEAR(y_si, y_us * k_M_Per_In, 0.5e-8 * (1.0 + k_M_Per_In));

  // The springs agree to the printed digits of the two reports (the deep
  // ones print with only two digits in US units).
  const std::vector<Printed_Number> us_k = Spring_Column(us.report), si_k = Spring_Column(si.report);
  ASSERT_EQ(us_k.size(), 102u);  // every second node of 101, two cases
  ASSERT_EQ(si_k.size(), us_k.size());
  const double kn_per_m_per_lb_per_in = k_KN_Per_Lb / k_M_Per_In;
  for (size_t k = 0; k < us_k.size(); ++k)
    EXPECT_NEAR(si_k[k].value, us_k[k].value * kn_per_m_per_lb_per_in,
                si_k[k].half_unit + us_k[k].half_unit * kn_per_m_per_lb_per_in)
        << "row " << k + 1;
}

const Clay_Kind k_Clay_Kinds[] = {
    {"soft_clay", 1, 0.0},
    {"stiff_clay_with_free_water", 3, 500.0},
    {"stiff_clay_without_free_water", 4, 0.0},
    {"stiff_clay_with_k", 5, 500.0},
};

INSTANTIATE_TEST_SUITE_P(Clays, LateralRunUnits, testing::ValuesIn(k_Clay_Kinds),
                         [](const testing::TestParamInfo<Clay_Kind>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace tulvo::test
