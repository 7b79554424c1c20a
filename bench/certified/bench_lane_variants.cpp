// The lane kernel in each instruction-set variant this processor runs, side by side on the
// same blocks of random quartics, full or holding one quartic each (as for a single call):
// what the variants buy. Time per quartic ("per_equation").
#include <benchmark/benchmark.h>

#include <complex>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "lanes/lane_kernel.h"

namespace {

using kalvo::certified::LaneData;
using Kernel = void (*)(LaneData*, int, int, int);

constexpr int kBlocks = 1024;

// Parts uniform in [-100, 100]; imaginary parts zero for the real family.
std::vector<LaneData> Quartics(bool real) {
  std::mt19937_64 random(real ? 1 : 2);
  std::uniform_real_distribution<double> part(-100, 100);
  std::vector<LaneData> blocks(kBlocks);
  for (LaneData& d : blocks) {
    for (int k = 0; k <= 4; ++k) {
      for (int lane = 0; lane < kalvo::certified::kLanes; ++lane) {
        d.coefficients[k].re[lane] = part(random);
        d.coefficients[k].im[lane] = real ? 0 : part(random);
      }
    }
  }
  return blocks;
}

void Measure(benchmark::State& state, Kernel kernel, bool real) {
  const std::vector<LaneData> input = Quartics(real);
  std::vector<LaneData> blocks = input;
  for (auto _ : state) {
    state.PauseTiming();
    blocks = input;
    state.ResumeTiming();
    kernel(blocks.data(), kBlocks, kBlocks * kalvo::certified::kLanes, 4);
    benchmark::DoNotOptimize(blocks.data());
  }
  state.counters["per_equation"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kBlocks * kalvo::certified::kLanes,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One quartic per call, the first lane of each block: the kernel kept inputs untouched past
// the lanes it solves, so the blocks are reused.
void MeasureSingle(benchmark::State& state, Kernel kernel, bool real) {
  std::vector<LaneData> blocks = Quartics(real);
  for (auto _ : state) {
    for (LaneData& block : blocks) {
      kernel(&block, 1, 1, 4);
      benchmark::DoNotOptimize(block);
    }
  }
  state.counters["per_equation"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kBlocks,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char** argv) {
  struct Variant {
    const char* name;
    Kernel kernel;
    bool runs;
  };
  const Variant variants[] = {
      {"baseline", kalvo::certified::SolveLaneDataBaseline, true},
      {"avx2", kalvo::certified::SolveLaneDataV3, kalvo::certified::ProcessorRunsV3()},
      {"avx512", kalvo::certified::SolveLaneDataV4, kalvo::certified::ProcessorRunsV4()},
  };
  for (const bool real : {true, false}) {
    for (const Variant& variant : variants) {
      if (!variant.runs) continue;
      const std::string name =
          std::string(real ? "random real/" : "random complex/") + variant.name;
      benchmark::RegisterBenchmark(name.c_str(), Measure, variant.kernel, real);
      benchmark::RegisterBenchmark((name + " one quartic").c_str(), MeasureSingle, variant.kernel,
                                   real);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
