// Certified roots of every row of a coefficient batch, spread over threads.
#pragma once

#include <complex>
#include <cstdint>
#include <functional>
#include <optional>

#include "coefficient_batch.h"

namespace kalvo::python {

// C-ordered outputs with row_length - 1 entries per row. A row of lower degree fills its
// first entries and leaves nan with radius inf and multiplicity 0 in the rest. `radii` and
// `multiplicities` may be null.
struct RootsOutput {
  std::complex<double>* roots;
  double* radii;
  std::int8_t* multiplicities = nullptr;
};

// Asked on the calling thread after each chunk of rows it solves; true stops the batch.
using StopRequest = std::function<bool()>;

struct BatchOutcome {
  // The first row holding a non-finite coefficient; the outputs are then incomplete.
  std::optional<std::int64_t> bad_row;
  // The stop request said stop; the outputs are then incomplete.
  bool stopped = false;
};

// Solves the rows on up to `threads` threads (fewer for small batches). The threads take
// chunks of rows in order from a common counter, so a stop ends every thread within one
// chunk, and all have ended when this returns. The answers are the same bits whatever the
// caller's floating-point settings (rounding, flush-to-zero).
BatchOutcome SolveBatch(const CoefficientBatch& batch, RootsOutput output, int threads,
                        const StopRequest& stop_requested);

}  // namespace kalvo::python
