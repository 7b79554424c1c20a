#pragma once
// Square and cube roots of a Complex, from the polar form. Inline: the solvers call them
// often, and a call moves every part between the x87 and SSE registers through memory.

#include "numeric/complex.h"
#include "numeric/thresholds.h"

namespace kalvo {

namespace roots {

inline constexpr Dbl kThird = 0.3333333333333333;   // the double nearest 1/3
inline constexpr Dbl kSixth = 0.16666666666666666;  // the double nearest 1/6
inline constexpr Ext kExtThird = 1.0L / 3.0L;       // the angle factor keeps 64 bits

// The real cube root with the sign of t.
inline Dbl SignedCbrt(Dbl t) {
  if (t.value() >= 0) return Pow(t, kThird);
  return -Pow(-t, kThird);
}

// (r cos theta, r sin theta), each product rounded once. r is at most the fourth root of
// the largest double, so neither product can overflow.
inline Complex FromPolar(Dbl r, Dbl theta) {
  return {StoreInRange(r * Cos(theta)), StoreInRange(r * Sin(theta))};
}

}  // namespace roots

// The principal square root; 0 + 0i when Norm(z) is below 1e-20.
// Built from the polar form even on the axes, so sqrt(-4 + 0i) is about 1.2e-16 + 2i.
inline Complex ComplexSqrt(Complex z) {
  const Dbl x = z.re;
  const Dbl y = z.im;
  if (Norm(z) < kTinyNorm) return Complex();
  const Dbl r = Pow(Store(x * x + y * y), 0.25);
  const Dbl theta = StoreInRange(Atan2(y, x) * 0.5);
  return roots::FromPolar(r, theta);
}

// A cube root: the real one on the real axis, the purely imaginary one on the imaginary
// axis (each axis taken to within a part of 1e-10), otherwise the principal one;
// 0 + 0i when Norm(z) is below 1e-20.
inline Complex ComplexCbrt(Complex z) {
  const Dbl x = z.re;
  const Dbl y = z.im;
  if (Norm(z) < kTinyNorm) return Complex();
  if (y * y < kTinyNorm) return Complex(roots::SignedCbrt(x), 0.0);
  if (x * x < kTinyNorm) return Complex(0.0, -roots::SignedCbrt(y));
  const Dbl r = Pow(Store(x * x + y * y), roots::kSixth);
  const Dbl theta = StoreInRange(Atan2(y, x) * roots::kExtThird);
  return roots::FromPolar(r, theta);
}

}  // namespace kalvo
