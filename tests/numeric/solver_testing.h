#pragma once
// Running the solvers from the tests: coefficients written lowest power first as plain
// complex doubles, roots returned in the solver's order.

#include <array>
#include <complex>
#include <span>
#include <vector>

#include "numeric/complex.h"
#include "numeric/solvers.h"

namespace kalvo {

inline std::vector<Complex> ToCoefficients(const std::vector<std::complex<double>>& values) {
  std::vector<Complex> a;
  for (const auto& v : values) a.emplace_back(v.real(), v.imag());
  return a;
}

// The solver for `degree`, as the calculation command picks it.
inline void Solve(int degree, std::span<const Complex> a, std::span<Complex> z) {
  switch (degree) {
    case 2: SolveQuadratic(a, z); break;
    case 3: SolveCubic(a, z); break;
    default: SolveQuartic(a, z); break;
  }
}

inline std::array<Complex, 4> Solve(int degree, const std::vector<std::complex<double>>& a) {
  std::array<Complex, 4> z;
  Solve(degree, ToCoefficients(a), z);
  return z;
}

}  // namespace kalvo
