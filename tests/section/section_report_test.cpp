/* section_report_test.cpp - the dimension and property blocks of the sliced
** sections, the axial structural capacities (plain rectangle, steel pipe,
** cased shafts with filled and void cores) against hand numbers, the column
** layout of value lines and of the bar details table, the prestressed block
** with its strand report, the capacity summaries of a concrete section (with
** the block of a cracked capacity below the cracking moment) and a steel
** pipe, and EI_At_Moment on hand-made curves. */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/output.h"
#include "input/input.h"
#include "model/problem_model.h"
#include "section/section.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Contains_Text;

// Pi to double precision, used for the hand areas and moments of inertia of the circular shapes
// below.
constexpr double k_Pi = 3.141592653589793;
// Capacities are closed-form sums of products: only round-off separates the
// engine from the hand numbers.
constexpr double k_Tol_Exact = 1e-9;

// Builds the concrete lines that follow a section's geometry: f'c as given (psi, or kPa in SI), a
// maximum aggregate size of 0.75 that the layout test reads back, then the choices of default
// tensile strength and internal stress-strain curve.
std::string Concrete(const std::string& fc) {
  return fc + "\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
}

// Wraps one section body into a complete input whose only section is numbered 1. The run computes
// bending stiffness only, and si picks SI or US customary units.
std::string Input(const std::string& section, bool si) {
  return std::string("TULVOP9\nOPTIONS\n") + (si ? "Units SI\n" : "Units USCS\n") +
         "ComputeEIOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n" + section + "END\n";
}

// Type 0 rectangle, 30 ft long, 24 in deep and 12 in wide, as the capacity test reads it (b 12, h
// 24), with no bars, so every steel term is zero.
const std::string k_Plain_Rect = "0\n30\n0\n24\n12\n" + Concrete("4000") + "No rebar\n";
// 12 x 24 in, three 1.0 in bars of 0.79 sq in 2.5 in above the bottom face.
const std::string k_Singly_Reinforced = "0\n30\n0\n24\n12\n" + Concrete("4000") +
                                        "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n"
                                        "60000\n29000000\n3\n1 8 1.0 0.79 -3 -9.5\n2 8 1.0 0.79 0 -9.5\n"
                                        "3 8 1.0 0.79 3 -9.5\n";
// Type 4 steel pipe, 30 ft long, 24 in outside diameter, 0.5 in wall (so 23 in inside), Fy 36000
// psi and E 29000000 psi. These are the D, d, Fy and E of the pipe tests in ksi.
const std::string k_Pipe = "4\n30\n0\n24\n0.5\n36000\n29000000\n";
// Sixteen 1.0 in bars of 0.79 sq in on a circle with 3.0 in cover. For the 30 in shaft the layout
// test traces the circle radius as (30 - 1)/2 - 3 = 11.5 in.
const std::string k_Rebar_Circle =
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n16\n1\n1.0\n0.79\n3.0\n0\n";
// Type 1 drilled shaft, 30 ft long and 30 in in diameter, with the sixteen circular bars.
const std::string k_Shaft = "1\n30\n0\n30\n" + Concrete("4000") + k_Rebar_Circle;
// Casing 36 x 0.5 in and core 12 x 0.5 in, both 36 ksi; type 3 fills the core, -3 leaves it void.
const std::string k_Casing_Core =
    "30\n0\n36\n0.5\n36000\n29000000\n12\n0.5\n36000\n29000000\n" + Concrete("4000") + k_Rebar_Circle;

// One section read through the input reader, converted to internal units
// and loaded as the working section.
struct Loaded {
  // Declared before M, so it is destroyed after M: the temporary directory outlives the model read
  // from it.
  test::Temp_Dir Dir;
  std::unique_ptr<ProblemModel> M;
  // The working section that Load_Section_Working_Variables fills. The capacity tests read Pn, Nt
  // and Ncr from it in kips.
  SectionWork& W() { return M->SectionResults.Work; }
  // Finishes the report and returns its whole text, so each test calls it once, after every step
  // that writes to the report.
  std::string Report() { return test::Finish_Report(*M); }
};

// Reads the input and converts section units before loading section 1. The working values are
// therefore in internal units: kips and inches in US customary, where the stored capacities are
// the same numbers times 1000 (pounds).
std::unique_ptr<Loaded> Load(const std::string& section, bool si = false) {
  auto a = std::make_unique<Loaded>();
  a->M = test::Read_Whole_Input(a->Dir.Path(), Input(section, si));
  EXPECT_EQ(a->M->ErrorNumber, 0);
  Convert_Section_Units(*a->M);
  Load_Section_Working_Variables(*a->M, 1);
  return a;
}

