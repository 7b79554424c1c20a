// Hard single equations: multiple roots, roots far apart, the ends of the double range, lowered
// degrees and zero roots, and the input that is refused.
#include <gtest/gtest.h>
#include <kalvo/certified_roots.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <string>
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

// Two units in the last place: clusters and multiple roots too, from the exact stage.
constexpr double kTwoUlps = 4.4e-16;

const HardCase kHardCases[] = {
    {"quadruple root", {16, -32, 24, -8, 1}, {2, 2, 2, 2}, kTwoUlps},
    {"triple root beside a simple one", {-8, 20, -18, 7, -1}, {1, 2, 2, 2}, kTwoUlps},
    {"double complex root", {Complex(-3, -4), Complex(4, -4), Complex(-1, 0), 0, 0}, {}, kTwoUlps},
    // Four roots within 0.0016 of 2.0015 (the typed decimals rounded).
    {"close roots 2, 2.001, 2.002, 2.003",
     {16.048044012, -32.072044006, 24.036011, -8.006, 1},
     {},
     kTwoUlps},
    // The doubles of (z - 2)(z - 2.0002)(z - 2.0004)(z - 2.0006): roots about 2e-4 apart, too
    // close for double discs about them.
    {"four roots 2e-4 apart",
     {16.009601760096, -32.014401760047996, 24.00720044, -8.001199999999999, 1},
     {},
     kTwoUlps},
    // Three roots 1e-3 apart where |p'| is about 4e-12: double arithmetic returned one value
    // for all three.
    {"three roots 1e-3 apart",
     {0.3929395834706936, -1.9852012799583432, 3.7610961300891907, -3.166953277707031, 1},
     {},
     kTwoUlps},
    // A triple root 1/16 from a simple one.
    {"triple root 1/16 from a simple one",
     {76.042236328125, 103.007568359375, 52.32421875, 11.8125, 1},
     {-3, -2.9375, -2.9375, -2.9375},
     kTwoUlps},
    // Exact double roots beside simple ones.
    {"real double root beside two simple ones",
     {0.0025634765625, -0.067626953125, 0.19921875, 3.5625, 1},
     {-3.5, -0.1875, 0.0625, 0.0625},
     kTwoUlps},
    {"complex double root beside two simple ones",
     {Complex(-0.13631165027618408, -0.18471086025238037),
      Complex(-0.13791656494140625, -0.8353118896484375), Complex(0.437744140625, -1.749267578125),
      Complex(1.5625, -1.390625), 1},
     {Complex(-0.203125, 0.703125), Complex(-0.203125, 0.703125), Complex(-0.359375, -0.34375),
      Complex(-0.796875, 0.328125)},
     kTwoUlps},
    {"roots 1e9, 1e6, 1e3, 1",
     {1e18, -1.001001001e18, 1.001001001e15, -1.001001001e9, 1},
     {},
     kTwoUlps},
    {"large pair beside tiny roots", {1e-20, 0, 1, 0, 1e-40}, {}, kTwoUlps},
    {"coefficients 1e-300 and 1e300", {1e300, 0, 1e-300}, {}, kTwoUlps},
    {"coefficients 1e300 and 1e-300", {1e-300, 0, 0, 0, 1e300}, {}, kTwoUlps},
    {"largest and smallest normal", {DBL_MAX, DBL_MIN}, {}, kTwoUlps},
    {"subnormal leading coefficient", {-1, 0, 5e-324}, {}, kTwoUlps},
    {"subnormal leading coefficient, quartic", {1, 2, 3, 4, 1e-320}, {}, kTwoUlps},
    {"subnormal constant coefficient", {1e-320, 3, 1}, {}, kTwoUlps},
    {"root beyond the largest double", {1e300, 1e-300}, {}, kTwoUlps},
    {"roots beyond and below the double range", {1, 0, 0, 1e300, 1e-300}, {}, kTwoUlps},
    {"zero leading real part", {1, 0, Complex(0, 1)}, {}, kTwoUlps},
    {"zero leading imaginary part", {Complex(0, 1), Complex(2, 0), Complex(3, 0)}, {}, kTwoUlps},
    {"degree 1", {-3, 2}, {}, kTwoUlps},
    {"degree 2", {-2, 0, 1}, {}, kTwoUlps},
    {"zero leading coefficients", {-2, 0, 1, 0, 0}, {}, kTwoUlps},
    {"zero constant terms", {0, 0, -1, 0, 1}, {0, 0, -1, 1}, kTwoUlps},
    {"only the leading term", {0, 0, 0, 0, 7}, {0, 0, 0, 0}, 0},
    {"conjugate pair and real roots", {6, -5, 1, -5, 1}, {}, kTwoUlps},
};

