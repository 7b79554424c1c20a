#include "numeric/array_lengths.h"
#include "numeric/complex_roots.h"
#include "numeric/solvers.h"
#include "numeric/thresholds.h"

namespace kalvo {

void SolveCubic(std::span<const Complex> a, std::span<Complex> z) {
  RequireLength(a, 4);
  RequireLength(z, 3);
  const Complex b0 = a[0] / a[3];
  const Complex b1 = a[1] / a[3];
  const Complex b2 = a[2] / a[3];

  // With t = z + b2/3: t^3 + 3P t + Q = 0, solved by t = U + V, U^3 + V^3 = -Q, UV = -P.
  const Complex p = ((3.0 * b1) - (b2 * b2)) / 9.0;
  const Complex q = ((((2.0 * b2) * b2) * b2 - (9.0 * b2) * b1) + 27.0 * b0) / 27.0;
  const Complex d = (q * q) + ((4.0 * p) * p) * p;
  const Complex s = ComplexSqrt(d);

  // One cube root from its radicand, the other from UV = -P; the divisor is never tiny.
  Complex u = ComplexCbrt(0.5 * ((-q) + s));
  Complex v;
  if (Norm(u) > kTinyNorm) {
    v = (-p) / u;
  } else {
    v = ComplexCbrt(0.5 * ((-q) - s));
    if (Norm(v) > kTinyNorm) {
      u = (-p) / v;
    } else {
      u = Complex();
      v = Complex();
    }
  }
  // The radicand -Q + S has cancelled: take V from -Q - S instead, which is about 2|S|.
  if (Norm(s - q) < kTinyRatio * Norm(s)) {
    v = ComplexCbrt(0.5 * ((-q) - s));
    u = (-p) / v;
  }

  const Complex omega1(-0.5, Store(Sqrt(3.0) * 0.5));
  const Complex omega2(-0.5, Store(Sqrt(3.0) * (-0.5)));
  const Complex m = b2 / 3.0;
  z[0] = (u + v) - m;
  z[1] = ((u * omega1) + (v * omega2)) - m;
  z[2] = ((u * omega2) + (v * omega1)) - m;
}

}  // namespace kalvo
