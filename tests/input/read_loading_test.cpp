/* read_loading_test.cpp - the readers of LOADING, LRFD LOADS, LRFD FACTORS
** AND CASES and SOIL MOVEMENTS, and the unit conversion of the loading data.
** Each reader is called directly on the lines that follow its header. */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "base/errors.h"
#include "input/input.h"
#include "input/reader.h"
#include "model/problem_model.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Contains_Text;

// Picks which reader Call_Reader runs.
enum class Section { Loading, LRFD_Loads, LRFD_Factors, Soil_Movements };

// Options set before the reader runs.
enum Option_Bits : unsigned {
  // Bits are ORed into Model's options argument; a bit that is absent sets US units or k_False for
  // its option.
  k_SI = 1u << 0,
  k_Dist_One = 1u << 1,
  k_Dist_All = 1u << 2,
  k_Soil_One = 1u << 3,
  k_Soil_All = 1u << 4,
};

// Each reader starts at the line after its section header, so every test text begins with the
// section's first value.
void Call_Reader(ProblemModel& m, Section s) {
  switch (s) {
    case Section::Loading: Read_Loading(m); break;
    case Section::LRFD_Loads: Read_LRFD_Loads(m); break;
    case Section::LRFD_Factors: Read_LRFD_Factors(m); break;
    case Section::Soil_Movements: Read_Soil_Movements(m); break;
  }
}

// Owns the temporary directory and the model; each Model call replaces M, which destroys the
// previous model, so a reference from an earlier call must not be used afterwards.
class ReadLoading : public testing::Test {
 protected:
  test::Temp_Dir Dir;
  std::unique_ptr<ProblemModel> M;

  // A model reading `text` with the given options, US customary unless k_SI.
  ProblemModel& Model(const std::string& text, unsigned options = 0) {
    // The model reads from text and writes its report and messages into Dir.
    M = test::Model_Reading(Dir.Path(), text);
    AnalysisOptions& o = M->Opt;
    // The options are set after the model is made and before any reader runs, since the readers
    // branch on them.
    o.IUNITS = (options & k_SI) ? k_Units_SI : k_Units_US;
    o.UseDistributedLoadingOne = (options & k_Dist_One) ? k_True : k_False;
    o.UseDistributedLoadingAll = (options & k_Dist_All) ? k_True : k_False;
    o.UseSoilMovementOne = (options & k_Soil_One) ? k_True : k_False;
    o.UseSoilMovementAll = (options & k_Soil_All) ? k_True : k_False;
    return *M;
  }
  // Reads `text` with one reader and expects no error.
  ProblemModel& Read(Section s, const std::string& text, unsigned options = 0) {
    ProblemModel& m = Model(text, options);
    Call_Reader(m, s);
    // An error is reported with the full report text, but the model is returned all the same.
    EXPECT_EQ(m.ErrorNumber, 0) << test::Finish_Report(m);
    return m;
  }
  // The line after the section: proves the reader took exactly its own lines.
  std::string Line_After() {
    // The reader is expected to stop on its last line, so the next line read here shows it took
    // neither too few nor too many lines; at end of file the text is <end of file>.
    if (!Next_Line(*M, "the line after the section")) return "<end of file>";
    return M->In.Line;
  }
  std::string Report() { return test::Finish_Report(*M); }
  std::string Messages() {
    // The messages file is complete only after Finish_Report.
    test::Finish_Report(*M);
    return test::Read_File(Dir / "messages.txt");
  }
};

// ---------------------------------------------------------------- LOADING

