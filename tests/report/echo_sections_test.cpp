/* echo_sections_test.cpp - the pile-section block of the input echo: the
** pile geometry and width table, one block per kind of section, the
** completed user-defined bending curves, and input errors 27 and 38.
** Each case reads a small input file with the real readers and then calls
** Echo_Pile_Sections on the model. */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "model/problem_model.h"
#include "report/report.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Contains_Line;
using test::Contains_Text;

// A sand layer from the ground surface at the pile head to 60 ft.
const std::string k_Soil = "1\n6 0 60\n110 30 0\n110 30 0\n";

// Builds a whole input file around the given SECTIONS text: a header, an options block in the
// given units, the section text, then the one sand layer and END. The section text must open with
// the section count and carry each section's number. Micropile_Width depends on the literal
// "ComputeEIOnly NO" appearing here exactly as written.
std::string Input(const std::string& sections, const std::string& units = "USCS") {
  return "TULVOP9\nOPTIONS\nUnits " + units +
         "\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
         "END OPTIONS\nSECTIONS\n" +
         sections + "SOIL LAYERS\n" + k_Soil + "END\n";
}

struct Echo_Result {
  // Owns the model that was read, so a test can still inspect its sections and error number after
  // the echo.
  std::unique_ptr<ProblemModel> M;
  // The full report text, searched with Contains_Text for blocks that span several lines.
  std::string Report;
  // The report file split into lines, for Contains_Line, which matches a whole line so the padding
  // and column widths are checked too.
  std::vector<std::string> Lines;
  // The messages file, where the input-error blocks are expected to appear as well as in the
  // report.
  std::string Messages;
};

// Reads the input, checks that it was read cleanly, and echoes the sections.
Echo_Result Echo(const std::string& input) {
  test::Temp_Dir dir;
  Echo_Result r;
  r.M = test::Read_Whole_Input(dir.Path(), input);
  // The input must read with no error, so an error number the tests see afterwards (127) was set
  // by Echo_Pile_Sections. The check does not abort, so the echo still runs and the report text is
  // shown on failure.
  EXPECT_EQ(r.M->ErrorNumber, 0) << test::Read_File(dir / "report.txt");
  // The unit labels are attached before the echo, which prints ft/in or m/mm next to each value
  // according to the units option.
  r.M->Labels = &Labels_For_Units(r.M->Opt.IUNITS);
  // The files are read back only after the echo and Finish_Report, and all within the lifetime of
  // dir.
  Echo_Pile_Sections(*r.M);
  r.Report = test::Finish_Report(*r.M);
  r.Lines = test::Read_Lines(dir / "report.txt");
  r.Messages = test::Read_File(dir / "messages.txt");
  return r;
}

// A labelled line: the label, "= " at column 56, then the value text.
std::string Row(const std::string& label, const std::string& value) {
  // Pads the label with spaces to 55 characters so that "= " lands at columns 56 and 57. For
  // example, "   Length of section" (20 characters) gets 35 spaces. A label longer than 55
  // characters would be cut short by resize.
  std::string s = label;
  s.resize(55, ' ');
  return s + "= " + value;
}

// Material lines shared by every concrete kind, read after that kind's dimensions.
const std::string k_Concrete =
    "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
// Strand lines shared by the prestressed kinds. The arrangement line is added separately: 0 for
// the round and octagonal kinds and 1 for the square ones, as the table below uses them.
const std::string k_Strands = "Autoposition strands\n1\n3\n8\n200000\n0.2\n2\n";  // + arrangement line
const std::string k_Round_Strands = k_Strands + "0\n";
const std::string k_Square_Strands = k_Strands + "1\n";

// ---- one block per kind of section ------------------------------------------

struct Kind_Row {
  const char* Name;
  std::string Body;  // one section: the lines after its number
  // Lines that must each appear whole in the report; a sample of the block, not every row.
  std::vector<std::string> Key_Lines;
  // The number the model holds after the echo; 127 pairs with input error 27, as 100 plus the
  // error number.
  int Error_Number;  // 127 for a kind without a pile width
};

