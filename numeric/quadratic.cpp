/*
 * Solves a[2] z^2 + a[1] z + a[0] = 0 by the quadratic formula, the root with +s first.
 */
#include "numeric/array_lengths.h"
#include "numeric/complex_roots.h"
#include "numeric/solvers.h"

namespace kalvo {

void SolveQuadratic(std::span<const Complex> a, std::span<Complex> z) {
  RequireLength(a, 3);
  RequireLength(z, 2);
  Complex t = 4.0 * a[2];
  t = t * a[0];
  const Complex discriminant = (a[1] * a[1]) - t;
  const Complex s = ComplexSqrt(discriminant);
  const Complex d = 2.0 * a[2];
  // A zero a[2] makes d zero, and this division raises EZeroDivide.
  z[0] = ((-a[1]) + s) / d;
  z[1] = ((-a[1]) - s) / d;
}

}  // namespace kalvo
