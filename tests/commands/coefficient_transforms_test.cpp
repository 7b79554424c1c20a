/*
 * Runs the Differentiate and Integrate commands on a window of plain texts and compares all ten
 * coefficient edits before and after. Both commands read the shown texts and write their result
 * back into the same edits, so precision lost in the display carries into the next command. The
 * table covers successful rewrites; the separate tests cover the refusal to integrate a quartic,
 * the errors that must leave the edits as they were, and the decimal separator.
 */
#include <gtest/gtest.h>

#include "command_fixture.h"
#include "core/commands/commands.h"
#include "errors/exceptions.h"

namespace kalvo::testing {
namespace {

using CoefTexts = std::array<std::string, kCoefEditCount>;  // a4..a0 real, then a4..a0 imaginary

struct TransformCase {
  const char* name;
  // Both commands share this signature, so one test body can run either; the char is the decimal
  // separator.
  void (*command)(FormView&, char);
  CoefTexts before;
  CoefTexts after;
  friend void PrintTo(const TransformCase& c, std::ostream* out) { *out << c.name; }
};

class CoefficientTransforms : public ::testing::TestWithParam<TransformCase> {};

TEST_P(CoefficientTransforms, RewriteTheCoefficientEditsOnly) {
  CommandWindow window;
  window.coef = GetParam().before;
  // Markers in a root and a residual edit: the transforms must leave the results alone, even
  // though these no longer belong to the new coefficients.
  window.roots[0] = "1";
  window.residuals[7] = "2";
  GetParam().command(window, '.');
  EXPECT_EQ(window.coef, GetParam().after);
  EXPECT_EQ(window.roots[0], "1");
  EXPECT_EQ(window.residuals[7], "2");
  EXPECT_TRUE(window.alerts.empty());
}

// Index 0 is z^4 and index 4 the constant, so a derivative moves each coefficient one place right
// and an integral one place left. For (1 + 2i)z^2 the 1 at index 2 becomes 2 at index 3, and the 2
// at index 7 becomes 4 at index 8. Coefficients that come out as zero are shown as empty texts.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoefficientTransforms,
    ::testing::Values(
        TransformCase{"DerivativeOfZ4", Differentiate, {"1"}, {"", "4"}},
        TransformCase{"DerivativeOfQuartic",
                      Differentiate,
                      {"1", "2", "", "-1", "5"},
                      {"", "4", "6", "", "-1"}},
        TransformCase{"DerivativeOfComplexSquare",
                      Differentiate,
                      {"", "", "1", "", "", "", "", "2"},
                      {"", "", "", "2", "", "", "", "", "4"}},
        TransformCase{
            "DerivativeOfConstant", Differentiate, {"", "", "", "", "7", "", "", "", "", "3"}, {}},
        TransformCase{"DerivativeOfEmptyForm", Differentiate, {}, {}},
        TransformCase{"DerivativeEmptiesTypedZeros", Differentiate, {"0", "0", "-0", "0", "0"}, {}},
        TransformCase{
            "IntegralOfQuadratic", Integrate, {"", "", "3", "2", "1"}, {"", "1", "1", "1", ""}},
        TransformCase{"IntegralOfZ3", Integrate, {"", "1"}, {"0.25"}},
        TransformCase{"IntegralOfZ2", Integrate, {"", "", "1"}, {"", "0.333333333333333"}},
        TransformCase{"IntegralWithZeroTypedForZ4", Integrate, {"-0", "2"}, {"0.5"}},
        TransformCase{"IntegralOfComplexConstant",
                      Integrate,
                      {"", "", "", "", "2", "", "", "", "", "-3"},
                      {"", "", "", "2", "", "", "", "", "-3"}},
        // The shown text is what is read back, so 1/3 returns as 0.999999999999999.
        TransformCase{"DerivativeOfShownThird",
                      Differentiate,
                      {"", "0.333333333333333"},
                      {"", "", "0.999999999999999"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Integral, RefusesWhileZ4HasACoefficient) {
  // The second case has an empty real part for z^4 but an imaginary part of 1 at index 5, which
  // must block the integral just the same, as z^5 has no edit.
  for (const CoefTexts& before : {CoefTexts{"1", "2"}, CoefTexts{"", "2", "", "", "", "1"}}) {
    CommandWindow window;
    window.coef = before;
    Integrate(window, '.');
    EXPECT_EQ(window.alerts, std::vector<std::string>{"Please delete the coefficient of z^4."});
    EXPECT_EQ(window.coef, before);
  }
}

TEST(CoefficientTransformErrors, LeaveEveryEditUnchanged) {
  struct ErrorCase {
    void (*command)(FormView&, char);
    CoefTexts before;
  };
  // The bad text stands last among the real parts, so a command that wrote while still reading
  // would already have changed earlier edits. The constant is read even by Differentiate, which
  // drops it, and a single space is an error, unlike an empty text.
  const ErrorCase cases[] = {
      {Differentiate, {"1", "2", "3", "4", "x5"}},
      {Integrate, {"", "2", "3", "4", " "}},
      {Differentiate, {"5E307", "1"}},  // 4 * 5e307 leaves the double range
  };
  for (const auto& c : cases) {
    CommandWindow window;
    window.coef = c.before;
    EXPECT_ANY_THROW(c.command(window, '.'));
    EXPECT_EQ(window.coef, c.before);
  }
}

TEST(CoefficientTransformErrors, OverflowIsReportedAsSuch) {
  CommandWindow window;
  // 4 * 5E307 is 2E308, above the largest double of about 1.8E308, although the typed value itself
  // fits.
  window.SetCoef(4, "5E307");
  EXPECT_THROW(Differentiate(window, '.'), EOverflow);
}

TEST(CoefficientTransforms, UseTheDecimalSeparatorGiven) {
  CommandWindow window(',');
  window.SetCoef(3, "1,5");
  Integrate(window, ',');
  // 1.5 / 4 = 0.375, written to the z^4 edit with the same comma that was used for reading.
  EXPECT_EQ(window.coef[0], "0,375");
}

}  // namespace
}  // namespace kalvo::testing