// Each Body follows "1\n1\n", so the section is section 1 of a one-section pile. Body's first
// value is the kind code, with -3 and -13 as variants of 3 and 13. Codes 11 and 12 take a shape
// value that selects different rows. Only the micropile row (code 14, just a length and one more
// value) ends with 127; its width echoes as 0.
const Kind_Row k_Kinds[] = {
    {"rectangular", "0\n20\n500\n18\n12\n" + k_Concrete + "No rebar\n",
     {"   Section 1 is a rectangular concrete pile", Row("   Length of section", "   20.000000 ft"),
      Row("   Shear capacity of section", "  500.000000 lbs")},
     0},
    {"drilled_shaft", "1\n20\n0\n36\n" + k_Concrete + "No rebar\n",
     {"   Section 1 is a round drilled shaft, bored pile, or CIDH pile", Row("   Shaft Diameter", "   36.000000 in"),
      Row("   Shear capacity of section", "      0.0000 lbs")},
     0},
    {"cased_shaft", "2\n20\n0\n48\n0.5\n36000\n29000000\n" + k_Concrete + "No rebar\n",
     {"   Section 1 is a drilled shaft with permanent casing", Row("   Casing outside diameter", "   48.000000 in")},
     0},
    {"cased_shaft_filled_core", "3\n20\n0\n48\n0.5\n36000\n29000000\n12\n0.5\n36000\n29000000\n" + k_Concrete + "No rebar\n",
     {"   Section 1 is a drilled shaft with casing and concrete-filled core", Row("   Section Diameter", "   48.000000 in")},
     0},
    {"cased_shaft_void_core", "-3\n20\n0\n48\n0.5\n36000\n29000000\n12\n0.5\n36000\n29000000\n" + k_Concrete + "No rebar\n",
     {"   Section 1 is a drilled shaft with casing and void core"},
     0},
    {"steel_pipe", "4\n20\n0\n24\n0.5\n36000\n29000000\n",
     {"   Section 1 is a steel pipe pile", Row("   Pile diameter", "   24.000000 in")},
     0},
    {"round_prestressed", "5\n20\n0\n24\n" + k_Concrete + k_Round_Strands,
     {"   Section 1 is a round prestressed concrete pile", Row("   Pile Diameter", "   24.000000 in")},
     0},
    {"round_prestressed_void", "6\n20\n0\n24\n10\n" + k_Concrete + k_Round_Strands,
     {"   Section 1 is a circular prestressed concrete pile with void", Row("   Void Diameter", "   10.000000 in")},
     0},
    {"square_prestressed", "7\n20\n0\n14\n1\n" + k_Concrete + k_Square_Strands,
     {"   Section 1 is a square prestressed concrete pile", Row("   Pile Width", "   14.000000 in"),
      Row("   Corner Chamfer", "    1.000000 in")},
     0},
    {"square_prestressed_void", "8\n20\n0\n18\n8\n1\n" + k_Concrete + k_Square_Strands,
     {"   Section 1 is a square prestressed concrete pile with void", Row("   Void Diameter", "    8.000000 in"),
      Row("   Corner Chamfer", "    1.000000 in")},
     0},
    {"octagonal_prestressed", "9\n20\n0\n24\n" + k_Concrete + k_Round_Strands,
     {"   Section 1 is an octagonal prestressed concrete pile", Row("   Pile Width", "   24.000000 in")},
     0},
    {"octagonal_prestressed_void", "10\n20\n0\n24\n10\n" + k_Concrete + k_Round_Strands,
     {"   Section 1 is an octagonal prestressed concrete pile with void", Row("   Void Diameter", "   10.000000 in")},
     0},
    {"elastic_rectangular", "11\n25\n1\n29000000\n12\n14\n16\n18\n192\n252\n4096\n6804\n",
     {"   Section 1 is an elastic pile", Row("   Cross-sectional shape", "    rectangular"),
      Row("   Bottom Section Depth", "   18.000000 in"), Row("   Bottom Area", "  252.000000 sq. in"),
      Row("   Moment of Inertia at Bottom", "       6804. in^4"), Row("   Elastic Modulus", "   29000000. psi")},
     0},
    {"elastic_pipe", "11\n25\n3\n29000000\n24\n24\n0.5\n0.5\n37\n37\n2500\n2600\n",
     {Row("   Cross-sectional shape", "  Circular Pipe"), Row("   Wall Thickness at Top", "    0.500000 in")},
     0},
    {"elastic_plastic_strong_h", "12\n25\n800\n600\n4\n29000000\n5000000\n10\n12\n0.5\n0.4\n15\n300\n",
     {"   Section 1 is an elastic pile with a specified moment capacity",
      Row("   Cross-sectional Shape", "  Strong H-Pile"), Row("   Flange Thickness", "    0.500000 in"),
      Row("   Plastic Moment Capacity", "    5000000. in-lbs"),
      Row("   Top Elastic Bending Stiffness", "  0.8700E+10 lbs-in^2")},
     0},
    {"elastic_plastic_pole", "12\n25\n800\n600\n6\n29000000\n5000000\n4000000\n10\n8\n78\n50\n490\n200\n18\n",
     {Row("   Cross-sectional Shape", "  Embedded Pole"), Row("   Diameter of drilled hole", "   18.000000 in"),
      Row("   Computed EI at bottom of section", "  0.5800E+10 lbs-in^2"),
      Row("   Plastic moment capacity at bottom of section", "    4000000. in-lbs"),
      Row("   Shear Capacity at bottom of section", "  600.000000 lbs")},
     0},
    {"user_curves", "13\n20\n0\n24\n1\n0\n2\n1000\n1e9\n3000\n2e9\n",
     {"   Section 1 is a pile with user-defined nonlinear bending properties",
      Row("   Section diameter", "   24.000000 in"), Row("   Number of axial thrust force values", "           1")},
     0},
    {"micropile", "14\n5\n250\n",
     {Row("   Section type", "Micropile"), Row("   Length of section", "    5.000000 ft"),
      Row("   Section Width", "      0.0000 in")},
     127},
};

