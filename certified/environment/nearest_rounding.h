// The floating-point environment the proofs assume, whatever the caller has set: SSE arithmetic
// rounding to nearest with subnormals kept (neither flushed to zero nor read as zero), and every
// exception masked, as the solver meets infinities and NaNs by design and tests for them.
//
// Held for the span of a public call, and by the project's code that computes with the answers
// (unscaling them, judging shown roots by them), which a library loaded into the same process
// may otherwise run flushing to zero: the caller's MXCSR comes back whole on leaving, also by an
// exception, status flags included, so that a caller testing its own flags sees none of ours
// (the solver raises invalid and overflow by design). The usual case costs one read and one
// write of MXCSR.
//
// The x87 control word plays no part: the library computes in double on SSE (x86-64 code
// without long double), so it is left as it is, and with it the rounding mode fegetround reports.
#pragma once

#include <xmmintrin.h>

namespace kalvo::certified {

class NearestRounding {
 public:
  NearestRounding() : caller_(_mm_getcsr()) {
    if (Changes()) _mm_setcsr((caller_ & ~kControl) | kWanted);
  }
  ~NearestRounding() { _mm_setcsr(caller_); }
  NearestRounding(const NearestRounding&) = delete;
  NearestRounding& operator=(const NearestRounding&) = delete;

 private:
  // MXCSR: status flags in bits 0-5, then denormals-are-zero (6), the exception masks (7-12),
  // the rounding mode (13-14) and flush-to-zero (15).
  static constexpr unsigned kControl = 0xffc0;
  static constexpr unsigned kWanted = 0x1f80;  // all exceptions masked, to nearest, no DAZ or FTZ

  bool Changes() const { return (caller_ & kControl) != kWanted; }

  unsigned caller_;
};

}  // namespace kalvo::certified
