/* read_sections_test.cpp - the SECTIONS block: section records, derived
** property ends, bar and strand placement, unit handling and every input
** error of the block. Inputs are inline texts starting after "SECTIONS". */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/errors.h"
#include "input/input.h"
#include "model/problem_model.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Contains_Line;
using test::Contains_Text;

constexpr double k_Pi = 3.141592653589793;
// Coordinates and section properties are a few closed-form operations on the
// input: only round-off separates them from the hand values.
constexpr double k_Tol_Exact = 1e-12;

// Appends a newline to every element, so a block of n lines holds exactly n newline characters;
// the truncation test relies on this to count lines. An empty list gives an empty string.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// The text with its 1-based line `number` replaced by `text` (which may hold
// several lines).
std::string Replace_Line(const std::string& input, int number, const std::string& text) {
  std::istringstream in(input);
  std::string line, out;
  // A number past the last line replaces nothing. Every output line ends in a newline, even if the
  // input's last line did not.
  for (int k = 1; std::getline(in, line); ++k) out += (k == number ? text : line) + "\n";
  return out;
}

// The first `n` lines of the text.
std::string First_Lines(const std::string& input, int n) {
  // n = 0 gives an empty text, and n past the end gives the whole text. The tests use this to cut
  // a valid block at any point.
  std::istringstream in(input);
  std::string line, out;
  for (int k = 1; k <= n && std::getline(in, line); ++k) out += line + "\n";
  return out;
}

// Collects the model along with both output files, read back as text, after one run of the section
// reader.
struct Read_Result {
  // Owns the model, so callers can inspect it after the temporary directory that held the input is
  // gone.
  std::unique_ptr<ProblemModel> M;
  std::string Report;
  std::vector<std::string> Report_Lines;
  // Whole contents of messages.txt. Report keeps report.txt as one string for substring checks,
  // and Report_Lines keeps it split for ordered-line checks.
  std::string Messages;
};

// The input is written and opened in a fresh temporary directory. The unit system is set before
// Read_Pile_Sections because SI dimensions are converted while they are read. Finish_Report runs
// before the report file is read back so that file holds its final text. Both files are copied
// into strings before the directory is destroyed on return.
Read_Result Read_Sections(const std::string& text, int iunits = k_Units_US) {
  test::Temp_Dir dir;
  Read_Result r;
  r.M = test::Model_Reading(dir.Path(), text);
  // Must come after Model_Reading has created the model and before the read below; setting it
  // later would not affect the values already read.
  r.M->Opt.IUNITS = iunits;
  Read_Pile_Sections(*r.M);
  r.Report = test::Finish_Report(*r.M);
  r.Report_Lines = test::Read_Lines(dir / "report.txt");
  r.Messages = test::Read_File(dir / "messages.txt");
  return r;
}

const std::string k_Concrete = Lines({"4000", "0.75", "Use default concrete tensile strength",
                                      "Use internal stress-strain curve for concrete"});

// A drilled shaft (type 1) of 36 in with 8 bundles of 2 bars. Line numbers:
// 1 count, 2 section number, 3 type, 4 length, 5 shear, 6 diameter, 7 f'c,
// 8 aggregate, 9 tensile option, 10 curve option, 11 continuation,
// 12 pattern, 13 fy, 14 Es, 15 bundles, 16 bars per bundle, 17 bar diameter,
// 18 bar area, 19 cover, 20 cage offset.
const std::string k_Shaft = Lines({"1", "1", "1", "30", "0", "36"}) + k_Concrete +
                            Lines({"Rebar Arrangement Not Same As Section Above", "Rebar in circle", "60000",
                                   "29000000", "8", "2", "1.0", "0.79", "3.0", "2.0"});

// A round prestressed pile (type 5) of 24 in with automatic strands. Lines:
// 11 option, 12 strand type, 13 size code, 14 count, 15 force, 16 loss,
// 17 cover, 18 arrangement.
const std::string k_Prestressed = Lines({"1", "1", "5", "40", "0", "24"}) + k_Concrete +
                                  Lines({"Autoposition strands", "1", "3", "8", "200000", "0.2", "2", "0"});

// A square prestressed pile (type 7) of 14 in with two manual strands. Lines:
// 12 option, 13 strand type, 14 count, 15 force, 16 loss, 17-18 strands.
const std::string k_Manual = Lines({"1", "1", "7", "40", "0", "14", "0"}) + k_Concrete +
                             Lines({"Manually-positioned strands", "1", "2", "100000", "0.15", "1 3 -5 -5",
                                    "2 5 5 5"});

// User-defined curves (type 13), moment and EI. Lines: 7 thrusts, 8 thrust,
// 9 points, 10 M1, 11 EI1, 12 M2, 13 EI2.
const std::string k_User = Lines({"1", "1", "13", "20", "0", "24", "1", "0", "2", "1000", "1e9", "3000", "2e9"});

// ---- well-formed input --------------------------------------------------

TEST(ReadSections, DrilledShaftWithCircularRebar) {
  // Default US units. The report is streamed on failure so the input error behind a nonzero
  // ErrorNumber is visible.
  Read_Result r = Read_Sections(k_Shaft);
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  const ProblemModel& m = *r.M;
  ASSERT_EQ(m.i_Number_of_Sections, 1);
  // Sections are indexed from 1, matching the section numbers in the input.
  const PileSection& s = m.Sections[1];
  EXPECT_EQ(s.SectionTypeCode, 1);
  EXPECT_EQ(s.Length, 30.0);
  EXPECT_EQ(s.Diameter, 36.0);
  EXPECT_EQ(s.ConcreteStrength, 4000.0);
  EXPECT_TRUE(s.UseDefaultTensileStrength);
  EXPECT_FALSE(s.UseInputConcreteCurve);
  EXPECT_TRUE(s.RebarInCircle);
  EXPECT_FALSE(s.RebarSameAsAbove);
  EXPECT_EQ(s.NumBars, 16);
  for (int k = 1; k <= 16; ++k) {
    EXPECT_EQ(s.Bars[k].Diameter, 1.0);
    EXPECT_EQ(s.Bars[k].Area, 0.79);
  }
  // Bars of bundle 1 straddle angle 0 by half a bar's angular width, on the
  // radius (D - d)/2 - cover; bundle 3 is centred at 90 degrees.
  const double R = (36.0 - 1.0) / 2.0 - 3.0, beta = 1.0 / R;
  EXPECT_NEAR(s.Bars[1].X, R * std::cos(-beta / 2), k_Tol_Exact);
  EXPECT_NEAR(s.Bars[1].Y, R * std::sin(-beta / 2) + 2.0, k_Tol_Exact);
  EXPECT_NEAR(s.Bars[2].Y, R * std::sin(beta / 2) + 2.0, k_Tol_Exact);
  EXPECT_NEAR(s.Bars[5].X, R * std::cos(k_Pi / 2 - beta / 2), k_Tol_Exact);
  EXPECT_NEAR(s.Bars[6].Y, R * std::sin(k_Pi / 2 + beta / 2) + 2.0, k_Tol_Exact);
  // Storage past NumBars stays at its cleared value, so bar 17 has no coordinates.
  EXPECT_EQ(s.Bars[17].X, 0.0);
  // One section: top at the pile head, property points at 0 and 30 ft.
  EXPECT_EQ(s.TopDepth, 0.0);
  EXPECT_EQ(s.BottomDepth, 30.0);
  // With a single section the pile length equals that section's length, in feet as read, before
  // any unit conversion.
  EXPECT_EQ(m.PileLength, 30.0);
  const SectionPropertyEnds& e = m.SectionInput.PropertyEnds;
  // Each section contributes two property points, at its top and bottom depth.
  EXPECT_EQ(e.NumPoints, 2);
  EXPECT_EQ(e.X[1], 0.0);
  EXPECT_EQ(e.X[2], 30.0);
  EXPECT_EQ(e.Width[1], 36.0);
  EXPECT_EQ(e.Width[2], 36.0);
  EXPECT_EQ(e.Inertia[1], 0.0);  // set by the section analysis, not here
  EXPECT_TRUE(Contains_Text(r.Messages, "Reading section properties for Section 1\n"));
  EXPECT_TRUE(Contains_Text(r.Messages, "Reading concrete property data for Section 1\n"));
  EXPECT_TRUE(Contains_Text(r.Messages, "Reading rebar property data for Section 1\n"));
}

