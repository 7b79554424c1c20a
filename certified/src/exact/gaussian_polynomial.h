// Polynomials with exact Gaussian rational coefficients (a + bi, a and b rationals, GMP's), and
// their square-free decomposition: the exact stage's algebra.
#pragma once

#include <gmpxx.h>

#include <complex>
#include <span>
#include <vector>

namespace kalvo::certified::exact {

struct GaussianRational {
  mpq_class re;
  mpq_class im;
};

// Coefficients lowest power first, with no zero leading coefficient; the zero polynomial is
// empty.
using GaussianPolynomial = std::vector<GaussianRational>;

// The polynomial whose coefficients are exactly the given doubles (each a dyadic rational).
GaussianPolynomial FromDoubles(std::span<const std::complex<double>> coefficients);

int Degree(const GaussianPolynomial& p);
bool IsReal(const GaussianPolynomial& p);

// The least common multiple of every denominator: p times it has Gaussian integer coefficients.
mpz_class CommonDenominator(const GaussianPolynomial& p);

struct SquareFreeFactor {
  GaussianPolynomial factor;  // square-free, of degree at least 1
  int multiplicity;
};

// p = c · ∏ factor^multiplicity with the factors pairwise coprime and the multiplicities
// distinct (Yun's algorithm: over Z by FLINT for a real p, whose factors are then real, else
// over Q(i), gaussian_decomposition.h); p of degree at least 1.
std::vector<SquareFreeFactor> SquareFreeDecomposition(const GaussianPolynomial& p);

}  // namespace kalvo::certified::exact
