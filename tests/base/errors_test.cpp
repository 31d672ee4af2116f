/* errors_test.cpp - Stop_Run notices, the recording of error blocks, warning
** counting and the warning summary. */
#include "base/errors.h"

#include <gtest/gtest.h>

#include "model/problem_model.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Contains_Text;

// Each test gets its own temporary directory and a model read from empty input. Report() finishes
// the report and returns its text, so it is called once, after everything has been written.
struct Summary_Fixture : testing::Test {
  test::Temp_Dir Dir;
  std::unique_ptr<ProblemModel> M = test::Model_Reading(Dir.Path(), "");
  std::string Report() { return test::Finish_Report(*M); }
};

// Codes below 200 become INP plus the code less 100, and codes from 200 become RUN plus the code
// less 200. For example, 125 gives INP00025 and 210 gives RUN00010, but 999 keeps all three
// digits.
TEST(Errors, ErrorCodesHaveFiveDigits) {
  EXPECT_EQ(Error_Code(125), "INP00025");
  EXPECT_EQ(Error_Code(199), "INP00099");
  EXPECT_EQ(Error_Code(210), "RUN00010");
  EXPECT_EQ(Error_Code(999), "RUN00999");
}

TEST_F(Summary_Fixture, StopRunWritesTheNoticeAndSetsTheNumber) {
  // Runtime error 10 is stored as 210, which Error_Code turns back into RUN00010 for the notice.
  Stop_Runtime_Error(*M, 10);
  EXPECT_EQ(M->ErrorNumber, 210);
  EXPECT_TRUE(Contains_Text(Report(), "\n\nTulvo ended prematurely due to runtime error number RUN00010\n"));
}

// How a routine writes its block, and the text the closing steps must take.
struct Block_Row {
  // The name is used as the test name by the instantiation below, so each name must be a distinct
  // identifier.
  const char* name;
  void (*write)(ProblemModel& m);
  // The text Take_Error_Block must return after write has run.
  const char* expected;
};

const Block_Row k_Block_Rows[] = {
    {"both_files_gives_the_run_message_copy",
     [](ProblemModel& m) {
       Begin_Error_Block(m);
       Write_Text_Line(m.Report, "**** Runtime Error No. 9 ****");
       Write_Text_Line(m.Report, "report wording");
       // When lines went to both the report and the run messages inside the block, the run-message
       // copy is what is taken.
       Write_Text_Line(m.RunMsg, "**** Runtime Error No. 9 ****");
       Write_Text_Line(m.RunMsg, "message wording");
       Stop_Runtime_Error(m, 9);
     },
     "**** Runtime Error No. 9 ****\nmessage wording\n"},
    {"report_only_leaves_out_the_notice",
     [](ProblemModel& m) {
       // This line is written before Begin_Error_Block, so it is not part of the block.
       Write_Text_Line(m.Report, "Iteration 30 (a line before the block)");
       Begin_Error_Block(m);
       Write_Text_Line(m.Report, "  ****  Runtime Error No. 10  ****  ");
       Write_Text_Line(m.Report, "advice");
       // Only the report received lines, so its copy is taken; the notice that Stop_Runtime_Error
       // writes is not included.
       Stop_Runtime_Error(m, 10);
     },
     "  ****  Runtime Error No. 10  ****  \nadvice\n"},
    {"internal_error_999_without_heading",
     [](ProblemModel& m) {
       Begin_Error_Block(m);
       Write_Text_Line(m.Report, "The layer interface cannot be located");
       Stop_Run(m, Error_Code(999), 999);
     },
     "The layer interface cannot be located\n"},
    {"detail_after_the_end_is_left_out",
     [](ProblemModel& m) {
       Begin_Error_Block(m);
       for (OutputFile* f : {&m.Report, &m.RunMsg}) {
         Write_Text_Line(*f, "**** Runtime Error No. 11 ****");
         // End_Error_Block stops the recording for this file only, so the line written after it is
         // left out.
         End_Error_Block(*f);
         Write_Text_Line(*f, "[A] matrix ");
       }
       Stop_Runtime_Error(m, 11);
     },
     "**** Runtime Error No. 11 ****\n"},
    {"run_message_detail_ended_gives_the_report_copy",
     [](ProblemModel& m) {
       Begin_Error_Block(m);
       Write_Text_Line(m.Report, "**** Runtime Error No. 28 ****");
       // The run-message recording ends before it holds a line, so the report copy is taken even
       // though a run-message line follows.
       End_Error_Block(m.RunMsg);
       Write_Text_Line(m.RunMsg, "Iteration 3, computed deflection Y is not-a-number at node 4");
       m.ErrorNumber = 228;
     },
     "**** Runtime Error No. 28 ****\n"},
    {"nothing_begun_gives_nothing",
     [](ProblemModel& m) {
       Write_Text_Line(m.Report, "some report line");
       Write_Text_Line(m.RunMsg, "Computing lateral response of pile for load number 1");
       // No block was begun, so nothing is taken, despite the written lines and the error number.
       m.ErrorNumber = 237;
     },
     ""},
};