TEST(ReadSections, CageOffsetShiftsEveryBarByExactlyItsValue) {
  Read_Result with = Read_Sections(k_Shaft);
  Read_Result without = Read_Sections(Replace_Line(k_Shaft, 20, "0"));
  ASSERT_EQ(with.M->ErrorNumber, 0);
  ASSERT_EQ(without.M->ErrorNumber, 0);
  for (int k = 1; k <= 16; ++k) {
    EXPECT_EQ(with.M->Sections[1].Bars[k].X, without.M->Sections[1].Bars[k].X);
    EXPECT_EQ(with.M->Sections[1].Bars[k].Y, without.M->Sections[1].Bars[k].Y + 2.0) << "bar " << k;
  }
}

TEST(ReadSections, OptionLinesIgnoreTrailingBlanksOnly) {
  // The option is matched after trailing blanks are dropped. Leading blanks and a different letter
  // case are rejected, as the error table shows.
  Read_Result r = Read_Sections(Replace_Line(k_Shaft, 9, "Use default concrete tensile strength    "));
  EXPECT_EQ(r.M->ErrorNumber, 0) << r.Report;
  EXPECT_TRUE(r.M->Sections[1].UseDefaultTensileStrength);
  // Leading blanks and letter case: see the error table.
}

TEST(ReadSections, ConcreteOverrideAndInputCurveAreStored) {
  std::string text = Replace_Line(k_Shaft, 9, "Override concrete tensile strength\n475");
  text = Replace_Line(text, 11, "Input stress-strain curve for concrete\n2\n1 0.001 3000\n2, 0.003, 4000");
  Read_Result r = Read_Sections(text);
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  const PileSection& s = r.M->Sections[1];
  EXPECT_FALSE(s.UseDefaultTensileStrength);
  EXPECT_EQ(s.TensileStrengthOverride, 475.0);
  EXPECT_TRUE(s.UseInputConcreteCurve);
  ASSERT_EQ(s.NumConcretePoints, 2);
  EXPECT_EQ(s.ConcreteCurve[2].Value1, 0.003);
  EXPECT_EQ(s.ConcreteCurve[2].Value2, 4000.0);
  EXPECT_EQ(s.NumBars, 16);  // the rest of the block still reads in step
}

TEST(ReadSections, UnknownRebarPatternLeavesSectionWithoutBars) {
  // The shaft is kept through the continuation line at 11, then given a pattern name the reader
  // does not place. The section is still counted and has no bars, and no error is raised.
  Read_Result r = Read_Sections(First_Lines(k_Shaft, 11) + "Rebar in spiral\n");
  EXPECT_EQ(r.M->ErrorNumber, 0) << r.Report;
  EXPECT_EQ(r.M->Sections[1].NumBars, 0);
  EXPECT_EQ(r.M->i_Number_of_Sections, 1);
}

TEST(ReadSections, NoRebarEndsTheRebarBlock) {
  // "No rebar" stands in place of the continuation line at 11, and the block ends there.
  Read_Result r = Read_Sections(First_Lines(k_Shaft, 10) + "No rebar\n");
  EXPECT_EQ(r.M->ErrorNumber, 0) << r.Report;
  EXPECT_EQ(r.M->Sections[1].NumBars, 0);
}

