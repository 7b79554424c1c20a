#include "coefficient_batch.h"

#include <cmath>
#include <cstring>

namespace kalvo::python {
namespace {

// Element addresses need not be aligned (numpy allows unaligned views), so copy bytes.
template <typename T>
T Load(const std::byte* address) {
  T value;
  std::memcpy(&value, address, sizeof value);
  return value;
}

}  // namespace

std::int64_t CoefficientBatch::RowCount() const {
  std::int64_t count = 1;
  for (const std::int64_t extent : shape) count *= extent;
  return count;
}

bool CoefficientBatch::ReadRow(std::int64_t row, std::complex<double>* lowest_first) const {
  const std::byte* address = data;
  if (shape.size() == 1) {
    // The common stack of rows, without the divisions the general case needs.
    address += row * strides[0];
  } else {
    for (std::size_t axis = shape.size(); axis-- > 0;) {
      address += (row % shape[axis]) * strides[axis];
      row /= shape[axis];
    }
  }
  bool finite = true;
  for (int k = row_length - 1; k >= 0; --k, address += coefficient_stride) {
    const std::complex<double> value =
        is_complex ? Load<std::complex<double>>(address) : Load<double>(address);
    finite = finite && std::isfinite(value.real()) && std::isfinite(value.imag());
    lowest_first[k] = value;
  }
  return finite;
}

}  // namespace kalvo::python
