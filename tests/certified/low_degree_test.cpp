// Quadratics and cubics: roots that are doubles, nearly double roots, and radii against the
// inclusion theorem's (the hard single cases are in cases_test.cpp).
#include <gtest/gtest.h>
#include <kalvo/certified_roots.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "ground_truth.h"
#include "guarantee.h"

namespace kalvo::testing {
namespace {

using Complex = std::complex<double>;

// Separated roots that are doubles come out exactly, in the header's order, with tight discs.
TEST(LowDegreeTest, RootsThatAreDoublesComeOutExactly) {
  const struct {
    std::vector<Complex> coefficients;
    std::vector<Complex> roots;
  } cases[] = {
      {{1.5, -3.5, 1}, {0.5, 3}},
      {{-6, 11, -6, 1}, {1, 2, 3}},
      {{5, -2, 1}, {Complex(1, -2), Complex(1, 2)}},
      {{-10, 9, -4, 1}, {Complex(1, -2), Complex(1, 2), 2}},
  };
  for (const auto& c : cases) {
    const CertifiedRoots roots = SolveCertified(c.coefficients);
    ASSERT_EQ(roots.count, static_cast<int>(c.roots.size()));
    for (int i = 0; i < roots.count; ++i) {
      EXPECT_EQ(roots.roots[i].value, c.roots[i]) << c.coefficients[0] << ", root " << i;
      EXPECT_LT(roots.roots[i].radius, 1e-15) << c.coefficients[0] << ", root " << i;
    }
  }
}

// Roots 1e-10 to 1e-4 of their size apart or off the axis, whose discs may come out apart:
// there a radius much short of the theorem's leaves the true root outside in about half the
// cases, where discs about well-separated roots would still hold it.
TEST(LowDegreeTest, NearlyDoubleRootsKeepThePromise) {
  std::mt19937_64 random(21);
  std::uniform_real_distribution<double> centre(-3, 3);
  std::uniform_real_distribution<double> exponent(-10, -4);
  int failures = 0;
  for (int k = 0; k < 300; ++k) {
    const double c = centre(random);
    const double d = std::abs(c) * std::pow(10.0, exponent(random));
    const double sign = k % 2 == 0 ? 1 : -1;  // a real pair or a conjugate one
    std::vector<Complex> coefficients{c * c + sign * d * d, -2 * c, 1};
    if (k % 3 == 0) {
      // A cubic: the same pair beside a real root.
      const double r = centre(random);
      coefficients = {-r * coefficients[0], coefficients[0] - r * coefficients[1],
                      coefficients[1] - r, 1};
    }
    const CertifiedRoots roots = SolveCertified(coefficients);
    const auto truth = TrueRoots(coefficients);
    const std::string problem = GuaranteeViolation(roots, truth) + ConjugateViolation(roots) +
                                RealClaimViolation(roots, truth);
    if (!problem.empty() && ++failures <= 3) {
      ADD_FAILURE() << problem << " for " << coefficients[0] << " " << coefficients[1];
    }
  }
  EXPECT_EQ(failures, 0);
}

// The inclusion theorem's radius n·|p(w_i)| / (|b_n|·prod |w_i - w_j|) about each reported
// value, in quadruple precision, which holds products of doubles exactly: a reported radius
// must reach it, bar the moves that settle real roots and conjugate pairs (a quarter off allows
// for those). Containment checks cannot see a radius a few times short where the roots are
// accurate to a unit, as Arb's roots come rounded to long double.
using Quad = __float128;

struct QuadComplex {
  Quad re;
  Quad im;
};

QuadComplex Times(QuadComplex a, QuadComplex b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

Quad Norm(QuadComplex z) { return z.re * z.re + z.im * z.im; }

QuadComplex ToQuad(Complex z) { return {z.real(), z.imag()}; }

// The theorem's radius, squared.
Quad TheoremRadius2(const std::vector<Complex>& c, const CertifiedRoots& roots, int i) {
  const int n = static_cast<int>(c.size()) - 1;
  const QuadComplex w = ToQuad(roots.roots[i].value);
  QuadComplex value = ToQuad(c[n]);
  for (int k = n - 1; k >= 0; --k) {
    value = Times(value, w);
    value.re += c[k].real();
    value.im += c[k].imag();
  }
  Quad denominator = Norm(ToQuad(c[n]));
  for (int j = 0; j < n; ++j) {
    if (j == i) continue;
    const QuadComplex other = ToQuad(roots.roots[j].value);
    denominator *= Norm({w.re - other.re, w.im - other.im});
  }
  return static_cast<Quad>(n * n) * Norm(value) / denominator;
}

TEST(LowDegreeTest, RadiiReachTheTheorems) {
  std::mt19937_64 random(5);
  std::normal_distribution<double> normal;
  int failures = 0;
  for (int k = 0; k < 3000; ++k) {
    const int n = 2 + k % 2;
    const bool real = k % 3 != 0 || n == 3;
    std::vector<Complex> c;
    for (int j = 0; j <= n; ++j) c.emplace_back(normal(random), real ? 0 : normal(random));
    const CertifiedRoots roots = SolveCertified(c);
    for (int i = 0; i < roots.count; ++i) {
      const Quad radius = roots.roots[i].radius;
      if (roots.roots[i].exponent == 0 && radius * radius < static_cast<Quad>(0.5625) * TheoremRadius2(c, roots, i) &&
          ++failures <= 3) {
        ADD_FAILURE() << "root " << i << " radius " << roots.roots[i].radius << " for " << c[0]
                      << " " << c[1] << " " << c[2];
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace kalvo::testing
