/*
 * Turns doubles into exact polynomials and splits these into square-free factors, by one of two
 * routes. A polynomial with no imaginary part is scaled to integers, factored by FLINT and copied
 * back into rationals; one with a nonzero imaginary part goes to GaussianDecomposition. Both
 * routes count on the last coefficient being nonzero, which Trim ensures for polynomials built
 * here.
 */
#include "exact/gaussian_polynomial.h"

#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <cassert>
#include <utility>

#include "exact/flint_value.h"
#include "exact/gaussian_decomposition.h"

namespace kalvo::certified::exact {
namespace {

using Number = GaussianRational;
using Polynomial = GaussianPolynomial;

void Trim(Polynomial& p) {
  while (!p.empty() && sgn(p.back().re) == 0 && sgn(p.back().im) == 0) p.pop_back();
}

using IntegerPolynomial = FlintValue<fmpz_poly_struct, fmpz_poly_init, fmpz_poly_clear>;
using IntegerFactors =
    FlintValue<fmpz_poly_factor_struct, fmpz_poly_factor_init, fmpz_poly_factor_clear>;
using Integer = FlintValue<fmpz, fmpz_init, fmpz_clear>;

// A real p over Z, by FLINT, which keeps the coefficients integers and small: many times
// faster than rationals.
std::vector<SquareFreeFactor> RealDecomposition(const Polynomial& p) {
  const mpz_class scale = CommonDenominator(p);
  IntegerPolynomial integer;
  Integer coefficient;
  for (std::size_t k = 0; k < p.size(); ++k) {
    // The scale is a multiple of each denominator, so the product is whole and its numerator is
    // the entire value: 3/4 and 1/6 have scale 12 and become 9 and 2.
    const mpq_class scaled = p[k].re * scale;
    fmpz_set_mpz(coefficient.get(), scaled.get_num_mpz_t());
    fmpz_poly_set_coeff_fmpz(integer.get(), static_cast<slong>(k), coefficient.get());
  }
  IntegerFactors found;
  fmpz_poly_factor_squarefree(found.get(), integer.get());
  // The constant that FLINT keeps beside the factors is not read, so their product matches p only
  // up to a constant.
  std::vector<SquareFreeFactor> factors;
  mpz_class value;
  for (slong f = 0; f < found.get()->num; ++f) {
    const fmpz_poly_struct* factor = found.get()->p + f;
    Polynomial q;
    for (slong k = 0; k < fmpz_poly_length(factor); ++k) {
      fmpz_poly_get_coeff_fmpz(coefficient.get(), factor, k);
      fmpz_get_mpz(value.get_mpz_t(), coefficient.get());
      q.push_back({mpq_class(value), 0});
    }
    factors.push_back({std::move(q), static_cast<int>(found.get()->exp[f])});
  }
  return factors;
}

}  // namespace

GaussianPolynomial FromDoubles(std::span<const std::complex<double>> coefficients) {
  Polynomial p;
  for (const std::complex<double> c : coefficients) {
    // mpq_class(double) is exact: every finite double is a dyadic rational.
    p.push_back({mpq_class(c.real()), mpq_class(c.imag())});
  }
  Trim(p);
  return p;
}

// The cast comes before the subtraction, so the empty polynomial gives -1 instead of wrapping
// round.
int Degree(const GaussianPolynomial& p) { return static_cast<int>(p.size()) - 1; }

mpz_class CommonDenominator(const GaussianPolynomial& p) {
  // Starting at 1 makes the empty polynomial's scale 1.
  mpz_class scale = 1;
  for (const Number& c : p) {
    mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), c.re.get_den_mpz_t());
    mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), c.im.get_den_mpz_t());
  }
  return scale;
}

bool IsReal(const GaussianPolynomial& p) {
  for (const Number& c : p) {
    if (sgn(c.im) != 0) return false;
  }
  return true;
}

std::vector<SquareFreeFactor> SquareFreeDecomposition(const GaussianPolynomial& p) {
  assert(Degree(p) >= 1);
  return IsReal(p) ? RealDecomposition(p) : GaussianDecomposition(p);
}

}  // namespace kalvo::certified::exact
