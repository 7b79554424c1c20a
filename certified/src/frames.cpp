#include "frames.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "newton_polygon.h"
#include "polynomial.h"

namespace kalvo::certified {

Frames SplitIntoFrames(std::span<const Complex> c) {
  const int n = static_cast<int>(c.size()) - 1;
  // The roots' binary orders span at most twice the coefficients' ones: most often one
  // frame, known without the polygon.
  int low = INT_MAX;
  int high = INT_MIN;
  for (const Complex z : c) {
    if (z == Complex(0)) continue;
    low = std::min(low, Exponent(z));
    high = std::max(high, Exponent(z));
  }
  if (2 * (high - low) <= kFrameSpan) return {1, {Frame{0, n, 0}}};
  const NewtonPolygon polygon = NewtonPolygonOf(c);
  Frames frames;
  double first_slope = 0;
  for (int i = 0; i < polygon.count; ++i) {
    const PolygonEdge& edge = polygon.edges[i];
    const int top = static_cast<int>(std::ceil(edge.slope)) + 1;
    if (frames.count > 0 && edge.slope - first_slope <= kFrameSpan) {
      Frame& last = frames.frames[frames.count - 1];
      last.count = edge.to - last.lowest;
      last.scale_exponent = top;
    } else {
      frames.frames[frames.count++] = {edge.from, edge.to - edge.from, top};
      first_slope = edge.slope;
    }
  }
  return frames;
}

}  // namespace kalvo::certified
