/*
 * Computes reference roots with Arb and measures approximations against them. TrueRoots first
 * tries the caller's exact roots, which it accepts if their product reproduces the polynomial
 * exactly; otherwise it scales the variable, takes starting points from the Newton polygon and
 * raises the precision until the root balls are isolated and narrow. The balls then become long
 * double centres with radii widened for the rounding, so a comparison must allow for the radius.
 * RelativeErrors works on the centres alone.
 */
#include "ground_truth.h"

#include <acb_poly.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace kalvo::testing {
namespace {

// An arf as a long double with a relative rounding of about 2^-64, at any exponent.
long double ToLongDouble(const arf_t x) {
  if (arf_is_zero(x)) return 0;
  // Scaling by 2^-e brings x into [1/2, 1), so that arf_get_d can neither overflow nor underflow:
  // 10 gives e = 4 and 0.625. The final ldexp puts the exponent back.
  const slong e = arf_abs_bound_lt_2exp_si(x);
  arf_t scaled, rest;
  arf_init(scaled);
  arf_init(rest);
  arf_mul_2exp_si(scaled, x, -e);
  const double high = arf_get_d(scaled, ARF_RND_NEAR);
  // One double holds 53 bits, so what high leaves over is read into a second double; their sum
  // fills a wider long double.
  arf_set_d(rest, high);
  arf_sub(rest, scaled, rest, 128, ARF_RND_NEAR);
  const double low = arf_get_d(rest, ARF_RND_NEAR);
  arf_clear(scaled);
  arf_clear(rest);
  return std::ldexp(static_cast<long double>(high) + low, static_cast<int>(e));
}

// The last factor rounds the radius upwards, as a radius that came out too small would no longer
// cover the ball.
long double MagToLongDouble(const mag_t m) {
  arf_t x;
  arf_init(x);
  arf_set_mag(x, m);
  const long double value = ToLongDouble(x);
  arf_clear(x);
  return value * (1 + 0x1p-60L);
}

// Arb's ball is a rectangle, and the sum of its two half-widths bounds the distance to a corner:
// half-widths 3 and 4 give 7, while the corner lies at 5. The 2^-62 term covers the rounding of
// the midpoint.
TrueRoot FromBall(const acb_t z) {
  const long double re = ToLongDouble(arb_midref(acb_realref(z)));
  const long double im = ToLongDouble(arb_midref(acb_imagref(z)));
  const long double radius = MagToLongDouble(arb_radref(acb_realref(z))) +
                             MagToLongDouble(arb_radref(acb_imagref(z))) +
                             (std::abs(re) + std::abs(im)) * 0x1p-62L;
  return {{re, im}, radius};
}

// Owns the Arb polynomial and frees it on destruction, also when TrueRoots throws. A copy would
// share the coefficients and free them twice, hence the deleted copies. Doubles enter without
// rounding, so the balls have radius zero.
struct ArbPolynomial {
  acb_poly_t p;
  explicit ArbPolynomial(std::span<const std::complex<double>> coefficients) {
    acb_poly_init(p);
    acb_t c;
    acb_init(c);
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
      acb_set_d_d(c, coefficients[k].real(), coefficients[k].imag());
      acb_poly_set_coeff_acb(p, static_cast<slong>(k), c);
    }
    acb_clear(c);
  }
  ~ArbPolynomial() { acb_poly_clear(p); }
  ArbPolynomial(const ArbPolynomial&) = delete;
  ArbPolynomial& operator=(const ArbPolynomial&) = delete;
};

// Multiplies the leading coefficient by each (z - root). Should 4096 bits not hold a product
// exactly, its ball gets a nonzero radius, the comparison fails and TrueRoots goes on to Arb's
// root finder.
bool IsProductOf(const ArbPolynomial& p, std::span<const std::complex<double>> roots) {
  acb_poly_t product, factor;
  acb_poly_init(product);
  acb_poly_init(factor);
  acb_poly_set_coeff_acb(product, 0, acb_poly_get_coeff_ptr(p.p, acb_poly_degree(p.p)));
  acb_t c;
  acb_init(c);
  for (const auto root : roots) {
    acb_set_d_d(c, -root.real(), -root.imag());
    acb_poly_zero(factor);
    acb_poly_set_coeff_acb(factor, 0, c);
    acb_poly_set_coeff_si(factor, 1, 1);
    acb_poly_mul(product, product, factor, 4096);
  }
  // Equal balls: the product is exact, as p is.
  const bool equal = acb_poly_equal(product, p.p);
  acb_clear(c);
  acb_poly_clear(factor);
  acb_poly_clear(product);
  return equal;
}