TEST_F(ReadLoading, LoadCasesGoIntoTheirFields) {
  // Commas may separate values, Fortran D exponents are read ("1.5D6" gives 1.5e6), and the last
  // field of a case decides the deflection-versus-length flag: 1 turns it off, 0 and 2 turn it on.
  ProblemModel& m = Read(Section::Loading,
                         "3\n"
                         "1 1 1000.0 -2500.5 30000 1\n"
                         "2 4, 0.25, 0.0, 0.0, 0\n"
                         "9 3 500 1.5D6 -7 2\n"
                         "END\n");
  EXPECT_EQ(Line_After(), "END");
  ASSERT_EQ(m.i_Number_of_Load_Cases, 3);
  const LoadCase& a = m.LoadCases[1];
  EXPECT_EQ(a.i_Type_BC, 1);
  EXPECT_EQ(a.Condition1, 1000.0);
  EXPECT_EQ(a.Condition2, -2500.5);
  EXPECT_EQ(a.AxialThrust, 30000.0);
  EXPECT_EQ(a.ib_YtopVsLength, k_False);  // flag 1: no deflection versus length
  EXPECT_EQ(m.LoadCases[2].i_Type_BC, 4);
  EXPECT_EQ(m.LoadCases[2].Condition1, 0.25);
  EXPECT_EQ(m.LoadCases[2].ib_YtopVsLength, k_True);  // flag 0 asks for it
  const LoadCase& c = m.LoadCases[3];  // the case number on the line (9) is not used
  EXPECT_EQ(c.i_Type_BC, 3);
  EXPECT_EQ(c.Condition2, 1.5e6);
  EXPECT_EQ(c.AxialThrust, -7.0);
  EXPECT_EQ(c.ib_YtopVsLength, k_True);  // flag 2 asks for it
  EXPECT_TRUE(Contains_Text(Messages(), "Reading pile head loading data\n"));
}

// 100 load cases is the most accepted; 101 gives error 35 in the bad-input table.
TEST_F(ReadLoading, HundredLoadCasesFit) {
  std::string text = "100\n";
  for (int c = 1; c <= 100; ++c) text += std::to_string(c) + " 1 " + std::to_string(c) + " 0 0 1\n";
  ProblemModel& m = Read(Section::Loading, text + "END\n");
  EXPECT_EQ(m.i_Number_of_Load_Cases, 100);
  EXPECT_EQ(m.LoadCases[100].Condition1, 100.0);
  EXPECT_EQ(Line_After(), "END");
}

// With k_Dist_One a common profile follows the cases; its depths are feet converted to inches
// while reading (10 ft gives 120 in), and loads are not scaled.
TEST_F(ReadLoading, CommonDistributedLoadDepthsAreConvertedOnceInUSUnits) {
  ProblemModel& m = Read(Section::Loading,
                         "1\n1 1 100 0 0 1\n"
                         "3\n1 0 10\n2 10 20\n3 20 30.5\nEND\n",
                         k_Dist_One);
  EXPECT_EQ(Line_After(), "END");
  const DistributedLoadProfile& p = m.DistributedLoads[0];
  ASSERT_EQ(p.Count, 3);
  EXPECT_EQ(p.Depth[1], 0.0);
  EXPECT_EQ(p.Depth[2], 120.0);
  EXPECT_EQ(p.Depth[3], 240.0);
  EXPECT_EQ(p.Load[3], 30.5);
  // The driver's conversion must leave them alone.
  Convert_Input_Units(m);
  EXPECT_EQ(p.Depth[2], 120.0);
  EXPECT_EQ(p.Depth[3], 240.0);
}

// SI depths are kept in meters as read.
TEST_F(ReadLoading, DistributedLoadDepthsStayInMetersForSI) {
  ProblemModel& m = Read(Section::Loading, "1\n1 1 100 0 0 1\n2\n1 0 10\n2 3.5 20\n", k_SI | k_Dist_One);
  EXPECT_EQ(m.DistributedLoads[0].Depth[2], 3.5);
}

// A common count of 0 or below clears every profile, counts and values alike; indices 0, 5 and 100
// probe the common profile, a middle one and the last one.
TEST_F(ReadLoading, CommonCountBelowOneClearsEveryProfile) {
  for (const char* count : {"0", "-2"}) {
    ProblemModel& m = Model(std::string("0\n") + count + "\nEND\n", k_Dist_One);
    for (int p : {0, 5, 100}) {
      m.DistributedLoads[p].Count = 2;
      m.DistributedLoads[p].Depth[1] = 7.0;
      m.DistributedLoads[p].Load[2] = 9.0;
    }
    Read_Loading(m);
    ASSERT_EQ(m.ErrorNumber, 0) << count;
    EXPECT_EQ(Line_After(), "END");
    for (int p : {0, 5, 100}) {
      EXPECT_EQ(m.DistributedLoads[p].Count, 0) << count << " profile " << p;
      EXPECT_EQ(m.DistributedLoads[p].Depth[1], 0.0);
      EXPECT_EQ(m.DistributedLoads[p].Load[2], 0.0);
    }
  }
}

