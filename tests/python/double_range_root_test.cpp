// Roots outside the double range as the Python module returns them.
#include "double_range_root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kalvo::python {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(DoubleRangeRoot, RootsInTheRangeStayAsTheyAre) {
  const DoubleRangeRoot root = ToDoubleRange({{-1.5, 0.25}, 1e-16, 0});
  EXPECT_EQ(root.value, std::complex<double>(-1.5, 0.25));
  EXPECT_EQ(root.radius, 1e-16);
}

TEST(DoubleRangeRoot, RootsBeyondTheLargestDoubleKeepTheirSignsWithAnInfiniteRadius) {
  const DoubleRangeRoot both = ToDoubleRange({{-1.5, 1.25}, 1e-16, 1100});
  EXPECT_EQ(both.value, std::complex<double>(-kInfinity, kInfinity));
  EXPECT_EQ(both.radius, kInfinity);
  const DoubleRangeRoot real_part = ToDoubleRange({{1.5, 0x1p-200}, 1e-16, 1100});
  EXPECT_EQ(real_part.value, std::complex<double>(kInfinity, 0x1p900));
  EXPECT_EQ(real_part.radius, kInfinity);
}

// In units of the smallest subnormal: both parts at 8.5 round to 8, moving the centre by
// sqrt(0.5); the radius 10.40625 itself rounds down to 10. The disc returned must still cover
// the disc the solver proved.
TEST(DoubleRangeRoot, RoundingIntoSubnormalsGrowsTheRadiusByTheMove) {
  const DoubleRangeRoot root = ToDoubleRange({{1.0625, -1.0625}, 1.30078125, -1071});
  const double unit = std::numeric_limits<double>::denorm_min();
  EXPECT_EQ(root.value, std::complex<double>(8 * unit, -8 * unit));
  const double reach = std::ldexp(root.radius, 1074) - 10.40625;
  EXPECT_GE(reach * reach, 0.5);
}

// The root, near 2^-1200, is far below the smallest subnormal, which the radius must reach.
TEST(DoubleRangeRoot, RootsBelowTheSubnormalsBecomeZeroInsideTheirDisc) {
  const DoubleRangeRoot root = ToDoubleRange({{-1.25, 1.75}, 1e-16, -1200});
  EXPECT_EQ(root.value, std::complex<double>(-0.0, 0));
  EXPECT_GE(root.radius, std::numeric_limits<double>::denorm_min());
}

}  // namespace
}  // namespace kalvo::python
