/* format.cpp - Fortran-style field editors for every writer of the engine.
** Exports the routines of format.h; nothing else in the engine formats numbers.
** Method: a real value |x| = M 2^Q (M the 53-bit significand) is rounded to
** the digits its field shows in exact integer arithmetic: it is scaled by a
** power of ten held as a 64- or 128-bit integer, and the integer quotient
** and the remainder settle the last digit exactly, a tie (a remainder of
** exactly one half) away from zero as Fortran rounds it. A value whose
** scaled form does not fit 128 bits (beyond about 1e38, or more than 22
** decimals) takes std::to_chars instead, which is correctly rounded with
** ties to even, and an exact test for a tie nudges a tie up first. The
** digits are then laid out the way a Fortran edit descriptor lays them out,
** straight into the line under construction. */
#include "base/format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace tulvo {

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// 10^0 .. 10^38, the powers of ten that fit 128 bits.
constexpr std::array<u128, 39> k_Pow10 = [] {
  std::array<u128, 39> t{};
  t[0] = 1;
  for (size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
  return t;
}();

// The most decimals, and the most significant digits, that the integer
// rounding takes: M 10^22 still fits 128 bits, a rounded value below 10^19
// fits 64 bits.
constexpr int k_Max_Exact_Decimals = 22;
constexpr int k_Max_Exact_Digits = 19;

// |x| = M 2^Q exactly, M < 2^53 (subnormal values have a smaller M).
struct Binary {
  u64 M;
  int Q;
};

Binary Decompose(double ax) {
  const u64 bits = std::bit_cast<u64>(ax);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const u64 fraction = bits & ((u64{1} << 52) - 1);
  if (biased == 0) return {fraction, -1074};
  return {fraction | (u64{1} << 52), biased - 1075};
}

// True when the finite ax > 0 lies exactly halfway between two multiples of
// 10^s, i.e. ax / 10^s = n + 1/2: then 2 ax / 10^s = M 2^(Q+1-s) / 5^s is an
// odd integer, so the odd part of M times 2^Q must be 2^(s-1), and for s > 0
// the odd part must also hold 5^s.
bool Exact_Tie(double ax, int s) {
  Binary b = Decompose(ax);
  if (b.M == 0) return false;
  const int zeros = std::countr_zero(b.M);
  b.M >>= zeros;
  b.Q += zeros;
  if (b.Q != s - 1) return false;
  if (s <= 0) return true;
  if (s > 22) return false;  // 5^23 > 2^53 > M
  u64 five = 1;
  for (int i = 0; i < s; ++i) five *= 5;
  return b.M % five == 0;
}

// |x| / 10^k as its integer part T and the remainder compared with one half
// (Half < 0 below, 0 exactly a half, > 0 above). False when the numbers do
// not fit 128 bits.
struct Quotient {
  u128 T;
  int Half;
};

int Compare_Half(u128 rem, u128 den) {
  const u128 twice = rem << 1;  // rem < den <= 2^127
  return twice < den ? -1 : (twice == den ? 0 : 1);
}

bool Divide_By_Power_Of_Ten(const Binary& b, int k, Quotient& r) {
  if (k <= 0) {
    if (-k > k_Max_Exact_Decimals) return false;
    const u128 n = static_cast<u128>(b.M) * k_Pow10[static_cast<size_t>(-k)];  // < 2^53 10^22 < 2^127
    if (b.Q >= 0) {
      if (b.Q > 127 || (n >> (127 - b.Q)) != 0) return false;
      r = {n << b.Q, -1};
      return true;
    }
    const int s = -b.Q;
    if (s >= 128) {  // |x| 10^-k < 2^127 / 2^128: below one half
      r = {0, -1};
      return true;
    }
    const u128 rem = n & ((u128{1} << s) - 1);
    r = {n >> s, Compare_Half(rem, u128{1} << s)};
    return true;
  }
  if (k > 38) return false;
  u128 num = b.M, den = k_Pow10[static_cast<size_t>(k)];
  if (b.Q >= 0) {
    if (b.Q > 127 - 53) return false;
    num <<= b.Q;
  } else {
    const int s = -b.Q;
    if (s > 127 || (den >> (127 - s)) != 0) return false;  // den 2^s < 2^127
    den <<= s;
  }
  if ((num >> 64) == 0 && (den >> 64) == 0) {
    const u64 n64 = static_cast<u64>(num), d64 = static_cast<u64>(den);
    r = {n64 / d64, Compare_Half(n64 % d64, d64)};
  } else {
    r = {num / den, Compare_Half(num % den, den)};
  }
  return true;
}

// Writes n in decimal with at least `width` digits (leading zeros) so that
// it ends just before `end`; returns its first character.
char* Digits_Before(char* end, u64 n, int width) {
  char* p = end;
  do {
    *--p = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  while (end - p < width) *--p = '0';
  return p;
}

bool Any_Nonzero_Digit(std::string_view s) {
  for (char c : s)
    if (c >= '1' && c <= '9') return true;
  return false;
}

// Room for `len` characters at the end of out; returns where they start.
char* Grow(std::string& out, size_t len) {
  const size_t at = out.size();
  out.resize(at + len);
  return out.data() + at;
}

void Append_Stars(std::string& out, int w) {
  if (w > 0) out.append(static_cast<size_t>(w), '*');
}

// The text right-aligned in w columns, asterisks when it does not fit, the
// text alone when w <= 0.
void Append_Right(std::string& out, std::string_view s, int w) {
  if (w <= 0) {
    out.append(s);
  } else if (static_cast<int>(s.size()) > w) {
    Append_Stars(out, w);
  } else {
    out.append(static_cast<size_t>(w) - s.size(), ' ');
    out.append(s);
  }
}

bool Append_Not_Finite(std::string& out, double x, int w) {
  if (std::isnan(x)) {
    Append_Right(out, "NaN", w);
    return true;
  }
  if (std::isinf(x)) {
    Append_Right(out, x > 0 ? "Infinity" : "-Infinity", w);
    return true;
  }
  return false;
}

// Fw.d from the integer digits and the d decimals of the rounded magnitude.
void Lay_Out_Fixed(std::string& out, bool negative, std::string_view int_part, std::string_view decimals, int w,
                   int d, char dp) {
  bool keep_zero = true;
  size_t len = (negative ? 1 : 0) + int_part.size() + 1 + decimals.size();
  if (w > 0 && d > 0 && int_part == "0" && static_cast<int>(len) > w) {
    keep_zero = false;  // no room for the optional leading zero
    --len;
  }
  if (w > 0 && static_cast<int>(len) > w) {
    Append_Stars(out, w);
    return;
  }
  const size_t pad = w > 0 ? static_cast<size_t>(w) - len : 0;
  char* p = Grow(out, pad + len);
  for (size_t i = 0; i < pad; ++i) *p++ = ' ';
  if (negative) *p++ = '-';
  if (keep_zero) p = std::copy(int_part.begin(), int_part.end(), p);
  *p++ = dp;
  std::copy(decimals.begin(), decimals.end(), p);
}

// Ew.d from the d significant digits and the exponent of the 0.ddd form.
void Lay_Out_Exponential(std::string& out, bool negative, std::string_view digits, int exp10, int w, char dp) {
  const int ae = exp10 < 0 ? -exp10 : exp10;
  if (ae > 999) {
    Append_Stars(out, w);
    return;
  }
  // Two-digit exponents read "E+dd"; three-digit ones drop the "E": "+ddd".
  char expo[4];
  if (ae <= 99) {
    expo[0] = 'E';
    expo[1] = exp10 < 0 ? '-' : '+';
    expo[2] = static_cast<char>('0' + ae / 10);
    expo[3] = static_cast<char>('0' + ae % 10);
  } else {
    expo[0] = exp10 < 0 ? '-' : '+';
    expo[1] = static_cast<char>('0' + ae / 100);
    expo[2] = static_cast<char>('0' + ae / 10 % 10);
    expo[3] = static_cast<char>('0' + ae % 10);
  }
  bool keep_zero = true;
  size_t len = (negative ? 1 : 0) + 2 + digits.size() + 4;
  if (w > 0 && static_cast<int>(len) > w) {
    keep_zero = false;
    --len;
  }
  if (w > 0 && static_cast<int>(len) > w) {
    Append_Stars(out, w);
    return;
  }
  const size_t pad = w > 0 ? static_cast<size_t>(w) - len : 0;
  char* p = Grow(out, pad + len);
  for (size_t i = 0; i < pad; ++i) *p++ = ' ';
  if (negative) *p++ = '-';
  if (keep_zero) *p++ = '0';
  *p++ = dp;
  p = std::copy(digits.begin(), digits.end(), p);
  std::copy(expo, expo + 4, p);
}

// Fw.d through std::to_chars, for values the integer rounding does not take.
void Append_F_Wide(std::string& out, double x, int w, int d, char dp) {
  double ax = std::fabs(x);
  if (ax != 0.0 && Exact_Tie(ax, -d)) ax = std::nextafter(ax, 2.0 * ax);
  std::string buf(static_cast<size_t>(d) + 330, '\0');  // 309 integer digits at most
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), ax, std::chars_format::fixed, d);
  const std::string_view s(buf.data(), static_cast<size_t>(res.ptr - buf.data()));
  const size_t point = s.find('.');
  const std::string_view int_part = s.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? std::string_view() : s.substr(point + 1);
  Lay_Out_Fixed(out, std::signbit(x) && Any_Nonzero_Digit(s), int_part, decimals, w, d, dp);
}

