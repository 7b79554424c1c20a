#include "caller_roots.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "polynomial.h"

namespace kalvo::certified {
namespace {

// The sign of x·2^ex - y·2^ey, exactly, for finite x and y.
int Compare(double x, int ex, double y, int ey) {
  if (ex == ey || x == 0 || y == 0 || (x < 0) != (y < 0)) return (x > y) - (x < y);
  // Both nonzero with one sign: by binary order, then by mantissa.
  int kx = 0;
  int ky = 0;
  const double mx = std::frexp(x, &kx);
  const double my = std::frexp(y, &ky);
  if (kx + ex != ky + ey) return (kx + ex > ky + ey) == (x > 0) ? 1 : -1;
  return (mx > my) - (mx < my);
}

// The caller's order: a tiny part of a root scaled far from another's must not round to 0 in
// the other's scaling and tie.
bool Before(const ScaledRoot& a, const ScaledRoot& b) {
  if (a.exponent == b.exponent) {
    return Precedes(a.value.real(), a.value.imag(), b.value.real(), b.value.imag());
  }
  const int by_real = Compare(a.value.real(), a.exponent, b.value.real(), b.exponent);
  if (by_real != 0) return by_real < 0;
  return Compare(a.value.imag(), a.exponent, b.value.imag(), b.exponent) < 0;
}

// radius·2^exponent, rounded up where that leaves the normal range.
double ScaledRadius(double radius, int exponent) {
  const double scaled = TimesPowerOfTwo(radius, exponent);
  return RadiusInCallerUnits(radius, scaled, TimesPowerOfTwo(scaled, -exponent));
}

}  // namespace

CertifiedRoot InCallerUnits(const ScaledRoot& root) {
  // Adding 0 turns a negative zero positive.
  const Complex value = TimesPowerOfTwo(root.value, root.exponent) + Complex(0, 0);
  const double larger = std::max(std::abs(value.real()), std::abs(value.imag()));
  const bool exact = std::isfinite(larger) && NormalOrZero(larger) &&
                     TimesPowerOfTwo(value, -root.exponent) == root.value;
  if (exact) return {value, ScaledRadius(root.radius, root.exponent), 0, root.multiplicity};
  const int own = Exponent(root.value);
  return {TimesPowerOfTwo(root.value, -own) + Complex(0, 0), ScaledRadius(root.radius, -own),
          root.exponent + own, root.multiplicity};
}

CertifiedRoots Finished(ScaledRoots roots, int count) {
  // Insertion sort: at most four, and std::sort's bounds confuse GCC's array-bounds warning.
  for (int i = 1; i < count; ++i) {
    for (int j = i; j > 0 && Before(roots[j], roots[j - 1]); --j) std::swap(roots[j], roots[j - 1]);
  }
  CertifiedRoots result{};
  result.count = count;
  for (int i = 0; i < count; ++i) result.roots[i] = InCallerUnits(roots[i]);
  return result;
}

}  // namespace kalvo::certified
