#include "aberth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "closed_form.h"
#include "inclusion.h"
#include "taylor.h"

namespace kalvo::certified {
namespace {

constexpr int kMaxSweeps = 40;

// Approximations closer than this, relative to their size, are treated as coincident: the
// closed form leaves a near-multiple root about sqrt(u) apart at best.
constexpr double kCoincident = 0x1p-16;

// Sums of absolute parts: within a factor sqrt(2) of the moduli, and cheap.
double SizeOf(Complex z) { return std::abs(z.real()) + std::abs(z.imag()); }

// Whether two approximations are near-coincident, or conjugates near the real axis.
bool Coincident(Complex a, Complex b) {
  const double size = std::max({SizeOf(a), SizeOf(b), 0x1p-900});
  return SizeOf(a - b) <= kCoincident * size ||
         (a == std::conj(b) && a.imag() != 0 && std::abs(a.imag()) <= kCoincident * size);
}

// About an m-fold root Aberth's steps shrink only linearly. A group of m near-coincident
// approximations that is one as far as rounding lets one tell, even at twice the working
// precision, goes evenly onto a circle of about the rounding noise's radius about it, found fast
// as a simple root of p's (m-1)-th derivative, at angles that break the symmetry about the real
// axis for two and three members (four come out mirrored to within a unit or two, which a true
// four-fold root does not mind). Not a cluster wider than that noise, nor one whose size the
// Taylor terms cannot tell: on a circle about it the pessimistic noise test would stop the steps
// at once, far from its roots. Which approximations it placed.
std::array<bool, 4> PlaceMultipleRoots(const Polynomial& p, std::span<Complex> w) {
  const int n = static_cast<int>(w.size());
  std::array<int, 4> group{0, 1, 2, 3};
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (!Coincident(w[i], w[j])) continue;
      const int from = group[j];
      for (int k = 0; k < n; ++k) {
        if (group[k] == from) group[k] = group[i];
      }
    }
  }
  std::array<bool, 4> placed{};
  for (int leader = 0; leader < n; ++leader) {
    int m = 0;
    Complex sum = 0;
    double size = 0x1p-900;
    for (int i = 0; i < n; ++i) {
      if (group[i] != leader) continue;
      ++m;
      sum += w[i];
      size = std::max(size, SizeOf(w[i]));
    }
    if (m < 2) continue;
    const double widest = kCoincident * size;
    const Complex centre = MultipleRootNear(p, sum / static_cast<double>(m), m, widest);
    const ClusterSize cluster = MeasureCluster(p, centre, m);
    if (!std::isfinite(cluster.radius) || !(cluster.radius <= 2 * cluster.noise_radius) ||
        !MultipleToTwicePrecision(p, centre)) {
      continue;
    }
    // An eighth of the measured radius, which bounds the noise generously, leaves the members'
    // residuals within the bound of their evaluation's rounding, so that the first sweep stops
    // them; never closer than a few units of their size, so that they stay apart.
    const double offset = std::clamp(cluster.radius / 8, 16 * kUnitRoundoff * size, widest);
    for (int i = 0, k = 0; i < n; ++i) {
      if (group[i] != leader) continue;
      w[i] = centre + OnCircle(offset, m, k++, [](int points, int j) {
               return std::numbers::pi * (0.25 + 2.0 * j / points);
             });
      placed[i] = true;
    }
  }
  return placed;
}

// Aberth cannot pull equal approximations apart, nor turn real or conjugate approximations
// of a real polynomial into anything else: multiple roots aside, spread such near-coincident
// ones on a small circle, at an angle that breaks the symmetry about the real axis. Which
// approximations it placed on a multiple root's circle.
std::array<bool, 4> SpreadCoincident(const Polynomial& p, std::span<Complex> w) {
  const std::array<bool, 4> placed = PlaceMultipleRoots(p, w);
  const Complex direction = std::polar(1.0, std::numbers::pi / 4);
  for (std::size_t i = 0; i < w.size(); ++i) {
    for (std::size_t j = i + 1; j < w.size(); ++j) {
      if (placed[i] || placed[j] || !Coincident(w[i], w[j])) continue;
      const double size = std::max({SizeOf(w[i]), SizeOf(w[j]), 0x1p-900});
      const Complex centre = 0.5 * (w[i] + w[j]);
      const double offset = std::max(0.5 * Magnitude(w[i] - w[j]), kCoincident * size);
      w[i] = centre + offset * direction;
      w[j] = centre - offset * direction;
    }
  }
  return placed;
}

// For a real polynomial, real approximations stay real under Aberth's steps and conjugate
// ones conjugate, whatever the roots: turn those that have not converged off the symmetry.
// Those placed on a cluster's circle are off it already, and turned about the origin they would
// land |w|/1024 away from a cluster perhaps far smaller.
void BreakSymmetry(std::span<Complex> w, std::span<const bool> converged,
                   const std::array<bool, 4>& placed) {
  const Complex turn = std::polar(1.0, 0x1p-10);
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (!converged[i] && !placed[i]) w[i] = Mul(w[i], turn);
  }
}

