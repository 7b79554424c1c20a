#include "frames.h"

#include <algorithm>
#include <climits>
#include <cmath>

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
  // The Newton polygon's corners, left to right; the slopes grow along it.
  std::array<int, 5> hull{};
  std::array<int, 5> height{};
  int size = 0;
  for (int k = 0; k <= n; ++k) {
    if (c[k] == Complex(0)) continue;
    const int e = Exponent(c[k]);
    while (size >= 2 && OnOrBelowChord(hull[size - 2], height[size - 2], hull[size - 1],
                                       height[size - 1], k, e)) {
      --size;
    }
    hull[size] = k;
    height[size] = e;
    ++size;
  }
  Frames frames;
  double first_slope = 0;
  for (int i = 0; i + 1 < size; ++i) {
    const double slope = EdgeSlope<double>(hull[i], height[i], hull[i + 1], height[i + 1]);
    const int top = static_cast<int>(std::ceil(slope)) + 1;
    if (frames.count > 0 && slope - first_slope <= kFrameSpan) {
      Frame& last = frames.frames[frames.count - 1];
      last.count = hull[i + 1] - last.lowest;
      last.scale_exponent = top;
    } else {
      frames.frames[frames.count++] = {hull[i], hull[i + 1] - hull[i], top};
      first_slope = slope;
    }
  }
  return frames;
}

}  // namespace kalvo::certified
