// The ladder's middle rung from inside: roots that double arithmetic returns as one value come
// apart on the compensated evaluation, proved; a multiple root never does.
#include "compensated_stage.h"

#include <gtest/gtest.h>
#include <kalvo/certified_roots.h>

#include <algorithm>
#include <vector>

#include "ground_truth.h"
#include "guarantee.h"

namespace kalvo::testing {
namespace {

using Complex = std::complex<double>;

// Three roots 1e-3 apart with |p'| about 4e-12 there, started from one point for all three,
// as the double stage leaves them.
TEST(CompensatedStage, SeparatesRootsThatDoubleArithmeticMerges) {
  const std::vector<Complex> c{0.3929395834706936, -1.9852012799583432, 3.7610961300891907,
                               -3.166953277707031, 1};
  CertifiedRoots start{};
  start.count = 4;
  start.roots[0] = {0.790537632, 1e-3, 0, 0};
  for (int i = 1; i < 4; ++i) start.roots[i] = {0.792198139, 2.6e-3, 0, 0};
  const auto roots = certified::CompensatedRoots(c, start);
  ASSERT_TRUE(roots.has_value());
  const auto truth = TrueRoots(c);
  EXPECT_EQ(GuaranteeViolation(*roots, truth), "");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(roots->roots[i].multiplicity, 1) << "root " << i;
  const auto errors = RelativeErrors(Values(*roots), truth);
  EXPECT_LE(*std::max_element(errors.begin(), errors.end()), 4.4e-16);
}

TEST(CompensatedStage, LeavesAMultipleRootToExactArithmetic) {
  const std::vector<Complex> c{6, -17, 17, -7, 1};  // (z-1)^2 (z-2)(z-3)
  CertifiedRoots start{};
  start.count = 4;
  start.roots = {{{1, 2e-6, 0, 0}, {1, 2e-6, 0, 0}, {2, 1e-15, 0, 1}, {3, 1e-15, 0, 1}}};
  EXPECT_FALSE(certified::CompensatedRoots(c, start).has_value());
}

}  // namespace
}  // namespace kalvo::testing
