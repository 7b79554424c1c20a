/*
 * Studies a polynomial near a suspected m-fold root through its Taylor coefficients there.
 * MultipleRootNear refines a centre, MeasureCluster bounds how far m roots may lie from a centre,
 * and MultipleToTwicePrecision tests the value at a centre against rounding level.
 */
#include "taylor.h"

#include <cmath>

#include "compensated.h"

namespace kalvo::certified {

Taylor TaylorAt(const Polynomial& p, Complex c) {
  Taylor taylor{p.coefficients, p.magnitudes};
  const double c_magnitude = Magnitude(c);
  for (int k = 0; k < p.degree; ++k) {
    // Descending j uses the t[j + 1] already updated in this pass, and pass k leaves t[k] final.
    // For w^2 at c = 1, {0, 0, 1} becomes {1, 1, 1}, then {1, 2, 1}.
    for (int j = p.degree - 1; j >= k; --j) {
      taylor.t[j] = taylor.t[j] + Mul(c, taylor.t[j + 1]);
      taylor.scale[j] = taylor.scale[j] + c_magnitude * taylor.scale[j + 1];
    }
  }
  return taylor;
}

Complex MultipleRootNear(const Polynomial& p, Complex centroid, int m, double reach) {
  constexpr int kMaxSteps = 8;
  Complex c = centroid;
  for (int step = 0; step < kMaxSteps; ++step) {
    // Newton's method on the (m-1)th derivative, for which an m-fold root of p is a simple one.
    const Taylor taylor = TaylorAt(p, c);
    // p^(m-1)(c) / p^(m)(c) = t_(m-1) / (m·t_m).
    const Complex delta = Div(taylor.t[m - 1], static_cast<double>(m) * taylor.t[m]);
    if (!IsFinite(delta)) break;
    c -= delta;
    if (Magnitude(delta) <= 4 * kUnitRoundoff * Magnitude(c)) break;
  }
  return IsFinite(c) && Magnitude(c - centroid) <= reach ? c : centroid;
}

namespace {

// x^(1/degree); for the first degree x itself, which pow would return exactly, and for the
// second the square root, without pow's far slower call.
double RootOf(double x, int degree) {
  if (degree == 1) return x;
  return degree == 2 ? std::sqrt(x) : std::pow(x, 1.0 / degree);
}

}  // namespace

ClusterSize MeasureCluster(const Polynomial& p, Complex c, int m) {
  const Taylor taylor = TaylorAt(p, c);
  const double error_factor = 8 * (p.degree + 1) * kUnitRoundoff;
  const double lead = Magnitude(taylor.t[m]) - error_factor * taylor.scale[m];
  // Negated so that a NaN lead also ends here.
  if (!(lead > 0)) return {INFINITY, INFINITY};
  ClusterSize size{0, 0};
  for (int k = 0; k < m; ++k) {
    const double noise = error_factor * taylor.scale[k] + p.coefficient_error;
    // For m = 2, t_0 = 2^-20, lead 1 and negligible noise, k = 0 gives 2·2^-10 = 2^-9.
    size.radius = std::max(size.radius, 2 * RootOf((Magnitude(taylor.t[k]) + noise) / lead, m - k));
    size.noise_radius = std::max(size.noise_radius, 2 * RootOf(noise / lead, m - k));
  }
  return size;
}

bool MultipleToTwicePrecision(const Polynomial& p, Complex c) {
  const double c_magnitude = Magnitude(c);
  double scale = 0;
  for (int k = p.degree; k >= 0; --k) scale = scale * c_magnitude + p.magnitudes[k];
  return Magnitude(EvaluateAccurately(p, c, false).value) <=
         0x1p10 * kUnitRoundoff * kUnitRoundoff * scale;
}

}  // namespace kalvo::certified
