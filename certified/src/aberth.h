// Aberth–Ehrlich polishing of approximations to all roots at once.
#pragma once

#include <array>
#include <span>

#include "polynomial.h"

namespace kalvo::certified {

// Improves approximations w[0..p.degree-1] of p's roots in place until each residual is down to
// its rounding error or a sweep cap is reached, and returns their proved inclusion radii. The
// results are finite. The radii rest on the last evaluation of p at each root, made before
// its last step, and are grown by that step: polishing costs no evaluation of its own.
std::array<double, 4> PolishWithRadii(const Polynomial& p, std::span<Complex> w);

}  // namespace kalvo::certified
