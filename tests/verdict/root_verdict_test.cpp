// The verdict on the roots the window shows, for equations whose truth is known.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/verdict/verdict_text.h"
#include "tests/verdict/shown_verdict.h"

namespace kalvo::testing {
namespace {

struct ExpectedRoot {
  RootStanding standing;
  int fewest_digits;  // digits proved at least
  int most_digits;    // and at most: an honest count for a cluster or a wrong root
  int cluster_size = 1;
};

struct VerdictCase {
  const char* name;
  std::array<std::string, 5> typed;  // z^4 first
  std::vector<ExpectedRoot> roots;   // in the order of the shown rows
  const char* notice;
};

constexpr ExpectedRoot kWrongFrom3rd{RootStanding::kWrong, 2, 2};
constexpr ExpectedRoot kFull{RootStanding::kProved, 13, kShownDigits};
// The typed coefficients are not exact: their roots lie within 0.0016 of 2.0015, each proved
// to about 16 digits, and the shown ones are off in the 5th digit.
constexpr ExpectedRoot kCloseRoot{RootStanding::kWrong, 4, 4};

const VerdictCase kCases[] = {
    {"textbook quartic (z-0.1)(z-0.2)(z-0.3)(z-0.4)",
     {"1", "-1", "0.35", "-0.05", "0.0024"},
     {kWrongFrom3rd, kWrongFrom3rd, kWrongFrom3rd, kWrongFrom3rd},
     "z1\u2013z4 are wrong from the 3rd digit."},
    {"benign quartic with two complex pairs",
     {"1", "2", "3", "4", "5"},
     {kFull, kFull, kFull, kFull},
     "All four roots proved to 15 digits."},
    {"double root (z-1)^2 (z+2)(z-3)",
     {"1", "-3", "-3", "11", "-6"},
     {kFull,
      {RootStanding::kProved, 15, kShownDigits, 2},
      {RootStanding::kProved, 15, kShownDigits, 2},
      kFull},
     "All proved to 15 digits; z2 and z3 clustered."},
    {"close roots 2, 2.001, 2.002, 2.003",
     {"1", "-8.006", "24.036011", "-32.072044006", "16.048044012"},
     {kCloseRoot, kCloseRoot, kCloseRoot, kCloseRoot},
     "z1\u2013z4 are wrong from the 5th digit."},
    {"roots 1e-6, 1e-2, 1e2, 1e6",
     {"1", "-1000100.010001", "100010002.00010002", "-1000100.0100009999", "1"},
     {kFull,
      {RootStanding::kWrong, 4, 4},
      {RootStanding::kWrong, 0, 0},
      {RootStanding::kWrong, 0, 0}},
     "z2\u2013z4 are wrong from the 1st digit on."},
    {"degree 1", {"", "", "", "2", "-1"}, {kFull}, "The root proved to 14 digits."},
    {"degree 2", {"", "", "1", "-3", "2"}, {kFull, kFull}, "Both roots proved to 15 digits."},
    // Beyond the normal range the certified root comes as value·2^exponent; the window shows
    // a root this small against its leading coefficient as 0.
    {"root 1e-310 below the normal doubles",
     {"", "", "", "1", "-1e-310"},
     {{RootStanding::kWrong, 0, 0}},
     "z1 is wrong from the 1st digit."},
    {"root at 0 beside -1 and 1",
     {"", "1", "", "-1", ""},
     {kFull, kFull, {RootStanding::kProved, kShownDigits, kShownDigits}},
     "All three roots proved to 15 digits."},
};

void PrintTo(const VerdictCase& c, std::ostream* out) { *out << c.name; }

class VerdictOnShownRoots : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictOnShownRoots, JudgesEveryShownRoot) {
  const VerdictCase& c = GetParam();
  const RootsVerdict verdict = VerdictOnCalculation(c.typed);
  ASSERT_EQ(verdict.count, static_cast<int>(c.roots.size()));
  for (int j = 0; j < verdict.count; ++j) {
    SCOPED_TRACE(::testing::Message() << "z" << j + 1);
    const RootVerdict& got = verdict.roots[j];
    EXPECT_EQ(got.standing, c.roots[j].standing);
    EXPECT_GE(got.digits, c.roots[j].fewest_digits);
    EXPECT_LE(got.digits, c.roots[j].most_digits);
    EXPECT_EQ(got.cluster_size, c.roots[j].cluster_size);
  }
  EXPECT_EQ(VerdictNotice(verdict), c.notice);
}

// Whatever the case, a claim never exceeds what the certified disc allows: k digits right
// means an error of at most half a unit in the k-th digit, and a wrong root lies off every disc.
TEST_P(VerdictOnShownRoots, ClaimsNoMoreThanTheDiscsProve) {
  const RootsVerdict verdict = VerdictOnCalculation(GetParam().typed);
  for (int j = 0; j < verdict.count; ++j) {
    const RootVerdict& got = verdict.roots[j];
    const std::complex<long double> shown(verdict.shown[j].real(), verdict.shown[j].imag());
    const CertifiedRoot& truth = verdict.certified.roots[got.certified];
    const long double off = std::abs(shown - CertifiedValue(truth));
    const long double radius = CertifiedRadius(truth);
    if (got.standing == RootStanding::kWrong) {
      for (int k = 0; k < verdict.certified.count; ++k) {
        const CertifiedRoot& other = verdict.certified.roots[k];
        EXPECT_GT(std::abs(shown - CertifiedValue(other)) - CertifiedRadius(other),
                  kWrongFraction * std::abs(shown));
      }
    } else if (got.digits < kShownDigits && !got.near_zero) {
      const long double unit =
          std::pow(10.0L, std::floor(std::log10(std::abs(shown))) - got.digits + 1);
      EXPECT_LE(off + radius, unit / 2) << "z" << j + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Equations, VerdictOnShownRoots, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p != '\0'; ++p) {
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           }
                           return name;
                         });

TEST(VerdictOnShownRoots, NothingToShowForTrivialOrMismatchedInput) {
  EXPECT_EQ(VerdictOnCalculation({"", "", "", "", "5"}).count, 0);
  const std::array<std::complex<double>, 5> line{-1.0, 1.0, 0, 0, 0};
  const std::array<std::complex<double>, 2> two_roots{1.0, 2.0};
  EXPECT_EQ(JudgeShownRoots(line, two_roots).count, 0);
  const std::array<std::complex<double>, 5> infinite{-1.0, INFINITY, 0, 0, 0};
  const std::array<std::complex<double>, 1> one_root{1.0};
  EXPECT_EQ(JudgeShownRoots(infinite, one_root).count, 0);
}

// A shown root exactly on a true root of a tiny scale is right, and one far off is wrong,
// even where the true root is 0 and the shown one is not.
TEST(VerdictOnShownRoots, JudgesRootsNearZeroAgainstTheRootsScale) {
  const std::array<std::complex<double>, 5> z_squared_minus_z{0, -1.0, 1.0, 0, 0};
  const std::array<std::complex<double>, 2> nearly{1e-17, 1.0};
  const RootsVerdict close = JudgeShownRoots(z_squared_minus_z, nearly);
  ASSERT_EQ(close.count, 2);
  EXPECT_EQ(close.roots[0].standing, RootStanding::kProved);
  EXPECT_TRUE(close.roots[0].near_zero);
  EXPECT_GE(close.roots[0].digits, 15);

  // Shown as 0, a root of 1e-12 beside 1 is right to 12 digits of the roots' scale.
  const std::array<std::complex<double>, 5> roots_1e_12_and_1{1e-12, -(1 + 1e-12), 1.0, 0, 0};
  const std::array<std::complex<double>, 2> zero_and_one{0.0, 1.0};
  const RootsVerdict tidied = JudgeShownRoots(roots_1e_12_and_1, zero_and_one);
  EXPECT_EQ(tidied.roots[0].standing, RootStanding::kProved);
  EXPECT_TRUE(tidied.roots[0].near_zero);
  EXPECT_EQ(tidied.roots[0].digits, 12);

  const std::array<std::complex<double>, 2> far{0.01, 1.0};
  const RootsVerdict off = JudgeShownRoots(z_squared_minus_z, far);
  EXPECT_EQ(off.roots[0].standing, RootStanding::kWrong);
  EXPECT_EQ(off.roots[0].digits, 2);  // 0.01 against a scale of 1: "0.0" is right
}

// Shown roots are paired with the true roots they stand for, whatever their order.
TEST(VerdictOnShownRoots, PairsShownRootsWithTheNearestTrueRoots) {
  const std::array<std::complex<double>, 5> roots_1_2_3{-6.0, 11.0, -6.0, 1.0, 0};
  const std::array<std::complex<double>, 3> shuffled{3.0, 1.0, 2.0};
  const RootsVerdict verdict = JudgeShownRoots(roots_1_2_3, shuffled);
  ASSERT_EQ(verdict.count, 3);
  for (int j = 0; j < 3; ++j) {
    const CertifiedRoot& truth = verdict.certified.roots[verdict.roots[j].certified];
    EXPECT_EQ(CertifiedValue(truth).real(), shuffled[j].real());
  }
}

}  // namespace
}  // namespace kalvo::testing
