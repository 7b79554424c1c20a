// The closed forms' starting points for real cubics and quartics in the lanes: the cube root and
// the cosine of a third they rest on, to the accuracy the sweeps count on, and starts near every
// kind of root set, each lane on its own problem. Where a formula would divide by 0 or give
// coincident starts, the lanes must say so, so that the polygon's circles stand in.
#include "lanes/real_starts.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <vector>

namespace kalvo::certified::lanes {
namespace {

using Complex = std::complex<double>;

Real Pair(double a, double b) { return Real{a, b}; }

TEST(RealStarts, CubeRootsToFourteenDigitsAcrossTheNormalRange) {
  // Each with its negative beside it; every third power of two among the exponents' remainders.
  for (const double x :
       {1.0, 2.0, 3.0, 7.999, 8.0, 27.0, 1e-3, 5.5, 1e-300, 1e300, 0x1p-1000, 0x1.8p1000, 0x1p-1022,
        0x1p-1021, 0x1p1022, 0x1p1023, 0x1.fffffffffffffp1023}) {
    const Real root = CubeRoot(Pair(x, -x));
    EXPECT_NEAR(root[0], std::cbrt(x), 4e-14 * std::cbrt(x)) << x;
    EXPECT_NEAR(root[1], -std::cbrt(x), 4e-14 * std::cbrt(x)) << -x;
  }
  // No root where the exponent cannot be read: 0, subnormals, infinity.
  for (const double x : {0.0, 0x1p-1074, static_cast<double>(INFINITY)}) {
    const Real root = CubeRoot(Pair(x, x));
    EXPECT_FALSE(std::isfinite(root[0])) << x;
  }
}

TEST(RealStarts, CosineOfAThirdOverTheWholeRange) {
  for (int i = 0; i <= 2000; i += 2) {
    const double c0 = -1 + i / 1000.0;
    const double c1 = std::min(1.0, -1 + (i + 1) / 1000.0);
    const Real x = CosineOfAThird(Pair(c0, c1));
    for (int lane = 0; lane < 2; ++lane) {
      const double c = lane == 0 ? c0 : c1;
      const double exact = std::cos(std::acos(c) / 3);
      // The fit alone near c = -1, where the root turns double; Newton's step elsewhere.
      EXPECT_NEAR(x[lane], exact, c < -0.99 ? 1e-7 : 1e-13) << c;
    }
  }
}

// b_N w^N + ... + b_0 with the given roots and b_N, lowest first.
template <int N>
std::array<double, N + 1> FromRoots(double lead, const std::array<Complex, N>& roots) {
  std::vector<Complex> c{lead};
  for (const Complex root : roots) {
    c.insert(c.begin(), 0);
    for (std::size_t k = 0; k + 1 < c.size(); ++k) c[k] -= root * c[k + 1];
  }
  std::array<double, N + 1> real{};
  for (int k = 0; k <= N; ++k) real[k] = c[k].real();
  return real;
}

template <int N>
struct Case {
  double lead;
  std::array<Complex, N> roots;
  double tolerance;  // relative to each root's modulus
};

// The cases two at a time, side by side in the lanes: each lane's starts usable, off the axis,
// and one of them near each root.
template <int N, typename Starts>
void ExpectStartsNearTheRoots(const std::vector<Case<N>>& cases, Starts starts) {
  for (std::size_t q = 0; q + 1 < cases.size(); q += 2) {
    const auto first = FromRoots<N>(cases[q].lead, cases[q].roots);
    const auto second = FromRoots<N>(cases[q + 1].lead, cases[q + 1].roots);
    Lanes b[N + 1];
    for (int k = 0; k <= N; ++k) b[k] = {Pair(first[k], second[k]), Pair(0, 0)};
    Lanes start[N];
    const Mask usable = starts(b, start);
    for (int lane = 0; lane < 2; ++lane) {
      const Case<N>& c = cases[q + lane];
      ASSERT_NE(usable[lane], 0) << "case " << q + lane;
      // Turned off the axis and off every mirror image.
      for (const Lanes& s : start) EXPECT_NE(s.im[lane], 0) << "case " << q + lane;
      for (const Complex root : c.roots) {
        double nearest = INFINITY;
        for (const Lanes& s : start) {
          nearest = std::min(nearest, std::abs(Complex(s.re[lane], s.im[lane]) - root));
        }
        EXPECT_LE(nearest, c.tolerance * std::abs(root))
            << "case " << q + lane << ", root " << root;
      }
    }
  }
}

const Complex i(0, 1);

// Simple roots to eight digits; a double root and a cluster only as far as their rounding noise
// allows.
TEST(RealQuarticStarts, StartNearEveryKindOfRootSet) {
  ExpectStartsNearTheRoots<4>(
      {
          {1, {1, 2, 3, 4}, 1e-8},                              // four real
          {1.5, {-1.5, 0.5, 1. + 2. * i, 1. - 2. * i}, 1e-8},   // two real and a pair
          {-0.75, {1. + i, 1. - i, -1. + i, -1. - i}, 1e-8},    // two pairs
          {1, {0.7, -0.3, 1.1, -2.2}, 1e-8},                    // real, of both signs
          {3, {0.25 + 3. * i, 0.25 - 3. * i, 0.5, 0.5}, 1e-5},  // a double root beside a pair
          {1, {1, 1.001, 1.002, 1.003}, 1e-5},                  // a cluster
      },
      [](const Lanes(&b)[5], Lanes(&start)[4]) { return RealQuarticStarts(b, start); });
}

TEST(RealCubicStarts, StartNearEveryKindOfRootSet) {
  ExpectStartsNearTheRoots<3>(
      {
          {1, {1, 2, 3}, 1e-8},                            // three real
          {-2.5, {-1.5, 1. + 2. * i, 1. - 2. * i}, 1e-8},  // one real and a pair
          {1, {0.7, -0.3, -2.2}, 1e-8},                    // real, of both signs
          {0.5, {-40, 0.25 + i, 0.25 - i}, 1e-8},          // a large real root beside a small pair
          {3, {2, 0.5, 0.5}, 1e-5},                        // a double root beside a simple one
          {1, {1, 1.001, 1.002}, 1e-5},                    // a cluster
      },
      [](const Lanes(&b)[4], Lanes(&start)[3]) { return RealCubicStarts(b, start); });
}

TEST(RealCubicStarts, RefuseATripleRoot) {
  // (w - 1)³ has no simple root to start from; (w - 1)(w - 2)(w - 3) beside it does.
  Lanes b[4] = {{Pair(-1, -6), Pair(0, 0)},
                {Pair(3, 11), Pair(0, 0)},
                {Pair(-3, -6), Pair(0, 0)},
                {Pair(1, 1), Pair(0, 0)}};
  Lanes start[3];
  const Mask usable = RealCubicStarts(b, start);
  EXPECT_EQ(usable[0], 0);
  EXPECT_NE(usable[1], 0);
}

TEST(RealQuarticStarts, RefuseWhereTheResolventsRootIsZero) {
  // w^4 + 2w^2 + 1 = (w^2 + 1)^2: the resolvent m^2 (m + 2) has no positive root to divide by;
  // w^4 - 5w^2 + 4 beside it takes Ferrari's way.
  Lanes b[5] = {{Pair(1, 4), Pair(0, 0)},
                {Pair(0, 0), Pair(0, 0)},
                {Pair(2, -5), Pair(0, 0)},
                {Pair(0, 0), Pair(0, 0)},
                {Pair(1, 1), Pair(0, 0)}};
  Lanes start[4];
  const Mask usable = RealQuarticStarts(b, start);
  EXPECT_EQ(usable[0], 0);
  EXPECT_NE(usable[1], 0);
}

}  // namespace
}  // namespace kalvo::certified::lanes
