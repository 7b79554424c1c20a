#include "exact/gaussian_polynomial.h"

#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <cassert>
#include <utility>

#include "exact/gaussian_decomposition.h"

namespace kalvo::certified::exact {
namespace {

using Number = GaussianRational;
using Polynomial = GaussianPolynomial;

void Trim(Polynomial& p) {
  while (!p.empty() && sgn(p.back().re) == 0 && sgn(p.back().im) == 0) p.pop_back();
}

class IntegerPolynomial {
 public:
  IntegerPolynomial() { fmpz_poly_init(poly_); }
  ~IntegerPolynomial() { fmpz_poly_clear(poly_); }
  IntegerPolynomial(const IntegerPolynomial&) = delete;
  IntegerPolynomial& operator=(const IntegerPolynomial&) = delete;
  fmpz_poly_struct* get() { return poly_; }

 private:
  fmpz_poly_t poly_;
};

class IntegerFactors {
 public:
  IntegerFactors() { fmpz_poly_factor_init(factors_); }
  ~IntegerFactors() { fmpz_poly_factor_clear(factors_); }
  IntegerFactors(const IntegerFactors&) = delete;
  IntegerFactors& operator=(const IntegerFactors&) = delete;
  fmpz_poly_factor_struct* get() { return factors_; }

 private:
  fmpz_poly_factor_t factors_;
};

// A real p over Z, by FLINT, which keeps the coefficients integers and small: many times
// faster than rationals.
std::vector<SquareFreeFactor> RealDecomposition(const Polynomial& p) {
  mpz_class scale = 1;
  for (const Number& c : p) mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), c.re.get_den_mpz_t());
  IntegerPolynomial integer;
  fmpz_t coefficient;
  fmpz_init(coefficient);
  for (std::size_t k = 0; k < p.size(); ++k) {
    const mpq_class scaled = p[k].re * scale;
    fmpz_set_mpz(coefficient, scaled.get_num_mpz_t());
    fmpz_poly_set_coeff_fmpz(integer.get(), static_cast<slong>(k), coefficient);
  }
  IntegerFactors found;
  fmpz_poly_factor_squarefree(found.get(), integer.get());
  std::vector<SquareFreeFactor> factors;
  mpz_class value;
  for (slong f = 0; f < found.get()->num; ++f) {
    const fmpz_poly_struct* factor = found.get()->p + f;
    Polynomial q;
    for (slong k = 0; k < fmpz_poly_length(factor); ++k) {
      fmpz_poly_get_coeff_fmpz(coefficient, factor, k);
      fmpz_get_mpz(value.get_mpz_t(), coefficient);
      q.push_back({mpq_class(value), 0});
    }
    factors.push_back({std::move(q), static_cast<int>(found.get()->exp[f])});
  }
  fmpz_clear(coefficient);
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

int Degree(const GaussianPolynomial& p) { return static_cast<int>(p.size()) - 1; }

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
