// The exact stage of the precision ladder: the roots of a polynomial with exact Gaussian
// rational coefficients, from its square-free decomposition, each with its proved
// multiplicity.
#pragma once

#include <kalvo/certified_roots.h>

#include <optional>

#include "exact/gaussian_polynomial.h"

namespace kalvo::certified::exact {

// p of degree 1 to 4. The answer keeps SolveCertified's guarantee and order; a root of
// multiplicity k is listed k times, each entry alike, marked k, when its disc meets no disc
// of another root (else 0). Nothing when the precision budget runs out first. Approximations
// of all roots, when given, start the search where p turns out square-free.
std::optional<CertifiedRoots> ExactRoots(const GaussianPolynomial& p,
                                         std::span<const CertifiedRoot> approximations = {});

}  // namespace kalvo::certified::exact
