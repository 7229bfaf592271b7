#include "exact_decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace vm {
namespace {

using u64 = std::uint64_t;
constexpr u64 kInfinityBits = 0x7FF0000000000000ULL;

u64 bitsOf(double x) {
  u64 b = 0;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

double doubleOf(u64 b) {
  double x = 0;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

// A whole number in base 10^9, least significant limb first: enough
// arithmetic to hold any double, or any decimal text, exactly.
class Big {
 public:
  explicit Big(u64 v = 0) {
    for (; v; v /= kBase) limbs_.push_back(static_cast<std::uint32_t>(v % kBase));
  }

  // From decimal digits, most significant first.
  static Big ofDigits(const std::string& digits) {
    Big b;
    for (std::size_t end = digits.size(); end > 0;) {
      const std::size_t begin = end >= 9 ? end - 9 : 0;
      std::uint32_t limb = 0;
      for (std::size_t i = begin; i < end; ++i) limb = limb * 10 + static_cast<std::uint32_t>(digits[i] - '0');
      b.limbs_.push_back(limb);
      end = begin;
    }
    b.trim();
    return b;
  }

  void multiply(std::uint32_t factor) {
    u64 carry = 0;
    for (auto& limb : limbs_) {
      const u64 p = static_cast<u64>(limb) * factor + carry;
      limb = static_cast<std::uint32_t>(p % kBase);
      carry = p / kBase;
    }
    for (; carry; carry /= kBase) limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
  }
  void timesPowerOf2(int n) {
    for (; n >= 29; n -= 29) multiply(1U << 29);
    if (n > 0) multiply(1U << n);
  }
  void timesPowerOf5(int n) {
    static constexpr std::uint32_t kPowers[] = {1, 5, 25, 125, 625, 3125, 15625, 78125, 390625, 1953125,
                                                9765625, 48828125, 244140625, 1220703125};
    for (; n >= 13; n -= 13) multiply(kPowers[13]);
    if (n > 0) multiply(kPowers[n]);
  }

  std::string digits() const {
    if (limbs_.empty()) return "0";
    std::string out = std::to_string(limbs_.back());
    for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
      const std::string part = std::to_string(limbs_[i]);
      out.append(9 - part.size(), '0');
      out += part;
    }
    return out;
  }

  friend int compare(const Big& a, const Big& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
  }

 private:
  static constexpr u64 kBase = 1000000000;
  void trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<std::uint32_t> limbs_;
};

// A positive finite double as m * 2^e, m whole.
struct Binary {
  u64 m = 0;
  int e = 0;
};

Binary binaryOf(u64 bits) {
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const u64 fraction = bits & ((1ULL << 52) - 1);
  if (biased == 0) return {fraction, -1074};
  return {fraction | (1ULL << 52), biased - 1075};
}

// The exact decimal value of a positive finite double: digits * 10^q, the
// digits without leading or trailing zeros.
struct Exact {
  std::string digits;
  int q = 0;
  int exponent() const { return static_cast<int>(digits.size()) - 1 + q; }  // of the first digit
};

Exact exactOf(double ax) {
  Binary b = binaryOf(bitsOf(ax));
  while ((b.m & 1) == 0) {
    b.m >>= 1;
    ++b.e;
  }
  Big n(b.m);
  Exact x;
  if (b.e >= 0) {
    n.timesPowerOf2(b.e);
  } else {
    n.timesPowerOf5(-b.e);
    x.q = b.e;
  }
  x.digits = n.digits();
  while (x.digits.size() > 1 && x.digits.back() == '0') {
    x.digits.pop_back();
    ++x.q;
  }
  return x;
}

// Adds one unit in the last place; "99" becomes "100".
void increment(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// `count` significant digits of an exact value, rounded to nearest, ties to
// even; `exponent` is that of the first digit.
struct Rounded {
  std::string digits;
  int exponent = 0;
};

Rounded roundExact(const Exact& x, std::size_t count) {
  Rounded r{x.digits, x.exponent()};
  if (r.digits.size() <= count) {
    r.digits.append(count - r.digits.size(), '0');
    return r;
  }
  const char next = r.digits[count];
  const bool beyond = r.digits.find_first_not_of('0', count + 1) != std::string::npos;
  r.digits.resize(count);
  if (next > '5' || (next == '5' && (beyond || (r.digits.back() - '0') % 2 == 1))) {
    increment(r.digits);
    if (r.digits.size() > count) {
      r.digits.pop_back();
      ++r.exponent;
    }
  }
  return r;
}

// --- reading

// Midpoint comparison: the sign of digits * 10^k - (the point halfway
// between the double of `bits` and the next one up).
class Decimal {
 public:
  Decimal(const std::string& digits, int k) : scaled_(Big::ofDigits(digits)), k_(k) {
    if (k_ > 0) scaled_.timesPowerOf5(k_);
  }
  int compareWithMidpoint(u64 bits) const {
    const Binary b = binaryOf(bits);
    Big a = scaled_;
    Big m(2 * b.m + 1);
    const int j = b.e - 1;
    if (k_ < 0) m.timesPowerOf5(-k_);
    const int twos = k_ - j;
    if (twos >= 0) a.timesPowerOf2(twos);
    else m.timesPowerOf2(-twos);
    return compare(a, m);
  }
  // Rounding gives a double whose bits are at most `bits`.
  bool roundsAtMost(u64 bits) const {
    if (bits >= kInfinityBits) return true;
    const int c = compareWithMidpoint(bits);
    return c < 0 || (c == 0 && (bits & 1) == 0);
  }

 private:
  Big scaled_;  // digits * 5^k when k > 0
  int k_;
};

constexpr double kPowersOf10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The bits of the double nearest to digits * 10^k (digits: no leading or
// trailing zeros, at least one): 0 on underflow, infinity's on overflow.
u64 nearestBits(const std::string& digits, int k) {
  const int n = static_cast<int>(digits.size());
  if (n + k > 310) return kInfinityBits;
  if (n + k < -324) return 0;
  u64 leading = 0;
  const int used = std::min(n, 19);
  for (int i = 0; i < used; ++i) leading = leading * 10 + static_cast<u64>(digits[static_cast<std::size_t>(i)] - '0');
  // both exact and one rounding: the nearest double at once
  if (n <= 15 && k >= -22 && k <= 22) {
    const double d = static_cast<double>(leading);
    return bitsOf(k >= 0 ? d * kPowersOf10[k] : d / kPowersOf10[-k]);
  }
  // a guess near the answer, then a search among the bit patterns that the
  // exact comparison decides
  const int rest = k + (n - used);
  double guess = static_cast<double>(leading);
  if (rest < -290) guess = guess * 1e-290 * std::pow(10.0, rest + 290);
  else guess *= std::pow(10.0, rest);
  const u64 seed = std::isfinite(guess) ? bitsOf(guess) : kInfinityBits;
  const Decimal v(digits, k);
  u64 lo = seed > 16 ? seed - 16 : 0;
  u64 hi = std::min(seed + 16, kInfinityBits);
  if (!v.roundsAtMost(hi)) hi = kInfinityBits;
  if (lo > 0 && v.roundsAtMost(lo - 1)) lo = 0;
  while (lo < hi) {
    const u64 mid = lo + (hi - lo) / 2;
    if (v.roundsAtMost(mid)) hi = mid;
    else lo = mid + 1;
  }
  return lo;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// `word` at p, whatever the case.
bool startsWithWord(const char* p, const char* last, const char* word) {
  const std::size_t n = std::strlen(word);
  if (static_cast<std::size_t>(last - p) < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (lower(p[i]) != word[i]) return false;
  return true;
}

// --- writing

std::to_chars_result put(char* first, char* last, const std::string& text) {
  if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

std::string exponentText(int exponent) {
  std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
  if (e.size() < 2) e.insert(0, "0");
  return (exponent < 0 ? "e-" : "e+") + e;
}

std::string scientific(const std::string& digits, int exponent) {
  std::string out(1, digits[0]);
  if (digits.size() > 1) out += "." + digits.substr(1);
  return out + exponentText(exponent);
}

// The special values, as the standard conversions write them.
std::string special(double x) {
  if (std::isnan(x)) return std::signbit(x) ? "-nan" : "nan";
  return x < 0 ? "-inf" : "inf";
}

// The shortest digits that read back as ax (> 0); the closest of them to
// ax, ties to an even last digit.
Rounded shortestDigits(double ax, const Exact& exact) {
  const u64 bits = bitsOf(ax);
  for (std::size_t count = 1;; ++count) {
    if (exact.digits.size() <= count) return Rounded{exact.digits, exact.exponent()};
    Rounded down{exact.digits.substr(0, count), exact.exponent()};
    Rounded up = down;
    increment(up.digits);
    if (up.digits.size() > count) {
      up.digits.pop_back();
      ++up.exponent;
    }
    auto readsBack = [&](const Rounded& r) {
      std::string d = r.digits;
      int k = r.exponent - static_cast<int>(d.size()) + 1;
      while (d.size() > 1 && d.back() == '0') {
        d.pop_back();
        ++k;
      }
      return nearestBits(d, k) == bits;
    };
    const bool downOk = readsBack(down), upOk = readsBack(up);
    if (!downOk && !upOk) continue;
    if (downOk != upOk) return downOk ? down : up;
    // both read back: the nearer one; at a tie, the even one
    const std::string rest = exact.digits.substr(count);
    const int half = rest[0] != '5' ? (rest[0] < '5' ? -1 : 1) : (rest.size() > 1 ? 1 : 0);
    if (half < 0 || (half == 0 && (down.digits.back() - '0') % 2 == 0)) return down;
    return up;
  }
}

}  // namespace

std::to_chars_result toScientific(char* first, char* last, double x, int precision) {
  if (!std::isfinite(x)) return put(first, last, special(x));
  const std::string sign = std::signbit(x) ? "-" : "";
  const auto count = static_cast<std::size_t>(std::max(precision, 0)) + 1;
  if (x == 0) return put(first, last, sign + scientific(std::string(count, '0'), 0));
  const Rounded r = roundExact(exactOf(std::fabs(x)), count);
  return put(first, last, sign + scientific(r.digits, r.exponent));
}

std::to_chars_result toChars(char* first, char* last, double x) {
  if (!std::isfinite(x)) return put(first, last, special(x));
  const std::string sign = std::signbit(x) ? "-" : "";
  if (x == 0) return put(first, last, sign + "0");
  const Exact exact = exactOf(std::fabs(x));
  const Rounded r = shortestDigits(std::fabs(x), exact);
  const int n = static_cast<int>(r.digits.size()), e = r.exponent;
  const int fixedLength = e >= 0 ? (n > e + 1 ? n + 1 : e + 1) : 1 + 1 + (-e - 1) + n;
  const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + (std::abs(e) >= 100 ? 3 : 2);
  if (fixedLength > scientificLength) return put(first, last, sign + scientific(r.digits, e));
  if (e < 0) return put(first, last, sign + "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + r.digits);
  // a whole number: all of its digits, exactly, since they are written anyway
  if (n <= e + 1) return put(first, last, sign + exact.digits + std::string(static_cast<std::size_t>(exact.q), '0'));
  const auto point = static_cast<std::size_t>(e + 1);
  return put(first, last, sign + r.digits.substr(0, point) + "." + r.digits.substr(point));
}

std::from_chars_result fromChars(const char* first, const char* last, double& value) {
  const char* p = first;
  const bool negative = p < last && *p == '-';
  if (negative) ++p;
  if (startsWithWord(p, last, "inf")) {
    p += startsWithWord(p, last, "infinity") ? 8 : 3;
    value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return {p, std::errc()};
  }
  if (startsWithWord(p, last, "nan")) {
    p += 3;
    if (p < last && *p == '(') {
      const char* q = p + 1;
      while (q < last && (isDigit(*q) || (lower(*q) >= 'a' && lower(*q) <= 'z') || *q == '_')) ++q;
      if (q < last && *q == ')') p = q + 1;
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    value = negative ? -nan : nan;
    return {p, std::errc()};
  }
  // digits * 10^k
  std::string digits;
  long long k = 0;
  bool sawDigit = false;
  for (; p < last && isDigit(*p); ++p) {
    sawDigit = true;
    if (!digits.empty() || *p != '0') digits += *p;
  }
  if (p < last && *p == '.') {
    for (++p; p < last && isDigit(*p); ++p) {
      sawDigit = true;
      if (!digits.empty() || *p != '0') digits += *p;
      --k;
    }
  }
  if (!sawDigit) return {first, std::errc::invalid_argument};
  if (p < last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    const bool expNegative = q < last && *q == '-';
    if (q < last && (*q == '+' || *q == '-')) ++q;
    if (q < last && isDigit(*q)) {
      long long e = 0;
      for (; q < last && isDigit(*q); ++q) e = std::min(e * 10 + (*q - '0'), 100000000LL);
      k += expNegative ? -e : e;
      p = q;
    }
  }
  // beyond 800 digits only "more than nothing" counts: no midpoint between
  // two doubles has that many
  if (digits.size() > 800) {
    const bool more = digits.find_first_not_of('0', 799) != std::string::npos;
    k += static_cast<long long>(digits.size()) - 799;
    digits.resize(799);
    if (more) {
      digits += '1';
      --k;
    }
  }
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++k;
  }
  if (digits.empty()) {
    value = negative ? -0.0 : 0.0;
    return {p, std::errc()};
  }
  const int kk = static_cast<int>(std::clamp(k, -1000000LL, 1000000LL));
  const u64 bits = nearestBits(digits, kk);
  if (bits == 0 || bits >= kInfinityBits) return {p, std::errc::result_out_of_range};
  value = negative ? -doubleOf(bits) : doubleOf(bits);
  return {p, std::errc()};
}

}  // namespace vm
