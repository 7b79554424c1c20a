// The helpers that take a cluster for a multiple root: the circle points their callers place
// members on, and the measure of how far a cluster's roots reach from its centre.
#include "taylor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace kalvo::certified {
namespace {

// The unit points come from a table filled once per call site: every point k of m must be the
// one std::polar gives, bit for bit, at any radius, or the answers move.
TEST(ClusterCircle, GivesStdPolarsPointsBitForBit) {
  const auto turned = [](int points, int j) {
    return std::numbers::pi * (0.25 + 2.0 * j / points);
  };
  const auto halfway = [](int points, int j) { return std::numbers::pi * (2 * j + 1) / points; };
  for (const double radius : {1.0, 0.1, 3.7e-300, 0x1p-1074, 1e300}) {
    for (int m = 1; m <= 4; ++m) {
      for (int k = 0; k < m; ++k) {
        const Complex a = OnCircle(radius, m, k, turned);
        const Complex b = OnCircle(radius, m, k, halfway);
        EXPECT_EQ(a, std::polar(radius, turned(m, k)))
            << "radius " << radius << ", " << k << " of " << m;
        EXPECT_EQ(b, std::polar(radius, halfway(m, k)))
            << "radius " << radius << ", " << k << " of " << m;
      }
    }
  }
}

// A quartic with m of its roots δ about a centre c and the rest far away: the measured radius
// covers the members and reaches no further than its bound, 2·max_k (binom(m, k)
// δ^(m-k))^(1/(m-k)), at most 2mδ, for each m; each term takes its own root (the last the quotient
// itself).
TEST(ClusterMeasure, ReachesTheMembersAndNoFurther) {
  const double c = 1.25;
  for (const double delta : {0x1p-6, 0x1p-12}) {
    for (int m = 1; m <= 3; ++m) {
      std::vector<double> roots;
      if (m == 1) roots = {c + delta};
      if (m == 2) roots = {c - delta, c + delta};
      if (m == 3) roots = {c - delta, c, c + delta};
      while (roots.size() < 4) roots.push_back(-3.5 - static_cast<double>(roots.size()));
      // Dyadic roots of few bits: the coefficients are exact.
      std::vector<double> b = {1};
      for (const double r : roots) {
        b.insert(b.begin(), 0);
        for (std::size_t j = 0; j + 1 < b.size(); ++j) b[j] -= r * b[j + 1];
      }
      Polynomial p;
      p.degree = 4;
      p.real = true;
      for (int k = 0; k <= 4; ++k) {
        p.coefficients[k] = b[k];
        p.magnitudes[k] = std::abs(b[k]);
      }
      const ClusterSize size = MeasureCluster(p, c, m);
      EXPECT_GE(size.radius, delta) << m << " members " << delta << " apart";
      EXPECT_LE(size.radius, 2.2 * m * delta) << m << " members " << delta << " apart";
      EXPECT_LT(size.noise_radius, size.radius) << m << " members " << delta << " apart";
    }
  }
}

}  // namespace
}  // namespace kalvo::certified
