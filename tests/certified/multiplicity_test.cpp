// Exact multiple roots: coefficients that are exactly the product of (z - root)^k, so the true
// roots and their multiplicities are known without computing. Each root must come back as its
// exact double, listed k times, marked k, within an ulp.
#include <gtest/gtest.h>
#include <kalvo/certified_roots.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

namespace kalvo::testing {
namespace {

using Complex = std::complex<double>;
using LongComplex = std::complex<long double>;

struct KnownRoot {
  Complex value;
  int multiplicity;
};

struct MultipleRootCase {
  const char* name;
  std::vector<Complex> coefficients;  // lowest first
  std::vector<KnownRoot> roots;
};

const Complex kI(0, 1);
// Both constants are powers of two, so the sums and products in the last case round nowhere: kA +
// kB is 1025·2^-260, and the smallest coefficient, kA²·kB² = 2^-1020, is still a normal double.
const double kA = std::ldexp(1.0, -260);
const double kB = std::ldexp(1.0, -250);

// A new case needs coefficients that are exact doubles, or its true roots are no longer the listed
// ones. For (z-2^200)^4 the z³ coefficient is -4·2^200 = -2^202.
const MultipleRootCase kCases[] = {
    {"(z-1)^4", {1, -4, 6, -4, 1}, {{1, 4}}},
    {"(z-1)^2 (z-2)(z-3)", {6, -17, 17, -7, 1}, {{1, 2}, {2, 1}, {3, 1}}},
    {"-(z-1)(z-2)^3", {-8, 20, -18, 7, -1}, {{1, 1}, {2, 3}}},
    {"(z-2)^3", {-8, 12, -6, 1}, {{2, 3}}},
    {"(z+3)^2", {9, 6, 1}, {{-3, 2}}},
    {"dyadic (z-1/2)^3 (z+1/4)", {-0.03125, 0.0625, 0.375, -1.25, 1}, {{0.5, 3}, {-0.25, 1}}},
    {"(z^2+1)^2, real coefficients", {1, 0, 2, 0, 1}, {{-kI, 2}, {kI, 2}}},
    {"(z-i)^2 (z-1-i)^2",
     {-2.0 * kI, 6.0 + 2.0 * kI, -5.0 + 6.0 * kI, -2.0 - 4.0 * kI, 1},
     {{kI, 2}, {1.0 + kI, 2}}},
    {"z (z-2+i)^3",
     {0, -2.0 + 11.0 * kI, 9.0 - 12.0 * kI, -6.0 + 3.0 * kI, 1},
     {{0, 1}, {2.0 - kI, 3}}},
    {"z^2 (z-1)^2", {0, 0, 1, -2, 1}, {{0, 2}, {1, 2}}},
    {"(z-2^200)^4",
     {std::ldexp(1.0, 800), -std::ldexp(1.0, 602), 6 * std::ldexp(1.0, 400), -std::ldexp(1.0, 202),
      1},
     {{std::ldexp(1.0, 200), 4}}},
    {"(z-2^-260)^2 (z-2^-250)^2",
     {kA * kA * kB * kB, -2 * kA* kB*(kA + kB), (kA + kB) * (kA + kB) + 2 * kA* kB, -2 * (kA + kB),
      1},
     {{kA, 2}, {kB, 2}}},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's bytes.
void PrintTo(const MultipleRootCase& c, std::ostream* out) { *out << c.name; }

// The root is value·2^exponent; scaling by a power of two in long double keeps the bits of the
// value, so it can be compared with ==.
LongComplex Value(const CertifiedRoot& r) {
  return {std::ldexp(static_cast<long double>(r.value.real()), r.exponent),
          std::ldexp(static_cast<long double>(r.value.imag()), r.exponent)};
}

// A unit in the last place of the larger part of z.
long double Ulp(Complex z) {
  // z must not be 0, which has no binary exponent. For 2 - i the larger part is 2, giving 2^(1-52)
  // = 2^-51.
  const double larger = std::max(std::abs(z.real()), std::abs(z.imag()));
  return std::ldexp(1.0L, std::ilogb(larger) - 52);
}

class MultipleRootTest : public ::testing::TestWithParam<MultipleRootCase> {};

TEST_P(MultipleRootTest, EachRootExactWithItsMultiplicity) {
  const MultipleRootCase& c = GetParam();
  const CertifiedRoots roots = SolveCertified(c.coefficients);
  int listed = 0;
  for (const KnownRoot& known : c.roots) {
    int found = 0;
    for (int i = 0; i < roots.count; ++i) {
      const CertifiedRoot& r = roots.roots[i];
      // A root off by a single bit is skipped here and shows up as a count too low below.
      if (Value(r) != LongComplex(known.value)) continue;
      ++found;
      EXPECT_EQ(r.multiplicity, known.multiplicity) << "root " << known.value;
      if (known.value != Complex(0)) {
        EXPECT_LE(std::ldexp(static_cast<long double>(r.radius), r.exponent), Ulp(known.value))
            << "root " << known.value;
      }
    }
    EXPECT_EQ(found, known.multiplicity) << "root " << known.value << " listed";
    listed += known.multiplicity;
  }
  // With each known root found as often as it should be, equal totals leave no room for a stray
  // extra root.
  EXPECT_EQ(roots.count, listed);
}

std::string CaseName(const ::testing::TestParamInfo<MultipleRootCase>& info) {
  std::string name;
  for (const char ch : std::string(info.param.name)) {
    // Test names may hold only letters, digits and underscores, and must differ: "(z-1)^4" becomes
    // "_z_1__4", so two cases may not differ in punctuation alone. The cast keeps a negative char
    // out of isalnum, where it is undefined.
    name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Exact, MultipleRootTest, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace kalvo::testing