// Load plus Write_Section_Properties. That call both fills the working capacities Pn, Nt and Ncr
// and writes the dimension, property and capacity blocks that the report tests search for.
std::unique_ptr<Loaded> Properties(const std::string& section, bool si = false) {
  auto a = Load(section, si);
  Write_Section_Properties(*a->M, 1);
  EXPECT_EQ(a->M->ErrorNumber, 0);
  return a;
}

// Pads or truncates the label to 55 characters and adds "= ", so the equals sign sits at index 55
// (column 56) and the value begins at index 57. For example "Pile Width" gets 45 blanks.
std::string Label(const std::string& text) {
  std::string s = text;
  s.resize(55, ' ');
  return s + "= ";
}

// A labelled line as the report shows it: label, "= " at column 56, the
// value field, and the unit after one blank.
std::string Value_Line(const std::string& label, double value, const std::string& unit) {
  // An empty unit adds nothing, so the line ends right after the 12-column value field.
  return Label(label) + Real_Field_Text(value, 12, '.') + (unit.empty() ? "" : " " + unit);
}

// Capacities use a fixed three decimals in 12 columns. For example 979.2 kips shows as "
// 979.200", always followed by one blank and the unit.
std::string Capacity_Line(const std::string& label, double value, const std::string& unit) {
  return Label(label) + Fmt_F(value, 12, 3) + " " + unit;
}

// Splits on newlines. A text ending in a newline gives no empty last element, but two newlines in
// a row give an empty string, which the summary tests compare against "".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // Keeps a last line that has no newline after it.
  if (start < text.size()) out.push_back(text.substr(start));
  return out;
}

// Steps one character past each match, so overlapping matches count: "aa" occurs twice in "aaa".
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

// Concrete constants of f'c in ksi (US customary).
struct Concrete_Constants {
  // Ec in ksi and the cracking strain epst, which comes out negative because tension is negative
  // here, as in Nt = -Fy As.
  double Ec, epst;
};
// For f'c = 4 ksi: Ec = 57 sqrt(4000) = 3605.0 ksi, fr = -0.474 ksi, eps0 = 1.7(4)/3605 =
// 0.001886, and epst = -(1 - sqrt(1 - 0.1186)) 0.001886 = -1.154e-4.
Concrete_Constants Constants_US(double fc) {
  // f'c is converted to psi under the root, and the factor 57 then yields ksi.
  const double Ec = 57.0 * std::sqrt(1000.0 * fc);
  const double fr = -0.0075 * std::sqrt(1000.0 * fc);
  const double eps0 = 1.7 * fc / Ec;
  return {Ec, -(1.0 - std::sqrt(fr / fc + 1.0)) * eps0};
}

// ---- axial capacities --------------------------------------------------------------

TEST(SectionReportCapacities, PlainRectangleCarriesConcreteOnly) {
  // Hand numbers: Pn = 0.85(4)(12)(24) = 979.2 kips, and Ncr = 3605(288)(-1.154e-4), about -119.8
  // kips of tension at cracking.
  auto a = Properties(k_Plain_Rect);
  const SectionWork& w = a->W();
  const double b = 12.0, h = 24.0, fc = 4.0;
  const Concrete_Constants c = Constants_US(fc);
  EXPECT_NEAR(w.Pn, 0.85 * fc * b * h, k_Tol_Exact);
  // With no bars there is no steel to yield in tension, so the tensile capacity is exactly zero.
  EXPECT_EQ(w.Nt, 0.0);
  EXPECT_NEAR(w.Ncr, c.Ec * b * h * c.epst, k_Tol_Exact * std::fabs(w.Ncr));
  // The section record holds the capacity in pounds, 979200 here.
  EXPECT_NEAR(a->M->Sections[1].AxialCompressionCapacity, 0.85 * fc * b * h * 1000.0, 1e-6);
  EXPECT_EQ(a->M->Sections[1].AxialTensionCapacity, 0.0);
  const std::string report = a->Report();
  EXPECT_TRUE(Contains_Text(
      report, "\nAxial Structural Capacities:\n----------------------------\n\n" +
                  Capacity_Line("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As", 0.85 * fc * b * h, "kips") +
                  "\n" + Capacity_Line("Tensile Load for Cracking of Concrete", c.Ec * b * h * c.epst, "kips") + "\n" +
                  Capacity_Line("Nominal Axial Tensile Capacity", 0.0, "kips") + "\n\n\n"))
      << report;
  // No bars: zero steel, a zero ratio, no NaN, and no bar table.
  EXPECT_TRUE(Contains_Text(report, Value_Line("Total Area of Reinforcing Steel", 0.0, "sq. in.") + "\n" +
                                        Label("Area Ratio of Steel Reinforcement") + "        0.00 percent\n"))
      << report;
  // An integer count is right-aligned in the same 12 columns as the real values.
  EXPECT_TRUE(Contains_Text(report, Label("Number of Reinforcing Bars") + "           0\n"));
  // Zero bars must not put an undefined number into any field of the report.
  EXPECT_FALSE(Contains_Text(report, "NaN"));
  EXPECT_FALSE(Contains_Text(report, "Not-a-Number"));
  // The bar table is written only when the section has bars.
  EXPECT_FALSE(Contains_Text(report, "Reinforcing Bar Details:"));
}