// Pipe, rectangular pile with input bars, micropile and a cased shaft with a
// core stacked into one pile.
TEST(ReadSections, StackOfSectionsGivesDepthsWidthsAndPipeProperties) {
  // Section lengths 20, 15, 5 and 10 stack to a 50 ft pile. Section 2 (type 0) reads depth then
  // width. Section 3 (type 14) reads only length and shear capacity. Section 4 with code −3 reads
  // a casing and a core, followed by concrete lines.
  const std::string text =
      Lines({"4",
             // 1: steel pipe 24 x 0.5 in, shear capacity 0
             "1", "4", "20", "0", "24", "0.5", "36000", "29000000",
             // 2: rectangular 18 x 12 in, two input bars, shear capacity 500
             "2", "0", "15", "500", "18", "12"}) +
      k_Concrete +
      Lines({"Rebar Arrangement Same As Section Above", "Rebar in noncircular pattern", "60000", "29000000", "2",
             "1 7 1.0 0.79 -4 -6", "2 8 1.0 0.79 4 6",
             // 3: micropile: length and shear capacity only
             "3", "14", "5", "250",
             // 4: casing 48 x 0.5 in with a void core of 12 x 0.5 in
             "4", "-3", "10", "0", "48", "0.5", "36000", "29000000", "12", "0.5", "36000", "29000000"}) +
      k_Concrete + Lines({"No rebar"});
  Read_Result r = Read_Sections(text);
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  const ProblemModel& m = *r.M;
  ASSERT_EQ(m.i_Number_of_Sections, 4);
  EXPECT_EQ(m.PileLength, 50.0);
  const SectionPropertyEnds& e = m.SectionInput.PropertyEnds;
  // Four sections give eight points. Each boundary depth appears twice, once as the bottom of one
  // section and once as the top of the next.
  EXPECT_EQ(e.NumPoints, 8);
  const double x[] = {0, 20, 20, 35, 35, 40, 40, 50};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(e.X[k], x[k - 1]) << "point " << k;

  // The inner diameter is 24 − 2 × 0.5 = 23. I = π/64 × (331776 − 279841) ≈ 2549 and A = π/4 ×
  // (576 − 529) ≈ 36.9. The tolerance is relative because these values are much larger than 1.
  const double I_pipe = k_Pi / 64 * (std::pow(24.0, 4) - std::pow(23.0, 4));
  const double A_pipe = k_Pi / 4 * (24.0 * 24.0 - 23.0 * 23.0);
  EXPECT_NEAR(e.Inertia[1], I_pipe, k_Tol_Exact * I_pipe);
  EXPECT_NEAR(e.Inertia[2], I_pipe, k_Tol_Exact * I_pipe);
  EXPECT_NEAR(e.Area[1], A_pipe, k_Tol_Exact * A_pipe);
  EXPECT_EQ(e.Modulus[2], 29000000.0);
  EXPECT_EQ(e.Width[1], 24.0);

  const PileSection& rect = m.Sections[2];
  EXPECT_EQ(rect.Diameter, 18.0);  // the depth
  EXPECT_EQ(e.Width[3], 12.0);     // a rectangular pile presents its width to the soil
  EXPECT_TRUE(rect.RebarSameAsAbove);
  EXPECT_FALSE(rect.RebarInCircle);
  ASSERT_EQ(rect.NumBars, 2);
  // Each noncircular bar line gives its own index, diameter, area, x and y. The index 8 is stored
  // as read, not renumbered.
  EXPECT_EQ(rect.Bars[2].Index, 8);
  EXPECT_EQ(rect.Bars[2].X, 4.0);
  EXPECT_EQ(rect.Bars[2].Y, 6.0);
  // Section 2 starts where section 1, 20 ft long, ends.
  EXPECT_EQ(rect.TopDepth, 20.0);

  EXPECT_EQ(m.Sections[3].SectionTypeCode, 14);
  // Points 5 and 6 belong to the micropile, which reads no cross-section dimension, so its width
  // stays 0.
  EXPECT_EQ(e.Width[5], 0.0);
  EXPECT_EQ(e.Width[6], 0.0);

  const PileSection& cased = m.Sections[4];
  // The sign of the input code −3 selects an unfilled core, and the stored type code is 3.
  EXPECT_EQ(cased.SectionTypeCode, 3);
  EXPECT_FALSE(cased.CoreIsFilled);
  EXPECT_EQ(cased.CoreDiameter, 12.0);
  EXPECT_EQ(cased.CoreModulus, 29000000.0);
  EXPECT_EQ(e.Width[8], 48.0);

  // Shear capacities: only positive values count, and they are listed per section.
  EXPECT_FALSE(m.Sections[1].HasShearCapacity);
  EXPECT_TRUE(rect.HasShearCapacity);
  EXPECT_TRUE(m.Sections[3].HasShearCapacity);
  EXPECT_EQ(m.SectionInput.ShearCapacity[1], 0.0);
  EXPECT_EQ(m.SectionInput.ShearCapacity[2], 500.0);
  EXPECT_EQ(m.SectionInput.ShearCapacity[3], 250.0);
  EXPECT_EQ(m.SectionInput.ShearCapacity[4], 0.0);
}

TEST(ReadSections, CoreCodeThreeIsFilled) {
  // The same cased section as section 4 of the stack, but with code 3 instead of −3, which marks
  // the core as filled.
  const std::string text = Lines({"1", "1", "3", "10", "0", "48", "0.5", "36000", "29000000", "12", "0.5",
                                  "36000", "29000000"}) +
                           k_Concrete + Lines({"No rebar"});
  Read_Result r = Read_Sections(text);
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  EXPECT_EQ(r.M->Sections[1].SectionTypeCode, 3);
  EXPECT_TRUE(r.M->Sections[1].CoreIsFilled);
}

// ---- elastic and elastic-plastic shapes ----------------------------------

struct Shape_Row {
  // Used for the test instance name and for printing the row.
  const char* Name;
  int Type;  // 11 or 12
  // Shape code read after the type, or after the shear capacities for type 12.
  int Shape;
  std::vector<std::string> Geometry;  // the lines after E (and the plastic moments)
  // Expected widths and pole diameters at the top and bottom property points of the single
  // section.
  double Width_Top, Width_Bottom, Pole_Top, Pole_Bottom;
  bool Tapered;
};

// The geometry lines of each row are passed through as written. Tapered rows give differing top
// and bottom values. The two H-pile shapes give flange width, depth, two thicknesses, area and
// inertia once for both ends. Pole rows take their soil width from the last value, 18, while the
// pole diameters come from the first two, 10 and 8.
const Shape_Row k_Shape_Rows[] = {
    {"rectangular_tapered", 11, 1, {"12", "14", "16", "18", "192", "252", "4096", "6804"}, 12, 14, 0, 0, true},
    {"circular_uniform", 11, 2, {"20", "20", "314", "314", "7854", "7854"}, 20, 20, 0, 0, false},
    {"pipe_tapered", 11, 3, {"24", "24", "0.5", "0.5", "37", "37", "2500", "2600"}, 24, 24, 0, 0, true},
    {"strong_h_uses_flange_width", 11, 4, {"10", "12", "0.5", "0.4", "15", "300"}, 10, 10, 0, 0, false},
    {"weak_h_uses_depth", 11, 5, {"10", "12", "0.5", "0.4", "15", "300"}, 12, 12, 0, 0, false},
    {"pole_uses_hole_diameter", 11, 6, {"10", "8", "78", "50", "490", "200", "18"}, 18, 18, 10, 8, true},
    {"plastic_rectangular", 12, 1, {"12", "12", "16", "16", "192", "192", "4096", "4096"}, 12, 12, 0, 0, false},
    {"plastic_strong_h", 12, 4, {"10", "12", "0.5", "0.4", "15", "300"}, 10, 10, 0, 0, false},
    {"plastic_pole", 12, 6, {"10", "8", "78", "50", "490", "200", "18"}, 18, 18, 10, 8, true},
};

// Lets googletest name a failing parameter by its Name instead of dumping the struct's bytes.
void PrintTo(const Shape_Row& r, std::ostream* os) { *os << r.Name; }

class Elastic_Shapes : public testing::TestWithParam<Shape_Row> {};