// With k_Dist_All a count and points follow for each load case in turn: case 1 has count 0, case 2
// three points whose 5 ft and 50 ft depths become 60 and 600 in.
TEST_F(ReadLoading, ProfilePerLoadCase) {
  ProblemModel& m = Model(
      "2\n1 1 100 0 0 1\n2 1 200 0 0 1\n"
      "0\n"
      "3\n1 0 1\n2 5 2\n3 50 3\nEND\n",
      k_Dist_All);
  // Stale data for case 1 must be cleared by its count of 0, not merely left in place.
  m.DistributedLoads[1].Count = 3;  // left from an earlier LOADING section
  m.DistributedLoads[1].Depth[1] = 4.0;
  m.DistributedLoads[1].Load[2] = 4.0;
  Read_Loading(m);
  ASSERT_EQ(m.ErrorNumber, 0);
  EXPECT_EQ(Line_After(), "END");
  EXPECT_EQ(m.DistributedLoads[1].Count, 0);
  EXPECT_EQ(m.DistributedLoads[1].Depth[1], 0.0);
  EXPECT_EQ(m.DistributedLoads[1].Load[2], 0.0);
  const DistributedLoadProfile& p = m.DistributedLoads[2];
  ASSERT_EQ(p.Count, 3);
  EXPECT_EQ(p.Depth[2], 60.0);
  EXPECT_EQ(p.Depth[3], 600.0);
  EXPECT_EQ(p.Load[3], 3.0);
  EXPECT_EQ(m.DistributedLoads[0].Count, 0);  // the common profile is not read with ALL
}

// 50 points is the most a profile accepts; 51 gives error 35.
TEST_F(ReadLoading, FiftyDistributedLoadPointsFit) {
  std::string text = "1\n1 1 100 0 0 1\n50\n";
  for (int k = 1; k <= 50; ++k) text += std::to_string(k) + " " + std::to_string(k) + " 1\n";
  ProblemModel& m = Read(Section::Loading, text + "END\n", k_Dist_One);
  EXPECT_EQ(m.DistributedLoads[0].Count, 50);
  EXPECT_EQ(m.DistributedLoads[0].Depth[50], 600.0);
  EXPECT_EQ(Line_After(), "END");
}

// ---------------------------------------------------------------- LRFD LOADS

TEST_F(ReadLoading, LoadingGroupsAndTheirPoints) {
  // A group line holds number, load type, H, M, P and point count, followed by that many point
  // lines of number, depth and load.
  std::string text =
      "3\n"
      "1 1 1000 2000 -3000 0\n"
      "2 13 1.5 2.5 3.5 2\n"
      "1 0 10\n"
      "2 12.5 20\n"
      "3 14 0 0 0 100\n";
  // Group 3 takes 100 points, the most a group accepts.
  for (int k = 1; k <= 100; ++k) text += std::to_string(k) + " " + std::to_string(k) + " -1\n";
  ProblemModel& m = Read(Section::LRFD_Loads, text + "END\n");
  EXPECT_EQ(Line_After(), "END");
  const LoadingInputData& d = m.LoadInput;
  ASSERT_EQ(d.i_Number_of_LRFD_Groups, 3);
  EXPECT_EQ(d.Groups[1].i_Load_Type, 1);
  EXPECT_EQ(d.Groups[1].H, 1000.0);
  EXPECT_EQ(d.Groups[1].M, 2000.0);
  EXPECT_EQ(d.Groups[1].P, -3000.0);
  EXPECT_EQ(d.Groups[1].i_Number_of_Points, 0);
  EXPECT_EQ(d.Groups[2].i_Load_Type, 13);
  ASSERT_EQ(d.Groups[2].i_Number_of_Points, 2);
  EXPECT_EQ(d.Groups[2].Depth[2], 12.5);  // feet as read, even in US customary units
  EXPECT_EQ(d.Groups[2].Load[2], 20.0);
  EXPECT_EQ(d.Groups[3].i_Load_Type, 14);  // listed only, not refused
  ASSERT_EQ(d.Groups[3].i_Number_of_Points, 100);  // every accepted point is kept
  EXPECT_EQ(d.Groups[3].Depth[100], 100.0);
  EXPECT_EQ(d.Groups[3].Load[100], -1.0);
  EXPECT_TRUE(Contains_Text(Messages(), "Reading LRFD unfactored load data\n"));
}

