// Built twice: as is, and against the fault_checks.h that checks nothing, with the namespace
// renamed, which gives the same solvers without their fault checks. KALVO_SOLVER_FACTORY
// names the factory.

#include "bench/numeric/solver_variant.h"

#include <vector>

#include "numeric/solvers.h"

namespace kalvo_bench {

namespace {

using Coefficients = std::array<kalvo::Complex, 5>;

class Variant final : public SolverVariant {
 public:
  explicit Variant(std::span<const Equation> equations) {
    for (const Equation& e : equations) {
      Coefficients& a = equations_.emplace_back();
      for (std::size_t k = 0; k < a.size(); ++k) a[k] = kalvo::Complex(e.re[k], e.im[k]);
    }
  }

  double Solve(int degree, std::size_t index) override {
    const Coefficients& a = equations_[index];
    switch (degree) {
      case 2: kalvo::SolveQuadratic(a, roots_); break;
      case 3: kalvo::SolveCubic(a, roots_); break;
      default: kalvo::SolveQuartic(a, roots_); break;
    }
    return roots_[0].re.value();
  }

 private:
  std::vector<Coefficients> equations_;
  std::array<kalvo::Complex, 4> roots_;
};

}  // namespace

std::unique_ptr<SolverVariant> KALVO_SOLVER_FACTORY(std::span<const Equation> equations) {
  return std::make_unique<Variant>(equations);
}

}  // namespace kalvo_bench
