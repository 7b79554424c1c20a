#pragma once
// Shared helpers of the numeric tests: readable Complex values in failure messages and
// comparisons against expected values written as plain doubles.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <iomanip>
#include <ostream>

#include "numeric/complex.h"

namespace kalvo {

inline void PrintTo(Complex z, std::ostream* os) {
  *os << std::setprecision(17) << "(" << z.re.value()
      << (std::signbit(z.im.value()) ? " - " : " + ") << std::abs(z.im.value()) << "i)";
}

inline std::complex<double> ToStd(Complex z) { return {z.re.value(), z.im.value()}; }

// Both parts within `tolerance` of the expected parts.
inline testing::AssertionResult IsNear(Complex actual, std::complex<double> expected,
                                       double tolerance) {
  if (std::abs(actual.re.value() - expected.real()) <= tolerance &&
      std::abs(actual.im.value() - expected.imag()) <= tolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << testing::PrintToString(actual) << " is not within " << tolerance << " of " << expected;
}

// Bit for bit, including the signs of zeros.
inline testing::AssertionResult IsExactly(Complex actual, std::complex<double> expected) {
  const auto same = [](double x, double y) { return x == y && std::signbit(x) == std::signbit(y); };
  if (same(actual.re.value(), expected.real()) && same(actual.im.value(), expected.imag())) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << testing::PrintToString(actual) << " is not exactly " << expected;
}

}  // namespace kalvo
