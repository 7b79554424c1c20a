// The exact stage from inside, on rational coefficients that are no doubles: typed decimals,
// and roots too close for its precision budget.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "exact/exact_roots.h"
#include "exact/gaussian_polynomial.h"

namespace kalvo::certified::exact {
namespace {

GaussianRational Real(const std::string& text) {
  mpq_class x(text);
  x.canonicalize();
  return {x, 0};
}

// (z - 1/10)^2 (z - 3/10) = z^3 - 1/2 z^2 + 7/100 z - 3/1000: no double polynomial has these
// roots, and the decimals' own are found with their multiplicities.
TEST(ExactStage, DecimalCoefficientsGiveTheirOwnMultipleRoots) {
  const GaussianPolynomial p{Real("-3/1000"), Real("7/100"), Real("-1/2"), Real("1")};
  const auto roots = ExactRoots(p);
  ASSERT_TRUE(roots.has_value());
  ASSERT_EQ(roots->count, 3);
  for (int i = 0; i < 3; ++i) {
    const CertifiedRoot& r = roots->roots[i];
    const double expected = i < 2 ? 0.1 : 0.3;
    EXPECT_EQ(r.value, std::complex<double>(expected)) << "root " << i;
    EXPECT_EQ(r.multiplicity, i < 2 ? 2 : 1) << "root " << i;
    // The true root is the decimal, not the double: the disc covers the difference.
    const mpq_class distance = abs(mpq_class(expected) - mpq_class(i < 2 ? "1/10" : "3/10"));
    EXPECT_GE(mpq_class(r.radius), distance) << "root " << i;
    EXPECT_LE(r.radius, std::ldexp(1.0, std::ilogb(expected) - 52)) << "root " << i;
  }
}

// (z - 1)(z - 1 - 2^-20000): the roots are told apart only beyond the precision budget, so the
// stage gives nothing rather than a disc it has not proved.
TEST(ExactStage, RootsBeyondThePrecisionBudgetGiveNothing) {
  mpq_class tiny(1);
  mpq_div_2exp(tiny.get_mpq_t(), tiny.get_mpq_t(), 20000);
  const GaussianPolynomial p{{1 + tiny, 0}, {-2 - tiny, 0}, {1, 0}};
  EXPECT_FALSE(ExactRoots(p).has_value());
}

}  // namespace
}  // namespace kalvo::certified::exact