TEST_P(Elastic_Shapes, GiveWidthsPoleDiametersAndTaper) {
  const Shape_Row& row = GetParam();
  // H piles give one plastic moment line and other shapes give two. Type 11 has no shear-capacity
  // lines at all.
  const bool plastic = row.Type == 12;
  const bool h_pile = row.Shape == 4 || row.Shape == 5;
  // Section count 1, section number 1, type and a 25 ft length.
  std::string text = Lines({"1", "1", std::to_string(row.Type), "25"});
  if (plastic) text += Lines({"800", "600"});  // shear capacity top, bottom
  text += Lines({std::to_string(row.Shape), "29000000"});
  // Plastic moments 5000000 and 4000000 for top and bottom. An H pile reads only the first.
  if (plastic) text += h_pile ? Lines({"5000000"}) : Lines({"5000000", "4000000"});
  for (const std::string& l : row.Geometry) text += l + "\n";
  Read_Result r = Read_Sections(text);
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  const PileSection& s = r.M->Sections[1];
  const SectionPropertyEnds& e = r.M->SectionInput.PropertyEnds;
  EXPECT_EQ(s.ElasticShapeCode, row.Shape);
  EXPECT_EQ(e.Width[1], row.Width_Top);
  EXPECT_EQ(e.Width[2], row.Width_Bottom);
  EXPECT_EQ(e.PoleDiameter[1], row.Pole_Top);
  EXPECT_EQ(e.PoleDiameter[2], row.Pole_Bottom);
  EXPECT_EQ(s.IsTapered, row.Tapered);
  EXPECT_EQ(e.Modulus[1], 29000000.0);
  // The property ends take inertia and area straight from the section's stored top and bottom
  // values.
  EXPECT_EQ(e.Inertia[1], s.InertiaTop);
  EXPECT_EQ(e.Inertia[2], s.InertiaBottom);
  EXPECT_EQ(e.Area[2], s.AreaBottom);
  // For example, for strong_h, depth 12, area 15 and inertia 300 are copied to the bottom end, and
  // the web thickness 0.4 is the fourth geometry value.
  if (h_pile) {  // one set of values stands for both ends
    EXPECT_EQ(s.DepthBottom, s.DepthTop);
    EXPECT_EQ(s.AreaBottom, 15.0);
    EXPECT_EQ(s.InertiaBottom, 300.0);
    EXPECT_EQ(s.WebThickness, 0.4);
  }
  if (plastic) {
    EXPECT_TRUE(s.HasPlasticMoment);
    EXPECT_EQ(s.PlasticMomentTop, 5000000.0);
    EXPECT_EQ(s.PlasticMomentBottom, h_pile ? 5000000.0 : 4000000.0);
    EXPECT_EQ(s.ShearCapacityBottom, 600.0);
    EXPECT_TRUE(s.HasShearCapacity);
    EXPECT_TRUE(Contains_Text(r.Messages, "Reading elastic-plastic section properties for Section 1\n"));
  } else {
    EXPECT_EQ(s.ShearCapacityTop, 0.0);  // type 11 has no shear capacity line
    EXPECT_TRUE(Contains_Text(r.Messages, "Reading elastic section properties for Section 1\n"));
  }
  // A wrong count of consumed lines would shift the values into other fields and change the
  // asserted results above.
  EXPECT_EQ(r.M->PileLength, 25.0);  // every line was consumed, none more
}

// The row Name becomes the instance suffix, so a failure reports names such as
// Elastic_Shapes.GiveWidthsPoleDiametersAndTaper/pole_uses_hole_diameter.
INSTANTIATE_TEST_SUITE_P(ReadSections, Elastic_Shapes, testing::ValuesIn(k_Shape_Rows),
                         [](const testing::TestParamInfo<Shape_Row>& i) { return std::string(i.param.Name); });

// ---- user-defined bending curves ------------------------------------------

TEST(ReadSections, UserCurvesDeriveTheColumnNotRead) {
  // Type 13 reads moment and EI pairs, and curvature is derived as M/EI: 1000/1e9 = 1e-6 and
  // 3000/2e9 = 1.5e-6.
  Read_Result ei = Read_Sections(k_User);
  ASSERT_EQ(ei.M->ErrorNumber, 0) << ei.Report;
  const PileSection& s = ei.M->Sections[1];
  EXPECT_EQ(s.SectionTypeCode, 13);
  EXPECT_TRUE(s.InputIsMomentEI);
  EXPECT_FALSE(s.InputIsMomentCurvature);
  ASSERT_EQ(s.NumThrusts, 1);
  const UserBendingCurve& c = s.UserCurves[1];
  ASSERT_EQ(c.NumCurvePoints, 2);
  EXPECT_EQ(c.CurveCurvature[1], 1000.0 / 1e9);
  EXPECT_EQ(c.CurveCurvature[2], 3000.0 / 2e9);
  EXPECT_EQ(ei.M->SectionInput.PropertyEnds.Width[1], 24.0);

  // Code −13 switches the second column to curvature. Point 1 is then 1000 with 2e-6, so EI =
  // 1000/2e-6 = 5e8. The stored type code stays 13.
  Read_Result phi = Read_Sections(Replace_Line(Replace_Line(k_User, 3, "-13"), 11, "2e-6"));
  ASSERT_EQ(phi.M->ErrorNumber, 0) << phi.Report;
  const PileSection& p = phi.M->Sections[1];
  EXPECT_EQ(p.SectionTypeCode, 13);
  EXPECT_TRUE(p.InputIsMomentCurvature);
  EXPECT_EQ(p.UserCurves[1].CurveEI[1], 1000.0 / 2e-6);
  EXPECT_EQ(p.UserCurves[1].CurveCurvature[1], 2e-6);
}

// ---- strands --------------------------------------------------------------

TEST(ReadSections, AutomaticStrandsOnACircleTakeTheirSizeFromTheTable) {
  // Strand type 1, size code 3, eight strands, arrangement 0 on a circle.
  Read_Result r = Read_Sections(k_Prestressed);
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  const PileSection& s = r.M->Sections[1];
  EXPECT_TRUE(s.AutopositionStrands);
  ASSERT_EQ(s.NumBars, 8);
  // PCI 270 size 3: 0.5 in, 0.153 sq in, fpu 270 ksi, Es 28000 ksi.
  EXPECT_EQ(s.BarDiameter, 0.5);
  EXPECT_EQ(s.BarArea, 0.153);
  EXPECT_EQ(s.StrandUltimateStress, 270000.0);
  EXPECT_EQ(s.RebarModulus, 28000.0);
  // With D = 24, strand diameter 0.5 and cover 2, R = 11.75 − 2 = 9.75. The eight strands are
  // spaced 45 degrees apart, starting at angle 0. There is no offset, so the Y values are the bare
  // sines.
  const double R = (24.0 - 0.5) / 2.0 - 2.0;
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(s.StrandSize[k], 3);
    EXPECT_EQ(s.Bars[k].Area, 0.153);
    EXPECT_NEAR(s.Bars[k].X, R * std::cos((k - 1) * k_Pi / 4), k_Tol_Exact) << "strand " << k;
    EXPECT_NEAR(s.Bars[k].Y, R * std::sin((k - 1) * k_Pi / 4), k_Tol_Exact) << "strand " << k;
  }
  EXPECT_TRUE(Contains_Text(r.Messages, "Reading prestressing strand data for Section 1\n"));
}

