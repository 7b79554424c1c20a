#pragma once
// The smallness bounds of the numeric code. Both are exact doubles; changing either by one
// unit in the last place moves borderline equations to another branch.

#include "numeric/fp.h"

namespace kalvo {

// Squared moduli below this count as zero. One ulp above the double nearest 1e-20, so the
// double nearest 1e-10, squared, is still below it.
inline constexpr Dbl kTinyNorm = 1.0000000000000001e-20;

// The double nearest 1e-10: relative bound on squared moduli (cancellation in the cubic,
// tidying of shown results).
inline constexpr Dbl kTinyRatio = 1e-10;

}  // namespace kalvo
