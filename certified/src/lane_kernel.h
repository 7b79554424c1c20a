// The lane solver's arithmetic, built once for each instruction-set level (lane_kernel.cpp)
// and chosen at run time: the results are the same in each, only the speed differs.
#pragma once

#include "lanes.h"

namespace kalvo::certified {

// Lane k of every member is polynomial k.
struct LaneData {
  // In: the caller's coefficients, lowest power first, the leading and constant ones nonzero;
  // root i starts at 2^start_exponent[i]·start_unit[i] in the caller's units.
  lanes::Lanes coefficients[5];
  lanes::Real start_exponent[4];
  lanes::Lanes start_unit[4];
  // Out: the roots, sorted, and their proved radii, in the caller's units where `unscaled` is
  // set, else in units of 2^scale_exponent; nothing where `certified` is clear.
  lanes::Real scale_exponent;
  lanes::Lanes w[4];
  lanes::Real radii[4];
  lanes::Mask certified;
  lanes::Mask unscaled;
};

// Scaling as Scale does, Aberth–Ehrlich to convergence, the inclusion radii and the check that each
// lane's discs are pairwise disjoint; for real coefficients real roots made real and the others
// exact conjugate pairs; then sorted, and unscaled where that is exact. Degree 2 to 4.
void SolveLaneDataBaseline(LaneData& d, int degree);  // x86-64
void SolveLaneDataV3(LaneData& d, int degree);        // x86-64-v3 (AVX2)
void SolveLaneDataV4(LaneData& d, int degree);        // x86-64-v4 (AVX-512)

}  // namespace kalvo::certified
