#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <complex>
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

// The three candidate sets of the general case, from the solver's own stages.
std::array<QuarticRoots, 3> CandidateSets(const std::vector<C>& equation) {
  const std::vector<Complex> a = ToCoefficients(equation);
  const MonicQuartic b = Normalise(a);
  const DepressedQuartic d = Depress(b);
  const std::array<Complex, 3> u = ResolventRoots(d);
  std::array<QuarticRoots, 3> sets;
  for (std::size_t i = 0; i < 3; ++i) sets[i] = CandidateSet(SharedFactorTerms(b, d), u[i]);
  return sets;
}

testing::AssertionResult SameRoots(const QuarticRoots& actual, const QuarticRoots& expected) {
  for (std::size_t k = 0; k < 4; ++k) {
    testing::AssertionResult same = IsExactly(actual[k], ToStd(expected[k]));
    if (!same) return same << " (root " << k + 1 << ")";
  }
  return testing::AssertionSuccess();
}

// How well a set fits, worked out apart from the solver: the range its residual sum can
// take however the solver rounds. Each |f(x)| is evaluated in quadruple precision, where
// rounding is negligible, and widened by 2^-49 of sum |a_k| |x|^k, more than the error bound
// of a Horner evaluation rounded to double at each step (about 11 times 2^-53 of that sum).
// Small integer roots of an integer equation give exactly zero in any evaluation, as every
// intermediate is an integer below 2^53.
using Quad = __float128;

struct Fit {
  Quad low;
  Quad high;
};

bool IsInteger(double x) { return std::isfinite(x) && std::trunc(x) == x; }

bool IsGaussianInteger(C z) { return IsInteger(z.real()) && IsInteger(z.imag()); }

Fit FitOf(const std::vector<C>& a, const QuarticRoots& x) {
  constexpr Quad kEvaluationError = 0x1p-49;
  bool exact = std::all_of(a.begin(), a.end(), IsGaussianInteger);
  Fit fit{0, 0};
  for (const Complex& root : x) {
    const C z = ToStd(root);
    Quad re = a[4].real();
    Quad im = a[4].imag();
    Quad bound = std::abs(a[4]);
    for (int k = 3; k >= 0; --k) {
      const Quad next_re = re * z.real() - im * z.imag() + a[k].real();
      im = re * z.imag() + im * z.real() + a[k].imag();
      re = next_re;
      bound = bound * std::abs(z) + std::abs(a[k]);
    }
    const Quad residual = std::sqrt(static_cast<long double>(re * re + im * im));
    const Quad spread = kEvaluationError * bound;
    const Quad low = residual > spread ? residual - spread : 0;
    fit.low += low * low;
    fit.high += (residual + spread) * (residual + spread);
    exact = exact && IsGaussianInteger(z) && residual == 0 && bound < 0x1p53;
  }
  return exact ? Fit{0, 0} : fit;
}

std::vector<C> Scaled(std::vector<C> a, double factor) {
  for (C& c : a) c *= factor;
  return a;
}

struct KeepCase {
  std::vector<C> equation;
  std::size_t kept;  // the set that fits best; of sets that fit equally well, the later
};

