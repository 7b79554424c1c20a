#include "exact/gaussian_polynomial.h"

#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <cassert>
#include <utility>

namespace kalvo::certified::exact {
namespace {

using Number = GaussianRational;
using Polynomial = GaussianPolynomial;

bool IsZero(const Number& x) { return sgn(x.re) == 0 && sgn(x.im) == 0; }

Number operator-(const Number& a, const Number& b) { return {a.re - b.re, a.im - b.im}; }

Number operator*(const Number& a, const Number& b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

Number Inverse(const Number& x) {
  const mpq_class norm = x.re * x.re + x.im * x.im;
  return {x.re / norm, -x.im / norm};
}

void Trim(Polynomial& p) {
  while (!p.empty() && IsZero(p.back())) p.pop_back();
}

Polynomial Monic(Polynomial p) {
  const Number inverse = Inverse(p.back());
  for (Number& c : p) c = c * inverse;
  return p;
}

Polynomial Derivative(const Polynomial& p) {
  Polynomial d;
  for (std::size_t k = 1; k < p.size(); ++k) {
    const mpq_class factor(static_cast<unsigned long>(k));
    d.push_back({p[k].re * factor, p[k].im * factor});
  }
  Trim(d);
  return d;
}

Polynomial Difference(Polynomial a, const Polynomial& b) {
  if (a.size() < b.size()) a.resize(b.size());
  for (std::size_t k = 0; k < b.size(); ++k) a[k] = a[k] - b[k];
  Trim(a);
  return a;
}

// a = quotient · b + remainder with deg remainder < deg b; b nonzero.
std::pair<Polynomial, Polynomial> Divide(Polynomial a, const Polynomial& b) {
  const int nb = Degree(b);
  if (Degree(a) < nb) return {{}, std::move(a)};
  const Number lead_inverse = Inverse(b.back());
  Polynomial quotient(a.size() - b.size() + 1);
  for (int k = Degree(a) - nb; k >= 0; --k) {
    const Number q = a[k + nb] * lead_inverse;
    quotient[k] = q;
    for (int j = 0; j <= nb; ++j) a[k + j] = a[k + j] - q * b[j];
  }
  Trim(a);
  return {std::move(quotient), std::move(a)};
}

Polynomial ExactQuotient(const Polynomial& a, const Polynomial& b) {
  auto [quotient, remainder] = Divide(a, b);
  assert(remainder.empty());
  return quotient;
}

// The monic greatest common divisor; a and b not both zero.
Polynomial Gcd(Polynomial a, Polynomial b) {
  while (!b.empty()) {
    Polynomial remainder = Divide(std::move(a), b).second;
    a = std::move(b);
    b = std::move(remainder);
  }
  return Monic(std::move(a));
}

// Yun's algorithm over Q(i), on rationals.
std::vector<SquareFreeFactor> GaussianDecomposition(const Polynomial& p) {
  std::vector<SquareFreeFactor> factors;
  const Polynomial derivative = Derivative(p);
  const Polynomial common = Gcd(p, derivative);
  Polynomial b = ExactQuotient(p, common);
  Polynomial d = Difference(ExactQuotient(derivative, common), Derivative(b));
  for (int multiplicity = 1; Degree(b) > 0; ++multiplicity) {
    const Polynomial a = Gcd(b, d);
    b = ExactQuotient(b, a);
    if (Degree(a) > 0) factors.push_back({a, multiplicity});
    d = Difference(ExactQuotient(d, a), Derivative(b));
  }
  return factors;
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
