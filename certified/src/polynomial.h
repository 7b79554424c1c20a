// The polynomial the solver works on: the caller's, with zero roots split off and z = 2^e·w
// scaled so that the leading coefficient has magnitude in [1, 2) and no coefficient is larger.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "arithmetic.h"

namespace kalvo::certified {

struct Polynomial {
  int degree = 0;
  std::array<Complex, 5> coefficients{};  // coefficients[k] multiplies w^k
  std::array<double, 5> magnitudes{};     // upper bounds of |coefficients[k]|
  bool real = false;                      // every imaginary part is zero
  // Bound on |exact scaled coefficient - stored coefficient|, nonzero only where scaling
  // underflowed: the proof then covers the exact polynomial as a perturbation of this one.
  double coefficient_error = 0;
};

struct Evaluation {
  Complex value;       // p(w) in floating point
  Complex derivative;  // p'(w) in floating point
  double error;        // bound on |exact p(w) - value|, for the exact caller's polynomial
};

Evaluation Evaluate(const Polynomial& p, Complex w);

// An upper bound of |exact p(w)|.
inline double ValueBound(const Evaluation& e) { return ValueBound(Magnitude(e.value), e.error); }

// A tighter one, from p(w) by compensated Horner (CompensatedHorner in proof.h), which leaves
// an error of order u^2: the inclusion radii's.
double AccurateValueBound(const Polynomial& p, Complex w);

// The caller's coefficients c[0..n] (c[0] and c[n] nonzero) scaled: the polynomial
// 2^value_exponent · p(2^scale_exponent · w), so that its roots are the caller's divided by
// 2^scale_exponent, and no coefficient exceeds 2 in magnitude.
struct ScaledPolynomial {
  Polynomial polynomial;
  int scale_exponent = 0;
  int value_exponent = 0;
};

// With scale_exponent from a bound on the roots: all roots have modulus below about 4 and the
// leading coefficient is the largest.
ScaledPolynomial Scale(std::span<const Complex> c);

// With the given scale_exponent.
ScaledPolynomial ScaleRootsBy(std::span<const Complex> c, int scale_exponent);

// The exponent of the larger part of a nonzero z, as std::ilogb.
inline int Exponent(Complex z) {
  return BinaryExponent(std::max(std::abs(z.real()), std::abs(z.imag())));
}

}  // namespace kalvo::certified
