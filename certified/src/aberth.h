// Aberth–Ehrlich polishing of approximations to all roots at once.
#pragma once

#include <span>

#include "polynomial.h"

namespace kalvo::certified {

// Improves approximations w[0..p.degree-1] of p's roots in place until each residual is down to
// its rounding error or a sweep cap is reached; the results are finite.
void Polish(const Polynomial& p, std::span<Complex> w);

}  // namespace kalvo::certified
