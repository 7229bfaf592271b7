// The exact decimal conversions answer as the standard library's
// floating-point <charconv> does, text for text and bit for bit: on edge
// values, on halves, on midpoints between two doubles, and on many random
// values. (The WebAssembly build writes the same texts: the ctest
// drivers_answer_alike compares its driver with the native one.)
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "framework/exact_decimal.h"

namespace vm {
namespace {

// Reinterprets 64 bits as a double through memcpy, so any bit pattern, subnormals and NaNs
// included, can be built.
double ofBits(std::uint64_t b) {
  double x = 0;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

std::vector<double> edgeValues() {
  const double inf = std::numeric_limits<double>::infinity();
  // Includes ties and near-ties for rounding (0.5, 2.5, 1.005, 2.675), values around 2^53, the
  // largest finite double, subnormals, infinities and NaNs of both signs.
  std::vector<double> v = {0.0, -0.0, 1.0, -1.0, 0.1, 0.2, 0.1 + 0.2, 1.005, 2.675, 1.0 / 3, 2.0 / 3, 0.5, 1.5,
                           2.5, 0.125, 0.375, 1e-4, 1.23e-4, 9.999e-5, 1e15, 1e16, 1e21, 1e22, 1e23, 123456789012345680000.0,
                           9007199254740993.0, 9007199254740992.0, 4503599627370496.5, 1e308, 1.7976931348623157e308,
                           std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(), 5e-324,
                           1e-310, 2.2250738585072009e-308, 299.793, 3.14159265358979, 1234.5678, 0.0015, 7.1, 220,
                           1e-5, 1e-300, 1e300, inf, -inf, std::numeric_limits<double>::quiet_NaN(),
                           -std::numeric_limits<double>::quiet_NaN()};
  // Stepping the exponent by 7 from -1074 covers the subnormal range as well as the normal one.
  for (int e = -1074; e <= 1023; e += 7) v.push_back(std::ldexp(1.0, e));  // powers of two: uneven gaps below
  // Powers of ten from 1e-325 to 1e308. The smallest underflows to zero, and the largest is just
  // below the top of the range.
  for (int e = -325; e <= 308; ++e) v.push_back(std::pow(10.0, e));
  return v;
}

std::vector<double> randomValues(int count) {
  // A fixed seed makes every run test the same values.
  std::mt19937_64 rng(20240611);
  std::vector<double> v;
  for (int i = 0; i < count; ++i) {
    // The mask clears the sign bit. Bit patterns with an all-ones exponent are not finite and are
    // skipped, and odd i flips the sign.
    const double any = ofBits(rng() & 0x7FFFFFFFFFFFFFFFULL);
    if (std::isfinite(any)) v.push_back(i % 2 ? -any : any);
    // rng() % 2000001 runs 0..2000000. Divided by 1000 and less 1000, this gives
    // -1000.000..1000.000 in steps of 0.001.
    v.push_back(static_cast<double>(rng() % 2000001) / 1000.0 - 1000.0);           // what a window shows
    // Up to five digits scaled by 10^-20..10^19.
    v.push_back(static_cast<double>(rng() % 100000) * std::pow(10.0, int(rng() % 40) - 20));
  }
  return v;
}

// A negative precision asks for the shortest text that reads back to x. Otherwise it asks for
// scientific notation with that many digits after the point.
std::string stdText(double x, int precision) {
  char buf[128];
  auto r = precision < 0 ? std::to_chars(buf, buf + sizeof buf, x)
                         : std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, precision);
  return std::string(buf, r.ptr);
}

std::string ownText(double x, int precision) {
  char buf[128];
  auto r = precision < 0 ? toChars(buf, buf + sizeof buf, x) : toScientific(buf, buf + sizeof buf, x, precision);
  // An error becomes a text no standard output equals, so it counts as a mismatch.
  return r.ec == std::errc() ? std::string(buf, r.ptr) : "(too long)";
}

TEST(ExactDecimal, WritesAsTheStandardLibrary) {
  std::vector<double> values = edgeValues();
  const auto more = randomValues(1500);
  values.insert(values.end(), more.begin(), more.end());
  // Every mismatch is counted, but only the first 20 are printed.
  int failures = 0;
  for (double x : values)
    for (int precision : {-1, 0, 1, 6, 11, 14, 16, 20})
      if (ownText(x, precision) != stdText(x, precision) && ++failures <= 20)
        ADD_FAILURE() << stdText(x, 20) << " precision " << precision << ": " << ownText(x, precision)
                      << ", expected " << stdText(x, precision);
  EXPECT_EQ(failures, 0);
}

TEST(ExactDecimal, SaysWhenTheBufferIsTooSmall) {
  char buf[4];
  // Four characters cannot hold "0.30000000000000004" or "1.500000e+00".
  EXPECT_EQ(toChars(buf, buf + sizeof buf, 0.1 + 0.2).ec, std::errc::value_too_large);
  EXPECT_EQ(toScientific(buf, buf + sizeof buf, 1.5, 6).ec, std::errc::value_too_large);
}

struct Reading {
  double value;
  std::ptrdiff_t used;
  std::errc ec;
};

template <class F>
Reading readWith(const std::string& s, F f) {
  // Starting at 42 shows whether a reader writes the value on failure, where the standard leaves
  // it untouched.
  double v = 42;
  auto r = f(s.data(), s.data() + s.size(), v);
  // used is the number of characters consumed, which must match too.
  return {v, r.ptr - s.data(), r.ec};
}

bool same(double a, double b) {
  // NaNs are compared by sign only. Every other value is compared bit for bit, so 0 and -0 differ.
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

std::vector<std::string> edgeTexts() {
  // Covers signs, bare dots, unfinished exponents, a leading blank, overflow and underflow,
  // subnormals, infinity and NaN spellings, huge exponents and texts hundreds of digits long.
  return {"0", "-0", "1", "-1", "0.1", "1.005", "2.675", "0.30000000000000004", ".5", "-.5e1x", "1.", "1e", "1e+",
          "1e-", "1E5", "1e+5", "1e-5", "+1", " 1", "", "-", ".", "e5", "-e5", "abc", "1e400", "-1e400", "1e-400",
          "1e-310", "4.9e-324", "2e-324", "3e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",
          "2.47032822920623272088284396434110686182529901307162382212792841250337753635104375932649918180817996189898"
          "28e-324",
          "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "179769313486231580793728971"
          "405301e282", "inf", "-Infinity", "INFINITYx", "infin", "nan", "-nan", "NaN(abc_1)", "nan(", "nan(a b)",
          "0e999999999999", "1e999999999999", "1e-999999999999", "000000000000000000000000001.5000000000000000000",
          "9007199254740993", "9007199254740992.5", "9007199254740993.0000000000000000000000000000001",
          "123456789012345678901234567890", "0." + std::string(400, '0') + "1e400", std::string(900, '9'),
          "1" + std::string(850, '0') + "1e-850", "12.5e+0x"};
}

std::vector<std::string> randomTexts(int count) {
  std::mt19937_64 rng(7);
  std::vector<std::string> v;
  char buf[1024];
  for (int i = 0; i < count; ++i) {
    // halfway between two neighbouring doubles, exactly, and a hair either side
    const double x = ofBits(rng() & 0x7FEFFFFFFFFFFFFFULL);
    const long double mid = (static_cast<long double>(x) + std::nextafter(x, HUGE_VAL)) / 2;
    // Skips the case where the next double up is infinite.
    if (!std::isfinite(mid)) continue;
    // Prints 780 digits after the point, then the zeros at the end are stripped.
    std::snprintf(buf, sizeof buf, "%.780Le", mid);
    std::string m = buf;
    const auto e = m.find('e');
    std::string digits = m.substr(0, e), exponent = m.substr(e);
    while (digits.back() == '0') digits.pop_back();
    v.push_back(digits + exponent);
    // A hair above the midpoint.
    v.push_back(digits + "000001" + exponent);
    std::string below = digits;
    // Lowering the last nonzero digit and appending 9s gives a hair below. This is skipped when
    // the digits end at the point.
    if (below.back() > '0' && below.back() != '.') {
      --below.back();
      v.push_back(below + "9999" + exponent);
    }
    // plain random texts of every length
    std::string t = rng() % 4 == 0 ? "-" : "";
    // 1 to 25 digits, with an optional '-', a point after the first digit or later, and an
    // exponent in -350..349.
    const int length = 1 + static_cast<int>(rng() % 25);
    for (int k = 0; k < length; ++k) t += static_cast<char>('0' + rng() % 10);
    if (rng() % 2) t.insert(1 + rng() % t.size(), ".");
    if (rng() % 2) t += "e" + std::to_string(static_cast<int>(rng() % 700) - 350);
    v.push_back(t);
  }
  return v;
}

TEST(ExactDecimal, ReadsAsTheStandardLibrary) {
  std::vector<std::string> texts = edgeTexts();
  const auto more = randomTexts(1500);
  texts.insert(texts.end(), more.begin(), more.end());
  int failures = 0;
  for (const auto& s : texts) {
    const Reading own = readWith(s, [](const char* f, const char* l, double& v) { return fromChars(f, l, v); });
    const Reading ref = readWith(s, [](const char* f, const char* l, double& v) { return std::from_chars(f, l, v); });
    // The value, the characters consumed and the error code must all match the standard's.
    if ((!same(own.value, ref.value) || own.used != ref.used || own.ec != ref.ec) && ++failures <= 20)
      ADD_FAILURE() << "\"" << s.substr(0, 80) << "\": " << stdText(own.value, 20) << " used " << own.used << " ec "
                    << static_cast<int>(own.ec) << ", expected " << stdText(ref.value, 20) << " used " << ref.used
                    << " ec " << static_cast<int>(ref.ec);
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace vm
