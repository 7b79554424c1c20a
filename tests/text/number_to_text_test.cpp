/*
 * Pins the exact text written for doubles and integers. Doubles get at most 15 significant digits
 * without trailing zeros, in fixed form from 0.0001 up to below 1E15 and with an exponent outside
 * that range. The double cases go through one table helper, which compares whole strings.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/text/number_text.h"

namespace kalvo {
namespace {

struct Written {
  double value;
  std::string text;
  char separator = '.';
};

void ExpectWritten(const std::vector<Written>& cases) {
  for (const Written& c : cases) {
    // Hexfloat identifies the double exactly, where a short decimal could look the same for two
    // neighbouring values.
    SCOPED_TRACE(testing::Message() << "value " << std::hexfloat << c.value);
    EXPECT_EQ(DoubleToText(c.value, c.separator), c.text);
  }
}

// The sign of a negative zero is dropped, and an exponent is written without a plus sign or
// padding zeros.
TEST(DoubleToText, WritesTheWorkedValues) {
  ExpectWritten({
      {0.0, "0"},
      {-0.0, "0"},
      {100, "100"},
      {-2.5, "-2.5"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {37.0 / 3, "12.3333333333333"},
      {0.0001, "0.0001"},
      {0.00009, "9E-5"},
      {1.5e-7, "1.5E-7"},
      {-1e-10, "-1E-10"},
      {123456789012345, "123456789012345"},
      {1e15, "1E15"},
      {1234567890123456, "1.23456789012346E15"},
      {1e300, "1E300"},
  });
}

// Two roundings can differ from one. In the first case the 15 digits ending in 719 are followed by
// 500 after the first step, so they become 720, and the final zero is then dropped.
TEST(DoubleToText, RoundsToEighteenDigitsBeforeFifteen) {
  ExpectWritten({
      // 18 digits end in ...2719500: the 16th digit 5 rounds up, unlike a direct rounding.
      {0x1.939b53d695436p-60, "1.3674728532272E-18"},
      // exactly ...732.5: the tie rounds up
      {0x1.2508d8a0acb64p+49, "644389802170733"},
      {0.1 + 0.2, "0.3"},
      {12345678901234.5, "12345678901234.5"},
      {123456789012345.6, "123456789012346"},
  });
}

// Rounding comes before the choice between fixed and exponent form: 999999999999999.9 is below
// 1E15 but becomes 1E15 at 15 digits, so it needs the exponent.
TEST(DoubleToText, ChoosesTheFormByTheRoundedValue) {
  ExpectWritten({
      {9.999999999999998, "10"},              // the carry runs through all nines
      {-0.000099999999999999995, "-0.0001"},  // rounds up into the fixed form
      {0.00009999999999999949, "9.99999999999995E-5"},
      {999999999999999.9, "1E15"},  // rounds up out of the fixed form
      {999999999999999, "999999999999999"},
      {0.00012, "0.00012"},
      {100000, "100000"},
      {120000000000000, "120000000000000"},
      {DBL_MAX, "1.79769313486232E308"},
      {DBL_MIN, "2.2250738585072E-308"},
      {0x1p-1074, "4.94065645841247E-324"},
  });
}

// NaN loses its sign; infinity keeps it.
TEST(DoubleToText, WritesSpecialValues) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  ExpectWritten({{nan, "NAN"}, {-nan, "NAN"}, {inf, "INF"}, {-inf, "-INF"}});
}

TEST(DoubleToText, UsesTheGivenSeparator) {
  ExpectWritten({
      {0.5, "0,5", ','},
      {-1.5e-7, "-1,5E-7", ','},
      {1234567890123456, "1,23456789012346E15", ','},
      {100, "100", ','},
  });
}

// LLONG_MIN has no positive counterpart in long long, so code that negates first and then writes
// digits would overflow on it.
TEST(IntegerToText, WritesPlainDecimalDigits) {
  const std::vector<std::pair<long long, std::string>> cases = {
      {0, "0"},
      {7, "7"},
      {-42, "-42"},
      {LLONG_MAX, "9223372036854775807"},
      {LLONG_MIN, "-9223372036854775808"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(IntegerToText(n), text);
}

}  // namespace
}  // namespace kalvo