// One Aberth step for w[i]; true when w[i] has converged.
bool AberthStep(const Polynomial& p, std::span<Complex> w, int zeros_below, std::size_t i,
                Evaluated& evaluated) {
  const Evaluation e = Evaluate(p, w[i]);
  evaluated.at[i] = w[i];
  evaluated.value_bound[i] = ValueBound(e);
  // The error bound is pessimistic: a residual below it still carries one useful step.
  const bool at_noise = Magnitude(e.value) <= e.error;
  // sum_j 1/(w_i - w_j) = numerator / product, so that the step needs one division.
  Complex product = 1;
  Complex numerator = 0;
  for (std::size_t j = 0; j < w.size(); ++j) {
    if (j == i) continue;
    const Complex d = w[i] - w[j];
    numerator = Mul(numerator, d) + product;
    product = Mul(product, d);
  }
  for (int k = 0; k < zeros_below; ++k) {
    numerator = Mul(numerator, w[i]) + product;
    product = Mul(product, w[i]);
  }
  const Complex correction =
      Div(Mul(e.value, product), Mul(e.derivative, product) - Mul(e.value, numerator));
  // No step where the products left the double range: not converged, so that a point the
  // closed form lost to cancellation is taken afresh from the quotient.
  if (!IsFinite(correction) || product == Complex(0)) return false;
  // A tiny Aberth step alone is no sign of a root: near other approximations it can be tiny
  // where Newton's step is not, and a false root here spoils the quotient solved afresh.
  const double ulp = 4 * kUnitRoundoff * Magnitude(w[i]);
  const bool still =
      Magnitude(correction) < ulp && Magnitude(e.value) < ulp * Magnitude(e.derivative);
  w[i] -= correction;
  return at_noise || still;
}

// One Gauss–Seidel sweep over the roots not yet converged; true when all have.
bool Sweep(const Polynomial& p, std::span<Complex> w, int zeros_below, std::span<bool> converged,
           Evaluated& evaluated) {
  bool all = true;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (converged[i]) continue;
    converged[i] = AberthStep(p, w, zeros_below, i, evaluated);
    all = all && converged[i];
  }
  return all;
}

// Divides p by (w - root): from the constant term when root is larger than the typical root,
// where that is the stable direction, else from the leading term.
void DivideOut(std::array<Complex, 5>& c, int& degree, Complex root, double typical) {
  if (Magnitude(root) > typical) {
    Complex carry = Div(-c[0], root);
    for (int k = 1; k < degree; ++k) {
      const Complex next = Div(carry - c[k], root);
      c[k - 1] = carry;
      carry = next;
    }
    c[degree - 1] = carry;
  } else {
    Complex carry = c[degree];
    for (int k = degree - 1; k >= 0; --k) {
      const Complex next = c[k] + Mul(root, carry);
      c[k] = carry;
      carry = next;
    }
  }
  c[degree] = 0;
  --degree;
}

// Small roots lost to cancellation in the closed form do not come back by polishing within
// the sweep cap: divide out the converged roots and take fresh approximations of the others
// from the closed form of the quotient. part: the coefficients of the polynomial whose roots
// w approximate.
void ResolveQuotient(std::span<const Complex> part, std::span<Complex> w,
                     std::span<const bool> converged) {
  std::array<Complex, 5> c{};
  std::copy(part.begin(), part.end(), c.begin());
  int degree = static_cast<int>(w.size());
  const double typical = std::pow(Magnitude(c[0]) / Magnitude(c[degree]), 1.0 / degree);
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (converged[i]) DivideOut(c, degree, w[i], typical);
  }
  std::array<Complex, 4> monic{};
  for (int k = 0; k < degree; ++k) monic[k] = Div(c[k], c[degree]);
  const auto fresh = MonicClosedFormRoots(degree, monic);
  int next = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (converged[i]) continue;
    if (IsFinite(fresh[next])) w[i] = fresh[next];
    ++next;
  }
}

}  // namespace

Evaluated Polish(const Polynomial& p, std::span<Complex> w, int zeros_below) {
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (!IsFinite(w[i])) w[i] = std::polar(1.0, 1.0 + static_cast<double>(i));
  }
  std::array<bool, 4> placed = SpreadCoincident(p, w);
  std::array<bool, 4> converged_storage{};
  const std::span<bool> converged(converged_storage.data(), w.size());
  Evaluated evaluated;
  if (Sweep(p, w, zeros_below, converged, evaluated)) {
    if (std::find(placed.begin(), placed.end(), true) == placed.end()) return evaluated;
    // Members placed about a multiple root stop at once; the others take their steps from
    // where the first sweep left them, and end evaluated there, as beside a cluster that took
    // more sweeps.
    std::copy_n(placed.begin(), w.size(), converged.begin());
  } else {
    if (std::find(converged.begin(), converged.end(), true) != converged.end()) {
      ResolveQuotient(std::span(p.coefficients.data() + zeros_below, w.size() + 1), w, converged);
      placed = SpreadCoincident(p, w);
    }
    if (p.real) BreakSymmetry(w, converged, placed);
    std::fill(converged.begin(), converged.end(), false);
  }
  for (int sweep = 1; sweep < kMaxSweeps && !Sweep(p, w, zeros_below, converged, evaluated);
       ++sweep) {
  }
  return evaluated;
}

std::array<double, 4> PolishWithRadii(const Polynomial& p, std::span<Complex> w) {
  const Evaluated evaluated = Polish(p, w, 0);
  const std::span<const Complex> at(evaluated.at.data(), w.size());
  std::array<double, 4> radii = InclusionRadii(p, at, evaluated.value_bound);
  for (std::size_t i = 0; i < w.size(); ++i) {
    radii[i] = GrownRadius(radii[i], Magnitude(w[i] - at[i]));
  }
  return radii;
}

}  // namespace kalvo::certified