// Quadratics and cubics where a closed form or its proof is delicate: multiple and nearly
// multiple roots, pairs just off the axis, cancellation, roots that are doubles, and
// coefficients far from 1.
const HardCase kLowDegreeCases[] = {
    {"double root", {1, -2, 1}, {1, 1}, kTwoUlps},
    {"double root beside a simple one", {-2, 5, -4, 1}, {1, 1, 2}, kTwoUlps},
    {"double root 3.875 from a simple one",
     {8.089599609375, 3.12109375, -4.9375, 1},
     {-0.9375, 2.9375, 2.9375},
     kTwoUlps},
    // (z - 1)^2 - 2^-52 and (z - 1)^2 + 2^-52, 2^-40: b^2 - 4ac is all rounding noise unless
    // its products are kept exactly.
    {"real roots 2^-25 apart, both doubles", {1 - 0x1p-52, -2, 1}, {1 - 0x1p-26, 1 + 0x1p-26}, 0},
    {"pair 2^-26 off the axis", {1 + 0x1p-52, -2, 1}, {}, kTwoUlps},
    {"pair 2^-20 off the axis", {1 + 0x1p-40, -2, 1}, {}, kTwoUlps},
    // Doubles of nearly double roots, pairs a few 1e-8 off the axis.
    {"pair 1.5e-8 off the axis", {2.0876263916680435, -2.8897241333165651, 1}, {}, kTwoUlps},
    {"pair 1.6e-9 off the axis", {1.3565872983998899, -2.3294525523391885, 1}, {}, kTwoUlps},
    // A real root and a pair within 1e-5 of it, and a near triple root.
    {"cubic pair 2e-6 beside a real root",
     {-0.061077663528520253, 0.46527480040428359, -1.1814501264179036, 1},
     {},
     kTwoUlps},
    {"cubic near triple root",
     {-1.2075551392900297, 3.4019341414385247, -3.1946521601449804, 1},
     {},
     kTwoUlps},
    // One disc of the group holds none of the three roots, which lie in the other two.
    {"cubic cluster 4e-6 wide at 2.5e-27",
     {-5.791651374948312e-58, 6.994222128721393e-31, -0.0002815497689052609, 3.777893186295716e+22},
     {},
     kTwoUlps},
    {"b = 0, real roots", {-2, 0, 1}, {}, kTwoUlps},
    {"b = 0, imaginary roots", {2, 0, 1}, {}, kTwoUlps},
    {"negative leading coefficient", {1, 2, -3}, {}, kTwoUlps},
    {"roots -1e-8 and -1e8", {1, 1e8, 1}, {}, kTwoUlps},
    {"cubic roots 1e-6, 1, 1e6", {-1, 1e6 + 1 + 1e-6, -(1e6 + 1 + 1e-6), 1}, {}, kTwoUlps},
    // The real root the smallest: the quotient divided out from the leading term down.
    {"cubic roots 1e-6 and ±1e6·i", {-1e6, 1e12, -1e-6, 1}, {}, kTwoUlps},
    {"cubic roots 1e-6 and 1e6 ± 1e6·i", {-2e6, 2e12 + 2, -(2e6 + 1e-6), 1}, {}, kTwoUlps},
    {"cubic roots 1, 2, 3", {-6, 11, -6, 1}, {1, 2, 3}, 0},
    {"cubic roots 1 and -1/2 ± i·sqrt(3)/2", {-1, 0, 0, 1}, {}, kTwoUlps},
    {"cubic with b = 0", {2, -3, 0, 1}, {-2, 1, 1}, kTwoUlps},
    {"complex quadratic", {Complex(1, 2), Complex(-3, 0.5), Complex(2, -1)}, {}, kTwoUlps},
    {"complex quadratic with a double root", {Complex(-3, -4), Complex(4, -4), -1}, {}, kTwoUlps},
    {"complex quadratic with roots ±i", {Complex(0, 1), 0, Complex(0, 1)}, {}, kTwoUlps},
    {"complex quadratic, b = 0", {Complex(0, 2), 0, Complex(0, 1)}, {}, kTwoUlps},
    // Coefficients near 2^±120, where squares and cubes leave the double range.
    {"coefficients near 2^121", {0x1.fffffffffffffp120, 3, 0x1.8p120}, {}, kTwoUlps},
    {"coefficients 2^-120 and 2^120", {0x1p-120, 1, 0x1p120}, {}, kTwoUlps},
    {"leading coefficient 2^121", {1, 3, 0x1p121}, {}, kTwoUlps},
    {"constant term 2^-121", {0x1p-121, 1, 1}, {}, kTwoUlps},
    {"cubic with coefficients 2^120 and 2^-120", {0x1p120, 1, 1, 0x1p-120}, {}, kTwoUlps},
    // shift^2 ~ 2^480: the depressed cubic's p^3 and q^2 overflow.
    {"cubic whose discriminant overflows", {0x1p-120, 1, 0x1p120, 0x1p-120}, {}, kTwoUlps},
};

void PrintTo(const HardCase& c, std::ostream* out) { *out << c.name; }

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
  // The answer never shows a negative zero.
  for (int i = 0; i < roots.count; ++i) {
    const Complex value = roots.roots[i].value;
    EXPECT_FALSE(value.real() == 0 && std::signbit(value.real())) << "root " << i;
    EXPECT_FALSE(value.imag() == 0 && std::signbit(value.imag())) << "root " << i;
  }
}

std::string CaseName(const ::testing::TestParamInfo<HardCase>& info) {
  std::string name = info.param.name;
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, HardCaseTest, ::testing::ValuesIn(kHardCases), CaseName);
INSTANTIATE_TEST_SUITE_P(LowDegree, HardCaseTest, ::testing::ValuesIn(kLowDegreeCases), CaseName);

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