// ---------------------------------------------------------------- LRFD FACTORS

TEST_F(ReadLoading, CombinationsWithFactorsNamesAndDefaultResistanceFactors) {
  // A combination line holds its number, 13 load factors stored from index 1, then PhiM and PhiV;
  // the next line is its name, trailing blanks dropped and leading blanks kept.
  ProblemModel& m = Read(Section::LRFD_Factors,
                         "2\n"
                         "7 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0.5 0.9 0.85\n"
                         "  Strength I,  max  \n"
                         "2 0 0 0 0 0 0 0 0 0 0 0 0 1 0 -1\n"
                         "Special only\n"
                         "END\n");
  EXPECT_EQ(Line_After(), "END");
  const LoadingInputData& d = m.LoadInput;
  ASSERT_EQ(d.i_Number_of_LRFD_Combinations, 2);
  const LoadCombination& a = d.Combinations[1];
  EXPECT_EQ(a.LoadFactor[1], 1.25);
  EXPECT_EQ(a.LoadFactor[2], 1.75);
  EXPECT_EQ(a.LoadFactor[3], 0.0);
  EXPECT_EQ(a.LoadFactor[13], 0.5);
  EXPECT_EQ(a.PhiM, 0.9);
  EXPECT_EQ(a.PhiV, 0.85);
  EXPECT_EQ(a.Name, "  Strength I,  max");  // read whole, leading blanks kept
  const LoadCombination& b = d.Combinations[2];
  EXPECT_EQ(b.LoadFactor[13], 1.0);
  EXPECT_EQ(b.PhiM, 0.75);  // zero and negative resistance factors become 0.75
  EXPECT_EQ(b.PhiV, 0.75);
  EXPECT_EQ(b.Name, "Special only");
  // The expected message keeps its trailing blank.
  EXPECT_TRUE(Contains_Text(Messages(), "Reading LRFD load and resistance factor data \n"));
}

// ---------------------------------------------------------------- SOIL MOVEMENTS

TEST_F(ReadLoading, SISoilMovementsAreReadInMillimeters) {
  // SI movements are read in millimeters and stored in meters: 25 gives 0.025 and -3 gives -0.003;
  // depths stay in meters.
  ProblemModel& m = Read(Section::Soil_Movements, "2\n1 0 25\n2 4.5 -3\nEND\n", k_SI | k_Soil_One);
  EXPECT_EQ(Line_After(), "END");
  const SoilMovementProfile& p = m.SoilMovements[0];
  ASSERT_EQ(p.Count, 2);
  EXPECT_EQ(p.Movement[1], 0.025);
  EXPECT_EQ(p.Movement[2], -0.003);
  EXPECT_EQ(p.Depth[2], 4.5);
  Convert_Input_Units(m);  // nothing for SI
  EXPECT_EQ(p.Depth[2], 4.5);
  EXPECT_EQ(p.Movement[1], 0.025);
  EXPECT_TRUE(Contains_Text(Messages(), "Reading soil movement data\n"));
}

TEST_F(ReadLoading, USSoilMovementDepthsAreConvertedByTheDriverConversionOnly) {
  // With k_Soil_All one profile is read per load case, stored from index 1; two cases are set
  // directly on the model.
  ProblemModel& m = Model("2\n1 0 2\n2 10 0\n2\n1 1 1\n2 3 0.5\n", k_Soil_All);
  m.i_Number_of_Load_Cases = 2;
  Read_Soil_Movements(m);
  ASSERT_EQ(m.ErrorNumber, 0);
  EXPECT_EQ(m.SoilMovements[1].Depth[2], 10.0);  // feet while reading
  EXPECT_EQ(m.SoilMovements[1].Movement[1], 2.0);  // inches, never scaled
  m.SoilMovements[0].Count = 2;  // a common profile too
  m.SoilMovements[0].Depth[2] = 5.0;
  // Convert_Loading_Units multiplies the depths of the common profile and of every case profile by
  // 12 and leaves movements in inches.
  Convert_Loading_Units(m);
  EXPECT_EQ(m.SoilMovements[0].Depth[2], 60.0);
  EXPECT_EQ(m.SoilMovements[1].Depth[2], 120.0);
  EXPECT_EQ(m.SoilMovements[2].Depth[1], 12.0);
  EXPECT_EQ(m.SoilMovements[2].Depth[2], 36.0);
  EXPECT_EQ(m.SoilMovements[2].Movement[2], 0.5);
  m.b_InputConverted = true;  // a second conversion does nothing
  Convert_Loading_Units(m);
  EXPECT_EQ(m.SoilMovements[1].Depth[2], 120.0);
  EXPECT_TRUE(Contains_Text(Messages(), "Reading multiple soil movement profile data\n"));
}

