/* format_reference.cpp - the number field editors as they were before the
** fast digit generation (see format_reference.h): the digits come from the
** C library (correctly rounded), and are then laid out the way a Fortran edit
** descriptor lays them out. The text below is the former engine code,
** unchanged but for its namespace. */
#include "base/format_reference.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tulvo::reference {


namespace {

std::string Stars(int w) { return std::string(w > 0 ? w : 0, '*'); }

std::string Right_Align(const std::string& s, int w) {
  if (w <= 0) return s;
  if (static_cast<int>(s.size()) > w) return Stars(w);
  return std::string(w - s.size(), ' ') + s;
}

bool All_Zero_Digits(const std::string& s) {
  for (char c : s)
    if (c >= '1' && c <= '9') return false;
  return true;
}

// Fortran rounds a value that lies exactly halfway between two printable
// values away from zero, where the C library rounds it to even. A tie at the
// last printed digit has a finite decimal expansion ending in that "5", so a
// print with more digits detects it exactly; the magnitude is then nudged up
// by one unit in the last place so that the C library rounds it up too.
double Tie_Away_From_Zero(double ax, char conversion, int precision) {
  if (ax == 0.0 || !std::isfinite(ax)) return ax;
  char fmt[8] = {'%', '.', '*', conversion, '\0'};
  char buf[512];
  int n = std::snprintf(buf, sizeof buf, fmt, precision + 30, ax);
  if (n <= 0 || n >= static_cast<int>(sizeof buf)) return ax;
  std::string s(buf);
  size_t end = conversion == 'e' ? s.find('e') : s.size();
  size_t point = s.find('.');
  if (point == std::string::npos) return ax;
  size_t first_dropped = point + 1 + static_cast<size_t>(precision);
  if (first_dropped >= end || s[first_dropped] != '5') return ax;
  for (size_t i = first_dropped + 1; i < end; ++i)
    if (s[i] != '0') return ax;
  return std::nextafter(ax, 2.0 * ax);
}

}  // namespace

std::string Fmt_I(long long n, int w) {
  return Right_Align(std::to_string(n), w);
}

std::string Fmt_I_Zero(long long n, int w) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  if (static_cast<int>(digits.size()) < w) digits.insert(0, static_cast<size_t>(w) - digits.size(), '0');
  return Right_Align((n < 0 ? "-" : "") + digits, w);
}

std::string Fmt_F(double x, int w, int d, char dp) {
  if (d < 0) d = 0;
  if (std::isnan(x)) return Right_Align("NaN", w);
  if (std::isinf(x)) return Right_Align(x > 0 ? "Infinity" : "-Infinity", w);
  // Digits of |x| rounded to d decimals.
  std::string digits;
  {
    const double ax = Tie_Away_From_Zero(std::fabs(x), 'f', d);
    int len = std::snprintf(nullptr, 0, "%.*f", d, ax);
    digits.resize(static_cast<size_t>(len) + 1);
    std::snprintf(digits.data(), digits.size(), "%.*f", d, ax);
    digits.resize(static_cast<size_t>(len));
  }
  const bool negative = std::signbit(x) && !All_Zero_Digits(digits);
  // digits is "iii.fff" or "iii" when d == 0.
  std::string int_part = digits, frac_part;
  if (size_t p = digits.find('.'); p != std::string::npos) {
    int_part = digits.substr(0, p);
    frac_part = digits.substr(p + 1);
  }
  std::string body = int_part + dp + frac_part;
  std::string sign = negative ? "-" : "";
  if (w > 0 && int_part == "0" && static_cast<int>(sign.size() + body.size()) > w && d > 0) {
    body = body.substr(1);  // no room for the optional leading zero
  }
  return Right_Align(sign + body, w);
}

std::string Fmt_E(double x, int w, int d, char dp) {
  if (d < 1) d = 1;
  if (std::isnan(x)) return Right_Align("NaN", w);
  if (std::isinf(x)) return Right_Align(x > 0 ? "Infinity" : "-Infinity", w);
  std::string mant;  // d significant digits
  int exp10 = 0;
  if (x == 0.0) {
    mant = std::string(static_cast<size_t>(d), '0');
  } else {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", d - 1, Tie_Away_From_Zero(std::fabs(x), 'e', d - 1));
    // buf: "D.DDDDe+XX"
    std::string s(buf);
    size_t e = s.find('e');
    mant = s.substr(0, 1) + (d > 1 ? s.substr(2, e - 2) : std::string());
    exp10 = std::atoi(s.c_str() + e + 1) + 1;  // 0.DDDD form
  }
  const bool negative = std::signbit(x) && !All_Zero_Digits(mant);
  std::string expo;
  const int ae = std::abs(exp10);
  if (ae <= 99) {
    char eb[8];
    std::snprintf(eb, sizeof eb, "E%c%02d", exp10 < 0 ? '-' : '+', ae);
    expo = eb;
  } else if (ae <= 999) {
    char eb[8];
    std::snprintf(eb, sizeof eb, "%c%03d", exp10 < 0 ? '-' : '+', ae);
    expo = eb;
  } else {
    return Stars(w);
  }
  std::string sign = negative ? "-" : "";
  std::string body = std::string("0") + dp + mant + expo;
  if (w > 0 && static_cast<int>(sign.size() + body.size()) > w) body = body.substr(1);
  return Right_Align(sign + body, w);
}

std::string Fmt_A(std::string_view text, int w) {
  if (w <= 0) return std::string(text);
  if (static_cast<int>(text.size()) >= w) return std::string(text.substr(0, static_cast<size_t>(w)));
  return std::string(static_cast<size_t>(w) - text.size(), ' ') + std::string(text);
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

}  // namespace tulvo::reference
