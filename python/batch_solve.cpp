#include "batch_solve.h"

#include <kalvo/certified_roots.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <span>
#include <thread>
#include <vector>

#include "double_range_root.h"

namespace kalvo::python {
namespace {

// Below this many rows per thread, starting a thread costs more than it saves.
constexpr std::int64_t kMinRowsPerThread = 4096;

constexpr std::int64_t kNoBadRow = std::numeric_limits<std::int64_t>::max();

void WriteRow(const CoefficientBatch& batch, std::int64_t row,
              std::span<const std::complex<double>> lowest_first, RootsOutput output) {
  const CertifiedRoots solved = SolveCertified(lowest_first);
  const int width = batch.row_length - 1;
  const std::int64_t first = row * width;
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  for (int i = 0; i < width; ++i) {
    const DoubleRangeRoot root =
        i < solved.count ? ToDoubleRange(solved.roots[i])
                         : DoubleRangeRoot{{kNan, kNan}, std::numeric_limits<double>::infinity()};
    output.roots[first + i] = root.value;
    if (output.radii != nullptr) output.radii[first + i] = root.radius;
  }
}

// Rows [begin, end); stops early at a non-finite row or once a bad row before `begin` is known.
void SolveRange(const CoefficientBatch& batch, RootsOutput output, std::int64_t begin,
                std::int64_t end, std::atomic<std::int64_t>& first_bad_row) {
  std::array<std::complex<double>, 5> lowest_first;
  const auto coefficients = std::span(lowest_first).first(batch.row_length);
  for (std::int64_t row = begin; row < end; ++row) {
    if (first_bad_row.load(std::memory_order_relaxed) < begin) return;
    if (!batch.ReadRow(row, lowest_first)) {
      std::int64_t known = first_bad_row.load();
      while (row < known && !first_bad_row.compare_exchange_weak(known, row)) {
      }
      return;
    }
    WriteRow(batch, row, coefficients, output);
  }
}

}  // namespace

std::optional<std::int64_t> SolveBatch(const CoefficientBatch& batch, RootsOutput output,
                                       int threads) {
  const std::int64_t rows = batch.RowCount();
  const std::int64_t workers =
      std::clamp<std::int64_t>(rows / kMinRowsPerThread, 1, std::max(threads, 1));
  std::atomic<std::int64_t> first_bad_row = kNoBadRow;
  std::vector<std::exception_ptr> failures(workers);
  const auto work = [&](std::int64_t worker) {
    try {
      SolveRange(batch, output, rows * worker / workers, rows * (worker + 1) / workers,
                 first_bad_row);
    } catch (...) {
      failures[worker] = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (std::int64_t worker = 1; worker < workers; ++worker) helpers.emplace_back(work, worker);
    work(0);
  }
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
  if (first_bad_row == kNoBadRow) return std::nullopt;
  return first_bad_row.load();
}

}  // namespace kalvo::python
