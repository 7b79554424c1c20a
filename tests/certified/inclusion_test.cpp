// Inclusion radii where the distances between approximations are far beyond 1: their product
// leaves the double range, and a radius computed from an infinite product would be 0.
#include "inclusion.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace kalvo::certified {
namespace {

TEST(InclusionRadii, StayAboveTheTrueRadiusWhenDistancesOverflowTheirProduct) {
  // z^4 - 1, one approximation at 1.5 and three about 2^350 away.
  Polynomial p;
  p.degree = 4;
  p.coefficients = {-1, 0, 0, 0, 1};
  p.magnitudes = {1, 0, 0, 0, 1};
  p.real = true;
  const double far = std::ldexp(1.0, 350);
  const std::array<Complex, 4> w{1.5, far, -far, Complex(0, far)};
  const auto radii = InclusionRadii(p, w);
  // 4·|p(1.5)| / (1.5 + 2^350)(2^350 - 1.5)(2^350 ·sqrt(1 + tiny)) > 16 · 2^-1050.
  EXPECT_GE(radii[0], 16 * std::ldexp(1.0, -1050));
  EXPECT_TRUE(std::isfinite(radii[0]));
}

}  // namespace
}  // namespace kalvo::certified