// Ew.d through std::to_chars, for values the integer rounding does not take.
void Append_E_Wide(std::string& out, double x, int w, int d, char dp) {
  double ax = std::fabs(x);
  std::string buf(static_cast<size_t>(d) + 16, '\0');
  std::string_view s;
  int exp10 = 0;
  for (int pass = 0; pass < 2; ++pass) {
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), ax, std::chars_format::scientific, d - 1);
    s = std::string_view(buf.data(), static_cast<size_t>(res.ptr - buf.data()));
    const size_t e = s.find('e');
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exp10);
    s = s.substr(0, e);
    if (pass == 1 || !Exact_Tie(ax, exp10 - d + 1)) break;
    ax = std::nextafter(ax, 2.0 * ax);
  }
  // s is "D.DDD" (or "D" with one digit): the d digits without the point.
  std::string digits(s.substr(0, 1));
  if (s.size() > 2) digits.append(s.substr(2));
  Lay_Out_Exponential(out, std::signbit(x), digits, exp10 + 1, w, dp);
}

}  // namespace

void Append_I(std::string& out, long long n, int w) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, n);
  Append_Right(out, std::string_view(buf, static_cast<size_t>(res.ptr - buf)), w);
}

void Append_F(std::string& out, double x, int w, int d, char dp) {
  if (d < 0) d = 0;
  if (Append_Not_Finite(out, x, w)) return;
  Quotient q;
  // The magnitude rounded to d decimals, as an integer count of 10^-d.
  if (d > k_Max_Exact_Decimals || !Divide_By_Power_Of_Ten(Decompose(std::fabs(x)), -d, q) ||
      q.T >= k_Pow10[k_Max_Exact_Digits] - 1) {
    Append_F_Wide(out, x, w, d, dp);
    return;
  }
  const u64 units = static_cast<u64>(q.T) + (q.Half >= 0 ? 1 : 0);
  char buf[48];
  char* const end = buf + sizeof buf;
  const char* first = Digits_Before(end, units, d + 1);
  const std::string_view all(first, static_cast<size_t>(end - first));
  Lay_Out_Fixed(out, std::signbit(x) && units != 0, all.substr(0, all.size() - static_cast<size_t>(d)),
                all.substr(all.size() - static_cast<size_t>(d)), w, d, dp);
}

