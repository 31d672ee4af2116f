/* liquefied_sand_test.cpp - "Liq Sand" and "HyLiqSnd": the dilative
** coefficients and curve against hand values at one normalized depth, the
** intersection cases of the hybrid envelope, a zero residual strength, the
** residual-strength and e50 correlations, US against SI, and the example
** deck run end to end. */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/driver.h"
#include "base/errors.h"
#include "model/problem_model.h"
#include "soil/soil.h"
#include "soil_fixture.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Contains_Line;
using test::Contains_Text;
using test::Label_Line;
using test::Near;

// Closed-form curves: only round-off separates them from the hand values,
// which are given to at least 9 significant digits.
constexpr double k_Tol_Hand = 1e-7;

// Es at the node at depth x with deflection y after one pass.
double Es_At(ProblemModel& m, int increments, double x, double y) {
  test::Place_Nodes(m, increments);
  const int i = test::Node_At(m, x);
  m.Nodes.Y[i] = y;
  Compute_PY_Curves(m, 1);
  EXPECT_EQ(m.ErrorNumber, 0) << test::Finish_Report(m);
  return m.Nodes.Es[i];
}

// The report of a print-mode pass at one output depth x.
std::vector<std::string> Printed_Block(ProblemModel& m, const test::Temp_Dir& d, int increments, double x) {
  test::Place_Nodes(m, increments);
  test::Place_Output_Depths(m, {x});
  Print_PY_Curves_Of_Layers(m);
  EXPECT_EQ(m.ErrorNumber, 0);
  test::Finish_Report(m);
  return test::Read_Lines(d / "report.txt");
}

// ------------------------------------------------------------- Liq Sand
// SI, b = 0.6 m: Pd = 3.81 ln 0.6 + 5.6 = 3.65375437. Layer 1 from 0 to 2 m,
// layer 2 from 2 to 12 m, both 8 kN/m3 (so the average is 8 at every depth).
//   x = 1 m (layer 1): z_n = z = 1, s = 2: A = 3e-7 2^6.05 = 1.98770865e-5,
//     B = 2.8 2^0.11 = 3.02183906, C = 2.85 2^-0.41 = 2.14497662;
//     p150 = A (150 B)^C = 9.91261788 < 15: Plim = Pd p150 = 36.2182709.
//     y = 0.05 m: p = Pd A (50 B)^C = 3.43173528, Es = 68.6347056.
//   x = 4 m (layer 2): z_n = 4 (8)/10 = 3.2, s = 4.2: A = 1.76921031e-3,
//     B = 3.27880398, C = 1.58238680; p150 = 32.1557665 >= 15:
//     Plim = 15 Pd = 54.8063156, yu = exp(ln(15/A)/C - ln B) = 92.6419436 mm.
//     y = 0.02 m: p = Pd A (20 B)^C = 4.84521244, Es = 242.260622;
//     y = 0.12 m, beyond yu: p = Plim, Es = 456.719297.
const std::string k_Liq_SI_Layers = "2\n8 0 2\n8\n8\n8 2 12\n8\n8\n";

struct Liq_Row {
  const char* Name;
  double X, Y, Es_hand;
};

const Liq_Row k_Liq_Rows[] = {
    {"layer_1_takes_the_true_depth", 1.0, 0.05, 68.63470556},
    {"layer_2_normalizes_the_depth", 4.0, 0.02, 242.2606221},
    {"capped_beyond_yu", 4.0, 0.12, 456.7192967},
    {"zero_deflection_has_no_stiffness", 4.0, 0.0, 0.0},
};

class Liq_Sand_Curve : public testing::TestWithParam<Liq_Row> {};

TEST_P(Liq_Sand_Curve, GivesTheHandSecantModulus) {
  const Liq_Row& r = GetParam();
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_Liq_SI_Layers, 12, "", true, 600));
  const double es = Es_At(*m, 120, r.X, r.Y);
  EXPECT_TRUE(Near(es, r.Es_hand, k_Tol_Hand)) << es;
}

INSTANTIATE_TEST_SUITE_P(LiquefiedSand, Liq_Sand_Curve, testing::ValuesIn(k_Liq_Rows),
                         [](const testing::TestParamInfo<Liq_Row>& i) { return std::string(i.param.Name); });

