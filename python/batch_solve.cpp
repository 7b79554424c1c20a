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

// Rows are read into a buffer and solved together, as the solver takes many rows faster
// than one at a time.
constexpr std::int64_t kChunkRows = 256;

void WriteRow(const CertifiedRoots& solved, int width, std::int64_t row, RootsOutput output) {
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
  const int length = batch.row_length;
  std::vector<std::complex<double>> coefficients(kChunkRows * length);
  std::vector<CertifiedRoots> solved(kChunkRows);
  for (std::int64_t chunk = begin; chunk < end; chunk += kChunkRows) {
    if (first_bad_row.load(std::memory_order_relaxed) < begin) return;
    const std::int64_t rows = std::min(kChunkRows, end - chunk);
    for (std::int64_t r = 0; r < rows; ++r) {
      if (!batch.ReadRow(chunk + r, coefficients.data() + r * length)) {
        std::int64_t known = first_bad_row.load();
        while (chunk + r < known && !first_bad_row.compare_exchange_weak(known, chunk + r)) {
        }
        return;
      }
    }
    SolveCertifiedRows(std::span(coefficients).first(rows * length), length,
                       std::span(solved).first(rows));
    for (std::int64_t r = 0; r < rows; ++r) WriteRow(solved[r], length - 1, chunk + r, output);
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
