#pragma once
// The significant digits a number is shown with: at most 15, rounded in two steps as the
// window always has (first to 18 digits, then the 16th digit decides).

#include <array>

namespace kalvo {

inline constexpr int kShownDigits = 15;

// The value 0.d1d2...dn x 10^exponent with d1 != 0, 1 <= n <= 15 and no trailing zeros.
struct ShownDigits {
  std::array<char, kShownDigits> digits{};
  int count = 0;
  int exponent = 0;
};

// For a finite, nonzero magnitude.
ShownDigits ShownDigitsOf(double magnitude);

}  // namespace kalvo
