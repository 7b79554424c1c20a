#include "clusters.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "inclusion.h"

namespace kalvo::certified {
namespace {

// Bound on the distance from c of the m roots nearest to c, from the Taylor coefficients of p
// at c and their rounding errors; +inf when the m-th coefficient is not clearly nonzero.
double ClusterRadius(const Polynomial& p, Complex c, int m) {
  // Repeated synthetic division by (w - c) turns b into the Taylor coefficients t_k at c,
  // and the magnitudes into sum_j binom(j, k)|b_j||c|^(j-k), the scale of t_k's rounding.
  std::array<Complex, 5> t = p.coefficients;
  std::array<double, 5> scale = p.magnitudes;
  const double c_magnitude = Magnitude(c);
  for (int k = 0; k < p.degree; ++k) {
    for (int j = p.degree - 1; j >= k; --j) {
      t[j] = t[j] + Mul(c, t[j + 1]);
      scale[j] = scale[j] + c_magnitude * scale[j + 1];
    }
  }
  const double error_factor = 8 * (p.degree + 1) * kUnitRoundoff;
  const double lead = Magnitude(t[m]) - error_factor * scale[m];
  if (!(lead > 0)) return INFINITY;
  double radius = 0;
  for (int k = 0; k < m; ++k) {
    const double tail = Magnitude(t[k]) + error_factor * scale[k] + p.coefficient_error;
    radius = std::max(radius, std::pow(tail / lead, 1.0 / (m - k)));
  }
  return 2 * radius;
}

}  // namespace

bool PlaceClustersOnCircles(const Polynomial& p, std::span<Complex> w, std::span<const double> radii) {
  const auto group = Groups(w, radii);
  const int n = static_cast<int>(w.size());
  bool moved = false;
  for (int leader = 0; leader < n; ++leader) {
    if (group[leader] != leader) continue;
    int m = 0;
    Complex centre = 0;
    double largest = 0;
    for (int i = 0; i < n; ++i) {
      if (group[i] != leader) continue;
      ++m;
      centre += w[i];
      largest = std::max(largest, radii[i]);
    }
    if (m < 2) continue;
    centre /= m;
    const double circle = ClusterRadius(p, centre, m);
    // m points evenly on a circle of radius rho give discs of radius about n·2^m·rho/m.
    if (!(n * std::ldexp(circle, m) / m < largest)) continue;
    int k = 0;
    for (int i = 0; i < n; ++i) {
      if (group[i] != leader) continue;
      // Symmetric about the real axis when the centre is real.
      const double angle = std::numbers::pi * (2 * k + 1) / m;
      w[i] = centre + std::polar(circle, angle);
      ++k;
    }
    moved = true;
  }
  return moved;
}

}  // namespace kalvo::certified