// A plain fixture with no setup; each case gets its data from GetParam.
class Echo_Section_Kind : public testing::TestWithParam<Kind_Row> {};

TEST_P(Echo_Section_Kind, WritesItsFirstLineAndRows) {
  const Kind_Row& row = GetParam();
  Echo_Result r = Echo(Input("1\n1\n" + row.Body));
  EXPECT_EQ(r.M->ErrorNumber, row.Error_Number) << r.Report;
  EXPECT_TRUE(Contains_Line(r.Lines, "Pile Section No. 1:")) << r.Report;
  // Every key line is checked, not only up to the first miss, and a failure prints the missing
  // line before the report.
  for (const std::string& line : row.Key_Lines) EXPECT_TRUE(Contains_Line(r.Lines, line)) << line << "\n" << r.Report;
}

// Test names come from Name, which gtest requires to be letters, digits and underscores, so the
// names in k_Kinds must stay unique and written that way.
INSTANTIATE_TEST_SUITE_P(Kinds, Echo_Section_Kind, testing::ValuesIn(k_Kinds),
                         [](const testing::TestParamInfo<Kind_Row>& i) { return std::string(i.param.Name); });

// Code 11 writes no shear rows; code 12 of an H-pile ends with its stiffness rows.
TEST(EchoSections, ShearRowsOnlyForElasticPlasticPolesAndUnknownShapes) {
  // Code 11 given shape 6 with the pole's remaining values writes neither the shear nor the
  // plastic moment rows that code 12 writes for a pole.
  Echo_Result elastic = Echo(Input("1\n1\n11\n25\n6\n29000000\n10\n8\n78\n50\n490\n200\n18\n"));
  EXPECT_FALSE(Contains_Text(elastic.Report, "Shear Capacity at top of section")) << elastic.Report;
  EXPECT_FALSE(Contains_Text(elastic.Report, "Plastic moment capacity")) << elastic.Report;
  // The same H-pile as the table row, which ends with its stiffness rows and has no top shear row.
  Echo_Result h_pile = Echo(Input("1\n1\n12\n25\n800\n600\n4\n29000000\n5000000\n10\n12\n0.5\n0.4\n15\n300\n"));
  EXPECT_FALSE(Contains_Text(h_pile.Report, "Shear Capacity at top of section")) << h_pile.Report;
  // A pole without a top shear capacity shows both capacities as 0.
  Echo_Result pole = Echo(Input("1\n1\n12\n25\n0\n600\n6\n29000000\n5000000\n4000000\n10\n8\n78\n50\n490\n200\n18\n"));
  // Compared with the table's pole, only the first capacity value changes (800 to 0). The bottom
  // shear then echoes 0 although 600 is still given.
  EXPECT_TRUE(Contains_Line(pole.Lines, Row("   Shear Capacity at bottom of section", "      0.0000 lbs")))
      << pole.Report;
}

