// The quick path: polynomials of one degree solved eight side by side in vector registers, by
// Aberth–Ehrlich from starting points on the Newton polygon's circles. A lane is certified when its
// approximations converged and its inclusion discs are pairwise disjoint; the others are left to
// the general solver.
#pragma once

#include <array>
#include <span>

#include "lane_count.h"
#include "arithmetic.h"

namespace kalvo::certified {

struct LaneRoots {
  bool certified = false;  // false: nothing below is meaningful
  bool unscaled = false;   // w and radii are in the caller's units, else in those of
                           // 2^scale_exponent
  int scale_exponent = 0;
  std::array<Complex, 4> w{};     // all roots of the lane's polynomial, sorted as the caller's
  std::array<double, 4> radii{};  // proved inclusion radii, discs grown only where a real
                                  // polynomial's roots were made real or conjugate
};

// Problems of one degree 2 to 4, each the caller's coefficients c[0..n], lowest power first,
// with c[0] and c[n] nonzero; roots[q] gets the answer to problems[q].
void SolveLanes(std::span<const std::span<const Complex>> problems, std::span<LaneRoots> roots);

}  // namespace kalvo::certified
