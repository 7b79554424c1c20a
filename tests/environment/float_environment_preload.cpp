// Loaded into a process (LD_PRELOAD, or ctypes in Python), it sets the floating-point
// environment that KALVO_FLOAT_ENVIRONMENT names before anything else runs, as a library built
// with -ffast-math sets flush-to-zero when it is loaded:
//   flush-to-zero   FTZ and DAZ, what -ffast-math's start-up code sets
//   upward, downward, toward-zero   that rounding mode (x87 and SSE)
#include <xmmintrin.h>

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr unsigned kFlushToZero = 1U << 15;
constexpr unsigned kDenormalsAreZero = 1U << 6;

__attribute__((constructor)) void SetFloatEnvironment() {
  const char* setting = std::getenv("KALVO_FLOAT_ENVIRONMENT");
  if (setting == nullptr) return;
  const std::string_view name = setting;
  if (name == "flush-to-zero") {
    _mm_setcsr(_mm_getcsr() | kFlushToZero | kDenormalsAreZero);
  } else if (name == "upward") {
    std::fesetround(FE_UPWARD);
  } else if (name == "downward") {
    std::fesetround(FE_DOWNWARD);
  } else if (name == "toward-zero") {
    std::fesetround(FE_TOWARDZERO);
  } else {
    // A test that misspells its setting must not pass in the default environment.
    std::fprintf(stderr, "KALVO_FLOAT_ENVIRONMENT=%s: no such setting\n", setting);
    std::abort();
  }
}

}  // namespace
