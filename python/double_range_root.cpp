#include "double_range_root.h"

#include <cmath>
#include <limits>

namespace kalvo::python {

DoubleRangeRoot ToDoubleRange(const CertifiedRoot& root) {
  if (root.exponent == 0) return {root.value, root.radius};
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const std::complex<double> value{std::ldexp(root.value.real(), root.exponent),
                                   std::ldexp(root.value.imag(), root.exponent)};
  if (!std::isfinite(value.real()) || !std::isfinite(value.imag())) return {value, kInfinity};
  // Rounding each part to the subnormal grid moves the centre by at most half the smallest
  // subnormal per part, so by less than one smallest subnormal; every step rounds upward.
  const double scaled_radius = std::nextafter(std::ldexp(root.radius, root.exponent), kInfinity);
  const double moved_radius = scaled_radius + std::numeric_limits<double>::denorm_min();
  return {value, std::nextafter(moved_radius, kInfinity)};
}

}  // namespace kalvo::python
