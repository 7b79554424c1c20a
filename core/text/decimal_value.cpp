#include "core/text/decimal_value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <system_error>

namespace kalvo {
namespace {

// The value is 0.d1d2...dn x 10^point for d1 != 0, so it lies in [10^(point-1), 10^point).
constexpr std::int64_t kBelowDoublePoint = -323;   // below 1e-324: under half the least subnormal
constexpr std::int64_t kLastDoublePoint = 309;     // the largest double is about 1.8e308
constexpr std::int64_t kLastExtendedPoint = 4933;  // the largest extended is about 1.19e4932

// Every halfway point between two doubles has at most 767 significant digits.
constexpr std::size_t kDoubleDigits = 800;
// The least extended overflow bound (largest finite plus half an ulp) is an integer of 4933
// digits, as is every halfway point between extended values of that size.
constexpr std::size_t kExtendedDigits = 4940;

// The mantissa's digits without leading and trailing zeros, as two pieces because the
// separator stood between them.
struct Significand {
  std::string_view head;
  std::string_view tail;
  std::int64_t point = 0;

  std::size_t size() const { return head.size() + tail.size(); }
};

std::string_view WithoutLeadingZeros(std::string_view digits) {
  return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

std::string_view WithoutTrailingZeros(std::string_view digits) {
  return digits.substr(0, digits.find_last_not_of('0') + 1);
}

Significand SignificandOf(const NumberSyntax& number) {
  Significand s{WithoutLeadingZeros(number.integer_digits), number.fraction_digits,
                number.exponent};
  if (s.head.empty()) {
    const std::string_view tail = WithoutLeadingZeros(s.tail);
    s.point -= static_cast<std::int64_t>(s.tail.size() - tail.size());
    s.tail = tail;
  } else {
    s.point += static_cast<std::int64_t>(s.head.size());
  }
  s.tail = WithoutTrailingZeros(s.tail);
  if (s.tail.empty()) s.head = WithoutTrailingZeros(s.head);
  return s;
}

// The significand as std::from_chars reads it, "<digits>e<exponent>", whatever the
// separator. Digits beyond the first kMaxDigits are replaced by a single 1 (the cut-off part
// is never zero, as the last digit is not): the value then stays on the same side of every
// rounding boundary with fewer digits, so the rounding is unchanged.
template <std::size_t kMaxDigits>
class ScientificText {
 public:
  explicit ScientificText(const Significand& s) {
    std::size_t count = std::min(s.size(), kMaxDigits);
    const std::size_t from_head = std::min(count, s.head.size());
    char* out = std::copy_n(s.head.data(), from_head, buffer_.data());
    out = std::copy_n(s.tail.data(), count - from_head, out);
    if (s.size() > kMaxDigits) {
      *out++ = '1';
      ++count;
    }
    *out++ = 'e';
    end_ = std::to_chars(out, buffer_.data() + buffer_.size(),
                         s.point - static_cast<std::int64_t>(count))
               .ptr;
  }

  // std::from_chars does not depend on the C library's locale.
  template <typename Float>
  bool ReadInto(Float& value) const {
    return std::from_chars(buffer_.data(), end_, value).ec == std::errc();
  }

 private:
  std::array<char, kMaxDigits + 24> buffer_;  // digits, the 1, "e" and a 64-bit exponent
  const char* end_ = nullptr;
};

bool FitsExtended(const Significand& s) {
  long double value = 0;
  return ScientificText<kExtendedDigits>(s).ReadInto(value);
}

}  // namespace

DecimalValue ValueOf(const NumberSyntax& number) {
  const Significand s = SignificandOf(number);
  const double zero = number.negative ? -0.0 : 0.0;
  if (s.size() == 0 || s.point < kBelowDoublePoint) return {NumberRange::kDouble, zero};
  if (s.point > kLastExtendedPoint) return {NumberRange::kBeyondExtended};
  if (s.point > kLastDoublePoint) {
    if (s.point < kLastExtendedPoint || FitsExtended(s)) return {NumberRange::kBeyondDouble};
    return {NumberRange::kBeyondExtended};
  }
  double magnitude = 0;
  if (ScientificText<kDoubleDigits>(s).ReadInto(magnitude)) {
    return {NumberRange::kDouble, number.negative ? -magnitude : magnitude};
  }
  // from_chars reports both an overflow and an underflow to zero as out of range.
  if (s.point > 0) return {NumberRange::kBeyondDouble};
  return {NumberRange::kDouble, zero};
}

}  // namespace kalvo
