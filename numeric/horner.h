#pragma once
// Horner's rule for a fourth-degree polynomial at several points at once. Every point goes
// through exactly the operations of a single evaluation; taking the points step by step
// side by side lets their independent chains of roundings overlap in the processor.

#include <array>
#include <cstddef>
#include <span>

#include "numeric/complex.h"

namespace kalvo {

// a must hold five elements. With finite coefficients and points the only possible fault
// is an overflow, so the order in which the points meet it does not change the fault.
template <std::size_t N>
std::array<Complex, N> EvaluateAt(std::span<const Complex> a, const std::array<Complex, N>& z) {
  std::array<Complex, N> v;
  for (std::size_t k = 0; k < N; ++k) v[k] = z[k] * a[4];
  for (std::size_t power = 3; power > 0; --power) {
    for (std::size_t k = 0; k < N; ++k) v[k] = a[power] + v[k];
    for (std::size_t k = 0; k < N; ++k) v[k] = z[k] * v[k];
  }
  for (std::size_t k = 0; k < N; ++k) v[k] = a[0] + v[k];
  return v;
}

}  // namespace kalvo
