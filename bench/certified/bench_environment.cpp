// What setting aside the caller's floating-point environment costs: the guard alone, where the
// caller's environment is already the one the proofs need (one read of MXCSR) and where it is
// not (a read and two writes), beside a single call and a row of the rows path measured in the
// same run. "per_call" is the figure to compare; run with --benchmark_repetitions for rounds.
#include <benchmark/benchmark.h>
#include <kalvo/certified_roots.h>
#include <xmmintrin.h>

#include <cfenv>
#include <complex>
#include <random>
#include <vector>

#include "nearest_rounding.h"

namespace {

using Complex = std::complex<double>;

constexpr int kRows = 4096;

// The caller's environment for a benchmark's span: the default, or flush-to-zero with
// denormals-are-zero and upward rounding, as an interval code built with -ffast-math has it.
class CallerEnvironment {
 public:
  explicit CallerEnvironment(bool unusual) : saved_(_mm_getcsr()) {
    if (unusual) {
      std::fesetround(FE_UPWARD);
      _mm_setcsr(_mm_getcsr() | 0x8040);
    }
  }
  ~CallerEnvironment() {
    _mm_setcsr(saved_);
    std::fesetround(FE_TONEAREST);
  }

 private:
  unsigned saved_;
};

void Count(benchmark::State& state, int calls) {
  state.counters["per_call"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * calls,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Guard(benchmark::State& state, bool unusual) {
  const CallerEnvironment caller(unusual);
  for (auto _ : state) {
    const kalvo::certified::NearestRounding environment;
    benchmark::ClobberMemory();
  }
  Count(state, 1);
}

// Random quartics with parts in [-100, 100], as rows of five coefficients.
std::vector<Complex> Quartics() {
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> part(-100, 100);
  std::vector<Complex> rows(kRows * 5);
  for (Complex& c : rows) c = {part(random), part(random)};
  return rows;
}

void SingleCalls(benchmark::State& state, bool unusual) {
  const std::vector<Complex> rows = Quartics();
  const CallerEnvironment caller(unusual);
  for (auto _ : state) {
    for (int r = 0; r < kRows; ++r) {
      benchmark::DoNotOptimize(kalvo::SolveCertified(std::span(rows).subspan(r * 5, 5)));
    }
  }
  Count(state, kRows);
}

void Rows(benchmark::State& state, bool unusual) {
  const std::vector<Complex> rows = Quartics();
  std::vector<kalvo::CertifiedRoots> roots(kRows);
  const CallerEnvironment caller(unusual);
  for (auto _ : state) {
    kalvo::SolveCertifiedRows(rows, 5, roots);
    benchmark::DoNotOptimize(roots.data());
  }
  Count(state, kRows);
}

BENCHMARK_CAPTURE(Guard, default_environment, false);
BENCHMARK_CAPTURE(Guard, ftz_daz_upward, true);
BENCHMARK_CAPTURE(SingleCalls, default_environment, false);
BENCHMARK_CAPTURE(SingleCalls, ftz_daz_upward, true);
BENCHMARK_CAPTURE(Rows, default_environment, false);
BENCHMARK_CAPTURE(Rows, ftz_daz_upward, true);

}  // namespace

BENCHMARK_MAIN();