// Each set the solver keeps must fit no worse than every earlier set, whatever the rounding,
// and certainly better than every later one.
TEST(QuarticKeepRuleTest, KeepsTheBestFittingSetAndOfEqualOnesTheLater) {
  const std::vector<KeepCase> cases = {
      // b3 negligible while b1 is not: every set holds the same roots in another order.
      {{0, -2, C(-1, 1), 0, C(-2, -2)}, 0},  // set 2 beats set 1 but not set 0
      {{0, C(-2, 1), 2, 0, C(-5, -2)}, 0},   // likewise
      {{0, C(0, -6), C(-1, -3), 0, 6}, 1},
      {{0, C(-6, -3), C(-1, -3), 0, C(-2, 1)}, 2},
      {{-36, 60, -25, 0, 1}, 2},  // roots 1, 2, 3, -6: the first and the last set exact
      {{12, -4, -9, 0, 1}, 2},    // roots 1, 3, -2, -2: every set exact, the first in its own order
      // b3 not negligible: the sets differ in their roundings.
      {{C(0, -2), C(4, 4), C(4, 1), C(5, 3), C(-4, 1)}, 0},  // set 2 beats set 1 but not set 0
      {{C(-1, 1), C(7, 7), C(2, -4), C(1, 2), C(3, -2)}, 1},
      {{C(-4, 5), C(-1, 4), C(5, -5), C(-1, -4), C(0, -1)}, 2},
  };
  for (const KeepCase& keep : cases) {
    SCOPED_TRACE(testing::PrintToString(keep.equation));
    ASSERT_FALSE(IsBiquadratic(Normalise(ToCoefficients(keep.equation))));
    const std::array<QuarticRoots, 3> sets = CandidateSets(keep.equation);
    const Fit kept = FitOf(keep.equation, sets[keep.kept]);
    for (std::size_t i = 0; i < keep.kept; ++i) {
      ASSERT_LE(kept.high, FitOf(keep.equation, sets[i]).low) << "set " << i;
    }
    for (std::size_t i = keep.kept + 1; i < 3; ++i) {
      ASSERT_LT(kept.high, FitOf(keep.equation, sets[i]).low) << "set " << i;
    }
    EXPECT_TRUE(SameRoots(Solve(4, keep.equation), sets[keep.kept]));
  }
}

// z^4 + 1e36 z + 1e48 times 1e150: roots near 1e12, residuals near 1e182, so every sum
// overflows; times 2^-100 as well, which scales every residual and changes no root, only the
// last set's sum does.
const std::vector<C> kHugeResiduals = {1e198, 1e186, 0, 0, 1e150};
constexpr double kTwoToMinus100 = 0x1p-100;

// Where b3 is negligible the sets only order the same roots, so a sum that faults counts as
// worse than any stored one and never ends the command.
TEST(QuarticOpenCaseTest, ResidualSumsThatOverflowNeverEndTheCommand) {
  struct FaultCase {
    std::vector<C> equation;
    std::array<bool, 3> faults;
    std::vector<std::size_t> kept;  // the sets the solver may keep
  };
  const std::vector<FaultCase> cases = {
      {kHugeResiduals, {true, true, true}, {2}},  // equally bad, so the last set is kept
      {Scaled(kHugeResiduals, kTwoToMinus100), {false, false, true}, {0, 1}},
  };
  for (const FaultCase& fault : cases) {
    SCOPED_TRACE(testing::PrintToString(fault.equation));
    const std::vector<Complex> a = ToCoefficients(fault.equation);
    ASSERT_LT(Norm(Normalise(a).b3), kTinyNorm);
    const std::array<QuarticRoots, 3> sets = CandidateSets(fault.equation);
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE("set " + std::to_string(i));
      if (fault.faults[i]) {
        ASSERT_THROW(Store(ResidualSum(a, sets[i])), EOverflow);
      } else {
        ASSERT_NO_THROW(Store(ResidualSum(a, sets[i])));
      }
      ASSERT_FALSE(i != 2 && SameRoots(sets[i], sets[2]));
    }
    std::array<Complex, 4> z;
    ASSERT_NO_THROW(SolveQuartic(a, z));
    EXPECT_TRUE(std::any_of(fault.kept.begin(), fault.kept.end(),
                            [&](std::size_t i) { return SameRoots(z, sets[i]); }));
  }
}

// Outside the open case a fault in a sum ends the command.
TEST(QuarticGeneralCaseTest, ResidualSumThatOverflowsEndsTheCommand) {
  // z^4 + z^3 + 1e36 z + 1e48 times 1e150 and 2^-100: its residual sums overflow.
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
