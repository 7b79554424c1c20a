// Starting approximations for the polishing: the roots of the closed-form formulas.
#pragma once

#include <array>

#include "polynomial.h"

namespace kalvo::certified {

// The first p.degree entries approximate the roots of p; finite when p's coefficients are.
std::array<Complex, 4> ClosedFormRoots(const Polynomial& p);

// The same for the monic polynomial w^n + c[n-1] w^(n-1) + ... + c[0], n = 1..4.
std::array<Complex, 4> MonicClosedFormRoots(int n, const std::array<Complex, 4>& c);

// The same for real c, in real arithmetic.
std::array<Complex, 4> MonicRealClosedFormRoots(int n, const std::array<double, 4>& c);

}  // namespace kalvo::certified
