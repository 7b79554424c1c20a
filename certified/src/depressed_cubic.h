// m³ + a·m² + b·m + c = 0 depressed by m = t - a/3 to t³ + p·t + q = 0, in the terms Cardano's
// and the trigonometric formulas take: shift = a/3, third = p/3, half_q = q/2 and the
// discriminant (q/2)² + (p/3)³, positive where one root is real. For double (the general
// solver's closed form) and for the lanes' vectors (their starting points), forced inline and of
// internal linkage as proof.h's rules.
#pragma once

namespace kalvo::certified {

template <typename Real>
struct DepressedCubic {
  Real shift;
  Real third;
  Real half_q;
  Real discriminant;
};

template <typename Real>
[[gnu::always_inline]] static inline DepressedCubic<Real> Depress(Real a, Real b, Real c) {
  const Real shift = a / 3;
  const Real p = b - a * shift;
  const Real q = c - shift * b + 2 * shift * shift * shift;
  const Real third = p / 3;
  const Real half_q = 0.5 * q;
  return {shift, third, half_q, half_q * half_q + third * third * third};
}

}  // namespace kalvo::certified
