// A stack of coefficient rows as numpy lays it out: any strides, real or complex doubles.
#pragma once

#include <complex>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kalvo::python {

struct CoefficientBatch {
  const std::byte* data;
  bool is_complex;                    // elements are std::complex<double>, else double
  std::vector<std::int64_t> shape;    // the batch axes: every axis but the last
  std::vector<std::int64_t> strides;  // their strides in bytes, possibly negative
  int row_length;                     // coefficients per row, highest power first
  std::int64_t coefficient_stride;    // stride along a row in bytes

  std::int64_t RowCount() const;

  // Row `row` in C order of the batch axes, lowest power first as the solver takes it.
  // Returns false when a coefficient is not finite.
  // lowest_first holds row_length entries.
  bool ReadRow(std::int64_t row, std::complex<double>* lowest_first) const;
};

}  // namespace kalvo::python
