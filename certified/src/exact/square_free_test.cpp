#include "exact/square_free_test.h"

#include <flint/nmod_poly.h>
#include <flint/ulong_extras.h>

#include <optional>

namespace kalvo::certified::exact {
namespace {

// A prime p = 1 (mod 4) near 2^62, so that -1 has a square root modulo p: the image of i.
struct GaussianPrime {
  ulong p;
  ulong i;
};

GaussianPrime MakeGaussianPrime() {
  ulong p = n_nextprime(UWORD(1) << 62, 1);
  while (p % 4 != 1) p = n_nextprime(p, 1);
  return {p, n_sqrtmod(p - 1, p)};
}

const GaussianPrime& Prime() {
  static const GaussianPrime prime = MakeGaussianPrime();
  return prime;
}

// x modulo p, unless p divides its denominator.
std::optional<ulong> Reduced(const mpq_class& x, ulong p) {
  const ulong denominator = mpz_fdiv_ui(x.get_den_mpz_t(), p);
  if (denominator == 0) return std::nullopt;
  const ulong numerator = mpz_fdiv_ui(x.get_num_mpz_t(), p);
  return n_mulmod2_preinv(numerator, n_invmod(denominator, p), p, n_preinvert_limb(p));
}

class ModularPolynomial {
 public:
  explicit ModularPolynomial(ulong p) { nmod_poly_init(poly_, p); }
  ~ModularPolynomial() { nmod_poly_clear(poly_); }
  ModularPolynomial(const ModularPolynomial&) = delete;
  ModularPolynomial& operator=(const ModularPolynomial&) = delete;
  nmod_poly_struct* get() { return poly_; }

 private:
  nmod_poly_t poly_;
};

}  // namespace

bool ProvedSquareFree(const GaussianPolynomial& p) {
  const GaussianPrime& prime = Prime();
  const ulong inverse = n_preinvert_limb(prime.p);
  ModularPolynomial image(prime.p);
  for (std::size_t k = 0; k < p.size(); ++k) {
    const auto re = Reduced(p[k].re, prime.p);
    const auto im = Reduced(p[k].im, prime.p);
    if (!re || !im) return false;
    const ulong value = n_addmod(*re, n_mulmod2_preinv(*im, prime.i, prime.p, inverse), prime.p);
    nmod_poly_set_coeff_ui(image.get(), static_cast<slong>(k), value);
  }
  if (nmod_poly_degree(image.get()) != Degree(p)) return false;
  ModularPolynomial derivative(prime.p);
  nmod_poly_derivative(derivative.get(), image.get());
  ModularPolynomial common(prime.p);
  nmod_poly_gcd(common.get(), image.get(), derivative.get());
  return nmod_poly_degree(common.get()) == 0;
}

}  // namespace kalvo::certified::exact
