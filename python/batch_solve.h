// Certified roots of every row of a coefficient batch, spread over threads.
#pragma once

#include <complex>
#include <cstdint>
#include <optional>

#include "coefficient_batch.h"

namespace kalvo::python {

// C-ordered outputs with row_length - 1 entries per row. A row of lower degree fills its
// first entries and leaves nan with radius inf in the rest. `radii` may be null.
struct RootsOutput {
  std::complex<double>* roots;
  double* radii;
};

// Solves the rows on up to `threads` threads (fewer for small batches). Returns the index of
// the first row holding a non-finite coefficient, if any; the outputs are then incomplete.
std::optional<std::int64_t> SolveBatch(const CoefficientBatch& batch, RootsOutput output,
                                       int threads);

}  // namespace kalvo::python
