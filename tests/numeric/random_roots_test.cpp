/*
 * Builds polynomials from roots drawn at random and checks that the solver finds those roots
 * again. Each parameter set seeds its own generator, draws roots until they lie far enough apart,
 * multiplies them out into coefficients, solves, and measures the error under the best pairing of
 * found and known roots. The draws of a case share one engine, so adding or dropping a draw
 * changes the equations that follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "numeric/solvers.h"
#include "tests/numeric/complex_testing.h"
#include "tests/numeric/solver_testing.h"

namespace kalvo {
namespace {

using C = std::complex<double>;
using LC = std::complex<long double>;

// Well separated roots of moderate size: moduli in [0.5, 3], at least 0.5 apart.
constexpr double kMinModulus = 0.5;
constexpr double kMaxModulus = 3.0;
constexpr double kMinSeparation = 0.5;
// An absolute distance: for a root of modulus 0.5 it allows a relative error of 2e-9.
constexpr double kTolerance = 1e-9;
constexpr int kEquations = 300;

class RootSource {
 public:
  explicit RootSource(unsigned seed) : engine_(seed) {}

  double Uniform(double low, double high) {
    return std::uniform_real_distribution<>(low, high)(engine_);
  }
  double SignedModulus() {
    return (Uniform(0, 1) < 0.5 ? -1 : 1) * Uniform(kMinModulus, kMaxModulus);
  }
  C Polar() {
    return std::polar(Uniform(kMinModulus, kMaxModulus), Uniform(0, 2 * std::numbers::pi));
  }

  // Roots of an equation with real coefficients: real ones and conjugate pairs.
  std::vector<C> RealEquationRoots(int degree) {
    std::vector<C> roots;
    while (std::ssize(roots) < degree) {
      // A pair needs two free places: at degree 3 with two roots drawn, 2 + 2 exceeds 3, so the
      // last root must be real.
      const bool pair_fits = std::ssize(roots) + 2 <= degree;
      const C root = pair_fits && Uniform(0, 1) < 0.5 ? Polar() : SignedModulus();
      roots.push_back(root);
      // A zero imaginary part marks a real root; pushing its conjugate would make it a double root
      // and could exceed the degree.
      if (root.imag() != 0) roots.push_back(std::conj(root));
    }
    return roots;
  }

  std::vector<C> ComplexEquationRoots(int degree) {
    std::vector<C> roots;
    for (int k = 0; k < degree; ++k) roots.push_back(Polar());
    return roots;
  }

 private:
  std::mt19937 engine_;
};

// Conjugates are compared too, so a complex root of a real equation needs an imaginary part of at
// least 0.25 in size.
bool WellSeparated(const std::vector<C>& roots) {
  for (std::size_t i = 0; i < roots.size(); ++i) {
    for (std::size_t j = i + 1; j < roots.size(); ++j) {
      if (std::abs(roots[i] - roots[j]) < kMinSeparation) return false;
    }
  }
  return true;
}

// lead * prod (z - root), lowest power first, formed in extended precision.
std::vector<C> Expand(C lead, const std::vector<C>& roots) {
  std::vector<LC> p = {LC(lead.real(), lead.imag())};
  for (const C& root : roots) {
    std::vector<LC> next(p.size() + 1);
    // Multiplying by (z - root) moves the coefficients up one power and subtracts root times the
    // old ones: lead 2 with roots 1 and 3 goes {2}, {-2, 2}, {6, -8, 2}.
    for (std::size_t k = 0; k < p.size(); ++k) {
      next[k + 1] += p[k];
      next[k] -= p[k] * LC(root.real(), root.imag());
    }
    p = next;
  }
  std::vector<C> a;
  for (const LC& c : p) {
    a.emplace_back(static_cast<double>(c.real()), static_cast<double>(c.imag()));
  }
  return a;
}

// The largest distance between found and known roots, under the best pairing.
double MatchError(const std::vector<C>& known, const std::array<Complex, 4>& found) {
  std::vector<std::size_t> order(known.size());
  // Starting from sorted order lets next_permutation visit all 24 pairings of a quartic. The
  // indices stay below known.size(), so for a cubic the fourth array element is ignored.
  std::iota(order.begin(), order.end(), 0);
  double best = std::numeric_limits<double>::infinity();
  do {
    double worst = 0;
    for (std::size_t k = 0; k < known.size(); ++k) {
      worst = std::max(worst, std::abs(ToStd(found[order[k]]) - known[k]));
    }
    best = std::min(best, worst);
  } while (std::next_permutation(order.begin(), order.end()));
  return best;
}

struct RandomCase {
  std::string name;
  int degree;
  bool real_coefficients;
  unsigned seed;
  friend void PrintTo(const RandomCase& c, std::ostream* os) { *os << c.name; }
};

class RandomRootsTest : public testing::TestWithParam<RandomCase> {};

TEST_P(RandomRootsTest, FindsKnownRoots) {
  const RandomCase& c = GetParam();
  RootSource source(c.seed);
  double worst = 0;
  for (int n = 0; n < kEquations;) {
    const std::vector<C> roots = c.real_coefficients ? source.RealEquationRoots(c.degree)
                                                     : source.ComplexEquationRoots(c.degree);
    // A rejected draw leaves n alone, so kEquations counts solved equations, not attempts.
    if (!WellSeparated(roots)) continue;
    // A real lead keeps a real equation real, and a modulus of at least 0.5 keeps the leading
    // coefficient away from zero.
    const C lead = c.real_coefficients ? C(source.SignedModulus(), 0) : source.Polar();
    const std::vector<C> a = Expand(lead, roots);
    const double error = MatchError(roots, Solve(c.degree, a));
    EXPECT_LE(error, kTolerance) << "equation " << n << ": " << testing::PrintToString(a);
    worst = std::max(worst, error);
    ++n;
  }
  RecordProperty("worst_error", testing::PrintToString(worst));
}

INSTANTIATE_TEST_SUITE_P(Solvers, RandomRootsTest,
                         testing::Values(RandomCase{"CubicReal", 3, true, 31},
                                         RandomCase{"CubicComplex", 3, false, 32},
                                         RandomCase{"QuarticReal", 4, true, 41},
                                         RandomCase{"QuarticComplex", 4, false, 42}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace kalvo
