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

void SettleClusters(const Polynomial& p, std::span<Complex> w, std::span<double> radii) {
  const auto group = Groups(w, radii);
  const int n = static_cast<int>(w.size());
  std::array<Complex, 4> placed{};
  std::array<Complex, 4> centre{};
  std::array<bool, 4> moved{};
  for (int leader = 0; leader < n; ++leader) {
    if (group[leader] != leader) continue;
    int m = 0;
    Complex sum = 0;
    double largest = 0;
    for (int i = 0; i < n; ++i) {
      if (group[i] != leader) continue;
      ++m;
      sum += w[i];
      largest = std::max(largest, radii[i]);
    }
    const Complex c = sum / static_cast<double>(m);
    const double circle = m < 2 ? INFINITY : ClusterRadius(p, c, m);
    // m points evenly on a circle of radius rho give discs of radius about n·2^m·rho/m.
    const bool worth = n * std::ldexp(circle, m) / m < largest;
    for (int i = 0, k = 0; i < n; ++i) {
      if (group[i] != leader) continue;
      placed[i] = w[i];
      if (!worth) continue;
      // Symmetric about the real axis when the centre is real.
      placed[i] = c + std::polar(circle, std::numbers::pi * (2 * k++ + 1) / m);
      centre[i] = c;
      moved[i] = true;
    }
  }
  if (std::find(moved.begin(), moved.end(), true) == moved.end()) return;
  const std::span<const Complex> points(placed.data(), n);
  std::array<double, 4> placed_radii = InclusionRadii(p, points);
  double before = 0;
  double after = 0;
  for (int i = 0; i < n; ++i) {
    if (!moved[i]) continue;
    placed_radii[i] = GrownRadius(placed_radii[i], Magnitude(placed[i] - centre[i]));
    placed[i] = centre[i];
    before = std::max(before, radii[i]);
    after = std::max(after, placed_radii[i]);
  }
  if (!(after < before)) return;
  std::copy_n(placed.begin(), n, w.begin());
  std::copy_n(placed_radii.begin(), n, radii.begin());
}

}  // namespace kalvo::certified
