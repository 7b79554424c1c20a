// The quick path: polynomials of one degree solved eight side by side in vector registers, by
// Aberth–Ehrlich from starting points the Newton polygon gives. A lane is certified when its
// approximations converged and its inclusion discs are pairwise disjoint; the others are left to
// the general solver.
#pragma once

#include <kalvo/certified_roots.h>

#include <span>

#include "arithmetic.h"
#include "lane_count.h"

namespace kalvo::certified {

// Problems of one degree n, 2 to 4, each the caller's coefficients problems[q][0..n], lowest
// power first, with the constant and leading ones nonzero (pointers, not spans, so that a queue
// of them costs nothing to set up). Where answered[q] comes back set, *answers[q] holds the
// answer to problem q as SolveCertified gives it; elsewhere nothing is written.
void SolveLanes(int n, std::span<const Complex* const> problems,
                std::span<CertifiedRoots* const> answers, std::span<bool> answered);

}  // namespace kalvo::certified
