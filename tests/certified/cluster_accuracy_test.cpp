// Members of clustered and multiple roots as accurate as the best solver we measured: median
// relative error at most 2e-8 and largest at most 2e-4 over every root of a cluster family,
// against Arb's roots.
#include <gtest/gtest.h>
#include <kalvo/certified_roots.h>

#include <algorithm>
#include <string>

#include "families.h"
#include "ground_truth.h"
#include "guarantee.h"

namespace kalvo::testing {
namespace {

constexpr int kEquations = 10000;

class ClusterAccuracyTest : public ::testing::TestWithParam<std::string_view> {};

TEST_P(ClusterAccuracyTest, MedianAndLargestRelativeError) {
  const auto families = Families();
  const auto family = std::find_if(families.begin(), families.end(),
                                   [](const Family& f) { return f.name == GetParam(); });
  ASSERT_NE(family, families.end());
  std::vector<long double> errors;
  for (const Equation& equation : MakeEquations(*family, kEquations)) {
    const auto roots = SolveCertified(equation.coefficients);
    const auto own =
        RelativeErrors(Values(roots), TrueRoots(equation.coefficients, equation.exact_roots));
    errors.insert(errors.end(), own.begin(), own.end());
  }
  const auto middle = errors.begin() + static_cast<std::ptrdiff_t>(errors.size() / 2);
  std::nth_element(errors.begin(), middle, errors.end());
  const long double median = *middle;
  const long double largest = *std::max_element(errors.begin(), errors.end());
  EXPECT_LE(median, 2e-8L);
  EXPECT_LE(largest, 2e-4L);
  std::cout << family->name << ": median " << static_cast<double>(median) << ", largest "
            << static_cast<double>(largest) << '\n';
}

INSTANTIATE_TEST_SUITE_P(Families, ClusterAccuracyTest,
                         ::testing::Values("real clusters", "complex clusters", "cubic clusters"),
                         [](const auto& info) {
                           std::string name(info.param);
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
}  // namespace kalvo::testing
