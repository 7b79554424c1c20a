#include "double_range_root.h"

#include <cmath>
#include <limits>

namespace kalvo::python {

DoubleRangeRoot ScaledToDoubleRange(const CertifiedRoot& root) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const std::complex<double> value{std::ldexp(root.value.real(), root.exponent),
                                   std::ldexp(root.value.imag(), root.exponent)};
  if (!std::isfinite(value.real()) || !std::isfinite(value.imag())) return {value, kInfinity};
  // Scaling rounds the radius by at most half a unit in its last place, and each part of the
  // centre by half the smallest subnormal, so the centre moves by less than one such unit:
  // two steps up cover both.
  const double radius = std::ldexp(root.radius, root.exponent);
  return {value, std::nextafter(std::nextafter(radius, kInfinity), kInfinity)};
}

}  // namespace kalvo::python
