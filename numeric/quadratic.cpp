#include <array>

#include "numeric/array_lengths.h"
#include "numeric/complex_roots.h"
#include "numeric/deferred_checks.h"
#include "numeric/horner.h"
#include "numeric/solvers.h"

namespace kalvo {

void SolveQuadratic(std::span<const Complex> a, std::span<Complex> z) {
  RequireLength(a, 3);
  RequireLength(z, 2);
  // 2 a2 overflows only where 4 a2 already has, so taking it ahead of the square root
  // moves no fault.
  const auto [discriminant, d] = CheckedAtEnd(
      [](auto a0, auto a1, auto a2) {
        auto t = 4.0 * a2;
        t = t * a0;
        return std::array{(a1 * a1) - t, 2.0 * a2};
      },
      a[0], a[1], a[2]);
  const Complex s = ComplexSqrt(discriminant);
  // The divisor's faults come ahead of -a1 +- s, which cannot overflow: a1^2 was finite,
  // so |a1| < 1.6e154, and so was the square root's |D|^2, so |s| < 1.2e77. Both roots are
  // written only once neither has faulted.
  const Divisor by_d(d);
  const std::array<Complex, 2> roots = CheckedAtEnd(
      [&by_d](auto a1, auto s) { return std::array{((-a1) + s) / by_d, ((-a1) - s) / by_d}; },
      a[1], s);
  z[0] = roots[0];
  z[1] = roots[1];
}

Complex EvaluatePolynomial(std::span<const Complex> a, Complex z) {
  RequireLength(a, 5);
  return EvaluateAt<1>(a, {z})[0];
}

}  // namespace kalvo
