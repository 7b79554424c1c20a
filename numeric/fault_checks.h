#pragma once
// The two checks that make the floating-point model raise its faults: a divisor tested
// before a division, and a rounded result tested after it is stored. The solver benchmark
// builds the same solvers once more against a header of this name that checks nothing,
// to measure what the checks cost.

#include <bit>
#include <cmath>
#include <cstdint>

namespace kalvo {

[[noreturn]] void RaiseDivisionFault(long double dividend);
[[noreturn]] void RaiseStoreFault(double stored);
// The fault of the first non-finite value of the two.
[[noreturn]] void RaiseStoreFault(double first, double second);

// x / 0 raises EZeroDivide, 0 / 0 raises EInvalidOp.
inline void CheckDivisor(long double dividend, long double divisor) {
  if (divisor == 0) RaiseDivisionFault(dividend);
}

// An infinite result raises EOverflow, a NaN EInvalidOp.
inline void CheckStored(double stored) {
  // Only infinities and NaN have every exponent bit set. Testing the bits keeps the value
  // out of the SSE registers, so the x87 code that uses it next does not wait for it.
  constexpr std::uint64_t kExponentBits = 0x7ff0000000000000;
  if ((std::bit_cast<std::uint64_t>(stored) & kExponentBits) == kExponentBits) {
    RaiseStoreFault(stored);
  }
}

// Both at once: x - x is NaN exactly when x is infinite or NaN, and one unordered
// comparison sees a NaN on either side.
inline void CheckStoredPair(double first, double second) {
  if (std::isunordered(first - first, second - second)) RaiseStoreFault(first, second);
}

}  // namespace kalvo
