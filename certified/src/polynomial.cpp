#include "polynomial.h"

#include <algorithm>
#include <climits>

namespace kalvo::certified {
namespace {

int CeilDiv(int a, int b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

}  // namespace

Evaluation Evaluate(const Polynomial& p, Complex w) {
  // Real Horner where both are real: a third of the work, and no larger an error.
  const bool real = p.real && w.imag() == 0;
  const double w_magnitude = real ? std::abs(w.real()) : Magnitude(w);
  Complex value = p.coefficients[p.degree];
  Complex derivative = 0;
  double bound = p.magnitudes[p.degree];
  double powers = 1;
  if (real) {
    const double x = w.real();
    double v = value.real();
    double d = 0;
    for (int k = p.degree - 1; k >= 0; --k) {
      d = d * x + v;
      v = v * x + p.coefficients[k].real();
      AddBoundTerm(bound, powers, w_magnitude, p.magnitudes[k]);
    }
    value = v;
    derivative = d;
  } else {
    for (int k = p.degree - 1; k >= 0; --k) {
      derivative = Mul(derivative, w) + value;
      value = Mul(value, w) + p.coefficients[k];
      AddBoundTerm(bound, powers, w_magnitude, p.magnitudes[k]);
    }
  }
  return {value, derivative, HornerErrorBound(p.degree, bound, powers, p.coefficient_error)};
}

ScaledPolynomial Scale(std::span<const Complex> c) {
  const int n = static_cast<int>(c.size()) - 1;
  const int top = Exponent(c[n]);
  // The smallest e with |c_k| 2^(e·k) <= about |c_n| 2^(e·n) for every k.
  int e = INT_MIN;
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
    if (TimesPowerOfTwo(b, -shift) != c[k]) p.coefficient_error = 0x1p-1074;
    p.coefficients[k] = b;
    p.magnitudes[k] = b.imag() == 0 ? std::abs(b.real()) : RoundUp(Magnitude(b));
    p.real = p.real && c[k].imag() == 0;
  }
  return scaled;
}

}  // namespace kalvo::certified
