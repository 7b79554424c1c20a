// The lane solver's arithmetic, built once for each instruction-set level (lane_kernel.cpp)
// and chosen at run time: the results are the same in each, only the speed differs.
#pragma once

#include "lanes.h"

namespace kalvo::certified {

// Lane k of every member is polynomial k.
struct LaneData {
  lanes::Lanes coefficients[5];
  lanes::Real magnitudes[5];
  lanes::Real coefficient_error;
  lanes::Real scale;    // 2^scale_exponent, or 0 where that is not a normal double
  lanes::Real unscale;  // 2^-scale_exponent, likewise
  lanes::Lanes w[4];    // in: starting points; out: the roots, sorted
  lanes::Real radii[4];
  lanes::Mask certified;
  lanes::Mask unscaled;  // w and radii are in the caller's units, else in the scaled ones
};

// Aberth–Ehrlich to convergence, the inclusion radii and the check that each lane's discs are
// pairwise disjoint; for real coefficients real roots made real and the others exact conjugate
// pairs; then sorted, and unscaled where that is exact. Degree 2 to 4.
void SolveLaneDataBaseline(LaneData& d, int degree);  // x86-64
void SolveLaneDataV3(LaneData& d, int degree);        // x86-64-v3 (AVX2)
void SolveLaneDataV4(LaneData& d, int degree);        // x86-64-v4 (AVX-512)

}  // namespace kalvo::certified
