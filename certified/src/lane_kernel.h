// The lane solver's arithmetic, built once for each instruction-set level (lane_kernel.cpp)
// and chosen at run time: the results are the same in each, only the speed differs.
#pragma once

#include <span>

#include "lanes.h"

namespace kalvo::certified {

// Eight problems, lane k of every member being problem k. Aligned for the widest variant:
// the vector types' own alignment follows each file's instruction set.
struct alignas(64) LaneData {
  // In: the caller's coefficients, lowest power first, the leading and constant ones nonzero.
  lanes::Lanes coefficients[5];
  // Between the stages: the scaled polynomial, starting points and then approximations in w,
  // and whether the steps converged.
  lanes::Lanes scaled[5];
  lanes::Real magnitudes[5];
  lanes::Mask converged;
  // Out: the roots, sorted, and their proved radii, in the caller's units where `unscaled` is
  // set, else in units of 2^scale_exponent; nothing where `certified` is clear.
  lanes::Real scale_exponent;
  lanes::Lanes w[4];
  lanes::Real radii[4];
  lanes::Mask certified;
  lanes::Mask unscaled;
};

// Solves the problems of the blocks, all of degree 2 to 4: scaling as Scale does; Aberth–Ehrlich
// from the Newton polygon's circles to convergence; the inclusion radii and the check that each problem's discs are pairwise
// disjoint; for real coefficients real roots made real and the others exact conjugate pairs; then
// sorted, and unscaled where that is exact.
void SolveLaneDataBaseline(std::span<LaneData> blocks, int degree);  // x86-64
void SolveLaneDataV3(std::span<LaneData> blocks, int degree);        // x86-64-v3 (AVX2)
void SolveLaneDataV4(std::span<LaneData> blocks, int degree);        // x86-64-v4 (AVX-512)

}  // namespace kalvo::certified