// Starting points for Arb on circles whose radii the Newton polygon of p gives: from its own
// start, about the unit circle, it takes thousands of steps to reach roots whose moduli lie
// hundreds of orders of magnitude apart.
// Returns the span of the coefficients' binary exponents: roots that far apart need about
// that many bits more than close ones.
slong NewtonPolygonStart(acb_ptr start, const acb_poly_t p) {
  const slong n = acb_poly_degree(p);
  std::vector<slong> hull;
  std::vector<double> height;
  mag_t m;
  mag_init(m);
  for (slong k = 0; k <= n; ++k) {
    acb_get_mag(m, acb_poly_get_coeff_ptr(p, k));
    if (mag_is_zero(m)) continue;
    const double h = mag_get_d_log2_approx(m);
    // Keeps the upper hull of the points (k, log2 |c_k|): the last vertex goes when the slope into
    // it is no greater than the slope out of it. For 1 + z + 16z^2 the heights are about 0, 0, 4,
    // so k = 1 goes and one edge from 0 to 2 remains.
    while (hull.size() >= 2 &&
           (height.back() - height[height.size() - 2]) * static_cast<double>(k - hull.back()) <=
               (h - height.back()) * static_cast<double>(hull.back() - hull[hull.size() - 2])) {
      hull.pop_back();
      height.pop_back();
    }
    hull.push_back(k);
    height.push_back(h);
  }
  mag_clear(m);
  slong next = 0;
  for (std::size_t i = 0; i + 1 < hull.size(); ++i) {
    const slong count = hull[i + 1] - hull[i];
    // An edge across count indices stands for count roots of about this modulus. In the example (0
    // - 4) / 2 = -2, so two points start at modulus 1/4, which is the modulus of both roots.
    const double log_modulus = (height[i] - height[i + 1]) / static_cast<double>(count);
    for (slong j = 0; j < count; ++j) {
      const double angle = 6.283185307179586 * static_cast<double>(j) / static_cast<double>(count) +
                           0.4 + static_cast<double>(i);
      acb_set_d_d(start + next, std::cos(angle), std::sin(angle));
      acb_mul_2exp_si(start + next, start + next, static_cast<slong>(std::floor(log_modulus)));
      ++next;
    }
  }
  // The heights are those of hull vertices, so a tiny coefficient below the hull does not raise
  // the precision.
  const auto [low, high] = std::minmax_element(height.begin(), height.end());
  return static_cast<slong>(*high - *low);
}

}  // namespace

std::vector<TrueRoot> TrueRoots(std::span<const std::complex<double>> coefficients,
                                std::span<const std::complex<double>> exact_roots, int most_tries) {
  const ArbPolynomial p(coefficients);
  const slong n = acb_poly_degree(p.p);
  std::vector<TrueRoot> truth;
  if (static_cast<slong>(exact_roots.size()) == n && IsProductOf(p, exact_roots)) {
    for (const auto root : exact_roots) truth.push_back({{root.real(), root.imag()}, 0});
    return truth;
  }
  // Arb starts from points about the unit circle: scale z by 2^scale, exactly, so that the
  // roots lie within it.
  mag_t bound;
  mag_init(bound);
  acb_poly_root_bound_fujiwara(bound, const_cast<acb_poly_struct*>(p.p));
  const slong scale = static_cast<slong>(std::ceil(mag_get_d_log2_approx(bound)));
  mag_clear(bound);
  acb_poly_t scaled;
  acb_poly_init(scaled);
  acb_poly_set(scaled, p.p);
  for (slong k = 0; k <= n; ++k) {
    // Substitutes 2^scale * z for z. With scale 4, z - 8 becomes 16z - 8, whose root 1/2 is 8 /
    // 2^4; the roots are multiplied back before FromBall.
    acb_mul_2exp_si(scaled->coeffs + k, scaled->coeffs + k, scale * k);
  }
  acb_ptr roots = _acb_vec_init(n);
  acb_ptr start = _acb_vec_init(n);
  const slong spread = NewtonPolygonStart(start, scaled);
  // Isolated is not enough: a ball about a tiny root may still be wider than the root.
  for (slong prec = 128 + spread, tries = 0; prec <= 32768 && tries < most_tries && truth.empty();
       prec *= 2, ++tries) {
    if (acb_poly_find_roots(roots, scaled, start, 4 * prec, prec) != n) continue;
    bool accurate = true;
    // Eighty bits are well beyond the 2^-62 that FromBall allows for rounding, so Arb's own radius
    // hardly widens the result.
    for (slong i = 0; i < n; ++i) accurate = accurate && acb_rel_accuracy_bits(roots + i) >= 80;
    if (!accurate) continue;
    for (slong i = 0; i < n; ++i) {
      acb_mul_2exp_si(roots + i, roots + i, scale);
      truth.push_back(FromBall(roots + i));
    }
  }
  _acb_vec_clear(start, n);
  _acb_vec_clear(roots, n);
  acb_poly_clear(scaled);
  // Thrown after the Arb vectors are cleared, so that a failure leaks nothing.
  if (truth.empty()) throw std::runtime_error("Arb could not isolate the roots");
  return truth;
}

// Tries all pairings, so the cost grows as n!. Matching each approximation to its nearest root
// could use one root twice and hide a missed one. For approximations 1, 2 and roots 2, 1 the first
// order has errors 0.5 and 1, the swapped one 0 and 0, which wins.
std::vector<long double> RelativeErrors(std::span<const LongComplex> approximations,
                                        const std::vector<TrueRoot>& truth) {
  std::vector<std::size_t> order(truth.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<long double> best;
  long double best_worst = INFINITY;
  do {
    std::vector<long double> errors;
    for (std::size_t i = 0; i < approximations.size(); ++i) {
      const LongComplex root = truth[order[i]].value;
      const long double distance = std::abs(approximations[i] - root);
      // A root at zero has no relative error, so the absolute distance stands in.
      errors.push_back(root == LongComplex(0) ? distance : distance / std::abs(root));
    }
    const long double worst = *std::max_element(errors.begin(), errors.end());
    // The test for an empty best keeps the first pairing even when its worst error is infinite or
    // NaN.
    if (best.empty() || worst < best_worst) {
      best = errors;
      best_worst = worst;
    }
  } while (std::next_permutation(order.begin(), order.end()));
  return best;
}

}  // namespace kalvo::testing
