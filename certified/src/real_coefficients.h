// Roots of a polynomial with real coefficients: prove the real ones real and make the others
// exact conjugate pairs. Discs only grow, each to contain the disc it replaces, so every
// group of discs still holds as many roots as discs.
#pragma once

#include <span>

#include "arithmetic.h"

namespace kalvo::certified {

// On return every w[i] has imaginary part 0 or its exact conjugate among the others. Disc i
// is about 2^exponents[i]·w[i] with radius 2^exponents[i]·radii[i].
void SettleRealCoefficients(std::span<Complex> w, std::span<double> radii,
                            std::span<const int> exponents);

}  // namespace kalvo::certified
