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
#include "nearest_rounding.h"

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
    if (output.multiplicities != nullptr) {
      output.multiplicities[first + i] =
          static_cast<std::int8_t>(i < solved.count ? solved.roots[i].multiplicity : 0);
    }
  }
}

// The rows a batch's threads share: chunks handed out in order, and what ends the work.
struct SharedWork {
  const CoefficientBatch& batch;
  RootsOutput output;
  std::int64_t rows;
  std::atomic<std::int64_t> next_chunk = 0;
  std::atomic<std::int64_t> first_bad_row = kNoBadRow;
  std::atomic<bool> stopped = false;
};

// Takes chunks until none is left, a non-finite row is found at or before the next one, or
// the work is stopped; `stop_requested` is asked after each chunk when given. Chunks are taken
// in order, so every row before a bad row is read by some thread: the first bad row is found.
void SolveChunks(SharedWork& work, const StopRequest* stop_requested) {
  const int length = work.batch.row_length;
  std::vector<std::complex<double>> coefficients(kChunkRows * length);
  std::vector<CertifiedRoots> solved(kChunkRows);
  while (!work.stopped.load(std::memory_order_relaxed)) {
    const std::int64_t chunk = work.next_chunk.fetch_add(kChunkRows, std::memory_order_relaxed);
    if (chunk >= work.rows || work.first_bad_row.load(std::memory_order_relaxed) < chunk) return;
    const std::int64_t rows = std::min(kChunkRows, work.rows - chunk);
    for (std::int64_t r = 0; r < rows; ++r) {
      if (!work.batch.ReadRow(chunk + r, coefficients.data() + r * length)) {
        std::int64_t known = work.first_bad_row.load();
        while (chunk + r < known && !work.first_bad_row.compare_exchange_weak(known, chunk + r)) {
        }
        return;
      }
    }
    SolveCertifiedRows(std::span(coefficients).first(rows * length), length,
                       std::span(solved).first(rows));
    for (std::int64_t r = 0; r < rows; ++r) WriteRow(solved[r], length - 1, chunk + r, work.output);
    if (stop_requested != nullptr && (*stop_requested)()) work.stopped = true;
  }
}

}  // namespace

BatchOutcome SolveBatch(const CoefficientBatch& batch, RootsOutput output, int threads,
                        const StopRequest& stop_requested) {
  SharedWork work{batch, output, batch.RowCount()};
  const std::int64_t workers =
      std::clamp<std::int64_t>(work.rows / kMinRowsPerThread, 1, std::max(threads, 1));
  std::vector<std::exception_ptr> failures(workers);
  const auto solve = [&](std::int64_t worker) {
    // Reading the rows and unscaling the roots count on the rounding the proofs assume, as the
    // solver's own arithmetic does, whatever another library of the process has set.
    const certified::NearestRounding environment;
    try {
      SolveChunks(work, worker == 0 ? &stop_requested : nullptr);
    } catch (...) {
      failures[worker] = std::current_exception();
      work.stopped = true;
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (std::int64_t worker = 1; worker < workers; ++worker) helpers.emplace_back(solve, worker);
    solve(0);
  }
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
  BatchOutcome outcome;
  outcome.stopped = work.stopped;
  if (work.first_bad_row != kNoBadRow) outcome.bad_row = work.first_bad_row.load();
  return outcome;
}

}  // namespace kalvo::python
