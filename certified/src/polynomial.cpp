/*
 * Scales coefficients by powers of two and evaluates the scaled polynomial together with error
 * bounds. Scale picks the root exponent and hands over to ScaleRootsBy, which fills in the
 * magnitudes, realness and coefficient error that evaluation relies on. Both evaluators run from
 * the leading coefficient down, then weigh the same power sums by the error factor of their own
 * scheme.
 */
#include "polynomial.h"

#include <algorithm>
#include <climits>

namespace kalvo::certified {
namespace {

// Integer division truncates toward zero, so for b > 0 each sign needs its own form: 7 over 2
// gives 8 / 2 = 4, and -7 over 2 gives -(7 / 2) = -3.
int CeilDiv(int a, int b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

// Sum |b_k| |w|^k and sum |w|^k, the a-priori error bounds' measures, at |w| = w_magnitude.
struct PowerSums {
  double bound;
  double powers;
};

PowerSums SumsAt(const Polynomial& p, double w_magnitude) {
  PowerSums s{p.magnitudes[p.degree], 1};
  for (int k = p.degree - 1; k >= 0; --k) {
    AddBoundTerm(s.bound, s.powers, w_magnitude, p.magnitudes[k]);
  }
  return s;
}

// Real arithmetic where both are real: a third of the work, and no larger an error.
bool OnAxis(const Polynomial& p, Complex w) { return p.real && w.imag() == 0; }

double MagnitudeOf(const Polynomial& p, Complex w) {
  return OnAxis(p, w) ? std::abs(w.real()) : Magnitude(w);
}

}  // namespace

Evaluation Evaluate(const Polynomial& p, Complex w) {
  Complex value = p.coefficients[p.degree];
  Complex derivative = 0;
  if (OnAxis(p, w)) {
    const double x = w.real();
    double v = value.real();
    double d = 0;
    for (int k = p.degree - 1; k >= 0; --k) {
      // The derivative steps first, as it needs v from before this step's update.
      d = d * x + v;
      v = v * x + p.coefficients[k].real();
    }
    value = v;
    derivative = d;
  } else {
    for (int k = p.degree - 1; k >= 0; --k) {
      derivative = Mul(derivative, w) + value;
      value = Mul(value, w) + p.coefficients[k];
    }
  }
  const PowerSums s = SumsAt(p, MagnitudeOf(p, w));
  return {value, derivative,
          EvaluationErrorBound(HornerErrorFactor(p.degree), s.bound, s.powers,
                               p.coefficient_error)};
}

double AccurateValueBound(const Polynomial& p, Complex w) {
  Complex value;
  if (OnAxis(p, w)) {
    value = CompensatedRealHorner(
        p.degree, [&p](int k) { return p.coefficients[k].real(); }, w.real());
  } else {
    const Parts<double> v = CompensatedHorner(
        p.degree,
        [&p](int k) { return Parts<double>{p.coefficients[k].real(), p.coefficients[k].imag()}; },
        Parts<double>{w.real(), w.imag()});
    value = {v.re, v.im};
  }
  const PowerSums s = SumsAt(p, MagnitudeOf(p, w));
  const double bound = ValueBound(
      Magnitude(value), EvaluationErrorBound(CompensatedErrorFactor(p.degree), s.bound,
                                             s.powers, p.coefficient_error));
  // The transformations overflowed (a part beyond about 2^996): Horner's bound still holds.
  return std::isfinite(bound) ? bound : ValueBound(Evaluate(p, w));
}

ScaledPolynomial Scale(std::span<const Complex> c) {
  const int n = static_cast<int>(c.size()) - 1;
  const int top = Exponent(c[n]);
  // The smallest e with |c_k| 2^(e·k) <= about |c_n| 2^(e·n) for every k.
  int e = INT_MIN;
  // With n = 2, exponent 5 at k = 0 and top = 0, CeilDiv(5, 2) = 3, and 2^5 <= 2^(3·2) holds. A
  // nonzero c[0] keeps e from staying at INT_MIN.
  for (int k = 0; k < n; ++k) {
    if (c[k] != Complex(0)) e = std::max(e, CeilDiv(Exponent(c[k]) - top, n - k));
  }
  return ScaleRootsBy(c, e);
}

ScaledPolynomial ScaleRootsBy(std::span<const Complex> c, int e) {
  const int n = static_cast<int>(c.size()) - 1;
  int largest = INT_MIN;
  for (int k = 0; k <= n; ++k) {
    if (c[k] != Complex(0)) largest = std::max(largest, Exponent(c[k]) + e * k);
  }
  // Brings the largest exponent after root scaling to 0.
  const int f = -largest;
  ScaledPolynomial scaled;
  scaled.scale_exponent = e;
  scaled.value_exponent = f;
  Polynomial& p = scaled.polynomial;
  p.degree = n;
  p.real = true;
  for (int k = 0; k <= n; ++k) {
    const int shift = f + e * k;
    const Complex b = TimesPowerOfTwo(c[k], shift);
    // A coefficient that does not survive the trip back lost bits in scaling, so the error bound
    // becomes the smallest subnormal.
    if (TimesPowerOfTwo(b, -shift) != c[k]) p.coefficient_error = 0x1p-1074;
    p.coefficients[k] = b;
    p.magnitudes[k] = b.imag() == 0 ? std::abs(b.real()) : RoundUp(Magnitude(b));
    // Judged on c[k], not b: an imaginary part that underflows to zero must still keep the
    // polynomial off the real-only path.
    p.real = p.real && c[k].imag() == 0;
  }
  return scaled;
}

}  // namespace kalvo::certified
