// A polynomial about a point: its Taylor coefficients there, the multiple root of a cluster
// near it, and how far the cluster's roots reach.
#pragma once

#include <array>
#include <complex>

#include "polynomial.h"

namespace kalvo::certified {

// The Taylor coefficients t_k of p at c and the scale of their rounding errors,
// sum_j binom(j, k)|b_j||c|^(j-k), both by repeated synthetic division by (w - c).
struct Taylor {
  std::array<Complex, 5> t;
  std::array<double, 5> scale;
};

Taylor TaylorAt(const Polynomial& p, Complex c);

// std::polar(radius, angle(m, k)) for point k of m (at most 4) on a cluster's circle: each call
// site's unit points are computed once, as std::polar computes them, so that the bits are the
// same without a sine and a cosine on every call.
template <typename Angle>
Complex OnCircle(double radius, int m, int k, Angle angle) {
  static const std::array<std::array<Complex, 4>, 5> units = [&] {
    std::array<std::array<Complex, 4>, 5> u{};
    for (int n = 1; n <= 4; ++n) {
      for (int j = 0; j < n; ++j) u[n][j] = std::polar(1.0, angle(n, j));
    }
    return u;
  }();
  const Complex unit = units[m][k];
  return {radius * unit.real(), radius * unit.imag()};
}

// A cluster of m roots stands for an m-fold root, a simple root of p's (m-1)-th derivative:
// Newton's method on that from the centroid converges fast where Aberth's steps about an m-fold
// root shrink only linearly, and finds it far more accurately than the centroid of points
// polished to within the rounding noise, which scatter around it. The centroid where the steps
// leave the reach.
Complex MultipleRootNear(const Polynomial& p, Complex centroid, int m, double reach);

struct ClusterSize {
  double radius;        // about the distance from c of the m roots nearest to c; +inf when
                        // the m-th Taylor coefficient is not clearly nonzero
  double noise_radius;  // the part of it that rounding alone could make
};

// From the Taylor coefficients of p at c and their rounding errors.
ClusterSize MeasureCluster(const Polynomial& p, Complex c, int m);

// Whether p is down to the rounding noise of the accurate evaluation at c, about
// u²·sum |b_k| |c|^k: a multiple root there as far as twice the working precision can tell.
bool MultipleToTwicePrecision(const Polynomial& p, Complex c);

}  // namespace kalvo::certified
