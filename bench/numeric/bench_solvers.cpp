// ns per call of the three solvers over 10^4 random equations (parts uniform in
// [-100, 100]), with and without the fault checks, and the quartic beside GSL (real
// coefficients) and Eigen (complex coefficients) when those were found at configure time.
// One iteration is one call; the equations are taken in turn. The machine is often shared,
// so each benchmark runs twenty short times, interleaved at random, and reports the median
// and the minimum (the least disturbed run); flags given on the command line take precedence.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/numeric/solver_variant.h"
#include "errors/exceptions.h"

#ifdef KALVO_BENCH_GSL
#include <gsl/gsl_poly.h>
#endif
#ifdef KALVO_BENCH_EIGEN
#include <complex>
#include <unsupported/Eigen/Polynomials>
#endif

namespace kalvo_bench {
namespace {

constexpr std::size_t kEquations = 10000;

std::vector<Equation> RandomEquations(bool complex_coefficients, unsigned seed) {
  std::mt19937 engine(seed);
  std::uniform_real_distribution<double> part(-100, 100);
  std::vector<Equation> equations(kEquations);
  for (Equation& e : equations) {
    for (std::size_t k = 0; k < 5; ++k) {
      e.re[k] = part(engine);
      e.im[k] = complex_coefficients ? part(engine) : 0.0;
    }
  }
  return equations;
}

double Minimum(const std::vector<double>& runs) {
  return *std::min_element(runs.begin(), runs.end());
}

benchmark::internal::Benchmark* Register(const std::string& name, auto run, auto&&... arguments) {
  return benchmark::RegisterBenchmark(name.c_str(), run, arguments...)
      ->MinTime(0.05)
      ->Repetitions(20)
      ->ComputeStatistics("min", Minimum)
      ->ReportAggregatesOnly(true);
}

// Runs solve(i) for the equations in turn, one per iteration.
template <class Solve>
void EachEquationInTurn(benchmark::State& state, Solve solve) {
  std::size_t i = 0;
  for (auto _ : state) {
    solve(i);
    if (++i == kEquations) i = 0;
  }
}

void RunVariant(benchmark::State& state, SolverVariant& variant, int degree) {
  EachEquationInTurn(state,
                     [&](std::size_t i) { benchmark::DoNotOptimize(variant.Solve(degree, i)); });
}

#ifdef KALVO_BENCH_GSL
void RunGsl(benchmark::State& state, const std::vector<Equation>& equations) {
  gsl_poly_complex_workspace* workspace = gsl_poly_complex_workspace_alloc(5);
  std::array<double, 8> z;
  EachEquationInTurn(state, [&](std::size_t i) {
    gsl_poly_complex_solve(equations[i].re.data(), 5, workspace, z.data());
    benchmark::DoNotOptimize(z);
  });
  gsl_poly_complex_workspace_free(workspace);
}
#endif

#ifdef KALVO_BENCH_EIGEN
void RunEigen(benchmark::State& state, const std::vector<Equation>& equations) {
  std::vector<Eigen::Matrix<std::complex<double>, 5, 1>> polynomials(equations.size());
  for (std::size_t i = 0; i < equations.size(); ++i) {
    for (int k = 0; k < 5; ++k) polynomials[i](k) = {equations[i].re[k], equations[i].im[k]};
  }
  Eigen::PolynomialSolver<std::complex<double>, 4> solver;
  EachEquationInTurn(state, [&](std::size_t i) {
    solver.compute(polynomials[i]);
    benchmark::DoNotOptimize(solver.roots());
  });
}
#endif

// The checked solvers must not fault on the benchmark's equations.
bool AllSolvable(SolverVariant& checked) {
  try {
    for (int degree = 2; degree <= 4; ++degree) {
      for (std::size_t i = 0; i < kEquations; ++i) checked.Solve(degree, i);
    }
    return true;
  } catch (const kalvo::EMathError& e) {
    std::fprintf(stderr, "a benchmark equation faults: %s\n", e.what());
    return false;
  }
}

}  // namespace
}  // namespace kalvo_bench

int main(int argc, char** argv) {
  using namespace kalvo_bench;
  const std::vector<Equation> real = RandomEquations(false, 1);
  const std::vector<Equation> complex = RandomEquations(true, 2);
  struct Set {
    std::string name;
    std::unique_ptr<SolverVariant> checked, unchecked;
  };
  std::vector<Set> sets;
  sets.push_back({"real", MakeCheckedSolvers(real), MakeUncheckedSolvers(real)});
  sets.push_back({"complex", MakeCheckedSolvers(complex), MakeUncheckedSolvers(complex)});
  for (Set& set : sets) {
    if (!AllSolvable(*set.checked)) return 1;
  }

  const char* solver_names[] = {"SolveQuadratic", "SolveCubic", "SolveQuartic"};
  for (int degree = 2; degree <= 4; ++degree) {
    for (Set& set : sets) {
      const std::string name = std::string(solver_names[degree - 2]) + "/" + set.name;
      Register(name + "/checked", RunVariant, std::ref(*set.checked), degree);
      Register(name + "/unchecked", RunVariant, std::ref(*set.unchecked), degree);
    }
  }
#ifdef KALVO_BENCH_GSL
  Register("SolveQuartic/real/gsl_poly_complex_solve", RunGsl, std::cref(real));
#endif
#ifdef KALVO_BENCH_EIGEN
  Register("SolveQuartic/complex/Eigen_PolynomialSolver", RunEigen, std::cref(complex));
#endif

  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);
  int arg_count = static_cast<int>(args.size());
  benchmark::Initialize(&arg_count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
