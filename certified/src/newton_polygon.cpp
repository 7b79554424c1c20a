/*
 * Builds the hull in one pass over rising k, skipping zero coefficients, then turns each pair of
 * neighbouring corners into an edge.
 */
#include "newton_polygon.h"

#include "polynomial.h"

namespace kalvo::certified {

NewtonPolygon NewtonPolygonOf(std::span<const Complex> c) {
  const int n = static_cast<int>(c.size()) - 1;
  std::array<int, 5> hull{};
  std::array<int, 5> height{};
  int size = 0;
  for (int k = 0; k <= n; ++k) {
    if (c[k] == Complex(0)) continue;
    const int e = Exponent(c[k]);
    // Heights 0, 1, 4 at k = 0, 1, 2 give 1·1 <= 3·1, so the middle point goes; equality also
    // drops collinear points, merging their edges.
    while (size >= 2 && (height[size - 1] - height[size - 2]) * (k - hull[size - 1]) <=
                            (e - height[size - 1]) * (hull[size - 1] - hull[size - 2])) {
      --size;
    }
    hull[size] = k;
    height[size] = e;
    ++size;
  }
  NewtonPolygon polygon;
  for (int i = 0; i + 1 < size; ++i) {
    polygon.edges[polygon.count++] = {hull[i], hull[i + 1],
                                      static_cast<double>(height[i] - height[i + 1]) /
                                          static_cast<double>(hull[i + 1] - hull[i])};
  }
  return polygon;
}

}  // namespace kalvo::certified