struct Square_Row {
  const char* Name;
  int Count, Arrangement;
  // a is the half side measured to the strand centres, which is (side − strand diameter)/2 −
  // cover.
  std::vector<std::pair<double, double>> Expected;  // (x, y) in units of the half side a
};

// Order runs counterclockwise from the bottom-left corner. Arrangement 1 puts extra strands on the
// horizontal sides and arrangement 2 on the vertical sides. With an odd count the last strand goes
// to the centre: 9, 3 and 1. Ten strands with arrangement 2 put two on each vertical side at one
// third of a.
const Square_Row k_Square_Rows[] = {
    {"four_at_the_corners", 4, 1, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
    {"six_extra_pair_on_horizontal_sides", 6, 1, {{-1, -1}, {0, -1}, {1, -1}, {1, 1}, {0, 1}, {-1, 1}}},
    {"six_extra_pair_on_vertical_sides", 6, 2, {{-1, -1}, {1, -1}, {1, 0}, {1, 1}, {-1, 1}, {-1, 0}}},
    {"nine_last_at_centre",
     9,
     1,
     {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {0, 0}}},
    {"ten_two_per_vertical_side",
     10,
     2,
     {{-1, -1}, {0, -1}, {1, -1}, {1, -1.0 / 3}, {1, 1.0 / 3}, {1, 1}, {0, 1}, {-1, 1}, {-1, 1.0 / 3},
      {-1, -1.0 / 3}}},
    {"two_on_horizontal_sides", 2, 1, {{0, -1}, {0, 1}}},
    {"three_on_vertical_sides_and_centre", 3, 2, {{1, 0}, {-1, 0}, {0, 0}}},
    {"one_at_centre", 1, 1, {{0, 0}}},
};

void PrintTo(const Square_Row& r, std::ostream* os) { *os << r.Name; }

class Square_Strands : public testing::TestWithParam<Square_Row> {};

TEST_P(Square_Strands, LieOnTheSquarePerimeter) {
  const Square_Row& row = GetParam();
  // Square pile of 14 in, PCI 270 size 3 strands (0.5 in), cover 2 in.
  std::string text = Lines({"1", "1", "7", "40", "0", "14", "1"}) + k_Concrete +
                     Lines({"Autoposition strands", "1", "3", std::to_string(row.Count), "200000", "0.2", "2",
                            std::to_string(row.Arrangement)});
  Read_Result r = Read_Sections(text);
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  const PileSection& s = r.M->Sections[1];
  EXPECT_EQ(s.ChamferWidth, 1.0);
  // (14 − 0.5)/2 − 2 = 4.75, so a corner strand sits at (±4.75, ±4.75).
  const double a = (14.0 - 0.5) / 2.0 - 2.0;
  ASSERT_EQ(s.NumBars, static_cast<int>(row.Expected.size()));
  for (int k = 1; k <= s.NumBars; ++k) {
    EXPECT_NEAR(s.Bars[k].X, row.Expected[k - 1].first * a, k_Tol_Exact) << "strand " << k;
    EXPECT_NEAR(s.Bars[k].Y, row.Expected[k - 1].second * a, k_Tol_Exact) << "strand " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(ReadSections, Square_Strands, testing::ValuesIn(k_Square_Rows),
                         [](const testing::TestParamInfo<Square_Row>& i) { return std::string(i.param.Name); });

TEST(ReadSections, ManualStrandsKeepTheirOwnSizesAndPositions) {
  Read_Result r = Read_Sections(k_Manual);
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  const PileSection& s = r.M->Sections[1];
  EXPECT_FALSE(s.AutopositionStrands);
  ASSERT_EQ(s.NumBars, 2);
  EXPECT_EQ(s.StrandSize[1], 3);
  EXPECT_EQ(s.StrandSize[2], 5);
  EXPECT_EQ(s.Bars[1].Area, 0.153);   // PCI 270 size 3
  EXPECT_EQ(s.Bars[2].Area, 0.192);   // PCI 270 size 5
  // Size 5 of type 1 has a diameter of 0.5625 in, different from size 3's 0.5 in. Each manual
  // strand keeps its own table entry.
  EXPECT_EQ(s.Bars[2].Diameter, 0.5625);
  EXPECT_EQ(s.Bars[1].X, -5.0);
  EXPECT_EQ(s.Bars[2].Y, 5.0);
  EXPECT_EQ(s.BarArea, 0.153);        // strand 1 gives the common size
  EXPECT_EQ(s.InitialPrestressForce, 100000.0);
  EXPECT_EQ(s.PrestressLossFraction, 0.15);
  EXPECT_EQ(s.StrandUltimateStress, 270000.0);
}

TEST(ReadSections, DeformedBarStrandsTakeFpuBySize) {
  // Type 5 (deformed bars) size 0: fpu 157 ksi, Es 29000 ksi.
  Read_Result r = Read_Sections(Replace_Line(Replace_Line(k_Prestressed, 12, "5"), 13, "0"));
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  EXPECT_EQ(r.M->Sections[1].StrandUltimateStress, 157000.0);
  EXPECT_EQ(r.M->Sections[1].RebarModulus, 29000.0);
  EXPECT_EQ(r.M->Sections[1].BarDiameter, 0.625);
}

// ---- units ----------------------------------------------------------------

TEST(ReadSections, SIDimensionsAreConvertedOnInput) {
  // Section lengths 10, 12 and 5 m give 27 m. Dimensions in mm, areas in mm², and inertias in mm⁴
  // are scaled to metres on input. Forces and stresses are kept in kN and kPa.
  const std::string text =
      Lines({"3",
             // 1: rectangular 600 x 400 mm, aggregate 20 mm, one input bar
             "1", "0", "10", "300", "600", "400", "28000", "20", "Use default concrete tensile strength",
             "Use internal stress-strain curve for concrete", "Rebar Arrangement Not Same As Section Above",
             "Rebar in noncircular pattern", "414000", "200000000", "1", "1 1 25 500 -200 250",
             // 2: elastic strong H-pile: flange 300 mm, depth 310 mm, tf 15, tw 10, A 1e4 mm2, I 2e8 mm4
             "2", "11", "5", "4", "200000000", "300", "310", "15", "10", "10000", "200000000",
             // 3: round prestressed 600 mm, PCI 270 size 3, 8 strands, cover 75 mm
             "3", "5", "12", "0", "600", "35000", "20", "Use default concrete tensile strength",
             "Use internal stress-strain curve for concrete", "Autoposition strands", "1", "3", "8", "1000",
             "0.2", "75", "0"});
  Read_Result r = Read_Sections(text, k_Units_SI);
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  const ProblemModel& m = *r.M;
  const PileSection& rect = m.Sections[1];
  // 600 mm becomes 0.6 m and 400 mm becomes 0.4 m. Compared with DOUBLE_EQ, since the division by
  // 1000 rounds.
  EXPECT_DOUBLE_EQ(rect.Depth, 0.6);
  EXPECT_DOUBLE_EQ(rect.Width, 0.4);
  EXPECT_DOUBLE_EQ(rect.AggregateSize, 0.02);
  EXPECT_EQ(rect.ShearCapacityTop, 300.0);   // kN stay kN
  EXPECT_EQ(rect.ConcreteStrength, 28000.0); // kPa stay kPa
  EXPECT_DOUBLE_EQ(rect.Bars[1].Diameter, 0.025);
  // 500 mm² × 1e-6 gives 5e-4 m².
  EXPECT_DOUBLE_EQ(rect.Bars[1].Area, 5e-4);
  EXPECT_DOUBLE_EQ(rect.Bars[1].X, -0.2);
  EXPECT_DOUBLE_EQ(rect.Bars[1].Y, 0.25);

  const PileSection& h = m.Sections[2];
  EXPECT_DOUBLE_EQ(h.WidthTop, 0.3);
  EXPECT_DOUBLE_EQ(h.DepthTop, 0.31);
  EXPECT_EQ(h.FlangeThickness, 15.0);  // kept in mm
  EXPECT_EQ(h.WebThickness, 10.0);
  EXPECT_DOUBLE_EQ(h.AreaTop, 0.01);
  // 2e8 mm⁴ × 1e-12 gives 2e-4 m⁴.
  EXPECT_DOUBLE_EQ(h.InertiaTop, 2e-4);
  EXPECT_DOUBLE_EQ(m.SectionInput.PropertyEnds.Width[3], 0.3);

  const PileSection& ps = m.Sections[3];
  EXPECT_DOUBLE_EQ(ps.Diameter, 0.6);
  EXPECT_DOUBLE_EQ(ps.StrandCover, 0.075);
  // The strand table is in inches, so its values are scaled by 0.0254 per length unit: 0.5 in
  // becomes 0.0127 m, and the area is scaled twice.
  EXPECT_DOUBLE_EQ(ps.BarDiameter, 0.5 * 0.0254);
  EXPECT_DOUBLE_EQ(ps.Bars[8].Area, 0.153 * 0.0254 * 0.0254);
  EXPECT_EQ(ps.RebarModulus, 193053204.0);
  EXPECT_EQ(ps.StrandUltimateStress, 270000.0);  // psi in both systems
  // (0.6 − 0.0127)/2 − 0.075 = 0.21865 m. Strand 1 lies at angle 0, so X equals R.
  const double R = (0.6 - 0.5 * 0.0254) / 2.0 - 0.075;
  EXPECT_NEAR(ps.Bars[1].X, R, k_Tol_Exact);

  // Lengths stay in metres, also through the US-only conversion.
  EXPECT_EQ(m.PileLength, 27.0);
  // Called on an SI model, this conversion changes no length.
  Convert_Section_Units(*r.M);
  EXPECT_EQ(r.M->PileLength, 27.0);
  EXPECT_EQ(r.M->Sections[2].Length, 5.0);
}

TEST(ReadSections, USConversionTurnsSectionFeetIntoInches) {
  // Two sections: a 30 ft pipe and a 20 ft micropile (type 14) with shear capacity 0.
  const std::string text = Lines({"2", "1", "4", "30", "0", "24", "0.5", "36000", "29000000", "2", "14", "20",
                                  "0"});
  Read_Result r = Read_Sections(text);
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  ProblemModel& m = *r.M;
  Convert_Section_Units(m);
  // Feet times 12: 30 gives 360 and 20 gives 240. The depths and property points are converted
  // too, so section 2 ends at 600.
  EXPECT_EQ(m.Sections[1].Length, 360.0);
  EXPECT_EQ(m.Sections[2].Length, 240.0);
  EXPECT_EQ(m.Sections[2].TopDepth, 360.0);
  EXPECT_EQ(m.Sections[2].BottomDepth, 600.0);
  const double x[] = {0, 360, 360, 600};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(m.SectionInput.PropertyEnds.X[k], x[k - 1]);
  EXPECT_EQ(m.PileLength, 600.0);
  EXPECT_EQ(m.Sections[1].Diameter, 24.0);  // section dimensions are inches already
}

// ---- errors ---------------------------------------------------------------

struct Bad_Input_Row {
  const char* Name;
  std::string Text;
  int Error_Number;
  // Matched as a substring of the report, so it may be part of a longer line.
  const char* Key_Line;  // text the report must contain
};

const Bad_Input_Row k_Bad_Rows[] = {
    // Two property points per section, 2 to 40 points: the error of the points.
    {"sections_beyond_storage", "21\n", 117,
     "The number of points to define the pile properties is 2 to 40, not the input value of 42"},
    {"negative_section_count", "-1\n", 117,
     "The number of pile sections = -1 in line 1 of the input data file (section SECTIONS) gives two points per "
     "section; 1 to 20 sections can be given."},
    {"section_number_out_of_order", Replace_Line(k_Shaft, 2, "2"), 199,
     "Expecting section number 1, but section number 2 was found"},
    {"section_number_not_whole", Replace_Line(k_Shaft, 2, "1.5"), 134,
     "Expected: the section number of pile section 1."},
    {"unknown_section_type", Replace_Line(k_Shaft, 3, "15"), 157,
     "The section type code = 15 of pile section 1 in line 3 of the input data file (section SECTIONS)"},
    {"length_not_a_number", Replace_Line(k_Shaft, 4, "thirty"), 133, "Expected: the length of pile section 1."},
    {"end_of_file_inside_block", First_Lines(k_Shaft, 15), 132,
     "The input data file ends after line 15 inside section SECTIONS."},
    {"tensile_option_unrecognized", Replace_Line(k_Shaft, 9, "Use default tensile strength"), 199,
     "INPUT ERROR - Unrecognized command for concrete tensile strength option"},
    {"tensile_option_leading_blank", Replace_Line(k_Shaft, 9, " Use default concrete tensile strength"), 199,
     "INPUT ERROR - Unrecognized command for concrete tensile strength option"},
    {"tensile_option_other_case", Replace_Line(k_Shaft, 9, "Use Default Concrete Tensile Strength"), 199,
     "INPUT ERROR - Unrecognized command for concrete tensile strength option"},
    {"stress_strain_option_unrecognized", Replace_Line(k_Shaft, 10, "Input stress strain curve"), 199,
     "INPUT ERROR - Unrecognized input for concrete stress-strain option"},
    {"concrete_curve_out_of_sequence",
     Replace_Line(k_Shaft, 10, "Input stress-strain curve for concrete\n2\n1 0.001 3000\n3 0.002 4000"), 199,
     "Expecting line no. 2 but line no. 3 was read"},
    {"concrete_curve_beyond_storage", Replace_Line(k_Shaft, 10, "Input stress-strain curve for concrete\n101"), 135,
     "The number of points of the concrete stress-strain curve of pile section 1 = 101 in line 11"},
    {"rebar_continuation_unrecognized", Replace_Line(k_Shaft, 11, "Rebar arrangement same as section above"), 195,
     "INPUT ERROR - Unrecognized command for rebar continuation from section above option"},
    {"noncircular_bars_beyond_storage",
     Replace_Line(k_Shaft, 12, "Rebar in noncircular pattern\n60000\n29000000\n301"), 135,
     "The number of bars of pile section 1 = 301 in line 15"},
    {"circular_bars_beyond_storage", Replace_Line(Replace_Line(k_Shaft, 15, "150"), 16, "3"), 135,
     "The number of bars = 150 bundles x 3 bars = 450 of pile section 1 in line 16"},
    {"bar_wider_than_pile", Replace_Line(k_Shaft, 17, "40"), 239,
     "Problem:  Input value for rebar diameter is greater than pile diameter."},
    {"pile_diameter_zero", Replace_Line(Replace_Line(k_Shaft, 6, "0"), 17, "0"), 240,
     "Problem:  Input pile diameter is less than zero."},
    {"cover_zero", Replace_Line(k_Shaft, 19, "0"), 241, "Problem:  Clear cover over rebar is less than zero."},
    {"no_bundles", Replace_Line(k_Shaft, 15, "0"), 242,
     "Problem:  Number of bar bundles is less than zero or greater than 300."},
    {"four_bars_per_bundle", Replace_Line(k_Shaft, 16, "4"), 243,
     "Problem:  Number of bars per bundle is less than zero or greater than 3."},
    {"bar_circle_vanishes", Replace_Line(k_Shaft, 19, "17.5"), 244, "**** RUNTIME ERROR NO. 44 ****"},
    {"strand_placement_unrecognized", Replace_Line(k_Prestressed, 11, "Autoposition Strands"), 195,
     "INPUT ERROR - Unrecognized input for strand no. 0"},
    {"strand_type_outside_table", Replace_Line(k_Prestressed, 12, "6"), 137,
     "The strand type code = 6 of pile section 1 in line 12 of the input data file (section SECTIONS)"},
    {"strand_size_outside_row", Replace_Line(Replace_Line(k_Prestressed, 12, "2"), 13, "5"), 137,
     "is not in the strand table. Expected: a size code from 0 to 4 for strand type 2."},
    {"automatic_strands_beyond_storage", Replace_Line(k_Prestressed, 14, "301"), 135,
     "The number of strands of pile section 1 = 301 in line 14"},
    {"strand_arrangement_unknown", Replace_Line(k_Prestressed, 18, "3"), 158,
     "The strand arrangement code = 3 of pile section 1 in line 18 of the input data file (section SECTIONS)"},
    {"manual_strand_out_of_order", Replace_Line(k_Manual, 18, "3 5 5 5"), 195,
     "INPUT ERROR - Input lines out-of-order for strand no. 2"},
    {"manual_strand_size_outside_row", Replace_Line(k_Manual, 18, "2 8 5 5"), 137,
     "The strand size code = 8 of pile section 1 in line 18 of the input data file (section SECTIONS)"},
    {"manual_strand_line_short", Replace_Line(k_Manual, 18, "2 5 5"), 133, "A value is missing in line 18"},
    {"manual_strands_beyond_storage", Replace_Line(k_Manual, 14, "301"), 135,
     "The number of strands of pile section 1 = 301 in line 14"},
    {"user_thrusts_beyond_storage", Replace_Line(k_User, 7, "101"), 135,
     "The number of axial thrusts of the user curves of pile section 1 = 101 in line 7"},
    {"user_points_beyond_storage", Replace_Line(k_User, 9, "151"), 135,
     "The number of points of user curve 1 of pile section 1 = 151 in line 9"},
    {"user_curve_without_points", Replace_Line(k_User, 9, "0"), 135,
     "User curve 1 of pile section 1 has no points in line 9"},
    {"user_curve_zero_ei", Replace_Line(k_User, 13, "0"), 138,
     "The bending stiffness EI of point 2 of user curve 1 of pile section 1 is zero in line 13"},
    {"user_curve_zero_curvature", Replace_Line(Replace_Line(k_User, 3, "-13"), 11, "0.0"), 138,
     "The curvature of point 1 of user curve 1 of pile section 1 is zero in line 11"},
    {"user_curve_zero_moment_gives_zero_ei", Replace_Line(Replace_Line(k_User, 3, "-13"), 10, "0"), 138,
     "          gives a zero or unbounded bending stiffness or curvature."},
    // A moment and curvature whose ratio would overflow are refused at the
    // moment already: it lies beyond the range of a real input value.
    {"user_curve_overflowing_curvature", Replace_Line(Replace_Line(k_User, 12, "1e300"), 13, "1e-300"), 176,
     "Problem:  The value \"1e300\" in line 12 of the input data file (section SECTIONS) is out of range."},
    {"elastic_modulus_zero", Lines({"1", "1", "11", "25", "2", "0"}), 174,
     "Problem:  The elastic modulus = 0.0 of pile section 1 in line 6 of the input data file (section SECTIONS)"},
    {"elastic_shape_unknown", Lines({"1", "1", "11", "25", "7"}), 157,
     "The cross-sectional shape code = 7 of pile section 1 in line 5 of the input data file (section SECTIONS)"},
};

// Prints the row's Name in failure messages instead of its raw contents.
void PrintTo(const Bad_Input_Row& r, std::ostream* os) { *os << r.Name; }

class Bad_Sections : public testing::TestWithParam<Bad_Input_Row> {};

TEST_P(Bad_Sections, StopWithTheirErrorAndMessage) {
  const Bad_Input_Row& row = GetParam();
  // Every row must stop with exactly its error number and show its key text in the report.
  Read_Result r = Read_Sections(row.Text);
  EXPECT_EQ(r.M->ErrorNumber, row.Error_Number);
  EXPECT_TRUE(Contains_Text(r.Report, row.Key_Line)) << r.Report;
  if (row.Error_Number < 200) {
    // The notice shows the number minus 100, padded to five digits. For example, 117 gives
    // "INP00017" and 132 gives "INP00032".
    const std::string n = std::to_string(row.Error_Number - 100);
    EXPECT_TRUE(Contains_Text(r.Report, "Tulvo ended prematurely due to input error number INP" +
                                            std::string(5 - n.size(), '0') + n))
        << r.Report;
  } else {  // the placement errors carry their own block and no notice
    EXPECT_FALSE(Contains_Text(r.Report, "ended prematurely")) << r.Report;
  }
}

INSTANTIATE_TEST_SUITE_P(ReadSections, Bad_Sections, testing::ValuesIn(k_Bad_Rows),
                         [](const testing::TestParamInfo<Bad_Input_Row>& i) { return std::string(i.param.Name); });

// A file cut off anywhere inside the block ends with input error 32, never
// with a crash or a read of data that is not there.
TEST(ReadSectionsErrors, EveryTruncationEndsWithEndOfFileError) {
  // An elastic-plastic pole (type 12, shape 6), so a type with shear and plastic-moment lines is
  // cut as well.
  const std::string elastic = Lines({"1", "1", "12", "25", "800", "600", "6", "29000000", "5000000", "4000000",
                                     "10", "8", "78", "50", "490", "200", "18"});
  for (const std::string* full : {&k_Shaft, &k_Prestressed, &k_Manual, &k_User, &elastic}) {
    // The blocks are built with Lines, so their newline count is their line count.
    const int n = static_cast<int>(std::count(full->begin(), full->end(), '\n'));
    // Each full block must read cleanly first, so any error below comes only from the cut.
    ASSERT_EQ(Read_Sections(*full).M->ErrorNumber, 0);
    // k = 0 gives an empty text, and k = n − 1 drops only the last line. Every prefix in between
    // must also end with error 132.
    for (int k = 0; k < n; ++k) {
      Read_Result r = Read_Sections(First_Lines(*full, k));
      EXPECT_EQ(r.M->ErrorNumber, 132) << "cut after line " << k << " of\n" << *full;
    }
  }
}

TEST(ReadSectionsErrors, OutOfOrderSectionWritesItsLinesAndTheBlockWithoutTheLine) {
  // ErrorNumber 199 appears in the report as "Input Error No. 99".
  Read_Result r = Read_Sections(Replace_Line(k_Shaft, 2, "2"));
  // The run must appear exactly in this order, blank lines included, with the explanation first
  // and then the generic error block naming the line.
  const std::vector<std::string> expected = {"SECTION DATA OUT-OF-ORDER", "", "",
                                             "Expecting section number 1, but section number 2 was found",
                                             "", "", "***** Input Error No. 99 *****", "", "",
                                             "The input line was unrecognized or is out-of-order",
                                             "It is line 2 of the input data file (section SECTIONS).", "", ""};
  // std::search finds a consecutive run of lines, so extra or reordered lines between the items
  // fail the check.
  auto at = std::search(r.Report_Lines.begin(), r.Report_Lines.end(), expected.begin(), expected.end());
  EXPECT_NE(at, r.Report_Lines.end()) << r.Report;
  EXPECT_TRUE(Contains_Text(r.Messages, "***** Input Error No. 99 *****"));
  // The messages file receives the generic block but not the leading explanation.
  EXPECT_FALSE(Contains_Text(r.Messages, "SECTION DATA OUT-OF-ORDER"));
}

TEST(ReadSectionsErrors, UnrecognizedTensileLineIsEchoedIn256Columns) {
  const std::string bad = "Use default tensile strength";
  Read_Result r = Read_Sections(Replace_Line(k_Shaft, 9, bad));
  // The 28-character line is padded with 228 blanks to 256 columns.
  const std::string padded = bad + std::string(256 - bad.size(), ' ');
  EXPECT_TRUE(Contains_Line(r.Report_Lines, padded));
  EXPECT_TRUE(Contains_Line(r.Report_Lines, "The following line is unrecognized or is out-of-order"));
  // The run message file receives the block with the line, not the first line.
  EXPECT_TRUE(Contains_Text(r.Messages, padded));
  EXPECT_FALSE(Contains_Text(r.Messages, "INPUT ERROR - Unrecognized command"));
  // The concrete-curve sequence error sends all its items to both files.
  Read_Result seq = Read_Sections(
      Replace_Line(k_Shaft, 10, "Input stress-strain curve for concrete\n2\n1 0.001 3000\n3 0.002 4000"));
  EXPECT_TRUE(Contains_Text(seq.Messages, "Expecting line no. 2 but line no. 3 was read"));
  // "3 0.002 4000" has 12 characters, so 244 blanks follow it.
  EXPECT_TRUE(Contains_Text(seq.Messages, "3 0.002 4000" + std::string(256 - 12, ' ')));
}

TEST(ReadSectionsErrors, StrandAndRebarLineErrorsGoToTheReportOnly) {
  // Error 195 from a manual strand out of sequence, and the rebar continuation case below, both
  // leave the messages file without the INPUT ERROR text.
  Read_Result r = Read_Sections(Replace_Line(k_Manual, 18, "3 5 5 5"));
  EXPECT_EQ(r.M->ErrorNumber, 195);
  EXPECT_FALSE(Contains_Text(r.Messages, "INPUT ERROR"));
  Read_Result rebar = Read_Sections(Replace_Line(k_Shaft, 11, "Rebar arrangement same as section above"));
  EXPECT_FALSE(Contains_Text(rebar.Messages, "INPUT ERROR"));
}

TEST(ReadSectionsErrors, ReadingStopsAtTheFirstErrorAndLeavesLaterSectionsCleared) {
  // Section 1 fails (cover 0, runtime error 41); section 2 is never read.
  const std::string text =
      Replace_Line(k_Shaft, 1, "2") + Lines({"2", "4", "20", "0", "24", "0.5", "36000", "29000000"});
  Read_Result r = Read_Sections(Replace_Line(text, 19, "0"));
  EXPECT_EQ(r.M->ErrorNumber, 241);
  // Section 2 keeps its cleared values because reading stops at the first error.
  EXPECT_EQ(r.M->Sections[2].Length, 0.0);
  EXPECT_FALSE(Contains_Text(r.Messages, "Reading section properties for Section 2"));
  // Placement still ran for error 41: the bars have coordinates.
  EXPECT_NE(r.M->Sections[1].Bars[1].X, 0.0);
}

}  // namespace
}  // namespace tulvo