void Append_E(std::string& out, double x, int w, int d, char dp) {
  if (d < 1) d = 1;
  if (Append_Not_Finite(out, x, w)) return;
  char buf[24];
  if (x == 0.0) {
    const std::string zeros(static_cast<size_t>(d), '0');
    Lay_Out_Exponential(out, false, zeros, 0, w, dp);
    return;
  }
  if (d > k_Max_Exact_Digits) {
    Append_E_Wide(out, x, w, d, dp);
    return;
  }
  const Binary b = Decompose(std::fabs(x));
  // Decimal exponent of the leading digit: floor(e2 log10 2) from the binary
  // exponent e2 is off by at most one, and the quotient tells which way.
  const int e2 = b.Q + static_cast<int>(std::bit_width(b.M)) - 1;
  int lead = (e2 * 78913) >> 18;
  const u128 low = k_Pow10[static_cast<size_t>(d - 1)], high = k_Pow10[static_cast<size_t>(d)];
  Quotient q{};
  bool found = false;
  for (int tries = 0; tries < 3 && !found; ++tries) {
    if (!Divide_By_Power_Of_Ten(b, lead - d + 1, q)) break;
    if (q.T >= high)
      ++lead;
    else if (q.T < low)
      --lead;
    else
      found = true;
  }
  if (!found) {
    Append_E_Wide(out, x, w, d, dp);
    return;
  }
  u64 digits = static_cast<u64>(q.T) + (q.Half >= 0 ? 1 : 0);
  if (digits == high) {  // 9.99...95 rounds up to a new leading digit
    digits = static_cast<u64>(low);
    ++lead;
  }
  char* const end = buf + sizeof buf;
  const char* first = Digits_Before(end, digits, d);
  Lay_Out_Exponential(out, std::signbit(x), std::string_view(first, static_cast<size_t>(end - first)), lead + 1, w,
                      dp);
}

