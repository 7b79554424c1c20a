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
  lanes::Lanes w[4];  // in: starting points; out: approximations
  lanes::Real radii[4];
  lanes::Mask certified;
};

// Aberth–Ehrlich to convergence, then the inclusion radii and the check that each lane's discs
// are pairwise disjoint; degree 2 to 4.
void SolveLaneDataBaseline(LaneData& d, int degree);  // x86-64
void SolveLaneDataV3(LaneData& d, int degree);        // x86-64-v3 (AVX2)
void SolveLaneDataV4(LaneData& d, int degree);        // x86-64-v4 (AVX-512)

}  // namespace kalvo::certified
