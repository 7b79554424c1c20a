/*
 * Checks that writing and reading numbers agree with each other, starting once from random doubles
 * and once from random decimal texts. Fixed seeds repeat the same inputs on each run, and the last
 * test shows where the agreement ends.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "core/text/number_text.h"
#include "errors/exceptions.h"

namespace kalvo {
namespace {

// Above this the shown 15 digits exceed the largest double (see the last test).
constexpr double kLargestReadableShown = 1.797693134862315e308;

TEST(RoundTrip, WrittenTextReadsBackToTheSameText) {
  std::mt19937_64 random(20240611);
  for (int i = 0; i < 200000; ++i) {
    const double x = std::bit_cast<double>(random());
    if (!std::isfinite(x) || std::fabs(x) >= kLargestReadableShown) continue;
    const char separator = i % 2 ? '.' : ',';
    const std::string text = DoubleToText(x, separator);
    // Texts are compared, not doubles: 15 digits do not identify every double, so x itself may not
    // come back.
    ASSERT_EQ(DoubleToText(TextToDouble(text, separator), separator), text) << std::hexfloat << x;
  }
}

// Any 15-digit decimal survives reading and writing, digit for digit.
TEST(RoundTrip, FifteenDigitTextsAreWrittenAsTheyWereRead) {
  std::mt19937_64 random(7);
  // The last digit is nonzero because the writer drops trailing zeros. Exponents from 20 to 300
  // force the exponent form with either sign and stay inside the normal double range.
  std::uniform_int_distribution<int> digit(0, 9), nonzero(1, 9), exponent(20, 300);
  for (int i = 0; i < 100000; ++i) {
    std::string text = i % 2 ? "-" : "";
    text += static_cast<char>('0' + nonzero(random));
    text += '.';
    for (int d = 0; d < 13; ++d) text += static_cast<char>('0' + digit(random));
    text += static_cast<char>('0' + nonzero(random));
    text += i % 3 ? "E-" : "E";
    text += std::to_string(exponent(random));
    ASSERT_EQ(DoubleToText(TextToDouble(text, '.'), '.'), text);
  }
}

TEST(RoundTrip, TextOfTheLargestDoublesOverflowsWhenReadBack) {
  // DBL_MAX is about 1.79769313486231571E308, so its 15 digits round up to a value beyond it.
  const std::string text = DoubleToText(DBL_MAX, '.');
  EXPECT_EQ(text, "1.79769313486232E308");
  EXPECT_THROW(TextToDouble(text, '.'), EOverflow);
  EXPECT_EQ(TextToDouble(DoubleToText(kLargestReadableShown, '.'), '.'), 1.79769313486231e308);
}

}  // namespace
}  // namespace kalvo
