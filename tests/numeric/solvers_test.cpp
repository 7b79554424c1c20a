#include "numeric/solvers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/numeric/complex_testing.h"
#include "tests/numeric/solver_testing.h"

namespace kalvo {
namespace {

using C = std::complex<double>;
constexpr C kI(0, 1);

struct RootOrderCase {
  std::string name;
  int degree;
  std::vector<C> coefficients;  // lowest power first
  std::vector<C> roots;         // in the order the solver must give them
  double tolerance;             // 0: bit for bit
  friend void PrintTo(const RootOrderCase& c, std::ostream* os) { *os << c.name; }
};

class RootOrderTest : public testing::TestWithParam<RootOrderCase> {};

TEST_P(RootOrderTest, GivesRootsInFixedOrder) {
  const RootOrderCase& c = GetParam();
  const std::array<Complex, 4> z = Solve(c.degree, c.coefficients);
  for (std::size_t k = 0; k < c.roots.size(); ++k) {
    SCOPED_TRACE("root " + std::to_string(k + 1));
    if (c.tolerance == 0) {
      EXPECT_TRUE(IsExactly(z[k], c.roots[k]));
    } else {
      EXPECT_TRUE(IsNear(z[k], c.roots[k], c.tolerance));
    }
  }
}

const double kCos90 = std::cos(std::atan2(0.0, -1.0) * 0.5);  // the polar form's residue
const double kHalfRoot3 = 0.8660254037844386;

INSTANTIATE_TEST_SUITE_P(
    Quadratic, RootOrderTest,
    testing::Values(RootOrderCase{"RealRootsPlusFirst", 2, {2, -3, 1}, {2, 1}, 1e-15},
                    RootOrderCase{"ImaginaryRootsCarryCosineResidue",
                                  2,
                                  {1, 0, 1},
                                  {C(kCos90, 1), C(-kCos90, -1)},
                                  1e-30},
                    RootOrderCase{"DoubleRoot", 2, {1, -2, 1}, {1, C(1, -0.0)}, 0},
                    // The discriminant 4e-11 has a squared modulus below 1e-20: the roots merge.
                    RootOrderCase{
                        "TinyDiscriminantMerges", 2, {0.99999999999, -2, 1}, {1, C(1, -0.0)}, 0},
                    // The threshold applies to the unnormalised discriminant.
                    RootOrderCase{"ScaledEquationSeparates",
                                  2,
                                  {999999.99999, -2e6, 1e6},
                                  {1.0000031622776602, 0.9999968377223398},
                                  1e-15},
                    // No cancellation-avoiding form: the small root loses most of its digits.
                    RootOrderCase{"TextbookFormulaCancels", 2, {1, 1e8, 1}, {-7.5e-9, -1e8}, 1e-9}),
    [](const auto& test) { return test.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Cubic, RootOrderTest,
    testing::Values(
        // Q = 0: S is imaginary and U the purely imaginary cube root.
        RootOrderCase{"ThreeRealRoots", 3, {-6, 11, -6, 1}, {2, 3, 1}, 1e-14},
        RootOrderCase{"CubeRootsOfOne",
                      3,
                      {-1, 0, 0, 1},
                      {1, C(-0.5, kHalfRoot3), C(-0.5, -kHalfRoot3)},
                      1e-15},
        // U = 0 from -Q + S, so V = -1; the cancellation test makes the same choice.
        RootOrderCase{"CubeRootsOfMinusOne",
                      3,
                      {1, 0, 0, 1},
                      {-1, C(0.5, kHalfRoot3), C(0.5, -kHalfRoot3)},
                      1e-15},
        RootOrderCase{"CubeRootsOfEight",
                      3,
                      {-8, 0, 0, 1},
                      {2, C(-1, 1.7320508075688772), C(-1, -1.7320508075688772)},
                      1e-15},
        RootOrderCase{"CubeRootsOfMinusI",
                      3,
                      {kI, 0, 0, 1},
                      {kI, C(kHalfRoot3, -0.5), C(-kHalfRoot3, -0.5)},
                      1e-15},
        RootOrderCase{"TripleRoot", 3, {-1, 3, -3, 1}, {1, 1, 1}, 0},
        RootOrderCase{"DoubleRootLast", 3, {2, -3, 0, 1}, {-2, 1, 1}, 1e-15},
        RootOrderCase{"MixedSigns", 3, {6, -5, -2, 1}, {3, -2, 1}, 1e-15},
        // Discriminant and radicands fall below the thresholds: three zeros for roots
        // of modulus 1e-4, with or without normalisation.
        RootOrderCase{"TinyConstantGivesZeros", 3, {1e-12, 0, 0, 1}, {0, 0, 0}, 0},
        RootOrderCase{"HugeLeadingGivesZeros", 3, {1, 0, 0, 1e12}, {0, 0, 0}, 0},
        RootOrderCase{"SmallConstantStillSolved",
                      3,
                      {1e-9, 0, 0, 1},
                      {-0.00079370052598409979, C(0.00039685026299204990, -0.00068736481849930),
                       C(0.00039685026299204990, 0.00068736481849930)},
                      1e-17},
        // -Q + S cancels (S - Q ~ 3.7e-8, S ~ 2): V comes from -Q - S instead.
        RootOrderCase{"CancelledRadicandReplaced",
                      3,
                      {2, 0.01, 0, 1},
                      {-1.2572754, C(0.6286377, 1.0934149), C(0.6286377, -1.0934149)},
                      1e-7}),
    [](const auto& test) { return test.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Quartic, RootOrderTest,
    testing::Values(
        // Biquadratic: sqrt(m0), sqrt(m1), -sqrt(m0), -sqrt(m1) with m0 = 1, m1 = -1.
        RootOrderCase{
            "Biquadratic", 4, {-1, 0, 0, 0, 1}, {1, C(kCos90, 1), -1, C(-kCos90, -1)}, 1e-30},
        // p = q = r = 0: every set is four copies of -b3/4, with residual sums of zero.
        RootOrderCase{"QuadrupleRoot",
                      4,
                      {1, -4, 6, -4, 1},
                      {C(1, -0.0), C(1, -0.0), C(1, -0.0), C(1, -0.0)},
                      0},
        // (z-1)^2 (z^2-2z+2): the collapsed set 0 and the true sets 1 and 2 all sum to
        // exactly 0, and the tie goes to the set built last.
        RootOrderCase{
            "EqualSumsKeepLastSet", 4, {2, -6, 7, -4, 1}, {1, C(1, -1), C(1, 1), 1}, 1e-15}),
    [](const auto& test) { return test.param.name; });

TEST(QuarticTest, OddCoefficientsMustBothBeNegligibleForBiquadratic) {
  // b1 = 0 but b3 = 1: the general case must run and find the true roots.
  const std::vector<C> a = {1, 0, 0, 1, 1};
  const std::array<Complex, 4> z = Solve(4, a);
  for (const Complex& root : z) {
    EXPECT_LT(std::abs(ToStd(EvaluatePolynomial(ToCoefficients(a), root))), 1e-14);
  }
  EXPECT_FALSE(IsNear(z[2], -ToStd(z[0]), 1e-3)) << "roots of a biquadratic come in pairs";
}

// Degree n reads elements 0..n and writes roots 0..n-1 only: a NaN beyond would fault
// if read, and the sentinel roots must survive.
TEST(SolverArraysTest, ElementsBeyondTheDegreeAreNeitherReadNorWritten) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Complex sentinel(-123.5, 456.25);
  for (int degree = 2; degree <= 4; ++degree) {
    SCOPED_TRACE("degree " + std::to_string(degree));
    std::vector<Complex> a(7, Complex(nan, nan));
    for (int k = 0; k < degree; ++k) a[k] = Complex(k + 2.0, -1.0);
    a[degree] = Complex(1.0);
    std::vector<Complex> z(6, sentinel);
    EXPECT_NO_THROW(Solve(degree, a, z));
    for (int k = degree; k < 6; ++k) EXPECT_TRUE(IsExactly(z[k], ToStd(sentinel)));
  }
}

TEST(SolverArraysTest, ShortArraysAreRejected) {
  std::vector<Complex> a(5, Complex(1.0));
  std::vector<Complex> z(4);
  const std::span<const Complex> all(a);
  EXPECT_THROW(SolveQuadratic(all.first(2), z), std::length_error);
  EXPECT_THROW(SolveQuadratic(all, std::span(z).first(1)), std::length_error);
  EXPECT_THROW(SolveCubic(all.first(3), z), std::length_error);
  EXPECT_THROW(SolveCubic(all, std::span(z).first(2)), std::length_error);
  EXPECT_THROW(SolveQuartic(all.first(4), z), std::length_error);
  EXPECT_THROW(SolveQuartic(all, std::span(z).first(3)), std::length_error);
  EXPECT_THROW(EvaluatePolynomial(all.first(4), Complex()), std::length_error);
}

TEST(EvaluatePolynomialTest, FollowsHornerExactly) {
  const std::vector<Complex> z4_minus_1 = ToCoefficients({-1, 0, 0, 0, 1});
  EXPECT_TRUE(IsExactly(EvaluatePolynomial(z4_minus_1, Complex(0, 1)), C(0, 0)));

  const std::vector<Complex> any = ToCoefficients({C(3, -2), C(1, 5), 7, C(0, 1), 2});
  EXPECT_TRUE(IsExactly(EvaluatePolynomial(any, Complex()), C(3, -2)));
  // a0 + z(a1 + z(a2 + z(a3 + z a4))) at z = 1 + i, by hand.
  EXPECT_TRUE(IsExactly(EvaluatePolynomial(any, Complex(1, 1)), C(-11, 16)));
}

}  // namespace
}  // namespace kalvo
