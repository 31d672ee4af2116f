/* echo_soil_test.cpp - the soil-layer block of the input echo: the block of
** each criterion with its notes, the rock type table and input error 42, the
** liquefied-sand depth warnings, the unit-weight plausibility warnings, the
** layer tops, and the columns of the summary table.
** Each case reads a small input file with the real readers and then calls
** Echo_Soil_Layers on the model. */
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

// Options for one generated input file. Every field except Soil has a default, so a brace list
// that gives only the soil text builds a wide USCS run with a 25 ft pile.
struct Profile {
  std::string Soil;             // the lines after "SOIL LAYERS"
  std::string Units = "USCS";   // "USCS" or "SI"
  double Pile_Length = 25.0;    // ft or m
  bool Narrow = false;
  int Force_IUNITS = 0;         // when not 0, replaces IUNITS after reading (generic units have no keyword)
};

// Builds a complete input file: an options block, one pile section and the soil text followed by
// END. Soil must already hold the layer count line and the lines of each layer.
std::string Input(const Profile& p) {
  // One steel pipe section: 24 in (US) or 610 mm (SI).
  const std::string size = p.Units == "SI" ? "610\n12\n248000\n200000000\n" : "24\n0.5\n36000\n29000000\n";
  // std::to_string writes six decimals, so a 25.0 pile length appears as "25.000000". The
  // narrow-report option line is added only when Narrow is set.
  return "TULVOP9\nOPTIONS\nUnits " + p.Units +
         "\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n" +
         (p.Narrow ? "PrintNarrowReport YES\n" : "") + "END OPTIONS\nSECTIONS\n1\n1\n4\n" +
         std::to_string(p.Pile_Length) + "\n0\n" + size + "SOIL LAYERS\n" + p.Soil + "END\n";
}

// The outcome of one echo. M owns the model that was read; Report, Lines and Messages are the
// report and message files as they stand after the echo.
struct Echo_Result {
  std::unique_ptr<ProblemModel> M;
  std::string Report;
  std::vector<std::string> Lines;
  std::string Messages;
};

// Runs the real readers on the generated input in a fresh temporary directory, echoes the soil
// layers, and gathers both output files.
Echo_Result Echo(const Profile& p) {
  test::Temp_Dir dir;
  Echo_Result r;
  r.M = test::Read_Whole_Input(dir.Path(), Input(p));
  // Reading must succeed. Any error a case checks for, such as input error 42, therefore comes
  // from Echo_Soil_Layers itself.
  EXPECT_EQ(r.M->ErrorNumber, 0) << test::Read_File(dir / "report.txt");
  // This must come before the labels are chosen on the next line, so that generic units also get
  // their own labels.
  if (p.Force_IUNITS != 0) r.M->Opt.IUNITS = p.Force_IUNITS;
  r.M->Labels = &Labels_For_Units(r.M->Opt.IUNITS);
  Echo_Soil_Layers(*r.M);
  r.Report = test::Finish_Report(*r.M);
  r.Lines = test::Read_Lines(dir / "report.txt");
  r.Messages = test::Read_File(dir / "messages.txt");
  return r;
}

// A shortcut for the common case: only the soil text is given, and every other option keeps its
// Profile default.
Echo_Result Echo(const std::string& soil) { return Echo(Profile{soil}); }

// A labelled line: the label, "= " at column 56, then the value text.
std::string Row(const std::string& label, const std::string& value) {
  // resize pads a short label with spaces up to 55 characters. A 20-character label gets 35
  // spaces, so "= " always starts at column 56. A label longer than 55 characters would be cut
  // short.
  std::string s = label;
  s.resize(55, ' ');
  return s + "= " + value;
}

// ---- the block of each criterion -------------------------------------------------

