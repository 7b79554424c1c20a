#include "clusters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "inclusion.h"

namespace kalvo::certified {
namespace {

struct ClusterSize {
  double radius;        // about the distance from c of the m roots nearest to c; +inf when
                        // the m-th Taylor coefficient is not clearly nonzero
  double noise_radius;  // the part of it that rounding alone could make
};

// The Taylor coefficients t_k of p at c and the scale of their rounding errors,
// sum_j binom(j, k)|b_j||c|^(j-k), both by repeated synthetic division by (w - c).
struct Taylor {
  std::array<Complex, 5> t;
  std::array<double, 5> scale;
};

Taylor TaylorAt(const Polynomial& p, Complex c) {
  Taylor taylor{p.coefficients, p.magnitudes};
  const double c_magnitude = Magnitude(c);
  for (int k = 0; k < p.degree; ++k) {
    for (int j = p.degree - 1; j >= k; --j) {
      taylor.t[j] = taylor.t[j] + Mul(c, taylor.t[j + 1]);
      taylor.scale[j] = taylor.scale[j] + c_magnitude * taylor.scale[j + 1];
    }
  }
  return taylor;
}

// A cluster of m roots stands for an m-fold root, a simple root of p's (m-1)-th derivative:
// Newton's method on that from the centroid finds it far more accurately than the centroid of
// points polished to within the rounding noise, which scatter around it. Stays within reach.
Complex RefineCentre(const Polynomial& p, Complex centroid, int m, double reach) {
  constexpr int kMaxSteps = 8;
  Complex c = centroid;
  for (int step = 0; step < kMaxSteps; ++step) {
    const Taylor taylor = TaylorAt(p, c);
    // p^(m-1)(c) / p^(m)(c) = t_(m-1) / (m·t_m).
    const Complex delta = Div(taylor.t[m - 1], static_cast<double>(m) * taylor.t[m]);
    if (!IsFinite(delta)) break;
    c -= delta;
    if (Magnitude(delta) <= 4 * kUnitRoundoff * Magnitude(c)) break;
  }
  return IsFinite(c) && Magnitude(c - centroid) <= reach ? c : centroid;
}

// From the Taylor coefficients of p at c and their rounding errors.
ClusterSize MeasureCluster(const Polynomial& p, Complex c, int m) {
  const Taylor taylor = TaylorAt(p, c);
  const double error_factor = 8 * (p.degree + 1) * kUnitRoundoff;
  const double lead = Magnitude(taylor.t[m]) - error_factor * taylor.scale[m];
  if (!(lead > 0)) return {INFINITY, INFINITY};
  ClusterSize size{0, 0};
  for (int k = 0; k < m; ++k) {
    const double noise = error_factor * taylor.scale[k] + p.coefficient_error;
    const double root = 1.0 / (m - k);
    size.radius =
        std::max(size.radius, 2 * std::pow((Magnitude(taylor.t[k]) + noise) / lead, root));
    size.noise_radius = std::max(size.noise_radius, 2 * std::pow(noise / lead, root));
  }
  return size;
}

}  // namespace

void SettleClusters(const Polynomial& p, std::span<Complex> w, std::span<double> radii) {
  const auto group = Groups(w, radii);
  const int n = static_cast<int>(w.size());
  std::array<Complex, 4> placed{};
  std::array<Complex, 4> centre{};
  std::array<bool, 4> moved{};
  bool any_multiple = false;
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
    if (m < 2) {
      placed[leader] = w[leader];
      continue;
    }
    const Complex c = RefineCentre(p, sum / static_cast<double>(m), m, largest);
    const ClusterSize size = MeasureCluster(p, c, m);
    const double circle = size.radius;
    // Within the rounding noise the cluster is a multiple root as far as double can tell:
    // its centre is far more accurate than any polished point.
    const bool multiple = std::isfinite(circle) && circle <= 2 * size.noise_radius;
    any_multiple = any_multiple || multiple;
    // m points evenly on a circle of radius rho give discs of radius about n·2^m·rho/m.
    const bool worth = multiple || n * std::ldexp(circle, m) / m < largest;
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
  if (!(after < before) && !(any_multiple && std::isfinite(after))) return;
  std::copy_n(placed.begin(), n, w.begin());
  std::copy_n(placed_radii.begin(), n, radii.begin());
}

}  // namespace kalvo::certified
