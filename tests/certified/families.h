// Families of equations with fixed seeds, shared by the certified solver's tests and its
// benchmark: random coefficients, roots spread over many orders of magnitude, small roots,
// clusters and exact multiple roots, extreme scales; quartics, cubics and quadratics.
#pragma once

#include <complex>
#include <random>
#include <span>
#include <string_view>
#include <vector>

namespace kalvo::testing {

struct Equation {
  std::vector<std::complex<double>> coefficients;  // coefficients[k] multiplies z^k
  // Empty unless the coefficients are exactly the product of (z - root) over these.
  std::vector<std::complex<double>> exact_roots;
};

struct Family {
  std::string_view name;
  bool real;    // every coefficient real
  bool benign;  // no multiple or clustered roots: every root should be accurate to 1%
  Equation (*make)(std::mt19937_64&);
  int checked = 2000;  // how many the tests check against Arb, fewer where Arb is slow
};

std::span<const Family> Families();

// Coefficients of prod (z - root), lowest first, in complex double arithmetic.
std::vector<std::complex<double>> FromRoots(std::span<const std::complex<double>> roots);

// The family's first `count` equations, the same on every run.
std::vector<Equation> MakeEquations(const Family& family, int count);

}  // namespace kalvo::testing
