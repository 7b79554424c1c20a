#include "numeric/complex.h"
#include "numeric/thresholds.h"

namespace kalvo {

namespace {

constexpr Dbl kThird = 0.3333333333333333;   // the double nearest 1/3
constexpr Dbl kSixth = 0.16666666666666666;  // the double nearest 1/6
constexpr Ext kExtThird = 1.0L / 3.0L;       // the angle factor keeps 64 bits

// The real cube root with the sign of t.
Dbl SignedCbrt(Dbl t) {
  if (t.value() >= 0) return Pow(t, kThird);
  return -Pow(-t, kThird);
}

// (r cos theta, r sin theta), each product rounded once.
Complex FromPolar(Dbl r, Dbl theta) { return {Store(r * Cos(theta)), Store(r * Sin(theta))}; }

}  // namespace

// Built from the polar form even on the axes, so sqrt(-4 + 0i) is about 1.2e-16 + 2i.
Complex ComplexSqrt(Complex z) {
  const Dbl x = z.re;
  const Dbl y = z.im;
  if (Norm(z) < kTinyNorm) return Complex();
  const Dbl r = Pow(Store(x * x + y * y), 0.25);
  const Dbl theta = Store(Atan2(y, x) * 0.5);
  return FromPolar(r, theta);
}

Complex ComplexCbrt(Complex z) {
  const Dbl x = z.re;
  const Dbl y = z.im;
  if (Norm(z) < kTinyNorm) return Complex();
  if (y * y < kTinyNorm) return Complex(SignedCbrt(x), 0.0);
  if (x * x < kTinyNorm) return Complex(0.0, -SignedCbrt(y));
  const Dbl r = Pow(Store(x * x + y * y), kSixth);
  const Dbl theta = Store(Atan2(y, x) * kExtThird);
  return FromPolar(r, theta);
}

}  // namespace kalvo
