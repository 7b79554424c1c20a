// A quick proof that a polynomial has no multiple root, so that the exact stage can skip the
// square-free decomposition: its rational arithmetic grows with the coefficients' exponents.
#pragma once

#include <complex>
#include <span>

#include "exact/gaussian_polynomial.h"

namespace kalvo::certified::exact {

// True only if p (degree at least 1) is proved square-free: gcd(p, p') is 1 modulo a prime
// ideal of Z[i] that divides no denominator nor the leading coefficient. A factor g^2 of p
// over Q(i) would survive the reduction with its degree, so false may also mean an unlucky
// prime; the caller then decomposes.
bool ProvedSquareFree(const GaussianPolynomial& p);

// The same for the polynomial whose coefficients are exactly c[0..n] (c[n] nonzero), read
// from the doubles' bits: cheap enough to ask before any other work.
bool ProvedSquareFree(std::span<const std::complex<double>> c);

}  // namespace kalvo::certified::exact
