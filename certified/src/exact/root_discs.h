// Isolating discs for the roots of one square-free factor, from Arb's rigorous balls at
// increasing precision.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "caller_roots.h"
#include "exact/gaussian_polynomial.h"

namespace kalvo::certified::exact {

// A disc for each root of factor (square-free, of degree at least 1, with no root 0), pairwise
// disjoint as balls, each centred on the doubles nearest its root and at most about an ulp of
// it wide: value·2^exponent with the larger part of value in [1, 2). A real factor's roots
// are each real with imaginary part exactly 0 or come with their exact conjugate. Nothing when
// the precision budget runs out first.
// Approximations of the roots, when given, start the search: roots far from the unit circle are
// then found in a few steps instead of hundreds.
std::optional<std::vector<ScaledRoot>> RootDiscs(const GaussianPolynomial& factor,
                                                 std::span<const CertifiedRoot> approximations);

}  // namespace kalvo::certified::exact
