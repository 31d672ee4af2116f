/* format_test.cpp - Fortran field editors and the report number fields:
** hand-checked fields, then every field form the writers use against the
** former printf-based editors (base/format_reference.h) on awkward values
** and on a large random sample, in both decimal modes. */
#include "base/format.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/format_reference.h"
#include "base/output.h"

namespace tulvo {
namespace {

struct Fmt_Row {
  const char* Name;
  char Kind;  // 'F' or 'E'
  double X;
  int W, D;
  const char* Expected;
};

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
    // Ties in fields that show more digits than a double holds: the last
    // binary digit of the value is the tie.
    {"F_tie_in_the_last_bit_rounds_up_one_decimal", 'F', 342916510394472.6875, 20, 3, " 342916510394472.688"},
    {"E_tie_in_the_last_bit_rounds_up_one_digit", 'E', 99999999999999.984375, 26, 19, " 0.9999999999999998438E+14"},
};

class Fmt_Table : public testing::TestWithParam<Fmt_Row> {};

TEST_P(Fmt_Table, MatchesFortranEditDescriptor) {
  const Fmt_Row& r = GetParam();
  std::string got = r.Kind == 'F' ? Fmt_F(r.X, r.W, r.D) : Fmt_E(r.X, r.W, r.D);
  EXPECT_EQ(got, r.Expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Fmt_Table, testing::ValuesIn(k_Fmt_Rows),
                         [](const testing::TestParamInfo<Fmt_Row>& i) { return std::string(i.param.Name); });

TEST(Format, IntegerAndTextFields) {
  EXPECT_EQ(Fmt_I(42, 5), "   42");
  EXPECT_EQ(Fmt_I(-7, 0), "-7");
  EXPECT_EQ(Fmt_I(123456, 5), "*****");
  EXPECT_EQ(Fmt_I_Zero(25, 5), "00025");
  EXPECT_EQ(Fmt_A("abc", 6), "   abc");
  EXPECT_EQ(Fmt_A("abcdefgh", 4), "abcd");
}

TEST(Format, DecimalCommaChangesOnlyTheSeparator) {
  EXPECT_EQ(Fmt_F(1.25, 6, 2, ','), "  1,25");
  EXPECT_EQ(Fmt_E(1.25, 12, 4, ','), "  0,1250E+01");
}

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
  EXPECT_EQ(Real_Field_Text(r.X, 12, '.'), r.Field12);
  EXPECT_EQ(Real_12_Text(r.X, '.'), r.Real12);
}

INSTANTIATE_TEST_SUITE_P(Rows, Field_Table, testing::ValuesIn(k_Field_Rows),
                         [](const testing::TestParamInfo<Field_Row>& i) { return std::string(i.param.Name); });

TEST(Format, NotANumberFields) {
  EXPECT_EQ(Real_Field_Text(std::nan(""), 16, '.'), "    Not-a-Number");
  EXPECT_EQ(Real_Field_Text(std::nan(""), 14, '.'), "  Not-a-Number");
  EXPECT_EQ(Real_12_Text(std::nan(""), '.'), "Not-a-Number");
}

// ---------------------------------------------------------------- against the former editors

// A field form: 'F' Fw.d, 'E' Ew.d, 'R' Real_Field_Text in w columns,
// 'T' Real_12_Text, 'L' list-directed.
struct Field_Form {
  char Kind;
  int W, D;
};

// Every Fw.d and Ew.d the writers use, the report fields in every width
// from 8 to 20 columns, and fields far wider or with far more digits than
// any writer uses (the editors' slower paths). Ew.d stops at 50 digits: the
// former editor cut its digits short beyond about 57.
const Field_Form k_Field_Forms[] = {
    {'F', 0, 0},  {'F', 0, 1},   {'F', 0, 2},   {'F', 0, 3},   {'F', 0, 4},   {'F', 0, 6},   {'F', 0, 10},
    {'F', 3, 1},  {'F', 4, 2},   {'F', 6, 2},   {'F', 8, 0},   {'F', 10, 3},  {'F', 11, 0},  {'F', 11, 5},
    {'F', 11, 8}, {'F', 12, 2},  {'F', 12, 3},  {'F', 12, 4},  {'F', 12, 6},  {'F', 13, 2},  {'F', 13, 4},
    {'F', 15, 1}, {'F', 15, 3},  {'F', 15, 4},  {'F', 15, 5},  {'F', 17, 3},  {'F', 20, 3},  {'F', 21, 8},
    {'F', 22, 3}, {'F', 27, 3},  {'F', 40, 22}, {'F', 60, 23}, {'F', 0, 30},  {'F', 400, 40}, {'E', 0, 1},
    {'E', 9, 2},  {'E', 10, 4},  {'E', 12, 3},  {'E', 12, 4},  {'E', 12, 5},  {'E', 15, 7},  {'E', 15, 8},
    {'E', 0, 9},  {'E', 30, 17}, {'E', 30, 19}, {'E', 45, 25}, {'E', 80, 50}, {'R', 8, 0},  {'R', 9, 0},
    {'R', 10, 0}, {'R', 11, 0},  {'R', 12, 0},  {'R', 13, 0},  {'R', 14, 0},  {'R', 15, 0},  {'R', 16, 0},
    {'R', 17, 0}, {'R', 18, 0},  {'R', 19, 0},  {'R', 20, 0},  {'T', 0, 0},   {'L', 0, 0},
};

std::string Describe(const Field_Form& f, double x, char dp) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%c w=%d d=%d dp='%c' x=%.17g (%a)", f.Kind, f.W, f.D, dp, x, x);
  return buf;
}

