#pragma once
// Closed-form solvers for equations of degree two to four with complex coefficients, and
// the value of a fourth-degree polynomial at a point.
//
// A coefficient array holds the coefficient of z^k at index k. A solver of degree n reads
// elements 0 to n only (element n must not be zero), writes its n roots to elements 0 to
// n - 1 of the root array in its fixed order, and touches nothing else. Arrays shorter
// than that raise std::length_error. Floating-point faults leave as EMathError.

#include <span>

#include "errors/exceptions.h"
#include "numeric/complex.h"

namespace kalvo {

// Textbook formula on the unnormalised coefficients, the root with +sqrt(D) first.
void SolveQuadratic(std::span<const Complex> a, std::span<Complex> z);

// Cardano's method on the depressed cubic.
void SolveCubic(std::span<const Complex> a, std::span<Complex> z);

// Ferrari's method through the resolvent cubic; of the three candidate root sets the one
// that fits the equation best is kept.
void SolveQuartic(std::span<const Complex> a, std::span<Complex> z);

// a4 z^4 + a3 z^3 + a2 z^2 + a1 z + a0 by Horner's rule; always reads all five elements.
Complex EvaluatePolynomial(std::span<const Complex> a, Complex z);

}  // namespace kalvo
