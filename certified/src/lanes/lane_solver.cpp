#include "lane_solver.h"

#include <memory>

#include "caller_roots.h"
#include "lane_kernel.h"
#include "multiplicities.h"

namespace kalvo::certified {
namespace {

using Kernel = void (*)(LaneData*, int, int, int);

// The variants this processor runs, chosen on first use (a caller's global initialiser may
// solve before this file's globals are set): the widest for many rows; for a few, whose one
// chunk takes as long in any width, AVX2, which also solves a problem alone with its roots side
// by side (one random real quartic in 0.49 µs, beside 1.30 to 1.33 µs with AVX-512 and 1.97 to
// 2.15 µs with SSE2, on a 2-core AMD EPYC).
struct Kernels {
  Kernel widest;
  Kernel narrow;
};

Kernels ChooseKernels() {
  const Kernel narrow = ProcessorRunsV3() ? SolveLaneDataV3 : SolveLaneDataBaseline;
  return {ProcessorRunsV4() ? SolveLaneDataV4 : narrow, narrow};
}

const Kernels& Chosen() {
  static const Kernels kernels = ChooseKernels();
  return kernels;
}

// Up to this many rows, the narrow variant's chunk; past them, the widest's.
constexpr int kNarrowRows = 4;
static_assert(kNarrowRows <= kLanes);

void Pack(const Complex* coefficients, int n, LaneData& d, int lane) {
  for (int k = 0; k <= n; ++k) {
    d.coefficients[k].re[lane] = coefficients[k].real();
    d.coefficients[k].im[lane] = coefficients[k].imag();
  }
}

}  // namespace

// Each variant is built for exactly the features checked here, by names GCC and Clang both know.
bool ProcessorRunsV3() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}

bool ProcessorRunsV4() {
  __builtin_cpu_init();
  return ProcessorRunsV3() && __builtin_cpu_supports("avx512f") &&
         __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl") &&
         __builtin_cpu_supports("avx512bw");
}

void SolveLanes(int n, std::span<const Complex* const> problems,
                std::span<CertifiedRoots* const> answers, std::span<bool> answered) {
  const int count = static_cast<int>(problems.size());
  // Not zeroed: the kernel writes every field before it reads it. A few rows take one block
  // on the stack, the narrow variant reading only the lanes of its one chunk.
  const bool narrow = count <= kNarrowRows;
  LaneData stack_block;
  const int block_count = (count + kLanes - 1) / kLanes;
  std::unique_ptr<LaneData[]> heap_blocks;
  if (!narrow) heap_blocks = std::make_unique_for_overwrite<LaneData[]>(block_count);
  LaneData* const blocks = narrow ? &stack_block : heap_blocks.get();
  // Lanes past the last problem repeat the first: every lane a kernel reads is an ordinary
  // problem.
  for (int q = 0; q < (narrow ? kNarrowRows : block_count * kLanes); ++q) {
    Pack(problems[q < count ? q : 0], n, blocks[q / kLanes], q % kLanes);
  }
  (narrow ? Chosen().narrow : Chosen().widest)(blocks, block_count, count, n);
  for (int q = 0; q < count; ++q) {
    const LaneData& d = blocks[q / kLanes];
    const int lane = q % kLanes;
    answered[q] = d.certified[lane] != 0;
    if (!answered[q]) continue;
    if (d.unscaled[lane] == 0) {
      // Some root is no double in the caller's units: the sorted roots are in units of
      // 2^scale_exponent, which Finished moves each root out of as far as it can.
      ScaledRoots scaled{};
      for (int i = 0; i < n; ++i) {
        scaled[i] = {Complex(d.w[i].re[lane], d.w[i].im[lane]), d.radii[i][lane],
                     static_cast<int>(d.scale_exponent[lane])};
      }
      *answers[q] = Finished(scaled, n);
      // Rounding a radius up as it leaves the normal range may make discs meet.
      MarkSimpleRoots(*answers[q]);
      continue;
    }
    // Field by field: a whole CertifiedRoot built apart and copied makes the processor wait.
    CertifiedRoots& out = *answers[q];
    out.count = n;
    for (int i = 0; i < 4; ++i) {
      out.roots[i].value = i < n ? Complex(d.w[i].re[lane], d.w[i].im[lane]) : Complex(0);
      out.roots[i].radius = i < n ? d.radii[i][lane] : 0;
      out.roots[i].exponent = 0;
      // The kernel proved the discs disjoint, and unscaling them was exact.
      out.roots[i].multiplicity = i < n ? 1 : 0;
    }
  }
}

}  // namespace kalvo::certified
