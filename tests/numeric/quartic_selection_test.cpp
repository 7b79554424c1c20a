#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "numeric/quartic_steps.h"
#include "numeric/solvers.h"
#include "numeric/thresholds.h"
#include "tests/numeric/complex_testing.h"
#include "tests/numeric/solver_testing.h"

namespace kalvo {
namespace {

using C = std::complex<double>;
constexpr C kI(0, 1);

// The three candidate sets of the general case, rebuilt from the solver's stages, with
// their residual sums; a sum that faults counts as infinite.
struct Candidates {
  std::array<QuarticRoots, 3> sets;
  std::array<double, 3> sums;

  explicit Candidates(const std::vector<Complex>& a) {
    const MonicQuartic b = Normalise(a);
    const DepressedQuartic d = Depress(b);
    const std::array<Complex, 3> u = ResolventRoots(d);
    for (std::size_t i = 0; i < 3; ++i) {
      sets[i] = CandidateSet(SharedFactorTerms(b, d), u[i]);
      try {
        sums[i] = Store(ResidualSum(a, sets[i])).value();
      } catch (const EMathError&) {
        sums[i] = std::numeric_limits<double>::infinity();
      }
    }
  }

  // The set with the smallest sum; of equal sums the later one.
  std::size_t Best() const {
    std::size_t best = 0;
    for (std::size_t i = 1; i < 3; ++i) {
      if (sums[i] <= sums[best]) best = i;
    }
    return best;
  }
};

void ExpectSameRoots(const std::array<Complex, 4>& actual, const QuarticRoots& expected) {
  for (std::size_t k = 0; k < 4; ++k) EXPECT_TRUE(IsExactly(actual[k], ToStd(expected[k])));
}

// A factor of 2^-100 scales every residual by exactly 2^-100 and changes no root.
constexpr double kTwoToMinus100 = 0x1p-100;

std::vector<C> Scaled(std::vector<C> a, double factor) {
  for (C& c : a) c *= factor;
  return a;
}

// z^4 + 1e36 z + 1e48 times 1e150: roots near 1e12, residuals near 1e182.
const std::vector<C> kHugeResiduals = {1e198, 1e186, 0, 0, 1e150};

// b3 negligible while b1 is not: every set holds the same roots in another order, and the
// set whose residual sum is smallest is kept.
TEST(QuarticOpenCaseTest, KeepsTheSetWithTheSmallestResidualSum) {
  const std::vector<std::vector<C>> equations = {
      {1, 1, 0, 0, 1},
      {-2, 3, 0, 0, 1},
      {1, -5, 0, 0, 2},
      {C(3, 1), C(2, -1), 0, 0, 1},
      {1, 1, 2, 0, 1},
      {-5, 7, -3, 0, 1},
      {-2, C(1, 1), kI, 0, 1},
      {-3, 1, 0, 1e-11, 1},  // |b3|^2 = 1e-22
      {C(0, 0.9), -1.1, C(0.3, 2), 0, 3.7},
  };
  std::vector<std::size_t> kept_sets;
  for (const std::vector<C>& equation : equations) {
    SCOPED_TRACE(testing::PrintToString(equation));
    const std::vector<Complex> a = ToCoefficients(equation);
    ASSERT_FALSE(IsBiquadratic(Normalise(a)));
    ASSERT_LT(Norm(Normalise(a).b3), kTinyNorm);
    const Candidates candidates(a);
    ExpectSameRoots(Solve(4, equation), candidates.sets[candidates.Best()]);
    kept_sets.push_back(candidates.Best());
  }
  // Were the last set always the smallest, the cases above would not tell the rules apart.
  EXPECT_NE(std::count(kept_sets.begin(), kept_sets.end(), 2), std::ssize(kept_sets));
}

TEST(QuarticOpenCaseTest, ResidualSumsThatOverflowNeverEndTheCommand) {
  // Every sum overflows: all count as infinite and, being equal, the last set is kept.
  const std::vector<Complex> all_faulting = ToCoefficients(kHugeResiduals);
  const Candidates all(all_faulting);
  ASSERT_TRUE(std::isinf(all.sums[0]) && std::isinf(all.sums[1]) && std::isinf(all.sums[2]));
  std::array<Complex, 4> z;
  ASSERT_NO_THROW(SolveQuartic(all_faulting, z));
  ExpectSameRoots(z, all.sets[2]);

  // Only the last sum overflows: it never replaces a finite one.
  const std::vector<Complex> last_faulting = ToCoefficients(Scaled(kHugeResiduals, kTwoToMinus100));
  const Candidates some(last_faulting);
  ASSERT_TRUE(std::isfinite(some.sums[0]) && std::isfinite(some.sums[1]));
  ASSERT_TRUE(std::isinf(some.sums[2]));
  ASSERT_NO_THROW(SolveQuartic(last_faulting, z));
  ExpectSameRoots(z, some.sets[some.Best()]);
  EXPECT_NE(some.Best(), 2u);
}

TEST(QuarticGeneralCaseTest, ResidualSumThatOverflowsEndsTheCommand) {
  // The same equation with b3 = 1 computes its sums as the general case always has.
  std::vector<C> equation = Scaled(kHugeResiduals, kTwoToMinus100);
  equation[3] = equation[4];
  const std::vector<Complex> a = ToCoefficients(equation);
  std::array<Complex, 4> z;
  EXPECT_THROW(SolveQuartic(a, z), EOverflow);
}

// The residual sum evaluates its four points side by side; it must add, from the left, exactly
// the squared moduli that EvaluatePolynomial gives one point at a time, and fault as it does.
TEST(QuarticResidualSumTest, MatchesSinglePointEvaluationsBitForBit) {
  const std::vector<Complex> a =
      ToCoefficients({C(3, -2), C(-1, 4), C(0.5, 0.25), C(7, 1), C(-2, 3)});
  const std::vector<QuarticRoots> point_sets = {
      {Complex(1.5, -2), Complex(-0.3, 0.7), Complex(1e-3, 0), Complex(-41, 17)},
      {Complex(0.1), Complex(0, 1e5), Complex(-2.75, -1.25), Complex(6, 6)},
      {Complex(1, 1), Complex(2, 2), Complex(1e80, 0), Complex(3, 3)},  // overflows
  };
  for (const QuarticRoots& x : point_sets) {
    SCOPED_TRACE(testing::PrintToString(x));
    bool single_faults = false;
    Ext expected = 0;
    try {
      expected = Norm(EvaluatePolynomial(a, x[0]));
      for (std::size_t k = 1; k < 4; ++k) expected = expected + Norm(EvaluatePolynomial(a, x[k]));
    } catch (const EOverflow&) {
      single_faults = true;
    }
    if (single_faults) {
      EXPECT_THROW(ResidualSum(a, x), EOverflow);
    } else {
      EXPECT_EQ(ResidualSum(a, x).value(), expected.value());
    }
  }
}

// A value whose squared modulus is exactly the threshold in extended precision.
Complex OnTheThreshold() {
  const double x = 1e-10;
  const long double target = kTinyNorm.value();
  double y = static_cast<double>(std::sqrt(target - static_cast<long double>(x) * x));
  for (int step = 0; step < 1000 && Norm(Complex(x, y)).value() != target; ++step) {
    y = std::nextafter(y, Norm(Complex(x, y)).value() < target ? 1.0 : 0.0);
  }
  return Complex(x, y);
}

TEST(QuarticThresholdTest, BiquadraticTestCountsTheThresholdAsNegligible) {
  const Complex on = OnTheThreshold();
  ASSERT_EQ(Norm(on).value(), static_cast<long double>(kTinyNorm.value()));
  const Complex above(std::nextafter(on.re.value(), 1.0), on.im);
  ASSERT_GT(Norm(above), kTinyNorm);
  const Complex one(1.0);
  EXPECT_TRUE(IsBiquadratic({one, on, one, on}));
  EXPECT_FALSE(IsBiquadratic({one, above, one, Complex()}));
  EXPECT_FALSE(IsBiquadratic({one, Complex(), one, above}));
}

TEST(QuarticThresholdTest, OnlyResolventRootsStrictlyBelowTheThresholdCollapse) {
  const MonicQuartic b = Normalise(ToCoefficients({1, 0, 0, 1, 1}));
  const FactorTerms terms = SharedFactorTerms(b, Depress(b));
  const C shift(-0.25, -0.0);
  const QuarticRoots collapsed = CandidateSet(terms, Complex(1e-10, 0));  // 1e-10^2 < 1e-20
  for (const Complex& x : collapsed) EXPECT_TRUE(IsExactly(x, shift));
  const QuarticRoots factorised = CandidateSet(terms, OnTheThreshold());
  EXPECT_FALSE(IsNear(factorised[0], ToStd(factorised[2]), 1e-6));
}

}  // namespace
}  // namespace kalvo
