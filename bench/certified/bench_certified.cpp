// Time per equation of the certified solver and its peers, family by family, in one run: the
// solver one equation at a time and on the whole family at once (SolveCertifiedRows), each
// peer one at a time. "per_equation" is the figure to compare; run with
// --benchmark_repetitions for rounds.
#include <benchmark/benchmark.h>
#include <kalvo/certified_roots.h>

#include <algorithm>
#include <string>
#include <vector>

#include "families.h"
#include "peers.h"

namespace {

constexpr int kEquations = 10000;

using kalvo::testing::Equation;

void Measure(benchmark::State& state, const std::vector<Equation>& equations,
             void (*solve)(std::span<const std::complex<double>>, kalvo::bench::Roots&)) {
  kalvo::bench::Roots roots{};
  for (auto _ : state) {
    for (const Equation& e : equations) {
      solve(e.coefficients, roots);
      benchmark::DoNotOptimize(roots);
    }
  }
  state.counters["per_equation"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(equations.size()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The family as rows of five coefficients, shorter equations padded with zero leading ones.
std::vector<std::complex<double>> AsRows(const std::vector<Equation>& equations) {
  std::vector<std::complex<double>> rows(equations.size() * 5);
  for (std::size_t r = 0; r < equations.size(); ++r) {
    const auto& c = equations[r].coefficients;
    std::copy(c.begin(), c.end(), rows.begin() + static_cast<std::ptrdiff_t>(r * 5));
  }
  return rows;
}

void MeasureRows(benchmark::State& state, const std::vector<Equation>& equations) {
  const std::vector<std::complex<double>> rows = AsRows(equations);
  std::vector<kalvo::CertifiedRoots> roots(equations.size());
  for (auto _ : state) {
    kalvo::SolveCertifiedRows(rows, 5, roots);
    benchmark::DoNotOptimize(roots.data());
  }
  state.counters["per_equation"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(equations.size()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void SolveKalvo(std::span<const std::complex<double>> c, kalvo::bench::Roots& roots) {
  const kalvo::CertifiedRoots r = kalvo::SolveCertified(c);
  for (int i = 0; i < r.count; ++i) roots[i] = r.roots[i].value;
}

}  // namespace

int main(int argc, char** argv) {
  static std::vector<std::vector<Equation>> sets;
  sets.reserve(kalvo::testing::Families().size());
  for (const auto& family : kalvo::testing::Families()) {
    const auto& equations = sets.emplace_back(kalvo::testing::MakeEquations(family, kEquations));
    const std::string prefix = std::string(family.name) + "/";
    const int degree = static_cast<int>(equations.front().coefficients.size()) - 1;
    benchmark::RegisterBenchmark((prefix + "Kalvo certified").c_str(), Measure, equations,
                                 SolveKalvo);
    benchmark::RegisterBenchmark((prefix + "Kalvo certified rows").c_str(), MeasureRows, equations);
    for (const auto& peer : kalvo::bench::Peers()) {
      if (!kalvo::bench::Runs(peer, family.name, family.real, degree)) continue;
      benchmark::RegisterBenchmark((prefix + peer.name).c_str(), Measure, equations, peer.solve);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
