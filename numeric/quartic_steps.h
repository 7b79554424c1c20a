#pragma once
// The stages of the quartic solver, exposed so that tests can rebuild every candidate set
// and check which one the solver keeps.

#include <array>
#include <span>

#include "numeric/complex.h"

namespace kalvo {

// z^4 + b3 z^3 + b2 z^2 + b1 z + b0, the equation divided by a4.
struct MonicQuartic {
  Complex b0, b1, b2, b3;
};

// y^4 + p y^2 + q y + r, after z = y - b3/4.
struct DepressedQuartic {
  Complex p, q, r;
};

using QuarticRoots = std::array<Complex, 4>;

MonicQuartic Normalise(std::span<const Complex> a);

// Both odd coefficients negligible (a squared modulus equal to 1e-20 counts as negligible).
bool IsBiquadratic(const MonicQuartic& b);

// The roots of a quadratic in z^2: sqrt(m0), sqrt(m1), -sqrt(m0), -sqrt(m1).
QuarticRoots SolveBiquadratic(const MonicQuartic& b);

DepressedQuartic Depress(const MonicQuartic& b);

// The three roots of u^3 + (p/2) u^2 + ((p^2 - 4r)/16) u - q^2/64, the candidates for s^2.
std::array<Complex, 3> ResolventRoots(const DepressedQuartic& d);

// What every candidate set takes from the equation: q/4 and p/2 for the factors, b3/4 for
// the shift back from y to z. Scaling by a power of two never faults, so these are computed
// once, ahead of the sets, without moving any fault.
struct FactorTerms {
  Complex quarter_q, half_p, quarter_b3;
};

FactorTerms SharedFactorTerms(const MonicQuartic& b, const DepressedQuartic& d);

// The four roots from the factorisation for s = sqrt(u); four times -b3/4 when s is tiny.
QuarticRoots CandidateSet(const FactorTerms& terms, Complex u);

// |f(x1)|^2 + |f(x2)|^2 + |f(x3)|^2 + |f(x4)|^2 on the caller's coefficients, added from
// the left in extended precision.
Ext ResidualSum(std::span<const Complex> a, const QuarticRoots& x);

}  // namespace kalvo