class ErrorBlock : public testing::TestWithParam<Block_Row> {};

TEST_P(ErrorBlock, TakesExactlyTheLinesOfTheBlock) {
  test::Temp_Dir dir;
  std::unique_ptr<ProblemModel> m = test::Model_Reading(dir.Path(), "");
  GetParam().write(*m);
  EXPECT_EQ(Take_Error_Block(*m), GetParam().expected);
  // Taking it ends the recording: later lines (the closing steps) stay out.
  Write_Text_Line(m->RunMsg, "The analysis ended due to runtime error No. 9.");
  // A second take after more output returns empty, which shows that the first take ended the
  // recording.
  EXPECT_EQ(Take_Error_Block(*m), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, ErrorBlock, testing::ValuesIn(k_Block_Rows),
                         [](const testing::TestParamInfo<Block_Row>& i) { return std::string(i.param.name); });

TEST_F(Summary_Fixture, OneCodeThreeTimesPrintsItsTextOnce) {
  for (int i = 0; i < 3; ++i) Record_Warning(*M, -302);
  // When a single distinct code was recorded, the run code is that code itself.
  EXPECT_EQ(Warning_Code_Of_Run(*M), -302);
  Summarize_Warnings(*M);
  EXPECT_EQ(M->WarningTotal, 1);
  const std::string r = Report();
  EXPECT_TRUE(Contains_Text(r, "Summary of Warning Messages"));
  EXPECT_TRUE(Contains_Text(r, "The following warning was reported 3 times\n\n"));
  const std::string text = "for a soil layer defined uisng the sand criteria. The input value is";
  // find and rfind agree only if the text occurs at most once; the next check makes sure it occurs
  // at all.
  EXPECT_EQ(r.find(text), r.rfind(text));
  EXPECT_NE(r.find(text), std::string::npos);
}

TEST_F(Summary_Fixture, TwoCodesGiveMinus300AndIncreasingOrder) {
  Record_Warning(*M, -3041);
  Record_Warning(*M, -305);
  // With two distinct codes, the run code is k_Run_Code_Many_Warnings instead of either code.
  EXPECT_EQ(Warning_Code_Of_Run(*M), k_Run_Code_Many_Warnings);
  Summarize_Warnings(*M);
  const std::string r = Report();
  EXPECT_LT(r.find("Too many values were calculated for moment-curvature."), r.find("greater than 1250 psf."));
}

TEST_F(Summary_Fixture, CountStopsAt10000) {
  // The code is recorded 10001 times, but the reported count stops at 10000.
  for (int i = 0; i < 10001; ++i) Record_Warning(*M, -400);
  Summarize_Warnings(*M);
  EXPECT_TRUE(Contains_Text(Report(), "The following warning was reported 10000 times"));
}

TEST_F(Summary_Fixture, WarningsOfAnEarlierCaseAreClearedFromTheSummary) {
  Clear_Warnings(*M);  // start of load case 1
  Record_Warning(*M, -302);
  Clear_Warnings(*M);  // start of load case 2
  // Clearing removes case 1's counts from the summary, but WarningTotal keeps its value, so it
  // cannot tell whether the summary has anything to print.
  EXPECT_GT(M->WarningTotal, 0);  // the run still knows that warnings were issued
  EXPECT_EQ(Warning_Code_Of_Run(*M), 0);
  Summarize_Warnings(*M);
  EXPECT_TRUE(Contains_Text(Report(), "No error or warning messages were generated by this analysis."));
}

// A warning about the input, recorded before the first load case, holds for
// every case: the clearing at each case starts from it.
TEST_F(Summary_Fixture, WarningsBeforeTheFirstCaseHoldForEveryCase) {
  Record_Warning(*M, -354);
  Record_Warning(*M, -354);
  for (int c = 1; c <= 3; ++c) {
    Clear_Warnings(*M);
    Record_Warning(*M, -302);
  }
  // Counts are indexed by the code's magnitude. The two input warnings survive every clearing,
  // while -302 ends at 1 because each clearing drops the count from the case before it.
  EXPECT_EQ(M->WarningCounts[354], 2);
  EXPECT_EQ(M->WarningCounts[302], 1);
  EXPECT_EQ(Warning_Code_Of_Run(*M), k_Run_Code_Many_Warnings);
}

TEST(Errors, EveryCatalogueCodeHasAText) {
  // Every code in the warning catalogue must have text; the failing code is printed with the
  // failure.
  for (int code : {-302, -303, -305, -308, -316, -317, -330, -331, -354, -355, -356, -357, -400, -3041, -3042, -3051,
                   -3052, -3053, -3054, -3061, -3062, -3063, -3064, -3071, -3072, -3073, -3074, -3261, -3262,
                   -3263, -3264})
    EXPECT_FALSE(Warning_Text(code).empty()) << code;
}

}  // namespace
}  // namespace tulvo