struct Criterion_Row {
  // Used as the gtest name of the instance, so it must contain only letters, digits and
  // underscores.
  const char* Name;
  // The layer count, then "criterion top bottom", then one property line for the top point and one
  // for the bottom point.
  const char* Soil;
  // Each entry must match a whole report line.
  std::vector<std::string> Key_Lines;
  std::vector<std::string> Absent;  // texts that must not appear
};

// Expected when the top epsilon-50 is input as 0, as in the soft-clay row.
const std::string k_N1 = "   NOTE: Default values for Epsilon-50 will be computed for this layer.";
// Expected when the k-value is input as 0, as in the stiff-clay and cemented-silt rows.
const std::string k_N2 = "   NOTE: Default values for subgrade k will be computed for this layer.";

// One row per criterion. The Absent texts check that notes or option lines belonging to other
// cases are not written. For example, soft clay with a J factor gives a non-zero epsilon-50, so
// the default epsilon-50 note must not appear.
const Criterion_Row k_Criteria[] = {
    {"soft_clay_default_e50", "1\n1 0 10\n110 500 0\n115 600 0.01\n",
     {"Layer 1 is soft clay, p-y criteria by Matlock, 1970",
      Row("   Distance from top of pile to bottom of layer", "   10.000000 ft"),
      Row("   Effective unit weight at bottom of layer", "  115.000000 pcf"),
      Row("   Undrained cohesion at top of layer", "  500.000000 psf"), Row("   Epsilon-50 at bottom of layer", "    0.010000"),
      k_N1},
     {}},
    {"api_soft_clay_with_j", "1\n2 0 10\n110 500 0.01 0.5\n110 500 0.01 0.25\n",
     {"Layer 1 is soft clay with user-defined J, p-y criteria by Matlock, 1970",
      Row("   p-y J factor at bottom of layer", "    0.250000")},
     {k_N1}},
    {"stiff_clay_with_default_k", "1\n5 0 10\n120 2000 0.005 0\n120 2000 0.005 0\n",
     {"Layer 1 is stiff clay with user-defined k-value", Row("   Subgrade k at top of layer", "      0.0000 pci"), k_N2},
     {k_N1}},
    {"sand", "1\n6 0 10\n110 30 90\n115 32 100\n",
     {"Layer 1 is sand, p-y criteria by Reese et al., 1974", Row("   Friction angle at top of layer", "   30.000000  deg."),
      Row("   Subgrade k at bottom of layer", "  100.000000 pci")},
     {k_N2}},
    {"hybrid_sand_without_spt", "1\n9 0 10\n60 0 0 0.02\n60 0 0 0.02\n",
     {"Layer 1 is hybrid liquefied sand, by Franke & Rollins, 2013",
      Row("   SPT (N1)60-cs at top of layer", "      0.0000 blows/ft"),
      "   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
      "   Note:  Non-zero values were input for epsilon-50. In this case, the input "},
     {"Residual Strength", "Non-zero values were input for both"}},
    {"weak_rock", "1\n10 0 10\n140 1000 50000 50 0.0005\n140 1200 60000 60 0.0005\n",
     {"Layer 1 is weak rock, p-y criteria by Reese, 1997",
      Row("   Uniaxial compressive strength at bottom of layer", "       1200. psi"),
      Row("   Initial modulus of rock at bottom of layer", "      60000. psi"),
      Row("   RQD of rock at top of layer", "   50.000000  %"), Row("   k rm of rock at top of layer", "   0.0005000")},
     {}},
    {"vuggy_limestone", "1\n11 0 10\n140 3000\n140 3000\n", {"Layer 1 is strong rock (vuggy limestone)"}, {}},
    {"piedmont_spt", "1\n12 0 10\n100 1 20 0 0 0\n100 1 25 0 0 0\n",
     {"   The type of field test is the Standard Penetration Test (SPT)",
      Row("   SPT N60 at top of layer", "   20.000000 blows/ft")},
     {"Cone tip resistance"}},
    {"piedmont_pressuremeter", "1\n12 0 10\n100 4 0 0 0 900\n100 4 0 0 0 950\n",
     {"   The type of field test is the Pressuremeter Test (DMT)",
      Row("   Pressuremeter modulus at top of layer", "  900.000000 psi")},
     {}},
    {"loess", "1\n14 0 10\n100 50\n100 60\n",
     {"Layer 1 is loess silt", Row("   Cone tip resistance at bottom of layer", "   60.000000 psi")}, {}},
    {"cemented_silt", "1\n15 0 10\n110 200 30 0.01 0\n110 200 30 0.01 0\n",
     {"Layer 1 is cemented silt with cohesion and friction", k_N2}, {k_N1}},
    {"elastic_subgrade", "1\n16 0 10\n110 500\n110 600\n",
     {"Layer 1 is modelled using an elastic subgrade modulus",
      Row("   Elastic subgrade at top of layer", "  500.000000 pci")},
     {}},
    {"user_py_curves", "1\n17 0 10\n120 2\n0 0\n0.5 100\n121 1\n0 0\n",
     {"Layer 1 is modelled using user-specified p-y curves",
      "User-specified p-y curve at top of layer 1 at depth = 0.0000 ft",
      "User-specified p-y curve at bottom of layer 1 at depth = 10.0000 ft",
      " No.              inches                lb/inch  ", "  2                0.500000            100.000000"},
     {}},
    {"massive_rock_with_mass_modulus", "1\n13 0 10\n130 5000 35 0.25 50 2000000 900000\n130 6000 35 0.25 50 2100000 950000\n",
     {Row("   Option 2: Rock mass modulus at top of layer", "     900000. psi"),
      Row("   Option 1: Geologic Strength Index for layer", "   50.000000"),
      "   Option 2 will use the input value of rock mass modulus to compute the p-y curve ",
      "            in massive rock."},
     {"Option 1 will be used"}},
    {"frozen_soil_has_no_block", "1\n18 0 10\n", {}, {"Layer 1 is"}},
};

