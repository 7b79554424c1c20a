// Roots too far apart in modulus for one scaling of the polynomial: the smallest ones would
// sink below the double range while the largest stay near 1. The Newton polygon of the
// coefficients' exponents tells their moduli in advance; roots within kFrameSpan binary
// orders of each other share a frame, solved in a scaling of its own.
#pragma once

#include <array>
#include <span>

#include "arithmetic.h"

namespace kalvo::certified {

struct Frame {
  int lowest;          // the frame's roots are about those of sum_{k=lowest}^{lowest+count} c_k z^k
  int count;           // how many roots it holds
  int scale_exponent;  // 2^scale_exponent is about the modulus of its largest roots, where
                       // there are several frames
};

struct Frames {
  int count = 0;
  std::array<Frame, 4> frames{};  // smallest roots first
};

// For c[0..n] with c[0] and c[n] nonzero.
Frames SplitIntoFrames(std::span<const Complex> c);

}  // namespace kalvo::certified
