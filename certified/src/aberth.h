// Aberth–Ehrlich polishing of approximations to all roots at once.
#pragma once

#include <array>
#include <span>

#include "polynomial.h"

namespace kalvo::certified {

// Where p was last evaluated for each root and a bound on |p| there. Proved radii rest on
// these points, then grow by each root's last step.
struct Evaluated {
  std::array<Complex, 4> at{};
  std::array<double, 4> value_bound{};
};

// Improves approximations w of roots of p in place until each residual is down to its rounding
// error or a sweep cap is reached; the results are finite. Beside w, p has zeros_below roots
// too small to matter but as points at 0, and the rest too large to matter at all: w are
// about the roots of sum_{k=zeros_below}^{zeros_below+w.size()} p_k w^(k-zeros_below).
Evaluated Polish(const Polynomial& p, std::span<Complex> w, int zeros_below);

// Polishes approximations w[0..p.degree-1] of all p's roots and returns their proved inclusion
// radii, from Polish's last evaluations: polishing costs no evaluation of its own.
std::array<double, 4> PolishWithRadii(const Polynomial& p, std::span<Complex> w);

}  // namespace kalvo::certified
