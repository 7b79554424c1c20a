#pragma once
// Horner's rule for a fourth-degree polynomial at several points at once. Every point goes
// through exactly the operations of a single evaluation; taking the points step by step
// side by side lets their independent chains of roundings overlap in the processor.

#include <array>
#include <cstddef>
#include <span>

#include "numeric/complex.h"
#include "numeric/deferred_checks.h"

namespace kalvo {

// a must hold five elements. With finite coefficients and points the only possible fault
// is an overflow, so the order in which the points meet it does not change the fault.
template <std::size_t N>
std::array<Complex, N> EvaluateAt(std::span<const Complex> a, const std::array<Complex, N>& z) {
  const std::array<Complex, 5> coefficients{a[0], a[1], a[2], a[3], a[4]};
  return CheckedAtEnd(
      [](const auto& c, const auto& x) {
        std::array<typename std::decay_t<decltype(x)>::value_type, N> v;
        for (std::size_t k = 0; k < N; ++k) v[k] = x[k] * c[4];
        for (std::size_t power = 3; power > 0; --power) {
          for (std::size_t k = 0; k < N; ++k) v[k] = c[power] + v[k];
          for (std::size_t k = 0; k < N; ++k) v[k] = x[k] * v[k];
        }
        for (std::size_t k = 0; k < N; ++k) v[k] = c[0] + v[k];
        return v;
      },
      coefficients, z);
}

}  // namespace kalvo