// Hand numbers: A = pi/4 (576 - 529) = 36.91 sq in, Pn = 36 A = 1328.9 kips, I = pi/64 (331776 -
// 279841) = 2549.4 in^4, and Fy Z = 36(276.1667) = 9942 in-kip.
TEST(SectionReportCapacities, SteelPipeYieldsOverItsWallBothWays) {
  auto a = Properties(k_Pipe);
  const SectionWork& w = a->W();
  const double D = 24.0, d = 23.0, Fy = 36.0, E = 29000.0;
  const double A = k_Pi / 4.0 * (D * D - d * d);
  const double I = k_Pi / 64.0 * (D * D * D * D - d * d * d * d);
  const double Z = (D * D * D - d * d * d) / 6.0;  // 276.1667 in^3
  EXPECT_NEAR(w.Pn, Fy * A, k_Tol_Exact);
  EXPECT_NEAR(w.Nt, -Fy * A, k_Tol_Exact);
  // A pipe has no concrete, so its cracking load is zero and its cracking line is left out of the
  // report (checked below).
  EXPECT_EQ(w.Ncr, 0.0);
  // Stored in pounds.
  EXPECT_NEAR(a->M->Sections[1].AxialCompressionCapacity, Fy * A * 1000.0, 1e-6);
  EXPECT_NEAR(a->M->Sections[1].AxialTensionCapacity, -Fy * A * 1000.0, 1e-6);
  const std::string report = a->Report();
  EXPECT_TRUE(Contains_Text(report, "\n" + Value_Line("Cross-sectional Area", A, "sq. in.") + "\n" +
                                        Value_Line("Moment of Inertia", I, "in^4") + "\n" +
                                        Value_Line("Elastic Bending Stiffness", E * I, "kip-in^2") + "\n" +
                                        Value_Line("Plastic Modulus, Z", Z, "in^3") + "\n" +
                                        Value_Line("Plastic Moment Capacity = Fy Z", Fy * Z, "in-kip") + "\n"))
      << report;
  // Pins the printed form of the 12-column field for 9942: the integer part and a point, with no
  // decimals.
  EXPECT_TRUE(Contains_Text(report, Label("Plastic Moment Capacity = Fy Z") + "       9942. in-kip\n")) << report;
  EXPECT_TRUE(Contains_Text(report, "\n" + Capacity_Line("Nom. Axial Structural Capacity = Fy As", Fy * A, "kips") +
                                        "\n" + Capacity_Line("Nominal Axial Tensile Capacity", -Fy * A, "kips") +
                                        "\n\n\n"))
      << report;
  EXPECT_FALSE(Contains_Text(report, "Tensile Load for Cracking of Concrete"));
  EXPECT_FALSE(Contains_Text(report, "Reinforcing Bar"));
}

// SI input is in mm, kPa and m. The 610 mm diameter is read back as 0.61 m, so Fy A = 248000 kPa x
// 0.02383 m^2, about 5910 kN. Unlike US runs, nothing is multiplied by 1000 for storage.
TEST(SectionReportCapacities, SiPipeStoresItsCapacitiesInKilonewtons) {
  // 610 x 12.7 mm pipe, Fy 248,000 kPa.
  auto a = Properties("4\n10\n0\n610\n12.7\n248000\n200000000\n", true);
  // Inside diameter 0.61 - 2(0.0127) = 0.5846 m.
  const double D = 0.61, d = 0.61 - 2 * 0.0127, Fy = 248000.0;
  const double A = k_Pi / 4.0 * (D * D - d * d);
  EXPECT_NEAR(a->M->Sections[1].AxialCompressionCapacity, Fy * A, 1e-9 * Fy * A);
  EXPECT_NEAR(a->M->Sections[1].AxialTensionCapacity, -Fy * A, 1e-9 * Fy * A);
  const std::string report = a->Report();
  // The section length is shown in metres in 10 columns.
  EXPECT_TRUE(Contains_Text(report, "\n" + Label("Length of Section") + Real_Field_Text(10.0, 10, '.') + " m\n"))
      << report;
  EXPECT_TRUE(Contains_Text(report, Capacity_Line("Nom. Axial Structural Capacity = Fy As", Fy * A, "kN")));
  EXPECT_TRUE(Contains_Text(report, Value_Line("Plastic Modulus, Z", (D * D * D - d * d * d) / 6.0, "m^3")));
}