class Echo_Soil_Criterion : public testing::TestWithParam<Criterion_Row> {};

// Checks that the echo leaves ErrorNumber at 0, that every key line is present, and that every
// absent text appears nowhere in the report.
TEST_P(Echo_Soil_Criterion, WritesItsRowsAndNotes) {
  const Criterion_Row& row = GetParam();
  Echo_Result r = Echo(row.Soil);
  EXPECT_EQ(r.M->ErrorNumber, 0) << r.Report;
  for (const std::string& line : row.Key_Lines) EXPECT_TRUE(Contains_Line(r.Lines, line)) << line << "\n" << r.Report;
  for (const std::string& text : row.Absent) EXPECT_FALSE(Contains_Text(r.Report, text)) << text << "\n" << r.Report;
}

// The fourth argument names each instance after its Name field, so a failure shows up as, for
// example, Criteria/Echo_Soil_Criterion.WritesItsRowsAndNotes/sand.
INSTANTIATE_TEST_SUITE_P(Criteria, Echo_Soil_Criterion, testing::ValuesIn(k_Criteria),
                         [](const testing::TestParamInfo<Criterion_Row>& i) { return std::string(i.param.Name); });

// ---- rock type table and input error 42 ---------------------------------------------

std::string Massive_Rock(int code) {
  // Builds one massive-rock layer from 0 to 10 ft. Code becomes the third value on both point
  // lines. The final value is 0, which leads to the "Option 1" line checked below, unlike the
  // 900000 used in the mass-modulus criterion row.
  const std::string c = std::to_string(code);
  return "1\n13 0 10\n130 5000 " + c + " 0.25 50 2000000 0\n130 6000 " + c + " 0.25 50 2100000 0\n";
}

struct Rock_Row {
  int Code;
  double Mi;
  const char* Line;
};