std::string Reference_Field(const Field_Form& f, double x, char dp) {
  switch (f.Kind) {
    case 'F': return reference::Fmt_F(x, f.W, f.D, dp);
    case 'E': return reference::Fmt_E(x, f.W, f.D, dp);
    case 'R': return reference::Real_Field_Text(x, f.W, dp);
    case 'T': return reference::Real_12_Text(x, dp);
    default: return reference::Fmt_List_Real(x, dp);
  }
}

// The field by the string form of the editor, checked against what the
// append form writes after text already on the line.
std::string Engine_Field(const Field_Form& f, double x, char dp) {
  std::string field, line = "ab";
  switch (f.Kind) {
    case 'F':
      field = Fmt_F(x, f.W, f.D, dp);
      Append_F(line, x, f.W, f.D, dp);
      break;
    case 'E':
      field = Fmt_E(x, f.W, f.D, dp);
      Append_E(line, x, f.W, f.D, dp);
      break;
    case 'R':
      field = Real_Field_Text(x, f.W, dp);
      Append_Real_Field(line, x, f.W, dp);
      break;
    case 'T':
      field = Real_12_Text(x, dp);
      Append_Real_12(line, x, dp);
      break;
    default:
      return Fmt_List_Real(x, dp);
  }
  EXPECT_EQ(line, "ab" + field) << "append form, " << Describe(f, x, dp);
  return field;
}

// The former editor rounded a tie away from zero by printing the next
// double up instead. In a field that shows 16 digits or more, more than a
// double holds, that double can lie beyond the next printed value:
// 342916510394472.6875 in F20.3 gave ".750" where Fortran gives ".688" (the
// hand rows above). True when `field` (either text: the overshoot may have
// moved the exponent) shows 16 digits or more and x lies exactly halfway
// between two values of its last digit (read from the exact decimal
// expansion of x).
bool Former_Tie_Overshoots(std::string_view field, double x) {
  field = Trim_Left(field);
  if (!field.empty() && field[0] == '-') field.remove_prefix(1);
  const size_t exp_at = field.find_first_of("E+-");
  const std::string_view mantissa = field.substr(0, exp_at);
  const size_t point = mantissa.find_first_of(".,");
  if (point == std::string_view::npos) return false;
  int exp10 = 0;
  if (exp_at != std::string_view::npos)
    exp10 = std::stoi(std::string(field.substr(exp_at + (field[exp_at] == 'E' ? 1 : 0))));
  const int last_place = exp10 - static_cast<int>(mantissa.size() - point - 1);  // 10^last_place
  const size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos || mantissa.size() - first - (first < point ? 1 : 0) < 16) return false;
  std::vector<char> buf(1500);
  std::snprintf(buf.data(), buf.size(), "%.1100f", std::fabs(x));
  const std::string exact(buf.data());
  const int dot = static_cast<int>(exact.find('.'));
  // The digit of 10^(last_place - 1) must be a 5 with nothing after it.
  const int next = last_place - 1 >= 0 ? dot - last_place : dot - (last_place - 1);
  if (next < 0 || next >= static_cast<int>(exact.size()) || exact[static_cast<size_t>(next)] != '5') return false;
  return exact.find_first_not_of("0.", static_cast<size_t>(next) + 1) == std::string::npos;
}

// Compares every field form of x; returns the number of fields that differ.
int Compare_All_Forms(double x, char dp) {
  int differ = 0;
  for (const Field_Form& f : k_Field_Forms) {
    const std::string expected = Reference_Field(f, x, dp), got = Engine_Field(f, x, dp);
    if (got != expected && !Former_Tie_Overshoots(expected, x) && !Former_Tie_Overshoots(got, x)) {
      ++differ;
      ADD_FAILURE() << Describe(f, x, dp) << "\n  former: \"" << expected << "\"\n  now:    \"" << got << "\"";
    }
  }
  return differ;
}