// Both sections share every input but the type sign: 3 counts the concrete inside the core pipe
// and -3 leaves that space empty.
TEST(SectionReportCapacities, FilledCoreCountsItsConcreteAndVoidCoreDoesNot) {
  auto filled = Properties("3\n" + k_Casing_Core);
  auto hollow = Properties("-3\n" + k_Casing_Core);
  // Hand numbers: casing 36 x 0.5, core 12 x 0.5, 16 bars of 0.79, f'c 4 ksi.
  const double fc = 4.0, fy = 60.0, Fy = 36.0, E = 29000.0, Es = 29000.0;
  // Area inside the casing: its 36 in diameter less two 0.5 in walls gives 35 in, 962.11 sq in.
  const double Ai = k_Pi / 4.0 * 35.0 * 35.0;
  // Casing ring pi/4 (1296 - 1225) = 55.76 sq in, and core ring pi/4 (144 - 121) = 18.06 sq in.
  const double Acas = k_Pi / 4.0 * 36.0 * 36.0 - Ai;
  const double Acore = k_Pi / 4.0 * (12.0 * 12.0 - 11.0 * 11.0);
  const double As = 16 * 0.79;
  // The filled core keeps the concrete inside the core wall. The void case takes out the whole 12
  // in circle. Both deduct the 12.64 sq in of bars.
  const double Ac_filled = Ai - Acore - As;
  const double Ac_void = Ai - k_Pi / 4.0 * 12.0 * 12.0 - As;
  // Steel part 36(55.76) + 36(18.06) + 60(12.64), about 3416 kips. With 0.85(4)(931.41) = 3167
  // kips of concrete, the filled Pn is about 6583 kips.
  const double steel = Fy * Acas + Fy * Acore + fy * As;
  EXPECT_NEAR(filled->W().Pn, steel + 0.85 * fc * Ac_filled, k_Tol_Exact * steel);
  EXPECT_NEAR(hollow->W().Pn, steel + 0.85 * fc * Ac_void, k_Tol_Exact * steel);
  // The difference is the concrete inside the core wall.
  EXPECT_NEAR(filled->W().Pn - hollow->W().Pn, 0.85 * fc * k_Pi / 4.0 * 11.0 * 11.0, 1e-9);
  // Tensile capacity is all the steel yielding and is the same for both cores, since concrete adds
  // no tensile capacity.
  EXPECT_NEAR(filled->W().Nt, -steel, k_Tol_Exact * steel);
  EXPECT_NEAR(hollow->W().Nt, -steel, k_Tol_Exact * steel);
  const Concrete_Constants c = Constants_US(fc);
  const double stiff_steel = E * Acas + E * Acore + Es * As;
  // Cracking load is the axial stiffness of steel and uncracked concrete times the negative
  // cracking strain.
  EXPECT_NEAR(filled->W().Ncr, (stiff_steel + c.Ec * (Ai - Acore - As)) * c.epst, 1e-9 * std::fabs(filled->W().Ncr));
  EXPECT_NEAR(hollow->W().Ncr, (stiff_steel + c.Ec * Ac_void) * c.epst, 1e-9 * std::fabs(hollow->W().Ncr));

  const std::string f = filled->Report(), v = hollow->Report();
  const std::string head_f = "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:";
  const std::string head_v = "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:";
  // The heading is underlined by dashes of exactly its length, followed by a blank line.
  EXPECT_TRUE(Contains_Text(f, "\n" + head_f + "\n" + std::string(head_f.size(), '-') + "\n\n")) << f;
  EXPECT_TRUE(Contains_Text(v, "\n" + head_v + "\n" + std::string(head_v.size(), '-') + "\n\n")) << v;
  EXPECT_TRUE(Contains_Text(f, Value_Line("Area of Concrete", Ac_filled, "sq. in.")));
  EXPECT_TRUE(Contains_Text(v, Value_Line("Area of Concrete", Ac_void, "sq. in.")));
  EXPECT_TRUE(Contains_Text(f, Value_Line("Cross-sectional Area of Steel Core", Acore, "sq. in.")));
  EXPECT_TRUE(Contains_Text(
      f, Value_Line("Moment of Inertia of Steel Core", k_Pi / 64.0 * (std::pow(12.0, 4) - std::pow(11.0, 4)), "in^4")));
  EXPECT_TRUE(Contains_Text(
      f, Capacity_Line("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As", steel + 0.85 * fc * Ac_filled, "kips")));
  // Circular bars: the bar table follows the capacities.
  EXPECT_TRUE(Contains_Text(f, "Reinforcing Bar Dimensions and Positions Used in Computations:"));
  EXPECT_NEAR(filled->M->Sections[1].AxialCompressionCapacity, (steel + 0.85 * fc * Ac_filled) * 1000.0, 1e-6);
}

