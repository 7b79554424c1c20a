#include <algorithm>
#include <array>

#include "numeric/array_lengths.h"
#include "numeric/complex_roots.h"
#include "numeric/deferred_checks.h"
#include "numeric/solvers.h"
#include "numeric/thresholds.h"

namespace kalvo {

void SolveCubic(std::span<const Complex> a, std::span<Complex> z) {
  RequireLength(a, 4);
  RequireLength(z, 3);
  // With t = z + b2/3: t^3 + 3P t + Q = 0, solved by t = U + V, U^3 + V^3 = -Q, UV = -P.
  const auto [b2, p, q, d] = CheckedAtEnd(
      [a3 = Divisor(a[3])](auto a0, auto a1, auto a2) {
        const auto b0 = a0 / a3;
        const auto b1 = a1 / a3;
        const auto b2 = a2 / a3;
        const auto p = ((3.0 * b1) - (b2 * b2)) / 9.0;
        const auto q = ((((2.0 * b2) * b2) * b2 - (9.0 * b2) * b1) + 27.0 * b0) / 27.0;
        return std::array{b2, p, q, (q * q) + ((4.0 * p) * p) * p};
      },
      a[0], a[1], a[2]);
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
  // The roots are written only once none has faulted.
  const std::array<Complex, 3> roots = CheckedAtEnd(
      [](auto u, auto v, auto b2, auto omega1, auto omega2) {
        const auto m = b2 / 3.0;
        return std::array{(u + v) - m, ((u * omega1) + (v * omega2)) - m,
                          ((u * omega2) + (v * omega1)) - m};
      },
      u, v, b2, omega1, omega2);
  std::copy(roots.begin(), roots.end(), z.begin());
}

}  // namespace kalvo