// Covers codes at the low and high ends of the named rock types and inside the user-defined range
// 43 to 71. For each code it checks that both points of the layer receive the same mi and that the
// rock's name line is written.
TEST(EchoSoil, RockTypeCodeSetsMiOfBothPointsAndNamesTheRock) {
  const Rock_Row rows[] = {
      {1, 12, "   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12"},
      {16, 26, "   The rock type is (metamorphic) amphibolites, Hoek-Brown Material Constant mi = 26"},
      {35, 32, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32"},
      {42, 13, "   The rock type is (igneous) tuff, Hoek-Brown Material Constant mi = 13"},
      {43, 4, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4"},
      {50, 11, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 11"},
      {71, 32, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32"},
  };
  for (const Rock_Row& row : rows) {
    Echo_Result r = Echo(Massive_Rock(row.Code));
    EXPECT_EQ(r.M->ErrorNumber, 0) << row.Code;
    // SoilPoints is indexed from 1, so points 1 and 2 are the top and bottom of layer 1.
    EXPECT_EQ(r.M->SoilPoints[1].HoekBrownMi, row.Mi) << row.Code;
    EXPECT_EQ(r.M->SoilPoints[2].HoekBrownMi, row.Mi) << row.Code;
    EXPECT_TRUE(Contains_Line(r.Lines, row.Line)) << r.Report;
    EXPECT_TRUE(Contains_Line(r.Lines, "   Option 1 will be used to compute values of rock mass modulus for the p-y curve "));
  }
}

TEST(EchoSoil, RockTypeCodeOutsideTheTableIsInputError42) {
  // Codes below the table, above it, and negative.
  for (int code : {0, 72, -5}) {
    // Sand over massive rock over sand: the block ends with the rock layer.
    std::string rock = Massive_Rock(code).substr(2);
    // Replaces the header "13 0 10" with "13 10 20", keeping the rock's property lines.
    rock.replace(0, rock.find('\n'), "13 10 20");  // the rock from 10 to 20 ft, below the sand
    const std::string soil = "3\n6 0 10\n110 30 0\n110 30 0\n" + rock + "6 20 30\n110 30 0\n110 30 0\n";
    Echo_Result r = Echo(soil);
    // The model stores input errors offset by 100.
    EXPECT_EQ(r.M->ErrorNumber, 100 + k_Inp_Bad_Rock_Type) << code;
    const std::string problem = "Problem:  The rock type code = " + std::to_string(code) +
                                " of soil layer 2 (MassRock) is outside the rock type table.";
    EXPECT_TRUE(Contains_Text(r.Report, problem)) << r.Report;
    // In the message file, the numbered heading is followed by a blank line and then the same
    // problem text.
    EXPECT_TRUE(Contains_Text(r.Messages, "**** Input Data Error No. 42 ****\n\n" + problem)) << r.Messages;
    // The echo stops at the bad layer: no rock name is written and layer 3 is never echoed.
    EXPECT_FALSE(Contains_Text(r.Report, "The rock type is")) << r.Report;
    EXPECT_FALSE(Contains_Text(r.Report, "Layer 3 is")) << r.Report;
    // Points 3 and 4 are the top and bottom of layer 2, the rock layer. Its mi stays 0.
    EXPECT_EQ(r.M->SoilPoints[3].HoekBrownMi, 0.0);
    EXPECT_EQ(r.M->SoilPoints[4].HoekBrownMi, 0.0);
  }
}

// ---- liquefied sand below its recommended depth -------------------------------------

struct Liquefied_Row {
  const char* Name;
  const char* Units;
  const char* Bottom;
  int Criterion;
  bool Warned;
  const char* Key_Line;  // a line of the warning that differs between the forms
};

// Each row pairs a bottom depth just past the limit with one just inside it, in both unit systems:
// 19.7 ft is warned and 19.6 ft is not, 6.01 m is warned and 6 m is not. Criterion 9 uses the
// hybrid wording.
TEST(EchoSoil, LiquefiedSandBelowTheDepthLimitRecordsWarning354) {
  const Liquefied_Row rows[] = {
      {"us_19.7_ft", "USCS", "19.7", 8, true,
       "   information regarding limitations on the use of the liquefied sand criteria."},
      {"us_19.6_ft", "USCS", "19.6", 8, false, ""},
      {"si_6.01_m", "SI", "6.01", 8, true, "   criteria."},
      {"si_6_m", "SI", "6", 8, false, ""},
      {"hybrid_us_19.7_ft", "USCS", "19.7", 9, true, "   sand model."},
  };
  for (const Liquefied_Row& row : rows) {
    // Criterion 8 takes two values per point line and criterion 9 takes four.
    const std::string props = row.Criterion == 8 ? "10\n10\n" : "10 10 0 0\n10 10 0 0\n";
    // The pile is 20 long in both unit systems, so every bottom depth in the table lies above the
    // pile tip.
    Profile p{"1\n" + std::to_string(row.Criterion) + " 0 " + row.Bottom + "\n" + props, row.Units, 20.0};
    Echo_Result r = Echo(p);
    // The warning is recorded exactly once when it applies and not at all otherwise.
    EXPECT_EQ(r.M->WarningCounts[354], row.Warned ? 1 : 0) << row.Name;
    EXPECT_EQ(Contains_Text(r.Report, "than the recommended depth"), row.Warned) << row.Name << "\n" << r.Report;
    if (row.Warned) {
      EXPECT_TRUE(Contains_Line(r.Lines, row.Key_Line)) << row.Name << "\n" << r.Report;
    }
  }
}

// ---- plausibility of the effective unit weights -------------------------------------

struct Weight_Row {
  // The Profile to echo. Set only its Soil, or also its units, pile length, narrow flag or forced
  // IUNITS.
  const char* Name;
  Profile P;
  std::vector<std::string> Report_Lines;
  std::vector<std::string> Message_Lines;
  std::vector<std::string> Absent;  // texts in neither file
};

// A single sand layer from 0 to 10 whose top and bottom effective unit weights are the given
// texts.
std::string Sand(const std::string& top, const std::string& bottom) {
  return "1\n6 0 10\n" + top + " 30 0\n" + bottom + " 30 0\n";
}

const std::string k_Heading = "**** Warning - Possible Input Data Error ****";

TEST(EchoSoil, UnitWeightsOutsideThePlausibleRangeAreWarnedOf) {
  // The range limits are themselves warned (20 and 140 pcf, 3.15 kN/m3), while values just inside
  // them (20.01, 139.99, 3.16, 21.99) are not. Generic units replace the range check with a notice
  // that the values cannot be checked.
  const Weight_Row rows[] = {
      {"us_smallest_at_20_pcf", {Sand("20", "100")},
       {k_Heading, "20 pcf to 140 pcf.", "The minimum input value for effective unit weight = 20.00 pcf",
        "This data may be erroneous. Please check your data."},
       {k_Heading, "20 pcf or 140 pcf.", "This data may be erroneous. Please check your data."},
       {"The maximum input value"}},
      {"us_largest_at_140_pcf", {Sand("100", "140")},
       {"The maximum input value for effective unit weight = 140.00 pcf"}, {k_Heading},
       {"The minimum input value"}},
      {"us_inside_the_range", {Sand("20.01", "139.99")}, {}, {}, {k_Heading}},
      {"si_smallest_at_3.15", {Sand("3.15", "18"), "SI", 12.0},
       {k_Heading, "3.15 kN/m3 to 22 kN/m3.", "The input data may be erroneous. Please check your data.",
        "The minimum input value for effective unit weight = 3.15 kN/cu. m"},
       {k_Heading, "3.15 kN/m3 to 22 kN/m3."},
       {"The maximum input value"}},
      {"si_inside_the_range", {Sand("3.16", "21.99"), "SI", 12.0}, {}, {}, {k_Heading}},
      {"generic_units_cannot_be_checked", {Sand("110", "115"), "USCS", 25.0, false, k_Units_Generic},
       {"**** Warning ****", "Values of effective unit weight cannot be checked because "},
       {"**** Warning ****", "generic units have been selected."},
       {k_Heading}},
  };
  for (const Weight_Row& row : rows) {
    Echo_Result r = Echo(row.P);
    // Splits the message file at each newline. Text after the last newline is not kept as a line.
    const std::vector<std::string> messages = [&] {
      std::vector<std::string> lines;
      size_t start = 0;
      for (size_t end; (end = r.Messages.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(r.Messages.substr(start, end - start));
      return lines;
    }();
    for (const std::string& l : row.Report_Lines) EXPECT_TRUE(Contains_Line(r.Lines, l)) << row.Name << ": " << l;
    for (const std::string& l : row.Message_Lines) EXPECT_TRUE(Contains_Line(messages, l)) << row.Name << ": " << l;
    for (const std::string& t : row.Absent) {
      EXPECT_FALSE(Contains_Text(r.Report, t)) << row.Name << ": " << t;
      EXPECT_FALSE(Contains_Text(r.Messages, t)) << row.Name << ": " << t;
    }
    // The value lines go to the report only; the warning is not counted.
    EXPECT_FALSE(Contains_Text(r.Messages, "input value for effective unit weight")) << row.Name;
    // Even the rows that print a warning add nothing to WarningTotal.
    EXPECT_EQ(r.M->WarningTotal, 0) << row.Name;
  }
}

// ---- layer tops and the depth below the pile tip ----------------------------------------

TEST(EchoSoil, LayerTopsFollowTheBottomsAboveAndTheDepthBelowTheTipIsShown) {
  // Layer 2 is input as starting at 12 but is expected to start at 10, the bottom of layer 1. The
  // profile ends at 30 on a 35 ft pile.
  Profile p{"2\n6 0 10\n110 30 0\n110 30 0\n6 12 30\n110 30 0\n110 30 0\n", "USCS", 35.0};
  Echo_Result r = Echo(p);
  EXPECT_EQ(r.M->Layers[2].XLayerTop, 10.0);
  EXPECT_TRUE(Contains_Line(r.Lines, "Layer 2 is sand, p-y criteria by Reese et al., 1974"));
  EXPECT_TRUE(Contains_Line(r.Lines, Row("   Distance from top of pile to top of layer", "   10.000000 ft")))
      << r.Report;
  // A profile that ends above the pile tip shows the negative distance.
  EXPECT_TRUE(Contains_Line(r.Lines, " (Depth of the lowest soil layer extends -5.000 ft below the pile tip)"))
      << r.Report;
  EXPECT_TRUE(Contains_Line(r.Lines, "The soil profile is modelled using 2 layers"));
}

// ---- summary table ---------------------------------------------------------------

const std::string k_Fixed_1 = "Layer         Soil Type          Layer      Effective   ";
const std::string k_Fixed_2 = "Layer           Name             Depth       Unit Wt.   ";
const std::string k_Fixed_3 = " Num.     (p-y Curve Type)        ft           pcf      ";
const std::string k_Fixed_Rule = "-----   -------------------   ----------   ----------   ";
// One rule segment per optional column, so the rule line shows how many optional columns were
// printed.
const std::string k_Rule = "----------   ";

TEST(EchoSoil, SummaryOfClayOverSandHasOnlyTheColumnsTheProfileUses) {
  // Soft clay with a default epsilon-50 at its top over sand with a default k at its top.
  Echo_Result r = Echo("2\n1 0 10\n110 500 0\n115 600 0.01\n6 10 30\n120 30 0\n125 32 100\n");
  const std::vector<std::string> expected = {
      "                        Summary of Input Soil Properties",
      // columns 1 (cohesion), 2 (friction), 5 (epsilon-50) and 7 (k)
      k_Fixed_1 + " Undrained   " + " Angle of    " + "    E50      " + "             ",
      k_Fixed_2 + " Cohesion    " + " Friction    " + "    or       " + "    kpy      ",
      k_Fixed_3 + "    psf      " + "    deg.     " + "    krm      " + "    pci      ",
      k_Fixed_Rule + k_Rule + k_Rule + k_Rule + k_Rule,
      "  1           Soft                  0.00     110.0000     500.0000       --         default        --       ",
      "              Clay               10.0000     115.0000     600.0000       --          0.01000       --       ",
      "  2           Sand               10.0000     120.0000       --          30.0000       --         default    ",
      "         (Reese et al.)          30.0000     125.0000       --          32.0000       --         100.0000   ",
  };
  for (const std::string& line : expected) EXPECT_TRUE(Contains_Line(r.Lines, line)) << "[" << line << "]\n" << r.Report;
}

TEST(EchoSoil, SummaryOfSandOnlyHasFrictionAndKColumns) {
  // Criterion 7 in SI units. Depth is headed in m, and both unit weight and k are headed in kN/m3.
  Echo_Result r = Echo(Profile{"1\n7 0 30\n120 30 90\n125 32 100\n", "SI", 12.0});
  EXPECT_TRUE(Contains_Line(r.Lines, k_Fixed_2 + " Friction    " + "    kpy      ")) << r.Report;
  EXPECT_TRUE(Contains_Line(r.Lines, " Num.     (p-y Curve Type)         m          kN/m3     " + std::string("   deg.      ") +
                                         "   kN/m3     "))
      << r.Report;
  // Exactly two optional columns follow the fixed ones.
  EXPECT_TRUE(Contains_Line(r.Lines, k_Fixed_Rule + k_Rule + k_Rule)) << r.Report;
}

TEST(EchoSoil, SummaryOfRockAndInSituTestLayersShowsTheirColumns) {
  // Massive rock (code 35, mi 32) over Piedmont soil tested by dilatometer.
  const std::string soil = "2\n" + Massive_Rock(35).substr(2) +
                           "12 10 20\n100 3 0 0 700 0\n100 3 0 0 800 0\n";
  Echo_Result r = Echo(soil);
  ASSERT_EQ(r.M->ErrorNumber, 0) << r.Report;
  // columns 3, 8, 9, 10, 11, 13, 14, 15
  EXPECT_TRUE(Contains_Line(r.Lines, k_Fixed_2 + "    qu       " + "  Modulus    " + " Strength    " +
                                         "   Test      " + "   Test      " + "  Modulus    " + " Material    " +
                                         " Poisson's   "))
      << r.Report;
  // Columns that the rock does not use, such as the in-situ test columns, print as "--".
  EXPECT_TRUE(Contains_Line(r.Lines, "  1          Massive                0.00     130.0000        5000.         0.00     "
                                     " 50.0000       --           --         2000000.      32.0000       0.2500   "))
      << r.Report;
  // The test type column prints "DMT" for this layer, and the value input in the fifth position
  // appears under the test column.
  EXPECT_TRUE(Contains_Line(r.Lines, "  2         Piedmont             10.0000     100.0000       --           --         "
                                     "  --           DMT        700.0000       --           --           --       "))
      << r.Report;
}

TEST(EchoSoil, NarrowReportHasNoSummaryTable) {
  // The fourth brace value sets Narrow. The layer block is still written; only the summary table
  // is left out.
  Echo_Result r = Echo(Profile{"1\n6 0 30\n120 30 0\n125 32 100\n", "USCS", 25.0, true});
  EXPECT_TRUE(Contains_Line(r.Lines, "Layer 1 is sand, p-y criteria by Reese et al., 1974"));
  EXPECT_FALSE(Contains_Text(r.Report, "Summary of Input Soil Properties")) << r.Report;
}

}  // namespace
}  // namespace tulvo
