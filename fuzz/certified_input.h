// How the certified solver's fuzzer reads its bytes.
//
//   byte 0  the caller's floating-point setting: bits 0-1 FE_TONEAREST, FE_DOWNWARD, FE_UPWARD,
//           FE_TOWARDZERO; bit 2 flush to zero; bit 3 denormals are zero; bit 4 traps
//   byte 1  bits 0-1: row length 2 to 5; bit 2: real coefficients; bit 3: compact numbers;
//           bits 4-7: 0 to 10 a well-formed call, 11 one coefficient more than the rows
//           hold, 12 to 15 a row length of -1, 0, 1 or 6 instead
//   rest    the coefficients, row after row, lowest power first, real part before imaginary
//           (no imaginary part for real coefficients): a part is 8 bytes of a double, any bit
//           pattern, or in compact numbers 2 bytes, m and e as signed bytes, for m·2^(8e).
//           The rows, at most 64, take as many bytes as there are; zeros fill the last.
#pragma once

#include <complex>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "float_environment.h"

namespace kalvo::fuzzing {

struct CertifiedInput {
  FloatSetting setting;
  int row_length;                                  // as passed to the solver: not always 2 to 5
  int rows;                                        // 1 to 64
  std::vector<std::complex<double>> coefficients;  // not always rows·row_length of them
};

CertifiedInput ReadCertifiedInput(std::span<const std::uint8_t> bytes);

}  // namespace kalvo::fuzzing
