// The promise on whole families of equations against Arb's roots: only a check of every
// equation of a family catches a disc that misses its root in one equation of thousands.
#include "families.h"

#include <gtest/gtest.h>
#include <kalvo/certified_roots.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "ground_truth.h"
#include "guarantee.h"

namespace kalvo::testing {
namespace {

class CertifiedFamilyTest : public ::testing::TestWithParam<Family> {};

TEST_P(CertifiedFamilyTest, EveryTrueRootInItsGroupAndEveryValueAccurate) {
  const Family& family = GetParam();
  int failures = 0;
  for (const Equation& equation : MakeEquations(family, family.checked)) {
    const auto roots = SolveCertified(equation.coefficients);
    const auto truth = TrueRoots(equation.coefficients, equation.exact_roots);
    std::string problem = GuaranteeViolation(roots, truth);
    for (int i = 0; i < roots.count; ++i) {
      // GuaranteeViolation lets an infinite radius pass, and such a disc covers any true root, so
      // without this check containment would prove nothing.
      if (!std::isfinite(roots.roots[i].radius)) problem += " a radius is infinite;";
    }
    // Roots of a polynomial with complex coefficients need not come in conjugate pairs, so these
    // two checks wait for family.real.
    if (family.real) problem += ConjugateViolation(roots) + RealClaimViolation(roots, truth);
    // An empty problem also means that the counts agree, which RelativeErrors relies on when it
    // pairs each approximation with an entry of truth.
    if (family.benign && problem.empty()) {
      const auto errors = RelativeErrors(Values(roots), truth);
      if (*std::max_element(errors.begin(), errors.end()) > 0.01) {
        problem = "a root is off by more than 1%: " + ::testing::PrintToString(Values(roots));
      }
    }
    // The increment follows the test for a problem, so a sixth failing equation still counts,
    // though at most five are printed.
    if (!problem.empty() && ++failures <= 5) {
      std::ostringstream coefficients;
      // Seventeen significant digits identify a double, so the printed coefficients reproduce the
      // equation.
      coefficients << std::setprecision(17);
      for (const auto c : equation.coefficients) coefficients << ' ' << c;
      ADD_FAILURE() << problem << "\n coefficients:" << coefficients.str();
    }
  }
  EXPECT_EQ(failures, 0) << " equations of " << family.name << " failed";
}

INSTANTIATE_TEST_SUITE_P(Families, CertifiedFamilyTest, ::testing::ValuesIn(Families()),
                         [](const auto& info) {
                           std::string name(info.param.name);
                           // Test names admit letters, digits and underscores: "cubic random"
                           // becomes cubic_random.
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
}  // namespace kalvo::testing
