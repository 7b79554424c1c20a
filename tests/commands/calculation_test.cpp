/*
 * Runs the Calculate command on a window of plain texts and compares what it leaves in the four
 * result rows and the alert list. Coefficient texts go in by power, Calculate reads them, and the
 * rows are read back as texts, so formatting and rounding are tested along with the roots. The
 * table-driven cases fix exact texts; the single tests cover the trivial alert, complex leading
 * coefficients, scaling and repeated runs. The error tests start from a solved equation, so that
 * kept results can be told from cleared ones.
 */
#include <gtest/gtest.h>

#include <map>

#include "command_fixture.h"
#include "core/commands/commands.h"
#include "core/text/number_text.h"
#include "errors/exceptions.h"

namespace kalvo::testing {
namespace {

using Coefs = std::map<int, std::pair<std::string, std::string>>;  // power -> (re, im)

struct CalculationCase {
  const char* name;
  // A power that is not listed leaves its edit untouched, which is how the cases express a missing
  // coefficient.
  Coefs coefs;
  std::array<Row, 4> rows;
  // GoogleTest finds this by argument lookup and prints the case name in a failure instead of the
  // raw bytes of the struct.
  friend void PrintTo(const CalculationCase& c, std::ostream* out) { *out << c.name; }
};

class CalculationRows : public ::testing::TestWithParam<CalculationCase> {};

TEST_P(CalculationRows, ShowsTheRootsAndConfirmationValuesRowByRow) {
  CommandWindow window;
  for (const auto& [power, parts] : GetParam().coefs)
    window.SetCoef(power, parts.first, parts.second);
  Calculate(window, '.');
  EXPECT_EQ(window.Rows(), GetParam().rows);
  EXPECT_TRUE(window.alerts.empty());
}

// A row reads root real, root imaginary, then the value of f there, real and imaginary. For 2z - 4
// = 0 the first row is 2, 0, 0, 0, and the rows beyond the degree are empty texts, not zeros.
INSTANTIATE_TEST_SUITE_P(
    Degrees, CalculationRows,
    ::testing::Values(
        CalculationCase{"FirstDegree",
                        {{1, {"2", ""}}, {0, {"-4", ""}}},
                        {Row{"2", "0", "0", "0"}, kEmptyRow, kEmptyRow, kEmptyRow}},
        // Two roots at zero go to rows 3 and 2; the remaining z + 1 gives row 1.
        CalculationCase{"CubicWithDoubleZero",
                        {{3, {"1", ""}}, {2, {"1", ""}}},
                        {Row{"-1", "0", "0", "0"}, kZeroRow, kZeroRow, kEmptyRow}},
        CalculationCase{"FourfoldZero", {{4, {"1", ""}}}, {kZeroRow, kZeroRow, kZeroRow, kZeroRow}},
        // z^4 - z: a zero in row 4, the cube roots of 1 in the cubic solver's order above it.
        CalculationCase{"QuarticWithZero",
                        {{4, {"1", ""}}, {1, {"-1", ""}}},
                        {Row{"1", "0", "0", "0"}, Row{"-0.5", "0.866025403784439", "0", "0"},
                         Row{"-0.5", "-0.866025403784439", "0", "0"}, kZeroRow}},
        // A large leading coefficient does not wipe out roots of ordinary size.
        CalculationCase{"LargeLeadingCoefficient",
                        {{2, {"1000000", ""}}, {0, {"-1000000", ""}}},
                        {Row{"1", "0", "0", "0"}, Row{"-1", "0", "0", "0"}, kEmptyRow, kEmptyRow}},
        // With |a2|^2 <= 1e-10 nothing is tidied: the rounding residue of the root shows.
        CalculationCase{
            "TinyLeadingCoefficientIsNotTidied",
            {{2, {"1E-6", ""}}, {0, {"1", ""}}},
            {Row{"6.12323399573677E-14", "1000", "-2.22044604925031E-16", "1.22464679914735E-16"},
             Row{"-6.12323399573677E-14", "-1000", "-2.22044604925031E-16", "1.22464679914735E-16"},
             kEmptyRow, kEmptyRow}},
        // The same residue against a leading coefficient of 1 is tidied away.
        CalculationCase{"UnitLeadingCoefficientIsTidied",
                        {{2, {"1", ""}}, {0, {"1", ""}}},
                        {Row{"0", "1", "0", "0"}, Row{"0", "-1", "0", "0"}, kEmptyRow, kEmptyRow}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Calculation, NothingToSolveShowsTheTrivialProblemAlert) {
  // No coefficient at all, a real constant and a purely imaginary constant: none of them contains
  // z, so there is no root to find.
  for (const Coefs& coefs : {Coefs{}, Coefs{{0, {"5", ""}}}, Coefs{{0, {"", "-2"}}}}) {
    CommandWindow window;
    // Planted so that the comparison with four empty rows proves the command clears old results
    // even when it only raises the alert.
    window.roots[0] = "stale";
    for (const auto& [power, parts] : coefs) window.SetCoef(power, parts.first, parts.second);
    Calculate(window, '.');
    EXPECT_EQ(window.alerts, std::vector<std::string>{"Trivial Problem."});
    EXPECT_EQ(window.Rows(), (std::array<Row, 4>{}));
  }
}

// The equation is iz^4 + 1 = 0. If the degree were judged by real parts alone, a4 would count as
// zero and only the constant 1 would remain, giving the alert instead of four roots.
TEST(Calculation, ImaginaryLeadingCoefficientKeepsTheDegree) {
  CommandWindow window;
  window.SetCoef(4, "", "1");
  window.SetCoef(0, "1");
  Calculate(window, '.');
  for (int row = 1; row <= 4; ++row) EXPECT_NE(window.RowAt(row).root_re, "") << row;
  EXPECT_TRUE(window.alerts.empty());
}

// The coefficients are 1000(z - 1)(z - 0.00005) multiplied out: 1000 + 0.05 = 1000.05 and 1000 *
// 0.00005 = 0.05. The small root must not be tidied to zero merely because the coefficients are
// large. Texts are parsed back, since the last digits may differ from the exact roots.
TEST(Calculation, SmallRootOfAScaledEquationIsShown) {
  CommandWindow window;
  window.SetCoef(2, "1000");
  window.SetCoef(1, "-1000.05");
  window.SetCoef(0, "0.05");
  Calculate(window, '.');
  EXPECT_NEAR(TextToDouble(window.RowAt(1).root_re, '.'), 1.0, 1e-12);
  EXPECT_NEAR(TextToDouble(window.RowAt(2).root_re, '.'), 5e-5, 1e-12);
}

TEST(Calculation, RepeatedRunShowsIdenticalTexts) {
  CommandWindow window;
  window.only_real_coef = false;
  const char* texts[] = {"1", "-2.5", "3", "0.125", "7", "0", "1", "-1", "2", "0.5"};
  // Filled by index: a4 to a0 real, then a4 to a0 imaginary, so a3 is -2.5 + 1i.
  for (int i = 0; i < kCoefEditCount; ++i) window.coef[i] = texts[i];
  Calculate(window, '.');
  const auto first = window.Rows();
  Calculate(window, '.');
  EXPECT_EQ(window.Rows(), first);
}

class CalculationErrors : public ::testing::Test {
 protected:
  // Solves 2z - 4 = 0 first, so row 1 holds the root 2. Each test then changes coefficients on top
  // of these and compares with the rows saved here.
  void SetUp() override {
    window.SetCoef(1, "2");
    window.SetCoef(0, "-4");
    Calculate(window, '.');
    solved = window.Rows();
  }
  CommandWindow window;
  std::array<Row, 4> solved;
};

TEST_F(CalculationErrors, MalformedTextKeepsTheEarlierResults) {
  window.SetCoef(2, "abc");
  // Caught by hand because the message text is checked too; FAIL covers the case where nothing is
  // thrown.
  try {
    Calculate(window, '.');
    FAIL() << "no conversion error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'abc' は浮動小数点数ではありません");
  }
  EXPECT_EQ(window.Rows(), solved);
}

TEST_F(CalculationErrors, ValueBeyondDoubleRangeKeepsTheEarlierResults) {
  // The text is a well-formed number, but the largest double is about 1.8E308, so the expected
  // exception is EOverflow and not EConvertError.
  window.SetCoef(3, "1E400");
  EXPECT_THROW(Calculate(window, '.'), EOverflow);
  EXPECT_EQ(window.Rows(), solved);
}

TEST_F(CalculationErrors, FaultAfterAZeroRowKeepsThatRowOnly) {
  // Zero roots go to rows 4 to 2; the first-degree step left over then overflows
  // dividing by 1e-160.
  window.SetCoef(1, "");
  window.SetCoef(0, "");
  window.SetCoef(4, "1E-160");
  window.SetCoef(3, "1");
  EXPECT_THROW(Calculate(window, '.'), EOverflow);
  // Row 1 held the root 2 after SetUp and is empty now. Old results are therefore already gone
  // when solving fails, whereas a text that cannot be read leaves them in place.
  EXPECT_EQ(window.Rows(), (std::array<Row, 4>{kEmptyRow, kZeroRow, kZeroRow, kZeroRow}));
}

}  // namespace
}  // namespace kalvo::testing
