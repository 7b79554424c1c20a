// The quick path: polynomials of one degree solved eight side by side in vector registers, by
// Aberth–Ehrlich from starting points the Newton polygon gives. A lane is certified when its
// approximations converged and its inclusion discs are pairwise disjoint; the others are left to
// the general solver.
#pragma once

#include <kalvo/certified_roots.h>

#include <cstdint>
#include <span>

#include "arithmetic.h"
#include "lane_count.h"

namespace kalvo::certified {

// What the lanes made of a problem.
enum class LaneOutcome : std::uint8_t {
  kAnswered,     // its answer is written, as SolveCertified gives it
  kScaled,       // certified, but not every root is a double in the caller's units: the sorted
                 // roots and radii are written in units of 2^exponent, all with the same exponent
  kUncertified,  // nothing is written
};

// Problems of one degree 2 to 4, each the caller's coefficients c[0..n], lowest power first,
// with c[0] and c[n] nonzero; *answers[q] and outcomes[q] get what became of problems[q].
void SolveLanes(std::span<const std::span<const Complex>> problems,
                std::span<CertifiedRoots* const> answers, std::span<LaneOutcome> outcomes);

}  // namespace kalvo::certified
