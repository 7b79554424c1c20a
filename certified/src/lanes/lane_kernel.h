// The lane solver's arithmetic, built once for each instruction-set level (lane_kernel.cpp), each
// in vectors as wide as its registers, and chosen at run time: the results are the same in
// each, only the speed differs.
#pragma once

#include <cstdint>

#include "lane_count.h"

namespace kalvo::certified {

// The parts of a complex number for each lane.
struct LaneComplex {
  double re[kLanes];
  double im[kLanes];
};

// Eight problems, lane k of every member being problem k. Plain arrays, which each variant
// reads in vectors of its own width.
struct alignas(64) LaneData {
  // In: the caller's coefficients, lowest power first, the leading and constant ones nonzero.
  LaneComplex coefficients[5];
  // Between the stages: the scaled polynomial, starting points and then approximations in w,
  // and whether the steps converged (-1) or not (0).
  LaneComplex scaled[5];
  double magnitudes[5][kLanes];
  std::int64_t converged[kLanes];
  // Out: the roots, sorted, and their proved radii, in the caller's units where `unscaled` is
  // set, else in units of 2^scale_exponent; nothing where `certified` is clear.
  double scale_exponent[kLanes];
  LaneComplex w[4];
  double radii[4][kLanes];
  std::int64_t certified[kLanes];
  std::int64_t unscaled[kLanes];
};

// Whether this processor runs the variants (lane_solver.cpp, which picks the widest).
bool ProcessorRunsV3();
bool ProcessorRunsV4();

// Solves the first `count` problems of blocks[0..block_count), all of degree 2 to 4 (a pointer,
// not a span: the variants instantiate no library template another file might share): scaling as
// Scale does; Aberth–Ehrlich from the Newton polygon's starting points to convergence (a
// quadratic's closed form needs none, unless its roots coincide; a real cubic's or quartic's,
// where its roots lie close in modulus, one or two sweeps); the inclusion radii and the check
// that each problem's discs are pairwise disjoint; for real coefficients real roots made real
// and the others exact conjugate pairs; then sorted, and unscaled where that is exact.
void SolveLaneDataBaseline(LaneData* blocks, int block_count, int count, int degree);  // x86-64
void SolveLaneDataV3(LaneData* blocks, int block_count, int count, int degree);        // AVX2, FMA
void SolveLaneDataV4(LaneData* blocks, int block_count, int count,
                     int degree);  // AVX-512 F, DQ, VL, BW

}  // namespace kalvo::certified
