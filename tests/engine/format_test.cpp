/* format_test.cpp - Fortran field editors and the report number fields. */
#include "engine/format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/output.h"

namespace tulvo {
namespace {

// One row of the F and E table: Kind picks Fmt_F for 'F' and Fmt_E for anything else, W is the
// field width, D the digits after the point, and Expected the exact text with its leading blanks.
struct Fmt_Row {
  const char* Name;
  char Kind;  // 'F' or 'E'
  double X;
  int W, D;
  const char* Expected;
};

// Rows cover the edges: ties round away from zero (0.125 at two decimals gives 0.13), an
// overflowing value fills the width with stars, width 0 gives the shortest text (12.5 with D 3
// gives "12.500"), and a three-digit exponent drops the letter E ("0.1500000+151").
const Fmt_Row k_Fmt_Rows[] = {
    {"F_plain", 'F', 3.14159, 8, 3, "   3.142"},
    {"F_negative", 'F', -2.5, 6, 2, " -2.50"},
    {"F_leading_zero_kept", 'F', 0.5, 5, 3, "0.500"},
    {"F_leading_zero_dropped_when_no_room", 'F', 0.5, 4, 3, ".500"},
    {"F_negative_rounds_to_zero_has_no_sign", 'F', -0.0004, 6, 2, "  0.00"},
    {"F_zero_decimals_ends_with_point", 'F', 12345.6, 11, 0, "     12346."},
    {"F_overflow_gives_stars", 'F', 123456.0, 5, 1, "*****"},
    {"F_minimal_width", 'F', 12.5, 0, 3, "12.500"},
    {"E_plot_field", 'E', 1.234, 15, 7, "  0.1234000E+01"},
    {"E_negative_small", 'E', -0.000123456789, 15, 7, " -0.1234568E-03"},
    {"E_zero", 'E', 0.0, 15, 7, "  0.0000000E+00"},
    {"E_rounding_moves_exponent", 'E', 9.99999999, 15, 7, "  0.1000000E+02"},
    {"E_three_digit_exponent_drops_E", 'E', 1.5e150, 15, 7, "  0.1500000+151"},
    {"E_narrow_negative_drops_leading_zero", 'E', -12346.0, 10, 4, "-.1235E+05"},
    {"F_exact_tie_rounds_away_from_zero", 'F', 0.125, 5, 2, " 0.13"},
    {"F_negative_tie_rounds_away_from_zero", 'F', -2.5, 4, 0, " -3."},
    {"E_exact_tie_rounds_away_from_zero", 'E', 12345.0, 11, 4, " 0.1235E+05"},
};

class Fmt_Table : public testing::TestWithParam<Fmt_Row> {};

TEST_P(Fmt_Table, MatchesFortranEditDescriptor) {
  const Fmt_Row& r = GetParam();
  // Kind is not checked further, so a mistyped kind silently runs the E editor.
  std::string got = r.Kind == 'F' ? Fmt_F(r.X, r.W, r.D) : Fmt_E(r.X, r.W, r.D);
  EXPECT_EQ(got, r.Expected);
}

// Each row's Name becomes the test name, so names must stay unique and made only of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Rows, Fmt_Table, testing::ValuesIn(k_Fmt_Rows),
                         [](const testing::TestParamInfo<Fmt_Row>& i) { return std::string(i.param.Name); });

// Fmt_I right-justifies in the width, gives the shortest text at width 0 and stars on overflow;
// Fmt_I_Zero pads with zeros; Fmt_A right-justifies short text and keeps the left part of long
// text.
TEST(Format, IntegerAndTextFields) {
  EXPECT_EQ(Fmt_I(42, 5), "   42");
  EXPECT_EQ(Fmt_I(-7, 0), "-7");
  EXPECT_EQ(Fmt_I(123456, 5), "*****");
  EXPECT_EQ(Fmt_I_Zero(25, 5), "00025");
  EXPECT_EQ(Fmt_A("abc", 6), "   abc");
  EXPECT_EQ(Fmt_A("abcdefgh", 4), "abcd");
}

// The optional last argument replaces only the decimal point: width, digits and exponent stay as
// with '.'.
TEST(Format, DecimalCommaChangesOnlyTheSeparator) {
  EXPECT_EQ(Fmt_F(1.25, 6, 2, ','), "  1,25");
  EXPECT_EQ(Fmt_E(1.25, 12, 4, ','), "  0,1250E+01");
}

// One value checked against both report helpers: Field12 is the expected Real_Field_Text at width
// 12, Real12 the expected Real_12_Text.
struct Field_Row {
  const char* Name;
  double X;
  const char* Field12;  // Write_Real_Field(x, 12)
  const char* Real12;   // Write_Real_12(x)
};

// Values on both sides of every threshold of the two report field helpers.
const Field_Row k_Field_Rows[] = {
    {"zero", 0.0, "      0.0000", "     0.00000"},
    {"below_1e_12_is_zero", 5e-13, "      0.0000", " 0.50000E-12"},
    {"hundreds", 123.456, "  123.456000", "   123.45600"},
    {"just_above_1000", 1000.5, "       1001.", "  1000.50000"},
    {"thousands", 12345.6, "      12346.", " 12345.60000"},
    {"just_below_1e9", 999999998.0, "  999999998.", " 0.10000E+10"},
    {"above_1e9", 1.5e10, "  0.1500E+11", " 0.15000E+11"},
    {"just_above_1e_3", 0.0015, "    0.001500", "     0.00150"},
    {"between_1e_5_and_1e_3", 0.0005, "   0.0005000", "  0.00050000"},
    {"below_1e_5", 2e-6, "  0.2000E-05", " 0.20000E-05"},
    {"negative", -45.5, "  -45.500000", "   -45.50000"},
    {"above_99999", 123456.7, "     123457.", "     123457."},
};

class Field_Table : public testing::TestWithParam<Field_Row> {};

TEST_P(Field_Table, ChoosesTheFormByMagnitude) {
  const Field_Row& r = GetParam();
  // The two helpers switch forms at different magnitudes: 1000.5 gives "1001." here but
  // "1000.50000" below, and 5e-13 is printed as zero only by this one.
  EXPECT_EQ(Real_Field_Text(r.X, 12, '.'), r.Field12);
  EXPECT_EQ(Real_12_Text(r.X, '.'), r.Real12);
}

INSTANTIATE_TEST_SUITE_P(Rows, Field_Table, testing::ValuesIn(k_Field_Rows),
                         [](const testing::TestParamInfo<Field_Row>& i) { return std::string(i.param.Name); });

// NaN is written as the text Not-a-Number right-justified in the width; for Real_12_Text it fills
// all 12 columns exactly.
TEST(Format, NotANumberFields) {
  EXPECT_EQ(Real_Field_Text(std::nan(""), 16, '.'), "    Not-a-Number");
  EXPECT_EQ(Real_Field_Text(std::nan(""), 14, '.'), "  Not-a-Number");
  EXPECT_EQ(Real_12_Text(std::nan(""), '.'), "Not-a-Number");
}

}  // namespace
}  // namespace tulvo
