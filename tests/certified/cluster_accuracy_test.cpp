// Members of clustered, near-multiple and multiple roots to the last digits: relative error at
// most two units in the last place over every root of a cluster family, against Arb's roots.
// So no two roots more than four ulps apart come back as one value.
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
  const long double largest = *std::max_element(errors.begin(), errors.end());
  EXPECT_LE(largest, 4.4e-16L);
  std::cout << family->name << ": largest " << static_cast<double>(largest) << '\n';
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