// ---- layout ----------------------------------------------------------------------------

TEST(SectionReportLayout, ValueLinesPutTheEqualsSignAtColumn56) {
  // Shaft of 30 in with sixteen 1.0 in bars. The test checks the fixed columns of one value line
  // field by field.
  auto a = Properties(k_Shaft);
  const std::string report = a->Report();
  const std::vector<std::string> lines = Lines(report);
  std::string depth;
  for (const std::string& l : lines)
    if (l.rfind("Shaft Diameter", 0) == 0) depth = l;
  ASSERT_FALSE(depth.empty()) << report;
  EXPECT_EQ(depth.find('='), 55u);  // column 56
  EXPECT_EQ(depth[56], ' ');        // column 57
  // Value field at indexes 57 to 68; the unit follows at 69 after one blank.
  EXPECT_EQ(depth.substr(57, 12), Real_Field_Text(30.0, 12, '.'));
  EXPECT_EQ(depth.substr(69), " in");
  // 30 ft, held in inches after the input conversion, shown in feet in 10 columns.
  EXPECT_TRUE(Contains_Text(report, "\n" + Label("Length of Section") + Real_Field_Text(30.0, 10, '.') + " ft\n"))
      << report;
  // The bar count is an integer right-aligned in the 12-column field.
  EXPECT_TRUE(Contains_Text(report, "\n" + Label("Number of Reinforcing Bars") + "          16\n"));
  // 16 bars of 1.0 in on a circle of radius (30 - 1)/2 - 3 = 11.5: the chord
  // between neighbours less one bar diameter.
  const double spacing = 2.0 * 11.5 * std::sin(k_Pi / 16.0) - 1.0;
  // 12.64 / 706.86 sq in = 1.788 percent, printed with two decimals as 1.79.
  const double ratio = 100.0 * 16 * 0.79 / (k_Pi / 4.0 * 900.0);  // 1.788 percent
  EXPECT_TRUE(Contains_Text(report, "\n" + Value_Line("Gross Area of Shaft", k_Pi / 4.0 * 900.0, "sq. in.") + "\n" +
                                        Value_Line("Total Area of Reinforcing Steel", 16 * 0.79, "sq. in.") + "\n" +
                                        Label("Area Ratio of Steel Reinforcement") + Fmt_F(ratio, 12, 2) +
                                        " percent\n" + Value_Line("Edge-to-Edge Bar Spacing", spacing, "in") + "\n" +
                                        Value_Line("Maximum Concrete Aggregate Size", 0.75, "in") + "\n" +
                                        Label("Ratio of Bar Spacing to Aggregate Size") + Fmt_F(spacing / 0.75, 12, 2) +
                                        "\n"))
      << report;
  EXPECT_TRUE(Contains_Text(report, "        1.79 percent\n"));
}

// Three bars along the bottom of the 12 x 24 rectangle. The bar table repeats each bar's input
// index (8) and its x and y as given.
TEST(SectionReportLayout, RectangleListsItsBarsWithInputIndexAndUnitColumns) {
  auto a = Properties(k_Singly_Reinforced);
  const std::string report = a->Report();
  const std::vector<std::string> lines = Lines(report);
  size_t at = 0;
  while (at < lines.size() && lines[at] != "Reinforcing Bar Details:") ++at;
  // The checks reach seven lines past the heading, bar 3's row, so at least eight lines must
  // follow it.
  ASSERT_LT(at + 7, lines.size()) << report;
  EXPECT_EQ(lines[at + 1], "");
  EXPECT_EQ(lines[at + 2],
            "   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar Y");
  const std::string& units = lines[at + 3];
  EXPECT_EQ(units.substr(0, 24), "  Number           Index");
  // The unit labels sit under fixed columns of the header line, found by their zero-based indexes.
  EXPECT_EQ(units.substr(37, 2), "in");       // column 38
  EXPECT_EQ(units.substr(52, 7), "sq. in.");  // column 53
  EXPECT_EQ(units.substr(72, 2), "in");       // column 73
  EXPECT_EQ(units.substr(88), "in");          // column 89
  // Rows use a 5-column number, a right-aligned index and fixed six-decimal fields. The row of bar
  // 2 lies between the two checked.
  EXPECT_EQ(lines[at + 5],
            "    1                8         1.000000         0.790000        -3.000000        -9.500000");
  EXPECT_EQ(lines[at + 7],
            "    3                8         1.000000         0.790000         3.000000        -9.500000");
  // The properties block: steel area and ratio of three bars in 12 x 24.
  EXPECT_TRUE(Contains_Text(report, Value_Line("Total Area of Reinforcing Steel", 3 * 0.79, "sq. in.") + "\n" +
                                        Label("Area Ratio of Steel Reinforcement") + "        0.82 percent\n"));
  EXPECT_TRUE(Contains_Text(report, Value_Line("Yield Stress of Reinforcing Bars", 60.0, "ksi")));
  // -0.0075 sqrt(4000) = -0.474 ksi, negative as a tensile stress.
  EXPECT_TRUE(Contains_Text(report, Value_Line("Modulus of Rupture of Concrete", -0.0075 * std::sqrt(4000.0), "ksi")));
}