TEST(LiquefiedSand, PrintedBlockBelowLayer1ShowsTheHandCoefficients) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input(k_Liq_SI_Layers, 12, "", true, 600));
  const auto lines = Printed_Block(*m, d, 120, 4.0);
  for (const std::string& line :
       {std::string("p-y Curve Computed Using Liquefied Sand Criteria"),
        Label_Line("Normalized depth below ground surface in meters*", "       3.200", "m"),
        Label_Line("Pile diameter", "     600.000", "mm"), Label_Line("A ", "     0.00177"),
        Label_Line("B ", "     3.27880"), Label_Line("C ", "     1.58239"), Label_Line("Pd", "     3.65375"),
        Label_Line("Upper limit on P", "      54.806", "kN/m"), Label_Line("Yu ", "     0.09264", "m"),
        std::string("The depth of the p-y curve was equated to the initial vertical stress divided "),
        // Point 16 is (yu, Plim), point 17 lies 5 percent beyond on the cap.
        std::string("       0.09264          54.80632"), std::string("       0.09727          54.80632")})
    EXPECT_TRUE(Contains_Line(lines, line)) << line;
}

// b = 0.3 m takes the linear branch of the diameter factor (Pd = 1); at
// z_n = 0.5 (layer 1) p150 = 3.48717203e-6 (150 2.92771009)^2.41350078 =
// 8.32601498 < 15, so the curve is printed at its fixed deflections and
// reaches Plim = p150 at 150 mm; at 3 mm p = A (3 B)^C = 6.60650479e-4.
TEST(LiquefiedSand, UncappedCurveIsPrintedAtTheFixedDeflections) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n8 0 10\n9\n9\n", 10, "", true, 300));
  const auto lines = Printed_Block(*m, d, 100, 0.5);
  for (const std::string& line :
       {Label_Line("Pd", "     1.00000"), Label_Line("Upper limit on P", "       8.326", "kN/m"),
        Label_Line("Yu ", "     0.15000", "m"), std::string("       0.00300        0.00066065"),
        std::string("       0.15000           8.32601"), std::string("       0.15750           8.32601")})
    EXPECT_TRUE(Contains_Line(lines, line)) << line;
  EXPECT_FALSE(Contains_Line(lines, "The depth of the p-y curve was equated to the initial vertical stress divided "));
}

// ------------------------------------------------------------- HyLiqSnd
// SI, b = 0.3 m (Pd = 3.81 ln 0.3 + 5.6 = 1.01286362), one layer from the
// pile head at the ground, 9 kN/m3, an input residual strength Sr and e50.
// Residual curve: pu = min(9 Sr b, 9 x b + 3 Sr b + 0.5 Sr x), y50 = 2.5 b e50.
// Dilative curve at z_n = x: z_n = 0.5: Plim = Pd p150 = 8.43311819,
// yu = 0.15 m; z_n = 5: Plim = 15 Pd = 15.1929542, yu = 0.0452052 m.
//   1: x 0.5, Sr 10, e50 0.05: pu 12.85, y50 0.0375; yu < 8 y50, Plim < pu,
//      yu < yi = 0.164356: the dilative curve; y = 0.1: p = 3.16950738;
//   2: x 0.5, Sr 1, e50 0.05: pu 2.5 < Plim, yi = 0.0748177 < yu: crossing
//      at (0.07481769, 1.573624); y = 0.1: residual p = 1.25 (0.1/0.0375)^(1/3)
//      = 1.73340319;
//   3: x 0.5, Sr 1, e50 0.0005: y50 = 0.000375, 8 y50 < yu: the dilative
//      curve meets pu = 2.5 at y = exp(ln(pu/(B^C Pd A))/C)/1000 = 0.090636;
//      y = 0.1: p = 2.5;
//   4: x 5, Sr 10, e50 0.05: pu = 27 > Plim, yu < 8 y50, yi = 0.0428277 > yu:
//      crossings (0.04282773, 14.111236) and y50 (2 Plim/pu)^3 = 0.053451;
//      y = 0.05: residual p = 13.5 (0.05/0.0375)^(1/3) = 14.85867262;
//   5: x 0.5, Sr 10, e50 0.0005: pu = 12.85 reached at 0.003 m, above Plim:
//      no crossing; y = 0.1: dilative p = 3.16950738.
struct Hybrid_Row {
  const char* Name;
  const char* Line;  // gamma, (N1)60-cs, Sr, e50
  double X, Y, Es_hand;
  const char* Count;  // the value of "Number of intersection points between curves"
  std::vector<std::string> Lines;
};