TEST_F(ReadLoading, ProfilesPerCaseFollowTheLoadCasesReadSoFar) {
  // SOIL MOVEMENTS before LOADING: no load cases yet, so no profile is read.
  ProblemModel& m = Read(Section::Soil_Movements, "END\n", k_Soil_All);
  // Nothing is read, so END is still the next line.
  EXPECT_EQ(Line_After(), "END");
  EXPECT_EQ(m.SoilMovements[1].Count, 0);
}

TEST_F(ReadLoading, LoadingThenSoilMovementsPerCase) {
  // One text serves two readers in turn: LOADING takes the two cases and their lines, then SOIL
  // MOVEMENTS takes one profile per case.
  ProblemModel& m = Model("2\n1 1 1 0 0 1\n2 1 2 0 0 1\n" /* LOADING */
                          "2\n1 0 1\n2 1 0\n"
                          "3\n1 0 1\n2 1 0.5\n3 2 0\nEND\n",
                          k_Soil_All | k_SI);
  Read_Loading(m);
  ASSERT_EQ(m.ErrorNumber, 0);
  Read_Soil_Movements(m);
  ASSERT_EQ(m.ErrorNumber, 0);
  EXPECT_EQ(Line_After(), "END");
  EXPECT_EQ(m.SoilMovements[1].Count, 2);
  EXPECT_EQ(m.SoilMovements[2].Count, 3);
  // The SI movement of 0.5 mm is stored as 0.0005 m.
  EXPECT_EQ(m.SoilMovements[2].Movement[2], 0.0005);
}

// Without a soil movement option the reader takes no line and writes no message.
TEST_F(ReadLoading, NoSoilMovementOptionReadsNothing) {
  ProblemModel& m = Read(Section::Soil_Movements, "END\n");
  EXPECT_EQ(Line_After(), "END");
  EXPECT_FALSE(Contains_Text(Messages(), "soil movement"));
  (void)m;
}

// ---------------------------------------------------------------- bad input

struct Bad_Input_Row {
  // Name becomes the test name; InputError is the printed error number, stored in the model plus
  // 100.
  const char* Name;
  Section Reader;
  unsigned Options;
  int LoadCasesBefore;  // pile-head load cases already read (SOIL MOVEMENTS with ALL)
  const char* Text;
  int InputError;
  const char* ReportPart;  // the whole block of the error, or its key line
};

