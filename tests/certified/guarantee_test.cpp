// The checks of the promise catch broken answers, and accept a correct one whose roots lie
// closer together than the true roots are known.
#include "guarantee.h"

#include <gtest/gtest.h>

#include <vector>

namespace kalvo::testing {
namespace {

using Complex = std::complex<double>;

// (z - 1)^2 (z - 2)(z - 3), exactly.
const std::vector<Complex> kDoubleRoot{6, -17, 17, -7, 1};
const std::vector<Complex> kDoubleRootRoots{1, 1, 2, 3};

CertifiedRoots Answer(std::vector<CertifiedRoot> roots) {
  CertifiedRoots answer{};
  answer.count = static_cast<int>(roots.size());
  for (std::size_t i = 0; i < roots.size(); ++i) answer.roots[i] = roots[i];
  return answer;
}

TEST(GuaranteeCheck, CatchesBrokenAnswers) {
  const auto truth = TrueRoots(kDoubleRoot, kDoubleRootRoots);
  EXPECT_EQ(
      GuaranteeViolation(Answer({{1, 0, 0, 2}, {1, 0, 0, 2}, {2, 0, 0, 1}, {3, 0, 0, 1}}), truth),
      "");
  const struct {
    const char* what;
    CertifiedRoots answer;
  } broken[] = {
      {"a root outside every disc",
       Answer({{1, 0, 0, 2}, {1, 0, 0, 2}, {2, 0, 0, 1}, {3.5, 0.1, 0, 1}})},
      {"a double root called simple twice",
       Answer({{1, 0, 0, 1}, {1, 0, 0, 1}, {2, 0, 0, 1}, {3, 0, 0, 1}})},
      {"a double root listed once",
       Answer({{1, 0, 0, 2}, {1.5, 0.6, 0, 0}, {2, 0, 0, 1}, {3, 0, 0, 1}})},
      {"two roots called one double root",
       Answer({{1, 0, 0, 2}, {1, 0, 0, 2}, {2.5, 0.6, 0, 2}, {2.5, 0.6, 0, 2}})},
  };
  for (const auto& b : broken) EXPECT_NE(GuaranteeViolation(b.answer, truth), "") << b.what;
}

// z^4 + z^3 + 2^-232 z^2 + z + 1: a pair -1 ± 6.95e-36·i, far closer than a long double next
// to -1 can tell; the true roots' radii reach both discs, which must not read as a fault.
TEST(GuaranteeCheck, AcceptsDiscsCloserThanTheTruthIsKnown) {
  const std::vector<Complex> c{1, 1, 0x1p-232, 1, 1};
  const auto answer = SolveCertified(c);
  EXPECT_EQ(GuaranteeViolation(answer, TrueRoots(c)), "");
}

}  // namespace
}  // namespace kalvo::testing