const Hybrid_Row k_Hybrid_Rows[] = {
    {"1_dilative_below", "9 0 10 0.05", 0.5, 0.1, 31.6950738, "0",
     {"NOTE: The dilative curve defines the whole p-y curve for liquefied sand "}},
    {"2_one_crossing", "9 0 1 0.05", 0.5, 0.1, 17.3340319, "1",
     {Label_Line("Intersection point y_i ", "     0.07482", "m"),
      Label_Line("Intersection point p_i ", "       1.574", "kN/m"),
      "NOTE: The lower section of the p-y curve is defined by dilative curve for "}},
    {"3_crossing_at_pu", "9 0 1 0.0005", 0.5, 0.1, 25.0, "1",
     {Label_Line("Intersection point y_i ", "     0.09064", "m"),
      Label_Line("Intersection point p_i ", "       2.500", "kN/m"),
      "curve at a pile displacement less than 0.150 meters (150 mm)."}},
    {"4_two_crossings", "9 0 10 0.05", 5.0, 0.05, 297.173452, "2",
     {Label_Line("First intersection point y_1i ", "     0.04283", "m"),
      Label_Line("First intersection point p_1i ", "      14.111", "kN/m"),
      Label_Line("Second intersection point y_2i ", "     0.05345", "m"),
      Label_Line("Second intersection point p_2i ", "      15.193", "kN/m"),
      "cross twice and the hybrid p-y curve is defined by the lower portions of the "}},
    {"5_no_crossing", "9 0 10 0.0005", 0.5, 0.1, 31.6950738, "0", {}},
};

class Hybrid_Case : public testing::TestWithParam<Hybrid_Row> {};

TEST_P(Hybrid_Case, FollowsTheLowerEnvelope) {
  const Hybrid_Row& r = GetParam();
  test::Temp_Dir d;
  const std::string layer = std::string("1\n9 0 10\n") + r.Line + "\n" + r.Line + "\n";
  auto m = test::PY_Model(d, test::PY_Input(layer, 10, "", true, 300));
  const double es = Es_At(*m, 100, r.X, r.Y);
  EXPECT_TRUE(Near(es, r.Es_hand, k_Tol_Hand)) << es;
}

TEST_P(Hybrid_Case, PrintsItsCrossingsAndNote) {
  const Hybrid_Row& r = GetParam();
  test::Temp_Dir d;
  const std::string layer = std::string("1\n9 0 10\n") + r.Line + "\n" + r.Line + "\n";
  auto m = test::PY_Model(d, test::PY_Input(layer, 10, "", true, 300));
  const auto lines = Printed_Block(*m, d, 100, r.X);
  const std::string count = std::string("           ") + r.Count;
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Number of intersection points between curves", count)));
  for (const std::string& line : r.Lines) EXPECT_TRUE(Contains_Line(lines, line)) << line;
  // Case 5 has no note; the others name their own case only.
  const std::vector<std::string> notes = {
      "NOTE: The dilative curve defines the whole p-y curve for liquefied sand ",
      "NOTE: The lower section of the p-y curve is defined by dilative curve for ",
      "NOTE: The dilative curve for liquefied sand intercepts the residual stress ",
      "NOTE: The dilative and residual stress curves used to compute this p-y curve "};
  int notes_found = 0;
  for (const std::string& n : notes) notes_found += Contains_Line(lines, n) ? 1 : 0;
  EXPECT_EQ(notes_found, std::string(r.Name) == "5_no_crossing" ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(HybridLiquefiedSand, Hybrid_Case, testing::ValuesIn(k_Hybrid_Rows),
                         [](const testing::TestParamInfo<Hybrid_Row>& i) { return std::string(i.param.Name); });

// (N1)60-cs below 5 without an input residual strength has no residual
// strength: the residual curve is zero, so the whole hybrid curve is zero
// and the modulus 0 at every deflection (no 0 times infinity, no ln 0).
TEST(HybridLiquefiedSand, NoResidualStrengthGivesAZeroCurve) {
  test::Temp_Dir d;
  auto m = test::PY_Model(d, test::PY_Input("1\n9 0 10\n9 3 0 0.01\n9 3 0 0.01\n", 10, "", true, 300));
  test::Place_Nodes(*m, 100);
  for (int i = 1; i <= m->NumberOfNodes; ++i) m->Nodes.Y[i] = 0.05;
  Compute_PY_Curves(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  for (int i = 1; i <= m->NumberOfNodes; ++i) EXPECT_EQ(m->Nodes.Es[i], 0.0) << i;

  test::Temp_Dir d2;
  auto p = test::PY_Model(d2, test::PY_Input("1\n9 0 10\n9 3 0 0.01\n9 3 0 0.01\n", 10, "", true, 300));
  const auto lines = Printed_Block(*p, d2, 100, 2.0);
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Pu on Residual Curve", "       0.000", "kN/m")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Number of intersection points between curves", "           0")));
  // Every printed point has p = 0, the last at 1.5 yu = 1.5 (0.1411511) m
  // included (z_n = 2 caps the dilative curve).
  EXPECT_TRUE(Contains_Line(lines, "       0.21173           0.00000"));
  EXPECT_TRUE(test::Non_Finite_Lines(lines).empty());
}