const Bad_Input_Row k_Bad_Inputs[] = {
    // LOADING
    {"load_cases_above_100", Section::Loading, 0, 0, "101\n", 35,
     "Problem:  The number of pile-head load cases = 101 in line 1 of the input data file (section LOADING)\n"},
    {"negative_number_of_load_cases", Section::Loading, 0, 0, "-1\n", 35,
     "Problem:  The number of pile-head load cases = -1 in line 1 of the input data file (section LOADING)\n"},
    {"load_case_line_short", Section::Loading, 0, 0, "1\n1 1 100 0 0\n", 33,
     "Problem:  A value is missing in line 2 of the input data file (section LOADING).\n"},
    {"load_case_type_not_whole", Section::Loading, 0, 0, "1\n1 1.0 100 0 0 1\n", 34,
     "Problem:  The value \"1.0\" in line 2 of the input data file (section LOADING) is not a whole number.\n"},
    {"load_case_value_not_a_number", Section::Loading, 0, 0, "1\n1 1 abc 0 0 1\n", 33,
     "Problem:  The value \"abc\" in line 2 of the input data file (section LOADING) is not a number.\n"},
    {"head_condition_type_outside_1_to_5", Section::Loading, 0, 0, "2\n1 1 100 0 0 1\n2 6 100 0 0 1\n", 73,
     "Problem:  The pile-head condition type = 6 of load case 2 in line 3 of the input data file (section LOADING)\n"
     "          is not a pile-head condition. Expected: 1 (shear and moment), 2 (shear and slope),\n"},
    {"end_of_file_in_load_cases", Section::Loading, 0, 0, "2\n1 1 100 0 0 1\n", 32,
     "Problem:  The input data file ends after line 2 inside section LOADING.\n"},
    {"common_profile_above_50_points", Section::Loading, k_Dist_One, 0, "0\n51\n", 35,
     "Problem:  The number of points of the distributed load = 51 in line 2 of the input data file (section "
     "LOADING)\n          exceeds the maximum of 50.\n"},
    {"case_profile_above_50_points", Section::Loading, k_Dist_All, 0, "2\n1 1 1 0 0 1\n2 1 1 0 0 1\n0\n51\n", 35,
     "Problem:  The number of points of the distributed load of load case 2 = 51 in line 5"},
    {"end_of_file_in_distributed_points", Section::Loading, k_Dist_One, 0, "0\n3\n1 0 1\n2 1 1\n", 32,
     "Problem:  The input data file ends after line 4 inside section LOADING.\n"},
    // LRFD LOADS
    {"no_loading_groups", Section::LRFD_Loads, 0, 0, "0\n", 98,
     "\n\n***** Input Data Error No. 98 *****\n\nNumber of LRFD loads specified is 0\n"
     "This is outside of the valid range to 1 to 100\n\n\n\n\nTulvo ended prematurely due to input error number "
     "INP00098\n"},
    {"loading_groups_above_100", Section::LRFD_Loads, 0, 0, "101\n", 98, "Number of LRFD loads specified is 101\n"},
    {"group_out_of_order", Section::LRFD_Loads, 0, 0, "2\n1 1 1 1 1 0\n3 1 1 1 1 0\n", 97,
     "\n\n***** Input Data Error No. 97 *****\n\nInput appears to be out-of-order for LRFD loading\n\n"
     "Input load number is 3 and the expected load number is 2\n\n\n"},
    {"group_with_one_point", Section::LRFD_Loads, 0, 0, "1\n1 1 1 1 1 1\n1 0 0\n", 95,
     "\n\n***** Input Data Error No. 95 *****\n\nNumber of distributed load points for LRFD load number 1 is "
     "outside of the valid range of 0 or 2 to 100.\n\nThe input number of distributed load points is 1\n\n\n"},
    {"group_with_negative_points", Section::LRFD_Loads, 0, 0, "1\n1 1 1 1 1 -2\n", 95,
     "The input number of distributed load points is -2\n"},
    {"group_above_100_points", Section::LRFD_Loads, 0, 0, "1\n1 1 1 1 1 101\n", 95,
     "The input number of distributed load points is 101\n"},
    {"group_point_out_of_order", Section::LRFD_Loads, 0, 0, "2\n1 1 1 1 1 0\n2 2 1 1 1 3\n1 0 0\n3 1 1\n", 96,
     "\n\n***** Input Data Error No. 96 *****\n\nInput appears to be out-of-order for LRFD distributed load 2\n"
     "Input distributed load point is 3\n and the expected point number is 2\n\n\n"},
    {"group_number_not_whole", Section::LRFD_Loads, 0, 0, "1\n1.0 1 1 1 1 0\n", 34,
     "in line 2 of the input data file (section LRFD LOADS) is not a whole number."},
    // LRFD FACTORS AND CASES
    {"no_combinations", Section::LRFD_Factors, 0, 0, "0\n", 94,
     "\n\n***** Input Data Error No. 94 *****\n\nNumber of LRFD load combinations outside of the valid range of "
     "1 to 100.\n\nNumber of LRFD load combinations input is 0\n\n\n"},
    {"combinations_above_100", Section::LRFD_Factors, 0, 0, "101\n", 94,
     "Number of LRFD load combinations input is 101\n"},
    {"all_factors_zero", Section::LRFD_Factors, 0, 0,
     "2\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nA\n2 0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nB\n", 72,
     "\n\n***** Input Data Error No. 72 *****\n\nAll input load factors for LRFD analysis are zero.\n\n"
     "The number of the LRFD load combination in error is 2\n\n\n"},
    {"factor_sum_negative", Section::LRFD_Factors, 0, 0, "1\n1 1 -2 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nA\n", 72,
     "The number of the LRFD load combination in error is 1\n"},
    {"factor_line_short", Section::LRFD_Factors, 0, 0, "1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9\nA\n", 33,
     "Problem:  A value is missing in line 2 of the input data file (section LRFD FACTORS AND CASES).\n"},
    {"end_of_file_before_combination_name", Section::LRFD_Factors, 0, 0,
     "1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\n", 32,
     "          Expected: name of the LRFD load combination.\n"},
    // SOIL MOVEMENTS
    {"soil_movement_one_line", Section::Soil_Movements, k_Soil_One, 0, "1\n1 0 1\n", 53,
     "**** Input Data Error No. 53 ****\n\nNumber of lines specified for soil movement data = 1\n"
     "The number of lines of soil movement data cannot be less than 2 or exceed 100.\n\n\n\n"
     "Tulvo ended prematurely due to input error number INP00053\n"},
    {"soil_movement_above_100_lines", Section::Soil_Movements, k_Soil_One, 0, "101\n", 53,
     "Number of lines specified for soil movement data = 101\n"},
    {"case_soil_movement_one_line", Section::Soil_Movements, k_Soil_All, 2, "2\n1 0 1\n2 1 0\n1\n1 0 1\n", 53,
     "Number of lines specified for soil movement data = 1\n"},
    {"soil_movement_profiles_beyond_storage", Section::Soil_Movements, k_Soil_All, 101, "2\n", 35,
     "Problem:  The soil movement profiles of 101 load cases cannot be stored\n"},
    {"end_of_file_in_soil_movements", Section::Soil_Movements, k_Soil_One, 0, "3\n1 0 1\n", 32,
     "Problem:  The input data file ends after line 2 inside section SOIL MOVEMENTS.\n"},
};

