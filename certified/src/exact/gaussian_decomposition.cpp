/*
 * Splits a polynomial over the Gaussian rationals into monic square-free factors, one for each
 * multiplicity that occurs, by Yun's algorithm. Real and imaginary parts are kept as two FLINT
 * polynomials over Q, so nothing is rounded and a test for a zero remainder is decisive. The input
 * is converted once, then greatest common divisors and exact quotients peel off the factors in
 * order of rising multiplicity. Both rest on the long division, which needs the inverse of the
 * divisor's leading coefficient.
 */
#include "exact/gaussian_decomposition.h"

#include <flint/fmpq.h>
#include <flint/fmpq_poly.h>

#include <algorithm>
#include <cassert>
#include <utility>

#include "exact/flint_value.h"

namespace kalvo::certified::exact {
namespace {

using Rational = FlintValue<fmpq, fmpq_init, fmpq_clear>;

// re + i·im with re and im in Q[z].
class Polynomial {
 public:
  // The copy and move constructors delegate here, because setting or swapping needs parts that are
  // already initialised.
  Polynomial() {
    fmpq_poly_init(re_);
    fmpq_poly_init(im_);
  }
  ~Polynomial() {
    fmpq_poly_clear(re_);
    fmpq_poly_clear(im_);
  }
  Polynomial(const Polynomial& other) : Polynomial() {
    fmpq_poly_set(re_, other.re_);
    fmpq_poly_set(im_, other.im_);
  }
  // Leaves the source as the zero polynomial, still valid to assign to or destroy.
  Polynomial(Polynomial&& other) noexcept : Polynomial() { Swap(other); }
  // Taking the operand by value serves copies and moves alike and makes self-assignment harmless;
  // the old parts are freed with the parameter.
  Polynomial& operator=(Polynomial other) noexcept {
    Swap(other);
    return *this;
  }
  void Swap(Polynomial& other) noexcept {
    fmpq_poly_swap(re_, other.re_);
    fmpq_poly_swap(im_, other.im_);
  }

  fmpq_poly_struct* re() { return re_; }
  fmpq_poly_struct* im() { return im_; }
  const fmpq_poly_struct* re() const { return re_; }
  const fmpq_poly_struct* im() const { return im_; }

  // -1 for the zero polynomial.
  slong Degree() const { return std::max(fmpq_poly_degree(re_), fmpq_poly_degree(im_)); }