// Values where a field editor goes wrong first: exact ties at the printed
// digit (binary fractions, integers ending in 5), values that round up to a
// new leading digit or across a form threshold of the report fields, zero of
// both signs, subnormal and extreme magnitudes, exponents of two and three
// digits and beyond, and values that are not finite. Each is also taken
// with the opposite sign.
const double k_Awkward_Values[] = {
    0.0,
    0.5,
    1.5,
    2.5,
    0.125,
    0.375,
    0.0625,
    0.03125,
    1.0078125,
    1.25,
    1.45,
    2.675,
    12345.0,
    1234565.0,
    12345675.0,
    123456785.0,
    9.5,
    99.5,
    999.5,
    9999.5,
    0.95,
    0.995,
    0.9995,
    0.99995,
    9.9999999,
    9.99999995,
    99999.99999,
    99999.999995,
    999999999.5,
    99999999.99,
    99999999.995,
    0.099999999,
    0.1,
    0.3,
    0.1 + 0.2,
    1.0 / 3.0,
    2.0 / 3.0,
    3.141592653589793,
    123.456,
    1000.0,
    1000.5,
    999.99995,
    1e-5,
    1e-7,
    0.001,
    1e-12,
    5e-13,
    1e-25,
    1e-26,
    9.313225746154785e-10,
    std::ldexp(1.0, -40),
    std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::min(),
    1e-310,
    1e-99,
    9.99999999e-100,
    1e-100,
    1e99,
    9.9999999e99,
    1e100,
    1e300,
    std::numeric_limits<double>::max(),
    9007199254740992.0,
    9007199254740994.0,
    1e15,
    1e17,
    1e19,
    18446744073709551616.0,
    1e22,
    1e23,
    1e38,
    1e39,
    3.4e38,
    std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(),
};

TEST(FormatAgainstFormerEditors, AwkwardValuesInEveryFieldFormAndBothDecimalModes) {
  for (double v : k_Awkward_Values)
    for (double x : {v, -v})
      for (char dp : {'.', ','}) Compare_All_Forms(x, dp);
}

TEST(FormatAgainstFormerEditors, IntegerFieldsOfEveryWidth) {
  const long long values[] = {0, 5, -5, 42, -7, 99999, 100000, -123456, LLONG_MAX, LLONG_MIN + 1};
  for (long long n : values)
    for (int w : {0, 1, 2, 3, 5, 6, 12, 25, 60}) {
      EXPECT_EQ(Fmt_I(n, w), reference::Fmt_I(n, w)) << n << " I" << w;
      EXPECT_EQ(Fmt_I_Zero(n, w), reference::Fmt_I_Zero(n, w)) << n << " I" << w << "." << w;
      std::string line = "x";
      Append_I(line, n, w);
      EXPECT_EQ(line, "x" + Fmt_I(n, w));
    }
}

// A fixed-seed sample of values of five kinds, each in every field form:
// any bit pattern (subnormals, not-a-number and infinities among them),
// magnitudes spread evenly over 1e-30 to 1e40, binary fractions odd/2^j
// (each an exact tie for some number of decimals or digits), integers
// ending in 5 (ties in exponential fields) and the neighbours of 9.99...95
// times a power of ten (rounding up to a new leading digit). The decimal
// mode alternates from value to value.
TEST(FormatAgainstFormerEditors, RandomSampleOfValues) {
  std::mt19937_64 rng(20261214);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  std::vector<double> values;
  for (int i = 0; i < 1500; ++i) values.push_back(std::bit_cast<double>(rng()));
  for (int i = 0; i < 3000; ++i) values.push_back(std::pow(10.0, -30.0 + 70.0 * uniform(rng)));
  for (int i = 0; i < 1500; ++i) {
    const int bits = 1 + static_cast<int>(rng() % 52);
    const double odd = static_cast<double>((rng() >> (64 - bits)) | 1);
    values.push_back(std::ldexp(odd, -1 - static_cast<int>(rng() % 40)));
  }
  for (int i = 0; i < 1000; ++i) {
    const double m = static_cast<double>(rng() % 100000000000000ull);
    values.push_back((10.0 * std::floor(m / std::pow(10.0, static_cast<double>(rng() % 14))) + 5.0) *
                     std::pow(10.0, static_cast<double>(rng() % 3)));
  }
  for (int i = 0; i < 500; ++i) {
    const double top = (1.0 - 0.5 * std::pow(10.0, -1.0 - static_cast<double>(rng() % 16))) *
                       std::pow(10.0, static_cast<double>(static_cast<int>(rng() % 60) - 30));
    values.push_back(std::nextafter(top, rng() & 1 ? 0.0 : 1e300));
  }
  int differ = 0;  // the sample stops after 20 differing fields
  for (size_t k = 0; k < values.size() && differ < 20; ++k)
    differ += Compare_All_Forms(rng() & 1 ? -values[k] : values[k], k % 2 == 0 ? '.' : ',');
}

}  // namespace
}  // namespace tulvo