// The correlations from (N1)60-cs, in kPa and from psf (/20.8854351):
//   N 10: ((0.083467 (10) + 2.000777) 10 - 12.642774) 10 + 90.689977
//         = 247.806937 psf = 11.8651 kPa; e50 = 0.1537 exp(-2.29) = 0.0156;
//   N 16 and N 20: 742.485337 psf = 35.5504 kPa (the polynomial at 16 meets
//         the constant above it); e50 at 20: 0.1537 exp(-4.58) = 0.0016;
//   N 0: e50 = 0.1537 limited to 0.05.
struct Correlation_Row {
  const char* Name;
  const char* N;
  const char* Sr_kPa;
  const char* e50;
};

const Correlation_Row k_Correlation_Rows[] = {
    {"n_10", "10", "     11.8651", "      0.0156"},
    {"n_16_meets_the_constant", "16", "     35.5504", "      0.0039"},
    {"n_20_constant", "20", "     35.5504", "      0.0016"},
    {"n_0_default_e50_limited", "0", "      0.0000", "      0.0500"},
};

class Hybrid_Correlation : public testing::TestWithParam<Correlation_Row> {};

TEST_P(Hybrid_Correlation, GivesResidualStrengthAndE50) {
  const Correlation_Row& r = GetParam();
  test::Temp_Dir d;
  const std::string line = std::string("9 ") + r.N + " 0 0\n";
  auto m = test::PY_Model(d, test::PY_Input("1\n9 0 10\n" + line + line, 10, "", true, 300));
  const auto lines = Printed_Block(*m, d, 100, 2.0);
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Computed value for residual shear strength", r.Sr_kPa, "kPa")));
  EXPECT_TRUE(Contains_Line(lines, Label_Line("Value of Epsilon_50 computed from STP blowcount", r.e50)));
}

INSTANTIATE_TEST_SUITE_P(HybridLiquefiedSand, Hybrid_Correlation, testing::ValuesIn(k_Correlation_Rows),
                         [](const testing::TestParamInfo<Correlation_Row>& i) { return std::string(i.param.Name); });

// ------------------------------------------------------------ US and SI
// The same pile and soil in both unit systems: a 24 in (609.6 mm) pipe,
// 40 ft (12.192 m) long, layers 0-10 ft and 10-40 ft of 60 pcf
// (9.42524783 kN/m3); the hybrid layers with (N1)60-cs 10 and e50 0.01.
// Every node takes 0.5 in (0.0127 m). The two runs differ only by the
// conversion factors, which carry 7 to 10 digits (10 kN/m3 as 0.0368396
// pci among them): the moduli agree to within 2e-6; a unit slip would be a
// factor such as 0.0254 or 1000.
constexpr double k_Tol_Units = 1e-5;
constexpr double k_KPa_Per_Psi = 6.894757293168;

struct Units_Row {
  const char* Name;
  const char* Code;
  const char* US_Line;
  const char* SI_Line;
};

const Units_Row k_Units_Rows[] = {
    {"liquefied_sand", "8", "60", "9.425247828"},
    {"hybrid_liquefied_sand", "9", "60 10 0 0.01", "9.425247828 10 0 0.01"},
};

class Liquefied_Units : public testing::TestWithParam<Units_Row> {};

