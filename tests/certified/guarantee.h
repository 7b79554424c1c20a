// Checks of the certified solver's promise against the true roots.
#pragma once

#include <kalvo/certified_roots.h>

#include <string>
#include <vector>

#include "ground_truth.h"

namespace kalvo::testing {

// value·2^exponent of each root, at any exponent.
std::vector<LongComplex> Values(const CertifiedRoots& roots);

// Empty when every value is finite, every true root lies in a disc, each group of m
// overlapping discs holds exactly m true roots, and each stated multiplicity holds: a root
// marked k >= 1 is listed k times alike, its disc meets no other and holds exactly k true
// roots, all one; else what is wrong. A true root known only to within a radius that reaches
// several groups may count for any of them.
std::string GuaranteeViolation(const CertifiedRoots& roots, const std::vector<TrueRoot>& truth);

// Empty when each root has imaginary part exactly 0 or its exact conjugate among the others.
std::string ConjugateViolation(const CertifiedRoots& roots);

// Empty when every disc about a value with imaginary part 0 that meets no other disc holds
// only real true roots: the promise that such a root is certainly real.
std::string RealClaimViolation(const CertifiedRoots& roots, const std::vector<TrueRoot>& truth);

}  // namespace kalvo::testing