// ---- pile geometry ----------------------------------------------------------------

TEST(EchoSections, GeometryLinesAndWidthTableUS) {
  // A 24 in pipe of 20 ft over a 36 in shaft of 10 ft.
  Echo_Result r = Echo(Input("2\n1\n4\n20\n0\n24\n0.5\n36000\n29000000\n2\n1\n10\n0\n36\n" + k_Concrete +
                             "No rebar\n"));
  // Each section gives two width points, its top and bottom depth, so two sections give 4 points.
  // Depth 20 appears twice, once with each section's width. The total length is 20 + 10 = 30 ft.
  const std::vector<std::string> expected = {
      Row("Number of pile sections defined ", "           2"),
      Row("Total length of pile ", "      30.000 ft"),
      Row("Depth of ground surface below top of pile", "      0.0000 ft"),
      "Pile diameters used for p-y curve computations are defined using 4 points.",
      " No.            feet             inches   ",
      "-----      -------------     -------------",
      "    1              0.000           24.0000",
      "    2             20.000           24.0000",
      "    3             20.000           36.0000",
      "    4             30.000           36.0000",
      "Pile Section No. 2:",
  };
  for (const std::string& line : expected) EXPECT_TRUE(Contains_Line(r.Lines, line)) << line << "\n" << r.Report;
  // Both widths are nonzero, so the echo raises no error 27.
  EXPECT_EQ(r.M->ErrorNumber, 0);
}

TEST(EchoSections, SIWidthsArePrintedInMillimetres) {
  // The 610 width echoes as 0.610000 m but appears in the width table as 610.00 mm. Point 2 is the
  // bottom of the only section, at 6.000 m.
  Echo_Result r = Echo(Input("1\n1\n4\n6\n0\n610\n12\n248000\n200000000\n", "SI"));
  EXPECT_TRUE(Contains_Line(r.Lines, "               meters         millimeters ")) << r.Report;
  EXPECT_TRUE(Contains_Line(r.Lines, "    2              6.000            610.00")) << r.Report;
  // Section dimensions are stored in m and labelled so.
  EXPECT_TRUE(Contains_Line(r.Lines, Row("   Pile diameter", "    0.610000 m"))) << r.Report;
}

// ---- input error 27 ------------------------------------------------------------