TEST(SectionReportLayout, PrestressedBlockShowsWidthsAndOneStrandReport) {
  // Square 14 in pile with a 1 in chamfer and an 8 in void, 12 strands.
  auto a = Load("8\n40\n0\n14\n8\n1\n" + Concrete("6000") + "Autoposition strands\n1\n3\n12\n300000\n0.2\n2\n1\n");
  // The properties step alone writes no strand report, so moment-curvature is computed next to
  // bring in the prestress blocks.
  Write_Section_Properties(*a->M, 1);
  ASSERT_EQ(a->M->ErrorNumber, 0);
  SectionWork& w = a->W();
  // The test calls the steps directly rather than through the driver, so the single thrust (0) is
  // set in the working list by hand.
  w.NumThrusts = 1;
  w.Thrust[1] = 0.0;
  a->M->Opt.i_Analysis_Type = 3;
  Compute_Moment_Curvature(*a->M, 1);
  ASSERT_EQ(a->M->ErrorNumber, 0);
  const std::string report = a->Report();
  const std::string head = "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:";
  EXPECT_TRUE(Contains_Text(report, "\n" + head + "\n" + std::string(head.size(), '-') + "\n\n" +
                                        Label("Length of Section") + Real_Field_Text(40.0, 10, '.') + " ft\n" +
                                        Label("Pile Width") + "    14.000 in\n" + Label("Corner Chamfer") +
                                        "     1.000 in\n\n" + Label("Inside Void Diameter") + "     8.000 in\n"))
      << report;
  // No axial capacity lines of their own: the prestress state gives them.
  EXPECT_FALSE(Contains_Text(report, "Axial Structural Capacities:"));
  // Both prestress blocks appear exactly once, in the order heading, strand details, loss of
  // prestress.
  EXPECT_EQ(Count(report, "Prestressing Strand Details:"), 1);
  EXPECT_EQ(Count(report, "Computation of Loss of Prestress:"), 1);
  EXPECT_LT(report.find(head), report.find("Prestressing Strand Details:"));
  EXPECT_LT(report.find("Prestressing Strand Details:"), report.find("Computation of Loss of Prestress:"));
}

// ---- EI at a moment -----------------------------------------------------------------------

TEST(SectionReportEI, InterpolatesOnTheMomentColumn) {
  // A model built by hand: section 1 gets two thrust slots and section 2 three. Curves are filled
  // through At with 1-based point indexes.
  auto m = std::make_unique<ProblemModel>();
  m->SectionResults.Tables.Size_Thrusts(1, 2);
  m->SectionResults.Tables.Size_Thrusts(2, 3);
  // Section 2, thrust 3: moments 0, 100, 200, 200, 300.
  BendingCurve& b = m->SectionResults.Tables.At(2, 3);
  // Moments 200 and 200 repeat, so the value at 200 shows which neighbour the lookup picks.
  const double M[] = {0.0, 100.0, 200.0, 200.0, 300.0}, EI[] = {1000.0, 800.0, 600.0, 550.0, 400.0};
  b.Resize_Points(5);
  for (int j = 1; j <= 5; ++j) {
    b.Moment[j] = M[j - 1];
    b.EI[j] = EI[j - 1];
  }
  // A curve whose first two moments are equal.
  BendingCurve& flat = m->SectionResults.Tables.At(1, 1);
  flat.Resize_Points(3);
  flat.Moment[1] = flat.Moment[2] = 100.0;
  flat.Moment[3] = 300.0;
  flat.EI[1] = 900.0;
  flat.EI[2] = 800.0;
  flat.EI[3] = 600.0;
  BendingCurve& single = m->SectionResults.Tables.At(1, 2);
  single.Resize_Points(1);
  single.Moment[1] = 50.0;
  single.EI[1] = 700.0;
  // Expected values are traced by hand. 50 lies midway on 0-100, giving 900. The repeated 200
  // takes the point below (600, not 550). -10 extends the first slope of -2 per unit: 1000 + 20 =
  // 1020. 250 on the last segment returns the last point's 400 rather than the interpolated 475.
  struct Row {
    const char* Name;
    int s, k;
    double M, EI;
  } rows[] = {
      {"first segment", 2, 3, 50.0, 900.0},
      {"second segment", 2, 3, 150.0, 700.0},
      {"at a point: the segment below it", 2, 3, 200.0, 600.0},
      {"below the curve: extrapolated", 2, 3, -10.0, 1020.0},
      {"last segment: the last point", 2, 3, 250.0, 400.0},
      {"above the curve: the last point", 2, 3, 1000.0, 400.0},
      {"equal moments: the lower point", 1, 1, 50.0, 900.0},
      {"single point", 1, 2, 10.0, 700.0},
      {"no curve stored", 1, 3, 10.0, 0.0},
  };
  // EI_At_Moment takes the thrust before the section, the reverse of the row fields.
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(EI_At_Moment(*m, r.k, r.s, r.M), r.EI) << r.Name;
  auto empty = std::make_unique<ProblemModel>();
  // A model with no tables at all also gives zero.
  EXPECT_EQ(EI_At_Moment(*empty, 1, 1, 10.0), 0.0);
}