 private:
  fmpq_poly_t re_;
  fmpq_poly_t im_;
};

// p · (x + iy) · z^shift.
Polynomial Times(const Polynomial& p, const fmpq* x, const fmpq* y, slong shift) {
  // (re + i·im)(x + iy) = (re·x - im·y) + i(re·y + im·x). Both parts of p are read twice, so the
  // result is built in an object of its own.
  Polynomial product;
  Polynomial cross;
  fmpq_poly_scalar_mul_fmpq(product.re(), p.re(), x);
  fmpq_poly_scalar_mul_fmpq(cross.re(), p.im(), y);
  fmpq_poly_sub(product.re(), product.re(), cross.re());
  fmpq_poly_scalar_mul_fmpq(product.im(), p.re(), y);
  fmpq_poly_scalar_mul_fmpq(cross.im(), p.im(), x);
  fmpq_poly_add(product.im(), product.im(), cross.im());
  fmpq_poly_shift_left(product.re(), product.re(), shift);
  fmpq_poly_shift_left(product.im(), product.im(), shift);
  return product;
}

void Subtract(Polynomial& a, const Polynomial& b) {
  fmpq_poly_sub(a.re(), a.re(), b.re());
  fmpq_poly_sub(a.im(), a.im(), b.im());
}

Polynomial Derivative(const Polynomial& p) {
  Polynomial d;
  fmpq_poly_derivative(d.re(), p.re());
  fmpq_poly_derivative(d.im(), p.im());
  return d;
}

// x + iy = the inverse of p's leading coefficient.
void InverseLead(const Polynomial& p, Rational& x, Rational& y) {
  // p must be nonzero. The degree is that of the longer part, so one of the two coefficients may
  // be 0, but not both, and the norm below is positive.
  const slong n = p.Degree();
  fmpq_poly_get_coeff_fmpq(x.get(), p.re(), n);
  fmpq_poly_get_coeff_fmpq(y.get(), p.im(), n);
  Rational norm;
  Rational square;
  // The inverse is the conjugate over the norm: 1 + 2i has norm 5 and inverse 1/5 - (2/5)i.
  fmpq_mul(norm.get(), x.get(), x.get());
  fmpq_mul(square.get(), y.get(), y.get());
  fmpq_add(norm.get(), norm.get(), square.get());
  fmpq_div(x.get(), x.get(), norm.get());
  fmpq_div(y.get(), y.get(), norm.get());
  fmpq_neg(y.get(), y.get());
}

Polynomial Monic(const Polynomial& p) {
  Rational x;
  Rational y;
  InverseLead(p, x, y);
  return Times(p, x.get(), y.get(), 0);
}

// a = quotient · b + remainder, deg remainder < deg b; b nonzero.
std::pair<Polynomial, Polynomial> Divide(Polynomial a, const Polynomial& b) {
  Rational inverse_x;
  Rational inverse_y;
  InverseLead(b, inverse_x, inverse_y);
  Polynomial quotient;
  Rational lead_x;
  Rational lead_y;
  Rational q_x;
  Rational q_y;
  Rational t;
  // Exact arithmetic cancels the leading term completely, so a's degree falls on each pass and the
  // loop ends. Where a starts with the lower degree, the quotient stays 0 and a is the remainder.
  for (slong shift = a.Degree() - b.Degree(); shift >= 0; shift = a.Degree() - b.Degree()) {
    // q = lead(a) / lead(b), so that a - q z^shift b loses its leading term.
    fmpq_poly_get_coeff_fmpq(lead_x.get(), a.re(), a.Degree());
    fmpq_poly_get_coeff_fmpq(lead_y.get(), a.im(), a.Degree());
    fmpq_mul(q_x.get(), lead_x.get(), inverse_x.get());
    fmpq_mul(t.get(), lead_y.get(), inverse_y.get());
    fmpq_sub(q_x.get(), q_x.get(), t.get());
    fmpq_mul(q_y.get(), lead_x.get(), inverse_y.get());
    fmpq_mul(t.get(), lead_y.get(), inverse_x.get());
    fmpq_add(q_y.get(), q_y.get(), t.get());
    Subtract(a, Times(b, q_x.get(), q_y.get(), shift));
    fmpq_poly_set_coeff_fmpq(quotient.re(), shift, q_x.get());
    fmpq_poly_set_coeff_fmpq(quotient.im(), shift, q_y.get());
  }
  return {std::move(quotient), std::move(a)};
}

Polynomial ExactQuotient(const Polynomial& a, const Polynomial& b) {
  auto [quotient, remainder] = Divide(a, b);
  assert(remainder.Degree() < 0);
  // The move is spelled out because a structured binding is not moved from implicitly on return.
  return std::move(quotient);
}

// The monic greatest common divisor; a and b not both zero. Each remainder made monic keeps
// the rationals short.
Polynomial Gcd(Polynomial a, Polynomial b) {
  while (b.Degree() >= 0) {
    // The division must come before b is moved into a. From z² - 2z + 1 and 2z - 2 the remainder
    // is 0, so the loop ends with a = 2z - 2, returned as z - 1.
    Polynomial remainder = Divide(std::move(a), b).second;
    a = std::move(b);
    b = remainder.Degree() >= 0 ? Monic(remainder) : std::move(remainder);
  }
  return Monic(a);
}

Polynomial FromGaussian(const GaussianPolynomial& p) {
  Polynomial q;
  Rational c;
  for (std::size_t k = 0; k < p.size(); ++k) {
    fmpq_set_mpq(c.get(), p[k].re.get_mpq_t());
    fmpq_poly_set_coeff_fmpq(q.re(), static_cast<slong>(k), c.get());
    fmpq_set_mpq(c.get(), p[k].im.get_mpq_t());
    fmpq_poly_set_coeff_fmpq(q.im(), static_cast<slong>(k), c.get());
  }
  return q;
}

GaussianPolynomial ToGaussian(const Polynomial& p) {
  // Lowest power first, as in FromGaussian; the zero polynomial gives an empty vector.
  GaussianPolynomial q(static_cast<std::size_t>(p.Degree() + 1));
  Rational c;
  for (slong k = 0; k <= p.Degree(); ++k) {
    fmpq_poly_get_coeff_fmpq(c.get(), p.re(), k);
    fmpq_get_mpq(q[k].re.get_mpq_t(), c.get());
    fmpq_poly_get_coeff_fmpq(c.get(), p.im(), k);
    fmpq_get_mpq(q[k].im.get_mpq_t(), c.get());
  }
  return q;
}

}  // namespace

std::vector<SquareFreeFactor> GaussianDecomposition(const GaussianPolynomial& given) {
  const Polynomial p = FromGaussian(given);
  std::vector<SquareFreeFactor> factors;
  const Polynomial derivative = Derivative(p);
  const Polynomial common = Gcd(p, derivative);
  // b is the product of p's distinct factors, each once. For p = (z - 1)²(z - 2), common is z - 1,
  // b is z² - 3z + 2, and d becomes (3z - 5) - (2z - 3) = z - 2.
  Polynomial b = ExactQuotient(p, common);
  Polynomial d = ExactQuotient(derivative, common);
  Subtract(d, Derivative(b));
  for (int multiplicity = 1; b.Degree() > 0; ++multiplicity) {
    // On pass k, d is a sum over the factors still in b, each term weighted by its multiplicity
    // less k. The term for multiplicity k vanishes, so that factor divides d and is the common
    // divisor. Above, pass 1 finds z - 2 and leaves d = 0; pass 2 then finds z - 1.
    const Polynomial a = Gcd(b, d);
    b = ExactQuotient(b, a);
    // A constant a means that no root has this multiplicity, as on the first pass for (z - 1)²;
    // the count still advances.
    if (a.Degree() > 0) factors.push_back({ToGaussian(a), multiplicity});
    d = ExactQuotient(d, a);
    // Takes the derivative of b after its division by a, which lowers each remaining weight by one
    // for the next pass.
    Subtract(d, Derivative(b));
  }
  return factors;
}

}  // namespace kalvo::certified::exact
