// The upper convex hull of the points (k, binary exponent of c_k): each edge from k1 to k2
// stands for k2 - k1 roots of modulus about 2^slope, slopes growing along the hull.
#pragma once

#include <array>
#include <span>

#include "arithmetic.h"

namespace kalvo::certified {

struct PolygonEdge {
  int from;  // the edge's roots are about those of sum_{k=from}^{to} c_k z^k
  int to;
  double slope;  // (exponent of c_from - exponent of c_to) / (to - from)
};

struct NewtonPolygon {
  int count = 0;
  std::array<PolygonEdge, 4> edges{};  // smallest roots first
};

// For c[0..n] with c[0] and c[n] nonzero.
NewtonPolygon NewtonPolygonOf(std::span<const Complex> c);

}  // namespace kalvo::certified
