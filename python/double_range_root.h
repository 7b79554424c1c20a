// A certified root as plain doubles: value and radius with the scale exponent applied.
#pragma once

#include <kalvo/certified_roots.h>

#include <complex>

namespace kalvo::python {

struct DoubleRangeRoot {
  std::complex<double> value;
  double radius;
};

// The root as doubles. A root beyond the largest double keeps its direction: the parts that
// overflow become infinities of their sign, and the radius is infinite. A root below the normal
// range is rounded to the nearest (subnormal or zero) parts, and its radius grows to cover that
// rounding. Inline, as almost every root needs nothing done; the rest take the call.
DoubleRangeRoot ScaledToDoubleRange(const CertifiedRoot& root);  // exponent != 0

inline DoubleRangeRoot ToDoubleRange(const CertifiedRoot& root) {
  if (root.exponent == 0) return {root.value, root.radius};
  return ScaledToDoubleRange(root);
}

}  // namespace kalvo::python