void Append_A(std::string& out, std::string_view text, int w) {
  if (w <= 0) {
    out.append(text);
  } else if (static_cast<int>(text.size()) >= w) {
    out.append(text.substr(0, static_cast<size_t>(w)));
  } else {
    out.append(static_cast<size_t>(w) - text.size(), ' ');
    out.append(text);
  }
}

std::string Fmt_I(long long n, int w) {
  std::string s;
  Append_I(s, n, w);
  return s;
}

std::string Fmt_I_Zero(long long n, int w) {
  const u64 magnitude = n < 0 ? 0 - static_cast<u64>(n) : static_cast<u64>(n);
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
  std::string digits(buf, res.ptr);
  if (static_cast<int>(digits.size()) < w) digits.insert(0, static_cast<size_t>(w) - digits.size(), '0');
  if (n < 0) digits.insert(0, 1, '-');
  std::string s;
  Append_Right(s, digits, w);
  return s;
}

std::string Fmt_F(double x, int w, int d, char dp) {
  std::string s;
  Append_F(s, x, w, d, dp);
  return s;
}

std::string Fmt_E(double x, int w, int d, char dp) {
  std::string s;
  Append_E(s, x, w, d, dp);
  return s;
}

std::string Fmt_A(std::string_view text, int w) {
  std::string s;
  Append_A(s, text, w);
  return s;
}

std::string Fmt_List_Real(double x, char dp) {
  if (std::isnan(x)) return "NaN";
  const double ax = std::fabs(x);
  if (ax == 0.0) return std::string("0") + dp + "0";
  if (ax >= 0.1 && ax < 1e9) {
    // 9 significant digits, trailing zeros dropped but one decimal kept.
    int decimals = 9 - (static_cast<int>(std::floor(std::log10(ax))) + 1);
    if (decimals < 1) decimals = 1;
    std::string s = Fmt_F(x, 0, decimals, dp);
    while (s.size() > 2 && s.back() == '0' && s[s.size() - 2] != dp) s.pop_back();
    return s;
  }
  return Fmt_E(x, 0, 9, dp);
}

std::string_view Trim_Left(std::string_view text) {
  size_t k = 0;
  while (k < text.size() && text[k] == ' ') ++k;
  return text.substr(k);
}

std::string_view Trim_Right(std::string_view text) {
  size_t n = text.size();
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t' || text[n - 1] == '\r' || text[n - 1] == '\n'))
    --n;
  return text.substr(0, n);
}

}  // namespace tulvo
