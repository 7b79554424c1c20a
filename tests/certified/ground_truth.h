// The true roots of a polynomial with double coefficients, from Arb at rising precision, for
// checking the certified solver and measuring the peers' accuracy.
#pragma once

#include <complex>
#include <limits>
#include <span>
#include <vector>

namespace kalvo::testing {

using LongComplex = std::complex<long double>;

struct TrueRoot {
  LongComplex value;   // within radius of the true root
  long double radius;  // covers Arb's ball and the rounding to long double
};

// The roots of sum coefficients[k] z^k (leading coefficient nonzero) for exactly these
// doubles, repeated by multiplicity: the exact_roots when the product of (z - root) over them
// is exactly the polynomial (Arb cannot isolate multiple roots), else Arb's.
// Arb tries rising precisions, each twice the last, up to 32768 bits or most_tries of them.
// Throws std::runtime_error when neither works.
std::vector<TrueRoot> TrueRoots(std::span<const std::complex<double>> coefficients,
                                std::span<const std::complex<double>> exact_roots = {},
                                int most_tries = std::numeric_limits<int>::max());

// The relative error |z - root| / |root| of each approximation against its true root, under
// the pairing of approximations to true roots with the smallest largest error.
std::vector<long double> RelativeErrors(std::span<const LongComplex> approximations,
                                        const std::vector<TrueRoot>& truth);

}  // namespace kalvo::testing
