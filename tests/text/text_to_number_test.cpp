/*
 * Checks how text becomes a double, for plain conversion and for the contents of an edit field.
 * Failures come in two kinds: EConvertError for text that is malformed or too large even for the
 * extended range, and EOverflow for a number that fits there but not in a double. Numbers too
 * small for a double are not errors; they become zero and keep their sign.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "core/text/number_text.h"
#include "errors/exceptions.h"

namespace kalvo {
namespace {

struct Accepted {
  std::string text;
  double value;
  char separator = '.';
};

std::string Repeat(char c, std::size_t count) { return std::string(count, c); }

// Digits may be missing on either side of the separator, or on both, and an exponent without
// digits counts as 0. Position and exponent are weighed together: 5000 zeros and a 1 after the
// point give 1e-5001, which e4999 brings back to 0.01.
TEST(TextToDouble, ReadsEveryFormOfTheGrammar) {
  const std::vector<Accepted> cases = {
      {"3", 3},
      {"  -2.5  ", -2.5},
      {"+.5", 0.5},
      {"5.", 5},
      {".", 0},
      {"-.", -0.0},
      {".e1", 0},
      {"-0", -0.0},
      {"+0.000", 0},
      {"1e3", 1000},
      {"1E-3", 0.001},
      {"2e", 2},
      {"2e+", 2},
      {"2E-  ", 2},
      {"1E" + Repeat('0', 10) + "3", 1000},
      {"0E4999", 0},
      {"007.50e-1", 0.75},
      {"0.1", 0.1},
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"1,5", 1.5, ','},
      {"-,5E1", -5, ','},
      {"0." + Repeat('0', 5000) + "1e4999", 0.01},
  };
  for (const Accepted& c : cases) {
    SCOPED_TRACE("text '" + c.text + "'");
    const double value = TextToDouble(c.text, c.separator);
    EXPECT_EQ(value, c.value);
    // The comparison above treats -0.0 and 0.0 as equal, so the sign needs its own check.
    EXPECT_EQ(std::signbit(value), std::signbit(c.value));
  }
}

TEST(TextToDouble, RoundsCorrectlyAtTheEdgesOfTheDoubleRange) {
  const std::vector<Accepted> cases = {
      {"9007199254740993", 9007199254740992.0},  // a tie goes to the even neighbour
      {"9007199254740993." + Repeat('0', 900) + "1", 9007199254740994.0},  // far digits still count
      {"9007199254740993." + Repeat('0', 900), 9007199254740992.0},
      {"1.7976931348623158e308", DBL_MAX},
      {"4.9406564584124654e-324", 0x1p-1074},
      {"2.4703282292062328e-324", 0x1p-1074},  // just above half the least subnormal
      {"2.4703282292062327e-324", 0.0},
      {"-2.4703282292062327e-324", -0.0},
      {"1E-400", 0.0},
      {"-1E-400", -0.0},
      {"1E-4999", 0.0},  // below the extended range too
  };
  for (const Accepted& c : cases) {
    // Some of these texts run to over 900 characters, so the trace shows just the start.
    SCOPED_TRACE("text '" + c.text.substr(0, 40) + "'");
    const double value = TextToDouble(c.text, c.separator);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(std::signbit(value), std::signbit(c.value));
  }
}

struct Rejected {
  std::string text;
  char separator = '.';
};

// Blanks are allowed around a number but not inside it, and a tab or newline does not count as a
// blank. The separator must be the given one, so the same text can be valid under one setting and
// rejected under another.
TEST(TextToDouble, RejectsMalformedTextsNamingTheWholeText) {
  const std::vector<Rejected> cases = {
      {"abc"},
      {"1,5"},
      {"1.5", ','},
      {"\t5"},
      {"5\t"},
      {"- 5"},
      {"1 2"},
      {"e5"},
      {"INF"},
      {"NAN"},
      {"0x10"},
      {""},
      {" "},
      {"   "},
      {"+"},
      {"-"},
      {"+-1"},
      {"--1"},
      {"1..2"},
      {"1e+-5"},
      {"1e5 0"},
      {"5\n"},
      {"\xEF\xBC\x91"},
      {"1E5000"},  // the exponent stops at 500 and a digit is left
      {"1E4999"},  // beyond the extended range
      {"1E4933"},
      {"1.18973149535723176506e4932"},  // just beyond the largest extended plus half an ulp
      {"-" + Repeat('9', 4933)},
  };
  for (const Rejected& c : cases) {
    SCOPED_TRACE("text '" + c.text + "'");
    try {
      TextToDouble(c.text, c.separator);
      // Unlike FAIL, this does not leave the test, so the remaining texts are still tried.
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + c.text + "' は浮動小数点数ではありません");
    }
  }
}

TEST(TextToDouble, RejectsAnEmbeddedNulAndRepeatsTheWholeText) {
  // The explicit length keeps the NUL and the x; built from the literal alone, the string would
  // end at "5", a valid number.
  const std::string text("5\0x", 3);
  try {
    TextToDouble(text, '.');
    FAIL() << "accepted";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'" + text + "' は浮動小数点数ではありません");
  }
}

// These lie between the largest double and the largest extended value, about 1.19E4932. So 4932
// nines, just under 1E4932, overflow here, while 4933 nines are rejected as malformed.
TEST(TextToDouble, ValueBeyondTheDoubleRangeOverflowsWhenStored) {
  const std::vector<std::string> texts = {"1E400",
                                          "-1E400",
                                          "1e500",
                                          "1E999",
                                          "1.7976931348623159e308",
                                          "1E4932",
                                          "1.18973149535723176505e4932",
                                          "-" + Repeat('9', 4932)};
  for (const std::string& text : texts) {
    SCOPED_TRACE("text '" + text + "'");
    EXPECT_THROW(TextToDouble(text, '.'), EOverflow);
  }
}

// The exception for empty text does not extend to a single blank, which goes to the conversion and
// fails there; overflow also reaches the caller.
TEST(ReadEditNumber, EmptyTextIsPositiveZeroAndAnyOtherTextIsConverted) {
  const double empty = ReadEditNumber("", '.');
  EXPECT_EQ(empty, 0.0);
  EXPECT_FALSE(std::signbit(empty));
  EXPECT_TRUE(std::signbit(ReadEditNumber("-0", '.')));
  EXPECT_EQ(ReadEditNumber(" 7,25", ','), 7.25);
  try {
    ReadEditNumber(" ", '.');
    ADD_FAILURE() << "a blank was read as a number";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "' ' は浮動小数点数ではありません");
  }
  EXPECT_THROW(ReadEditNumber("1E400", '.'), EOverflow);
}

}  // namespace
}  // namespace kalvo