// GoogleTest finds this PrintTo by argument-dependent lookup and prints the row's name in failure
// messages instead of its bytes.
void PrintTo(const Bad_Input_Row& row, std::ostream* os) { *os << row.Name; }

// Adds parameters to the ReadLoading fixture so each row can use Model and Report.
class ReadLoadingBadInput : public ReadLoading, public testing::WithParamInterface<Bad_Input_Row> {};

TEST_P(ReadLoadingBadInput, EndsWithItsInputError) {
  const Bad_Input_Row& row = GetParam();
  ProblemModel& m = Model(row.Text, row.Options);
  // Sets how many load cases SOIL MOVEMENTS with k_Soil_All reads profiles for; 101 exceeds the
  // profile storage and gives error 35.
  m.i_Number_of_Load_Cases = row.LoadCasesBefore;
  Call_Reader(m, row.Reader);
  EXPECT_EQ(m.ErrorNumber, 100 + row.InputError);
  const std::string report = Report();
  EXPECT_TRUE(Contains_Text(report, row.ReportPart)) << report;
}

// The suite prefix ReadLoading groups these rows with the fixture's other tests.
INSTANTIATE_TEST_SUITE_P(ReadLoading, ReadLoadingBadInput, testing::ValuesIn(k_Bad_Inputs),
                         [](const testing::TestParamInfo<Bad_Input_Row>& i) { return std::string(i.param.Name); });

// The blocks of the LRFD errors go to the report only; that of error 53 goes
// to the run message file first.
TEST_F(ReadLoading, OnlyTheSoilMovementBlockGoesToTheRunMessages) {
  // Error 53 appears in the messages right after the reader's own message line.
  ProblemModel& m = Model("1\n", k_Soil_One);
  Read_Soil_Movements(m);
  EXPECT_EQ(m.ErrorNumber, 153);
  EXPECT_TRUE(Contains_Text(Messages(),
                            "Reading soil movement data\n**** Input Data Error No. 53 ****\n\n"
                            "Number of lines specified for soil movement data = 1\n"));

  // This call replaces the model behind m, so m is not used below.
  ProblemModel& n = Model("0\n");
  Read_LRFD_Loads(n);
  EXPECT_EQ(n.ErrorNumber, 198);
  // The LRFD error block reaches the report but not the run messages.
  EXPECT_FALSE(Contains_Text(Messages(), "Input Data Error No. 98"));
}

}  // namespace
}  // namespace tulvo
