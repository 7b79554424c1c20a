/*
 * Splits a polynomial into square-free factors, encloses each factor's roots in discs and lists
 * each disc as often as its root's multiplicity. Roots at exactly 0 are taken off first and need
 * no search. Discs from all factors gather in one list before any is marked, since a disc may meet
 * one from another factor.
 */
#include "exact/exact_roots.h"

#include <cassert>

#include "exact/root_discs.h"
#include "exact/square_free_test.h"
#include "multiplicities.h"

namespace kalvo::certified::exact {
namespace {

struct DistinctRoot {
  CertifiedRoot disc;
  int multiplicity;
};

}  // namespace

std::optional<CertifiedRoots> ExactRoots(const GaussianPolynomial& p,
                                         std::span<const CertifiedRoot> approximations) {
  const int degree = Degree(p);
  assert(degree >= 1 && degree <= 4);
  std::vector<DistinctRoot> distinct;
  // Zero coefficients at the bottom are an exact root 0.
  std::size_t zeros = 0;
  while (sgn(p[zeros].re) == 0 && sgn(p[zeros].im) == 0) ++zeros;
  // For z³ - z² the coefficients are 0, 0, -1, 1, so zeros is 2: the root 0 enters with radius 0
  // and multiplicity 2, and z - 1 is left.
  if (zeros > 0) distinct.push_back({{{0, 0}, 0, 0, 0}, static_cast<int>(zeros)});
  if (static_cast<int>(zeros) < degree) {
    const GaussianPolynomial rest(p.begin() + static_cast<std::ptrdiff_t>(zeros), p.end());
    const std::vector<SquareFreeFactor> factors = ProvedSquareFree(rest)
                                                      ? std::vector<SquareFreeFactor>{{rest, 1}}
                                                      : SquareFreeDecomposition(rest);
    // The approximations are of p's roots, so of its one factor's only when that has all the
    // nonzero ones.
    std::vector<CertifiedRoot> nonzero;
    for (const CertifiedRoot& a : approximations) {
      if (a.value != std::complex<double>(0)) nonzero.push_back(a);
    }
    // For z(z - 1)(z - 2) with the root 0 approximated by 1e-20, three nonzero values face degree
    // 2, and all are dropped.
    const bool whole = factors.size() == 1 && factors[0].multiplicity == 1 &&
                       static_cast<int>(nonzero.size()) == Degree(rest);
    if (!whole) nonzero.clear();
    for (const SquareFreeFactor& f : factors) {
      const auto discs = RootDiscs(f.factor, nonzero);
      if (!discs) return std::nullopt;
      for (const ScaledRoot& disc : *discs) {
        distinct.push_back({InCallerUnits(disc), f.multiplicity});
      }
    }
  }
  ScaledRoots listed{};
  int count = 0;
  for (const DistinctRoot& root : distinct) {
    bool apart = true;
    // Compared by address, so that a disc is not tested against itself.
    for (const DistinctRoot& other : distinct) {
      if (&other != &root && MayMeet(root.disc, other.disc)) apart = false;
    }
    const CertifiedRoot& d = root.disc;
    for (int copy = 0; copy < root.multiplicity; ++copy) {
      listed[count++] = {d.value, d.radius, d.exponent, apart ? root.multiplicity : 0};
    }
  }
  // Multiplicity times degree, summed over the factors and the zeros, gives p's degree.
  assert(count == degree);
  return Finished(listed, count);
}

}  // namespace kalvo::certified::exact