// ---- capacity summaries ------------------------------------------------------------------

// Analyses every curve of the section after its properties and hands them over.
std::unique_ptr<Loaded> Summarised(const std::string& section, const std::vector<double>& thrusts) {
  // Sets the working thrusts in kips and computes every curve. Each curve is stored in the tables
  // before the summary is written, because the summary's stiffness column comes from EI_At_Moment,
  // which reads those tables.
  auto a = Properties(section);
  SectionWork& w = a->W();
  a->M->Opt.i_Analysis_Type = 3;
  a->M->Opt.PrintSummaryOnly = 1;
  w.NumThrusts = static_cast<int>(thrusts.size());
  for (int k = 1; k <= w.NumThrusts; ++k) w.Thrust[k] = thrusts[static_cast<size_t>(k - 1)];
  Compute_Moment_Curvature(*a->M, 1);
  EXPECT_EQ(a->M->ErrorNumber, 0);
  for (int k = 1; k <= w.NumThrusts; ++k) Store_Bending_Curve(*a->M, 1, k);
  Write_Capacity_Summary(*a->M, 1);
  return a;
}

TEST(SectionReportSummary, ConcreteSectionListsThreeFactoredGroups) {
  const std::vector<double> T = {0.0, 100.0};
  auto a = Summarised(k_Singly_Reinforced, T);
  const ProblemModel& m = *a->M;
  const std::string report = a->Report();
  const std::string dashes(80, '-');
  EXPECT_TRUE(Contains_Text(report, "\n\n\n" + dashes +
                                        "\n   Summary of Results for Nominal (Unfactored) Moment Capacity for "
                                        "Section 1\n" +
                                        dashes + "\n\nMoment values interpolated at maximum compressive strain"))
      << report;
  // Nominal table columns: a 4-wide load number, then the thrust and moment in 22 columns with
  // three decimals, and the strain in 21 columns with eight decimals.
  std::string nominal =
      " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.\n"
      "  No.              kips                 in-kip               Strain\n"
      " ----         ----------------     ------------------     ------------\n";
  for (int k = 1; k <= 2; ++k) {
    const ThrustCurve& c = m.SectionResults.Curves[static_cast<size_t>(k)];
    nominal +=
        Fmt_I(k, 4) + Fmt_F(T[k - 1], 22, 3) + Fmt_F(c.NominalMoment, 22, 3) + Fmt_F(c.NominalStrain, 21, 8) + "\n";
  }
  EXPECT_TRUE(Contains_Text(report, nominal)) << report;

  const std::vector<std::string> lines = Lines(report);
  size_t at = 0;
  while (at < lines.size() &&
         lines[at] != "-----  ------------  ------------  ------------  ------------  ------------")
    ++at;
  // Three groups of two rows plus two separator lines, then the two blank lines checked after
  // them, must follow the dashes.
  ASSERT_LT(at + 10, lines.size()) << report;
  EXPECT_EQ(lines[at - 1], " No.    for Moment      in-kips        kips         in-kips      kip-in^2  ");
  // Three factored groups, one per phi. Within each group the thrust rows follow in order, and the
  // groups are separated by a line holding one blank.
  const double phis[] = {0.65, 0.70, 0.75};
  size_t row = at + 1;
  for (int g = 0; g < 3; ++g) {
    if (g > 0) {
      EXPECT_EQ(lines[row++], " ");
    }
    for (int k = 1; k <= 2; ++k) {
      const double Mn = m.SectionResults.Curves[static_cast<size_t>(k)].NominalMoment;
      const double phi = phis[g];
      // The stiffness at the factored moment phi Mn, looked up on the stored curve of section 1
      // and thrust k.
      const double ei = EI_At_Moment(m, k, 1, phi * Mn);
      // The factored moment lies inside the curve, so the stiffness lies
      // between the secant stiffnesses of its first point and of Mn.
      const BendingCurve* b = m.SectionResults.Tables.Find(1, k);
      ASSERT_NE(b, nullptr);
      EXPECT_LT(ei, b->EI[1]);
      EXPECT_GT(ei, b->EI[b->NumPoints]);
      // A row shows phi, Mn, phi times the thrust, phi Mn and that stiffness, in 12-column fields
      // joined by two blanks.
      const std::string expected = Fmt_I(k, 4) + "      " + Fmt_F(phi, 4, 2) + "      " + Real_Field_Text(Mn, 12, '.') +
                                   "  " + Real_Field_Text(phi * T[k - 1], 12, '.') + "  " +
                                   Real_Field_Text(phi * Mn, 12, '.') + "  " + Real_Field_Text(ei, 12, '.');
      EXPECT_EQ(lines[row++], expected) << "phi " << phi << " thrust " << k;
    }
  }
  EXPECT_EQ(lines[row], "");
  EXPECT_EQ(lines[row + 1], "");
  // The thrust raises the capacity of this under-reinforced section.
  EXPECT_GT(m.SectionResults.Curves[2].NominalMoment, m.SectionResults.Curves[1].NominalMoment);
  // Its cracked section carries more than the cracking moment: no warning block.
  EXPECT_FALSE(Contains_Text(report, "Possible Design Error"));
}

