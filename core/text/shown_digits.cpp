/*
 * Rounds a magnitude to its shown digits in two steps: Expand has std::to_chars print 18 digits,
 * then ShownDigitsOf keeps the first kShownDigits, rounds up if the next one is 5 or more, and
 * drops trailing zeros. The magnitude must be finite and above zero.
 */
#include "core/text/shown_digits.h"

#include <algorithm>
#include <charconv>

namespace kalvo {
namespace {

constexpr int kExpandedDigits = 18;

// The magnitude's 18 significant digits, rounded to nearest from its exact binary value, as
// d.ddddddddddddddddde<exponent>.
struct ExpandedDigits {
  std::array<char, kExpandedDigits> digits{};
  int exponent = 0;  // of d1 as in d1.d2d3...
};

ExpandedDigits Expand(double magnitude) {
  std::array<char, 32> text;
  const char* end = std::to_chars(text.begin(), text.end(), magnitude,
                                  std::chars_format::scientific, kExpandedDigits - 1)
                        .ptr;
  ExpandedDigits expanded;
  expanded.digits[0] = text[0];
  std::copy_n(text.begin() + 2, kExpandedDigits - 1, expanded.digits.begin() + 1);
  const char* exponent = text.begin() + kExpandedDigits + 2;  // after "e"
  // std::from_chars accepts a minus sign but not a plus.
  if (*exponent == '+') ++exponent;
  std::from_chars(exponent, end, expanded.exponent);
  return expanded;
}

}  // namespace

ShownDigits ShownDigitsOf(double magnitude) {
  const ExpandedDigits expanded = Expand(magnitude);
  ShownDigits shown;
  std::copy_n(expanded.digits.begin(), kShownDigits, shown.digits.begin());
  // Changes from d1.d2d3... to 0.d1d2d3...: for 5 the exponent goes from 0 to 1.
  shown.exponent = expanded.exponent + 1;
  if (expanded.digits[kShownDigits] >= '5') {
    int i = kShownDigits - 1;
    for (; i >= 0 && shown.digits[i] == '9'; --i) shown.digits[i] = '0';
    if (i >= 0) {
      ++shown.digits[i];
    } else {  // all nines: one decade higher
      shown.digits[0] = '1';
      ++shown.exponent;
    }
  }
  // The loop stops at the first digit at the latest, which is nonzero even after a carry.
  shown.count = kShownDigits;
  while (shown.digits[shown.count - 1] == '0') --shown.count;
  return shown;
}

}  // namespace kalvo
