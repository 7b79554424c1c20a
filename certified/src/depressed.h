// Cubics and quartics depressed (their second-highest term removed by a shift), in the terms
// Cardano's, the trigonometric and Ferrari's formulas take. For double (the general solver's
// closed form) and for the lanes' vectors (their starting points), forced inline and of internal
// linkage as proof.h's rules.
#pragma once

namespace kalvo::certified {

// m³ + a·m² + b·m + c = 0 under m = t - a/3 is t³ + p·t + q = 0: shift = a/3, third = p/3,
// half_q = q/2 and the discriminant (q/2)² + (p/3)³, positive where one root is real.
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

// w^4 + a·w³ + b·w² + c·w + d = 0 under w = y - a/4 is y^4 + p·y² + q·y + r = 0, which Ferrari's
// method factors through a root m of the resolvent m³ + p·m² + (p²/4 - r)·m - q²/8: its linear
// and constant coefficients here.
template <typename Real>
struct DepressedQuartic {
  Real shift;
  Real p;
  Real q;
  Real r;
  Real resolvent_linear;
  Real resolvent_constant;
};

template <typename Real>
[[gnu::always_inline]] static inline DepressedQuartic<Real> Depress(Real a, Real b, Real c,
                                                                    Real d) {
  const Real shift = 0.25 * a;
  const Real shift2 = shift * shift;
  const Real p = b - 6 * shift2;
  const Real q = c - 2 * b * shift + 8 * shift * shift2;
  const Real r = d - c * shift + b * shift2 - 3 * shift2 * shift2;
  return {shift, p, q, r, 0.25 * p * p - r, -0.125 * q * q};
}

}  // namespace kalvo::certified