TEST(EchoSections, ZeroWidthAtTheLastPointIsInputError27AfterTheWholeBlock) {
  // Pipe over a tapered elastic section whose bottom width is 0.
  Echo_Result r = Echo(Input("2\n1\n4\n20\n0\n24\n0.5\n36000\n29000000\n2\n11\n25\n2\n29000000\n20\n0\n314\n314\n"
                             "7854\n7854\n"));
  // Section 2 is elastic code 11, shape 2, with top width 20 and bottom width 0. Its bottom point
  // at 20 + 25 = 45 ft has a zero width, so the echo sets 127.
  EXPECT_EQ(r.M->ErrorNumber, 127);
  // The exact block, blank lines included. The same text must appear in both the report and the
  // messages file.
  const std::string block =
      "\n**** Input Data Error No. 27 ****\n\n"
      "Problem:  Zero values for one of the following values were entered for \n"
      "          one or more values of pile diameter.\n\n"
      "Solution: NONE of these values may be zero. Correct the pile property \n"
      "          data in your input data.\n\n";
  EXPECT_TRUE(Contains_Text(r.Report, block)) << r.Report;
  EXPECT_TRUE(Contains_Text(r.Messages, block)) << r.Messages;
  // The block follows the last row of the last section.
  const size_t last_row = r.Report.find("   Elastic Modulus");
  ASSERT_NE(last_row, std::string::npos);
  EXPECT_LT(last_row, r.Report.find("**** Input Data Error No. 27 ****"));
  // The width table is still printed with the zero width at the last point.
  EXPECT_TRUE(Contains_Line(r.Lines, "    4             45.000            0.0000")) << r.Report;
}

// A micropile section has no width: the block of input error 27 says in plain
// words which sections are micropiles and what they lack for the run asked for.
struct Micropile_Row {
  const char* Name;
  // True switches the options to ComputeEIOnly YES, which changes the plain lines from a lateral
  // analysis to computing bending stiffness.
  bool EI_Only;
  std::string Sections;
  // Written directly after the problem line, with no blank line between them.
  std::string Plain_Lines;  // between the problem and the solution of the block
  // One extra solution line, worded for one section or for several.
  const char* Solution_Line;
};

// A pipe section body, used as section 1 so that a later micropile is the only one named.
const std::string k_Pipe_Section = "4\n20\n0\n24\n0.5\n36000\n29000000\n";

// A micropile is "14\n5\n0\n". A single micropile is named as "Pile section 2". Three are listed
// as "1, 2 and 3" with the plural wording.
const Micropile_Row k_Micropile_Rows[] = {
    {"lateral_run_below_a_pipe", false, "2\n1\n" + k_Pipe_Section + "2\n14\n5\n0\n",
     "          Pile section 2 is a micropile section.\n"
     "          A micropile section is given without a diameter or any other property,\n"
     "          so it has no properties for a lateral analysis.\n",
     "          Describe the section as one of the other section types.\n"},
    {"bending_stiffness_run_with_three", true, "3\n1\n14\n5\n0\n2\n14\n5\n0\n3\n14\n5\n0\n",
     "          Pile sections 1, 2 and 3 are micropile sections.\n"
     "          A micropile section is given without a diameter or any other property,\n"
     "          so it has no properties to compute its bending stiffness from.\n",
     "          Describe these sections as one of the other section types.\n"},
};

// gtest uses this overload to print a failing parameter by its name instead of a raw byte dump.
void PrintTo(const Micropile_Row& r, std::ostream* os) { *os << r.Name; }

class Micropile_Width : public testing::TestWithParam<Micropile_Row> {};

TEST_P(Micropile_Width, IsInputError27ThatNamesTheMicropiles) {
  const Micropile_Row& row = GetParam();
  std::string input = Input(row.Sections);
  // 16 is the length of "ComputeEIOnly NO", and find takes its first place in the text Input
  // built.
  if (row.EI_Only) input.replace(input.find("ComputeEIOnly NO"), 16, "ComputeEIOnly YES");
  Echo_Result r = Echo(input);
  EXPECT_EQ(r.M->ErrorNumber, 127);
  // Unlike the fixed block in the test above, this one puts the plain lines straight after the
  // problem line. The blank line comes before "Solution", and the row's solution line comes before
  // the final blank line.
  const std::string block = "\n**** Input Data Error No. 27 ****\n\n"
                            "Problem:  Zero values for one of the following values were entered for \n"
                            "          one or more values of pile diameter.\n" +
                            row.Plain_Lines +
                            "\nSolution: NONE of these values may be zero. Correct the pile property \n"
                            "          data in your input data.\n" +
                            row.Solution_Line + "\n";
  EXPECT_TRUE(Contains_Text(r.Report, block)) << r.Report;
  EXPECT_TRUE(Contains_Text(r.Messages, block)) << r.Messages;
}

