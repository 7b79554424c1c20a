// The quick path: up to eight polynomials of one degree solved side by side, each lane in
// vector registers, by Aberth–Ehrlich from starting points on the Newton polygon's circles.
// A lane is certified when its approximations converged and its inclusion discs are pairwise
// disjoint; the others are left to the general solver.
#pragma once

#include <array>
#include <span>

#include "lane_count.h"
#include "polynomial.h"

namespace kalvo::certified {

struct LaneRoots {
  bool certified = false;         // false: nothing below is meaningful
  std::array<Complex, 4> w{};     // approximations of all roots of the lane's polynomial
  std::array<double, 4> radii{};  // proved inclusion radii about them, discs pairwise disjoint
};

// polynomials.size() <= kLanes, all of one degree 2 to 4, each as Scale gives it.
std::array<LaneRoots, kLanes> SolveLanes(std::span<const Polynomial> polynomials);

}  // namespace kalvo::certified