TEST_P(Liquefied_Units, UsAndSiGiveTheSameCurves) {
  const Units_Row& r = GetParam();
  const std::string code = r.Code;
  auto layers = [&code](const std::string& line, const std::string& mid, const std::string& bottom) {
    return "2\n" + code + " 0 " + mid + "\n" + line + "\n" + line + "\n" + code + " " + mid + " " + bottom + "\n" +
           line + "\n" + line + "\n";
  };
  test::Temp_Dir du, ds;
  auto us = test::PY_Model(du, test::PY_Input(layers(r.US_Line, "10", "40"), 40, "", false, 24.0));
  auto si = test::PY_Model(ds, test::PY_Input(layers(r.SI_Line, "3.048", "12.192"), 12.192, "", true, 609.6));
  for (ProblemModel* m : {us.get(), si.get()}) {
    test::Place_Nodes(*m, 40);
    for (int i = 1; i <= m->NumberOfNodes; ++i) m->Nodes.Y[i] = m == us.get() ? 0.5 : 0.0127;
    Compute_PY_Curves(*m, 1);
    ASSERT_EQ(m->ErrorNumber, 0);
  }
  for (int i = 2; i <= us->NumberOfNodes; ++i) {
    ASSERT_GT(si->Nodes.Es[i], 0.0) << i;
    EXPECT_TRUE(Near(us->Nodes.Es[i] * k_KPa_Per_Psi, si->Nodes.Es[i], k_Tol_Units))
        << "node " << i << ": " << us->Nodes.Es[i] * k_KPa_Per_Psi << " kPa against " << si->Nodes.Es[i];
  }
}

INSTANTIATE_TEST_SUITE_P(LiquefiedSand, Liquefied_Units, testing::ValuesIn(k_Units_Rows),
                         [](const testing::TestParamInfo<Units_Row>& i) { return std::string(i.param.Name); });

// ---------------------------------------------------------------- example
// examples/pipe_pile_liquefied_sand_si.dat: a 0.6 m pipe through 5 m of
// liquefied sand over dense sand; the curve printed at 3 m lies in layer 1,
// so z_n = 3 (s = 4): A = 3e-7 4^6.05 = 1.31699523e-3, B = 3.26125404,
// C = 1.61435954, p150 = 28.9311204 >= 15, so Plim = 15 Pd = 54.8063156 kN/m
// with Pd = 3.65375437, reached at yu = exp(ln(15/A)/C - ln B) = 99.857557 mm.
TEST(LiquefiedSand, ExampleRunsEndToEndWithTheHandCurve) {
  test::Temp_Dir d;
  test::Write_File(d / "NAMES.DAT", "input.dat\nreport.txt\nplot.txt\nmessages.txt\nu\nc\n");
  test::Write_File(d / "M_vs_EI_report_names.txt", "");
  test::Write_File(d / "input.dat", test::Read_File(test::Source_Path("examples/pipe_pile_liquefied_sand_si.dat")));
  EXPECT_EQ(Run_Engine(d.Path(), k_Interface_Version, 1), 0);
  const std::string report = test::Read_File(d / "report.txt");
  const auto lines = test::Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Text(report, "The analysis ended normally. ")) << report;
  for (const std::string& line :
       {std::string("p-y Curve Computed Using Liquefied Sand Criteria"), Label_Line("A ", "     0.00132"),
        Label_Line("Upper limit on P", "      54.806", "kN/m"), Label_Line("Yu ", "     0.09986", "m"),
        std::string("       0.09986          54.80632")})
    EXPECT_TRUE(Contains_Line(lines, line)) << line;
  EXPECT_TRUE(test::Non_Finite_Lines(lines).empty());
}

// A liquefied layer deeper than the criterion is meant for is a warning of
// the input echo, before the load cases: it must reach the warning summary
// and the run code, not be cleared with the counts of the first load case.
TEST(LiquefiedSand, LayerBelowTheDepthLimitEndsWithItsWarning) {
  test::Temp_Dir d;
  std::string deck = test::Read_File(test::Source_Path("examples/pipe_pile_liquefied_sand_si.dat"));
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"8 0.0 5.0", "8 0.0 7.0"}, {"6 5.0 16.0", "6 7.0 16.0"}}) {
    ASSERT_NE(deck.find(from), std::string::npos) << from;
    deck.replace(deck.find(from), from.size(), to);
  }
  EXPECT_EQ(test::Run_Input(d.Path(), deck), -354);
  const std::string report = test::Read_File(d / "report.txt");
  const size_t at = report.find("Summary of Warning Messages");
  ASSERT_NE(at, std::string::npos) << report;
  const std::string summary = report.substr(at);
  EXPECT_TRUE(Contains_Text(summary, "than the recommended depth")) << summary;
}

}  // namespace
}  // namespace tulvo
