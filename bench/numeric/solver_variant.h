#pragma once
// One build of the solvers, seen by the benchmark through a type-free interface, so that
// the same solver code can be linked twice: with its fault checks and without them.

#include <array>
#include <cstddef>
#include <memory>
#include <span>

namespace kalvo_bench {

// Coefficients lowest power first.
struct Equation {
  std::array<double, 5> re;
  std::array<double, 5> im;
};

class SolverVariant {
 public:
  virtual ~SolverVariant() = default;
  // Solves equation `index` with the solver of `degree`; the result only keeps the work
  // from being optimised away.
  virtual double Solve(int degree, std::size_t index) = 0;
};

std::unique_ptr<SolverVariant> MakeCheckedSolvers(std::span<const Equation> equations);
std::unique_ptr<SolverVariant> MakeUncheckedSolvers(std::span<const Equation> equations);

}  // namespace kalvo_bench
