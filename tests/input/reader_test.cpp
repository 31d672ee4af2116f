/* reader_test.cpp - the ranges of input values: values the engine cannot
** compute with are refused with a numbered input error naming the line, the
** field and the range, and no run writes a non-finite number. */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/errors.h"
#include "solver/lateral_input.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Soft_Clay_Input;

struct Extreme_Row {
  const char* Name;
  const char* From;  // a line of the soft-clay example (with its neighbours where needed)
  const char* To;
  int Input_Error;
  const char* Problem;   // the problem line of the error block
  const char* Accepted;  // the line that names the range ("" where the error has its own block)
};

const Extreme_Row k_Extreme_Rows[] = {
    {"epsilon50_1e308", "52.6 300 0.02\n52.6 500 0.02\n", "52.6 300 1e308\n52.6 500 1e308\n", 76,
     "Problem:  The value \"1e308\" in line 46 of the input data file (section SOIL LAYERS) is out of range.",
     "          Accepted for value 3 of the line: 0 or a number of magnitude 1E-30 to 1E+18."},
    {"section_length_1e308", "\n60.0\n", "\n1e308\n", 76,
     "Problem:  The value \"1e308\" in line 37 of the input data file (section SECTIONS) is out of range.",
     "          Accepted for value 1 of the line: 0 or a number of magnitude 1E-30 to 100000."},
    {"layer_bottom_beyond_length_bound", "1 20.0 70.0\n", "1 20.0 1.5e5\n", 76,
     "Problem:  The value \"1.5e5\" in line 48 of the input data file (section SOIL LAYERS) is out of range.",
     "          Accepted for value 3 of the line: 0 or a number of magnitude 1E-30 to 100000."},
    {"cycles_1e20", "Loading STATIC\n", "Loading CYCLIC\n1e20\n", 76,
     "Problem:  The value \"1e20\" in line 13 of the input data file (section OPTIONS) is out of range.",
     "          Accepted for value 1 of the line: 0 or a number of magnitude 1E-30 to 1000000000."},
    {"print_increment_int32_max", "PrintSummaryOnly NO\n2\n", "PrintSummaryOnly NO\n2147483647\n", 76,
     "Problem:  The value \"2147483647\" in line 30 of the input data file (section OPTIONS) is out of range.",
     "          Accepted for value 1 of the line: a whole number from -1000000 to 1000000."},
    {"moment_1e_minus_308", "1 1 20000 0 100000 1", "1 1 20000 1e-308 100000 1", 76,
     "Problem:  The value \"1e-308\" in line 56 of the input data file (section LOADING) is out of range.",
     "          Accepted for value 4 of the line: 0 or a number of magnitude 1E-30 to 1E+18."},
    {"shear_beyond_real_bound", "1 1 20000 0 100000 1", "1 1 2D19 0 100000 1", 76,
     "Problem:  The value \"2D19\" in line 56 of the input data file (section LOADING) is out of range.",
     "          Accepted for value 3 of the line: 0 or a number of magnitude 1E-30 to 1E+18."},
    {"yield_stress_overflows_double", "\n36000\n", "\n-1e400\n", 76,
     "Problem:  The value \"-1e400\" in line 41 of the input data file (section SECTIONS) is out of range.",
     "          Accepted for value 1 of the line: 0 or a number of magnitude 1E-30 to 1E+18."},
    {"increments_2_to_the_31", "NumberPileIncrements\n100\n", "NumberPileIncrements\n2147483648\n", 76,
     "Problem:  The value \"2147483648\" in line 21 of the input data file (section OPTIONS) is out of range.",
     "          Accepted for value 1 of the line: a whole number from -2147483647 to 2147483647."},
    {"iterations_below_int32", "IterationsLimit\n100\n", "IterationsLimit\n-99999999999999999999\n", 76,
     "Problem:  The value \"-99999999999999999999\" in line 23 of the input data file (section OPTIONS) is out of "
     "range.",
     "          Accepted for value 1 of the line: a whole number from -2147483647 to 2147483647."},
    {"ground_slope_1e308", "PILE BATTER AND SLOPE\n0.0\n", "PILE BATTER AND SLOPE\n1e308\n", 76,
     "Problem:  The value \"1e308\" in line 52 of the input data file (section PILE BATTER AND SLOPE) is out of range.",
     "          Accepted for value 1 of the line: 0 or a number of magnitude 1E-30 to 90."},
    // Ranges that the options have of their own keep their own errors.
    {"increments_above_500", "NumberPileIncrements\n100\n", "NumberPileIncrements\n2147483647\n", 56,
     "Problem:  The number of pile increments is more than 500.", ""},
    {"tolerance_below_its_range", "0.00001\n", "1e-25\n", 65,
     "Input value for convergence tolerance is too small (less than 1E-10 inches).", ""},
    {"cycles_above_5000", "Loading STATIC\n", "Loading CYCLIC\n1e9\n", 28,
     "Problem:  Cyclic loading type was specified and the number of cycles of loading", ""},
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

class Extreme_Value_Table : public testing::TestWithParam<Extreme_Row> {};

TEST_P(Extreme_Value_Table, EndsInItsNumberedErrorWithoutNonFiniteOutput) {
  const Extreme_Row& r = GetParam();
  const test::Run_Files f = test::Run_Lateral(Soft_Clay_Input({{r.From, r.To}}));
  EXPECT_EQ(f.code, 100 + r.Input_Error);
  EXPECT_TRUE(test::Contains_Line(f.report, r.Problem)) << Joined(f.report);
  if (*r.Accepted != '\0') {
    EXPECT_TRUE(test::Contains_Line(f.report, r.Accepted)) << r.Accepted;
    EXPECT_TRUE(test::Contains_Line(f.messages, r.Problem));
  }
  EXPECT_EQ(test::Non_Finite_Lines(f.report), std::vector<std::string>{});
  EXPECT_EQ(test::Non_Finite_Lines(f.plot), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Rows, Extreme_Value_Table, testing::ValuesIn(k_Extreme_Rows),
                         [](const testing::TestParamInfo<Extreme_Row>& i) { return std::string(i.param.Name); });

// Values at the ends of their ranges are accepted and computed with: the
// largest print increment (its row counter stays a valid integer) and the
// smallest nonzero moment run to the end.
TEST(InputRanges, ValuesAtTheBoundsRunNormally) {
  const test::Run_Files f = test::Run_Lateral(
      Soft_Clay_Input({{"PrintSummaryOnly NO\n2\n", "PrintSummaryOnly NO\n1000000\n"},
                       {"1 1 20000 0 100000 1", "1 1 20000 1e-30 100000 1"}}));
  EXPECT_EQ(f.code, 0) << Joined(f.messages);
  EXPECT_EQ(test::Non_Finite_Lines(f.report), std::vector<std::string>{});
  EXPECT_EQ(test::Non_Finite_Lines(f.plot), std::vector<std::string>{});
}

// The detector itself: number fields are found, words of a text are not.
TEST(InputRanges, NonFiniteFieldsAreFoundAndWordsAreNot) {
  const std::vector<std::string> lines = {"  1.000E+00       NaN  2.0", "y50 = Infinity in", "  -inf", "p(-nan)",
                                          "  Not-a-Number  ", "an infinite slope", "Information", "nano 1.5"};
  EXPECT_EQ(test::Non_Finite_Lines(lines),
            (std::vector<std::string>{"  1.000E+00       NaN  2.0", "y50 = Infinity in", "  -inf", "p(-nan)",
                                      "  Not-a-Number  "}));
}

// No example deck writes a number that is not finite to its report or plot file.
TEST(InputRanges, ExamplesWriteOnlyFiniteNumbers) {
  int decks = 0;
  for (const auto& e : std::filesystem::directory_iterator(test::Source_Path("examples"))) {
    if (e.path().extension() != ".dat") continue;
    ++decks;
    SCOPED_TRACE(e.path().filename().string());
    const test::Run_Files f = test::Run_Lateral(test::Read_File(e.path()));
    EXPECT_LE(f.code, 0);
    EXPECT_EQ(test::Non_Finite_Lines(f.report), std::vector<std::string>{});
    EXPECT_EQ(test::Non_Finite_Lines(f.plot), std::vector<std::string>{});
    EXPECT_FALSE(f.plot.empty());
  }
  EXPECT_GT(decks, 0);
}

}  // namespace
}  // namespace tulvo