// The lightly reinforced 48 in shaft cracks at a moment its cracked section cannot carry, under
// both thrusts 0 and 200 kips.
TEST(SectionReportSummary, CrackedCapacityBelowCrackingIsShownWithBothMoments) {
  // 48-in shaft with four No. 4 bars: under both thrusts its cracked
  // section carries less than its cracking moment.
  const std::string light = "1\n30\n0\n48\n" + Concrete("4000") +
                            "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n"
                            "4\n1\n0.5\n0.2\n3.0\n0\n";
  auto a = Summarised(light, {0.0, 200.0});
  const ProblemModel& m = *a->M;
  const std::string report = a->Report();
  const char* thrusts[] = {"", "0.000", "200.000"};
  for (int k = 1; k <= 2; ++k) {
    const ThrustCurve& c = m.SectionResults.Curves[static_cast<size_t>(k)];
    ASSERT_TRUE(c.CapacityBelowCracking) << k;
    EXPECT_TRUE(Contains_Text(
        report, "\n**** Warning - Possible Design Error ****\n\nPile section 1, axial thrust no. " +
                    std::to_string(k) + " (" + thrusts[k] + " kips):\n" +
                    "The cracked section carries less moment than the moment at which it cracks.\n" +
                    Capacity_Line("Cracking moment", c.CrackingMoment, "in-kip") + "\n" +
                    Capacity_Line("Nominal moment capacity of the cracked section", c.NominalMoment, "in-kip") +
                    "\nThe nominal moment capacity in the table above is that of the cracked section.\n"))
        << report;
  }
  // Once per thrust, after the table of nominal capacities and before its notes.
  EXPECT_EQ(Count(report, "**** Warning - Possible Design Error ****"), 2);
  EXPECT_LT(report.find("Nominal Mom. Cap."), report.find("Pile section 1, axial thrust no. 1"));
  EXPECT_LT(report.find("Pile section 1, axial thrust no. 2"), report.find("Note that the values of moment capacity"));
  // The warning counter at index 357 rises once per warned thrust, two here.
  EXPECT_EQ(m.WarningCounts[357], 2);
}

// A pipe gets only the nominal table: no factored rows (no "Resist." column), and a note that the
// values are unfactored.
TEST(SectionReportSummary, SteelPipeListsNominalMomentsOnly) {
  auto a = Summarised(k_Pipe, {0.0, 200.0});
  const ProblemModel& m = *a->M;
  const std::string report = a->Report();
  std::string table =
      "                                            Nominal    \n"
      "Load               Axial                    Moment     \n"
      " No.              Thrust                   Capacity    \n"
      "                   kips                     in-kips    \n"
      "----         ----------------          ----------------\n";
  for (int k = 1; k <= 2; ++k)
    table += Fmt_I(k, 3) + std::string(10, ' ') + Real_Field_Text(k == 1 ? 0.0 : 200.0, 16, '.') +
             std::string(10, ' ') +
             Real_Field_Text(m.SectionResults.Curves[static_cast<size_t>(k)].NominalMoment, 16, '.') + "\n";
  table += "\nNote that the values in the above table are not factored by a strength\n";
  EXPECT_TRUE(Contains_Text(report, table)) << report;
  EXPECT_TRUE(Contains_Text(report, "design standard being followed.\n\n\n"));
  EXPECT_FALSE(Contains_Text(report, "Resist."));
  // The pipe's nominal moment approaches Fy Z = 9942 in-kip.
  EXPECT_GT(m.SectionResults.Curves[1].NominalMoment, 0.98 * 9942.0);
}

}  // namespace
}  // namespace tulvo