INSTANTIATE_TEST_SUITE_P(EchoSections, Micropile_Width, testing::ValuesIn(k_Micropile_Rows),
                         [](const testing::TestParamInfo<Micropile_Row>& i) { return std::string(i.param.Name); });

// ---- user-defined bending curves ---------------------------------------------------

TEST(EchoSections, MomentAndEICurveShowsTheCurvatureTheReaderCompleted) {
  // Code 13 with diameter 24, one axial thrust of 150, and two moment/EI points. The reader
  // completes each curvature as moment over EI: 1000/1e9 = 1e-6 and 3000/2e9 = 1.5e-6. These print
  // as 0.1000E-05 and 0.1500E-05.
  Echo_Result r = Echo(Input("1\n1\n13\n20\n0\n24\n1\n150\n2\n1000\n1e9\n3000\n2e9\n"));
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  const std::vector<std::string> expected = {
      Row("   Axial Thrust Force No. (1)", "  150.000000 lbs"),
      Row("   Number of Moment-vs.-EI Points on Curve 1", "              2"),
      "   Point         Bending Moment         Bending Stiffness        Computed Curvature ",
      "    No.              in-lbs                  lb-in2                  radians/inch   ",
      "       1           1000.000000               0.1000E+10               0.1000E-05",
      "       2                 3000.               0.2000E+10               0.1500E-05",
  };
  for (const std::string& line : expected) EXPECT_TRUE(Contains_Line(r.Lines, line)) << line << "\n" << r.Report;
  // Sections, curves and points are indexed from 1.
  const UserBendingCurve& c = r.M->Sections[1].UserCurves[1];
  EXPECT_DOUBLE_EQ(c.CurveCurvature[1], 1000.0 / 1e9);
  EXPECT_DOUBLE_EQ(c.CurveCurvature[2], 3000.0 / 2e9);
  EXPECT_DOUBLE_EQ(c.CurveEI[2], 2e9);
}

TEST(EchoSections, MomentAndCurvatureCurveShowsTheEITheReaderCompleted) {
  // Code -13 takes moment/curvature pairs instead, here in SI. The reader completes the EI as 1000
  // / 2e-6 = 5e8, printed as 500000000.
  Echo_Result r = Echo(Input("1\n1\n-13\n20\n0\n24\n1\n0\n1\n1000\n2e-6\n", "SI"));
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  const std::vector<std::string> expected = {
      Row("   Number of Moment-vs.-Curvature Points on Curve 1", "              1"),
      "   Point         Bending Moment            Computed EI            Bending Curvature ",
      "    No.            kN-meters                  kN-m2                 radians/meter   ",
      "       1           1000.000000               500000000.               0.2000E-05",
  };
  for (const std::string& line : expected) EXPECT_TRUE(Contains_Line(r.Lines, line)) << line << "\n" << r.Report;
  EXPECT_DOUBLE_EQ(r.M->Sections[1].UserCurves[1].CurveEI[1], 5e8);
}

// A zero EI or curvature never reaches the echo: the reader refuses it.
TEST(EchoSections, ZeroEIOrCurvatureIsRefusedOnInput) {
  // Echo is not used here, since it expects a clean read. Each body gives a zero as the second
  // value of its only point, one for each curve form.
  for (const std::string body : {"13\n20\n0\n24\n1\n0\n1\n1000\n0\n", "-13\n20\n0\n24\n1\n0\n1\n1000\n0\n"}) {
    test::Temp_Dir dir;
    auto m = test::Read_Whole_Input(dir.Path(), Input("1\n1\n" + body));
    // Reader errors are held as 100 plus the input error number, as 127 is for error 27.
    EXPECT_EQ(m->ErrorNumber, 100 + k_Inp_Zero_User_EI) << body;
  }
}

// Completed values the section analysis could not use are input error 38 in
// the echo: an EI of zero from a point of zero moment given with its
// curvature, and a curvature that overflows.
}  // namespace
}  // namespace tulvo
