// Time per equation of the certified solver and its peers, family by family, in one run.
// "per_equation" is the figure to compare; run with --benchmark_repetitions for rounds.
#include <benchmark/benchmark.h>
#include <kalvo/certified_roots.h>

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
    benchmark::RegisterBenchmark((prefix + "Kalvo certified").c_str(), Measure, equations,
                                 SolveKalvo);
    for (const auto& peer : kalvo::bench::Peers()) {
      if ((peer.real_only && !family.real) || kalvo::bench::Skips(peer, family.name)) continue;
      benchmark::RegisterBenchmark((prefix + peer.name).c_str(), Measure, equations, peer.solve);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
