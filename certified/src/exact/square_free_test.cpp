#include "exact/square_free_test.h"

#include <flint/nmod_poly.h>
#include <flint/ulong_extras.h>

#include <cmath>
#include <optional>
#include <utility>

#include "exact/flint_value.h"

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

using ModularPolynomial = FlintValue<nmod_poly_struct, nmod_poly_init, nmod_poly_clear>;

// x = m·2^e modulo p: every double is a dyadic rational, and p is odd.
ulong Reduced(double x, ulong p, ulong inverse) {
  if (x == 0) return 0;
  int exponent = 0;
  const double mantissa = std::frexp(std::abs(x), &exponent);
  const auto integer = static_cast<ulong>(std::ldexp(mantissa, 53));
  exponent -= 53;
  const ulong power =
      exponent >= 0 ? n_powmod2_ui_preinv(2, static_cast<ulong>(exponent), p, inverse)
                    : n_powmod2_ui_preinv((p + 1) / 2, static_cast<ulong>(-exponent), p, inverse);
  const ulong value = n_mulmod2_preinv(integer % p, power, p, inverse);
  return x < 0 ? n_negmod(value, p) : value;
}

// Whether gcd(image, image') is 1, for the image of a polynomial of the given degree whose
// coefficient k reduces to residue(k) (nothing where it does not reduce).
template <typename Residue>
bool SquareFreeImage(int degree, Residue residue) {
  const GaussianPrime& prime = Prime();
  const ulong inverse = n_preinvert_limb(prime.p);
  ModularPolynomial image(prime.p);
  for (int k = 0; k <= degree; ++k) {
    const std::optional<std::pair<ulong, ulong>> parts = residue(k, prime.p, inverse);
    if (!parts) return false;
    const ulong value =
        n_addmod(parts->first, n_mulmod2_preinv(parts->second, prime.i, prime.p, inverse), prime.p);
    nmod_poly_set_coeff_ui(image.get(), k, value);
  }
  if (nmod_poly_degree(image.get()) != degree) return false;
  ModularPolynomial derivative(prime.p);
  nmod_poly_derivative(derivative.get(), image.get());
  ModularPolynomial common(prime.p);
  nmod_poly_gcd(common.get(), image.get(), derivative.get());
  return nmod_poly_degree(common.get()) == 0;
}

}  // namespace

bool ProvedSquareFree(const GaussianPolynomial& p) {
  return SquareFreeImage(Degree(p), [&p](int k, ulong prime, ulong) {
    const auto re = Reduced(p[k].re, prime);
    const auto im = Reduced(p[k].im, prime);
    return re && im ? std::optional(std::pair(*re, *im)) : std::nullopt;
  });
}

bool ProvedSquareFree(std::span<const std::complex<double>> c) {
  return SquareFreeImage(static_cast<int>(c.size()) - 1, [c](int k, ulong prime, ulong inverse) {
    return std::optional(
        std::pair(Reduced(c[k].real(), prime, inverse), Reduced(c[k].imag(), prime, inverse)));
  });
}

}  // namespace kalvo::certified::exact
