// Hard single equations: multiple roots, roots far apart, the ends of the double range, lowered
// degrees and zero roots, and the input that is refused.
#include <gtest/gtest.h>
#include <kalvo/certified_roots.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "ground_truth.h"
#include "guarantee.h"

namespace kalvo::testing {
namespace {

using Complex = std::complex<double>;

struct HardCase {
  const char* name;
  std::vector<Complex> coefficients;  // lowest first
  std::vector<Complex> exact_roots;   // where Arb cannot isolate multiple roots
  double accuracy;                    // largest relative error allowed
};

const HardCase kHardCases[] = {
    {"quadruple root", {16, -32, 24, -8, 1}, {2, 2, 2, 2}, 1e-3},
    {"triple root beside a simple one", {-8, 20, -18, 7, -1}, {1, 2, 2, 2}, 1e-4},
    {"double complex root", {Complex(-3, -4), Complex(4, -4), Complex(-1, 0), 0, 0}, {}, 1e-7},
    // Four roots within 0.0016 of 2.0015 (the typed decimals rounded): each member where its
    // own root is, not at the cluster's centre.
    {"close roots 2, 2.001, 2.002, 2.003",
     {16.048044012, -32.072044006, 24.036011, -8.006, 1},
     {},
     1e-14},
    // The doubles of (z - 2)(z - 2.0002)(z - 2.0004)(z - 2.0006): their roots lie about 2e-4
    // apart, too close for discs about them, so the group is proved on a circle, while each
    // member is reported at its own root.
    {"four roots 2e-4 apart, proved on a circle",
     {16.009601760096, -32.014401760047996, 24.00720044, -8.001199999999999, 1},
     {},
     1e-12},
    // One group of four discs: the triple root on a circle of its own, the simple one apart.
    {"triple root 1/16 from a simple one",
     {76.042236328125, 103.007568359375, 52.32421875, 11.8125, 1},
     {-3, -2.9375, -2.9375, -2.9375},
     1e-12},
    {"roots 1e9, 1e6, 1e3, 1",
     {1e18, -1.001001001e18, 1.001001001e15, -1.001001001e9, 1},
     {},
     1e-12},
    {"large pair beside tiny roots", {1e-20, 0, 1, 0, 1e-40}, {}, 1e-12},
    {"coefficients 1e-300 and 1e300", {1e300, 0, 1e-300}, {}, 1e-14},
    {"coefficients 1e300 and 1e-300", {1e-300, 0, 0, 0, 1e300}, {}, 1e-14},
    {"largest and smallest normal", {DBL_MAX, DBL_MIN}, {}, 1e-15},
    {"subnormal leading coefficient", {-1, 0, 5e-324}, {}, 1e-15},
    {"subnormal leading coefficient, quartic", {1, 2, 3, 4, 1e-320}, {}, 1e-12},
    {"subnormal constant coefficient", {1e-320, 3, 1}, {}, 1e-14},
    {"root beyond the largest double", {1e300, 1e-300}, {}, 1e-15},
    {"roots beyond and below the double range", {1, 0, 0, 1e300, 1e-300}, {}, 1e-12},
    {"zero leading real part", {1, 0, Complex(0, 1)}, {}, 1e-15},
    {"zero leading imaginary part", {Complex(0, 1), Complex(2, 0), Complex(3, 0)}, {}, 1e-15},
    {"degree 1", {-3, 2}, {}, 1e-15},
    {"degree 2", {-2, 0, 1}, {}, 1e-15},
    {"zero leading coefficients", {-2, 0, 1, 0, 0}, {}, 1e-15},
    {"zero constant terms", {0, 0, -1, 0, 1}, {0, 0, -1, 1}, 1e-15},
    {"only the leading term", {0, 0, 0, 0, 7}, {0, 0, 0, 0}, 0},
    {"conjugate pair and real roots", {6, -5, 1, -5, 1}, {}, 1e-15},
};

class HardCaseTest : public ::testing::TestWithParam<HardCase> {};

TEST_P(HardCaseTest, KeepsThePromiseAccurately) {
  const HardCase& c = GetParam();
  const auto roots = SolveCertified(c.coefficients);
  const auto truth = TrueRoots(c.coefficients, c.exact_roots);
  EXPECT_EQ(GuaranteeViolation(roots, truth), "");
  const bool real = std::all_of(c.coefficients.begin(), c.coefficients.end(),
                                [](Complex z) { return z.imag() == 0; });
  if (real) {
    EXPECT_EQ(ConjugateViolation(roots), "");
    EXPECT_EQ(RealClaimViolation(roots, truth), "");
  }
  const auto errors = RelativeErrors(Values(roots), truth);
  EXPECT_LE(*std::max_element(errors.begin(), errors.end()), c.accuracy);
}

INSTANTIATE_TEST_SUITE_P(Cases, HardCaseTest, ::testing::ValuesIn(kHardCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

TEST(CertifiedEdgeTest, ZeroConstantTermsGiveExactZeroRoots) {
  const std::vector<Complex> c{0, 0, Complex(1, 1), 0, 3};
  const auto roots = SolveCertified(c);
  ASSERT_EQ(roots.count, 4);
  const auto zeros =
      std::count_if(roots.roots.begin(), roots.roots.end(), [](const CertifiedRoot& r) {
        return r.value == Complex(0) && r.radius == 0 && r.exponent == 0;
      });
  EXPECT_EQ(zeros, 2);
}

TEST(CertifiedEdgeTest, RootBeyondTheDoubleRangeCarriesAnExponent) {
  const std::vector<Complex> c{1e300, -1e-300};  // root 1e600
  const auto roots = SolveCertified(c);
  ASSERT_EQ(roots.count, 1);
  const CertifiedRoot& r = roots.roots[0];
  EXPECT_GT(r.exponent, 1024);
  EXPECT_GE(r.value.real(), 1);
  EXPECT_LT(r.value.real(), 2);
  EXPECT_EQ(r.value.imag(), 0);
  EXPECT_TRUE(std::isfinite(r.radius));
}

// Compared exactly as value·2^exponent, in long double, which holds every such number.
TEST(CertifiedEdgeTest, RootsInAscendingOrderOfRealThenImaginaryPart) {
  const std::vector<std::vector<Complex>> cases{
      {-4, 4, -5, 4, -1},  // -(z - 2)^2 (z^2 + 1): 2, 2, ±i
      // 2^-1745 and -2^-1746 ± i·2^-115: scaled as the large pair, the real parts all round to 0.
      {-0x1p-1009, 0x1p+736, 0, 0x1p+966},
      {0x1p-1009, 0x1p+736, 0, 0x1p+966},
  };
  for (const auto& c : cases) {
    const auto roots = SolveCertified(c);
    ASSERT_EQ(roots.count, static_cast<int>(c.size()) - 1);
    const auto exact = [&](int i) {
      const CertifiedRoot& r = roots.roots[i];
      const auto part = [&](double x) { return std::ldexp(static_cast<long double>(x), r.exponent); };
      return std::complex<long double>(part(r.value.real()), part(r.value.imag()));
    };
    for (int i = 1; i < roots.count; ++i) {
      const auto a = exact(i - 1);
      const auto b = exact(i);
      EXPECT_TRUE(a.real() < b.real() || (a.real() == b.real() && a.imag() <= b.imag()))
          << "root " << i - 1 << " " << a << " before " << b << " for " << c[0];
    }
  }
}

TEST(CertifiedEdgeTest, NothingToSolve) {
  EXPECT_EQ(SolveCertified(std::vector<Complex>{0, 0}).count, 0);
  EXPECT_EQ(SolveCertified(std::vector<Complex>{5, 0, 0, 0, 0}).count, 0);
}

TEST(CertifiedEdgeTest, RefusesBadInput) {
  const std::vector<std::vector<Complex>> bad{
      {1},
      {1, 2, 3, 4, 5, 6},
      {1, Complex(NAN, 0)},
      {1, 2, Complex(0, INFINITY)},
  };
  for (const auto& c : bad) EXPECT_THROW(SolveCertified(c), std::invalid_argument);
}

}  // namespace
}  // namespace kalvo::testing
