// How many polynomials the lane solver takes at once.
#pragma once

namespace kalvo::certified {

inline constexpr int kLanes = 8;

}  // namespace kalvo::certified
