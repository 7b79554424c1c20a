// Yun's square-free decomposition over Q(i), on FLINT's rational polynomials: a polynomial
// a + bi with a and b in Q[z] kept as the pair (a, b), each with one denominator.
#pragma once

#include <vector>

#include "exact/gaussian_polynomial.h"

namespace kalvo::certified::exact {

// As SquareFreeDecomposition, for any p of degree at least 1; the factors come out monic.
std::vector<SquareFreeFactor> GaussianDecomposition(const GaussianPolynomial& p);

}  // namespace kalvo::certified::exact
