// The solver's roots as the caller gets them: each root in a scaling of its own until the end,
// then sorted and, where that is exact, unscaled.
#pragma once

#include <kalvo/certified_roots.h>

#include <array>

#include "arithmetic.h"

namespace kalvo::certified {

// A root of the caller's polynomial as value·2^exponent, radius in the same units.
struct ScaledRoot {
  Complex value;
  double radius;
  int exponent;
  int multiplicity = 0;  // as CertifiedRoot's, once known
};

using ScaledRoots = std::array<ScaledRoot, 4>;

// value·2^exponent as the caller sees it: exponent 0 where that is an exact normal double.
CertifiedRoot InCallerUnits(const ScaledRoot& root);

// The caller's roots from roots[0..count-1]: in the header's order, compared exactly whatever
// their exponents, and each unscaled where that is exact.
CertifiedRoots Finished(ScaledRoots roots, int count);

}  // namespace kalvo::certified
