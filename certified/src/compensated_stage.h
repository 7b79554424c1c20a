// The precision ladder's middle rung: roots that double arithmetic left grouped or loose,
// moved by Aberth–Ehrlich steps on p evaluated to about twice the working precision and
// proved afresh by the inclusion discs, which hold whatever the points are. Near-multiple
// roots separate there down to about eps^(2/m) of relative distance, without exact arithmetic.
#pragma once

#include <kalvo/certified_roots.h>

#include <optional>
#include <span>

#include "arithmetic.h"

namespace kalvo::certified {

// For c[0..n] (c[n] nonzero, n >= 2, c[0] nonzero, roots of about one size) from the double
// answer's roots: the answer when every disc comes out apart from the others and no looser
// than kLooseRadius of its root, else nothing.
std::optional<CertifiedRoots> CompensatedRoots(std::span<const Complex> c,
                                               const CertifiedRoots& start);

}  // namespace kalvo::certified
