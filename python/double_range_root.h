// A certified root as plain doubles: value and radius with the scale exponent applied.
#pragma once

#include <kalvo/certified_roots.h>

#include <complex>

namespace kalvo::python {

struct DoubleRangeRoot {
  std::complex<double> value;
  double radius;
};

// A root beyond the largest double keeps its direction: the parts that overflow become
// infinities of their sign, and the radius is infinite. A root below the normal range is
// rounded to the nearest (subnormal or zero) parts, and its radius grows to cover that rounding.
DoubleRangeRoot ToDoubleRange(const CertifiedRoot& root);

}  // namespace kalvo::python
