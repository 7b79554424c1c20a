/*
 * Applies a FloatSetting through the C floating-point environment and the SSE control register;
 * the whole environment is saved before the first change, so the destructor can restore it.
 */
#include "float_environment.h"

#include <xmmintrin.h>

namespace kalvo::fuzzing {
namespace {

constexpr std::uint32_t kFlushToZero = 1u << 15;
constexpr std::uint32_t kDenormalsAreZero = 1u << 6;
constexpr std::uint32_t kExceptionMasks = 0x3f << 7;
constexpr std::uint32_t kSseFlags = 0x3f;

}  // namespace

FloatSetting SettingFromByte(std::uint8_t byte) {
  // Byte 13 gives FE_DOWNWARD with flush-to-zero and denormals-are-zero on and traps off.
  constexpr int kRoundings[] = {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO};
  return {kRoundings[byte & 3], (byte & 4) != 0, (byte & 8) != 0, (byte & 16) != 0};
}

FloatControl CurrentControl() {
  std::fenv_t env;
  std::fegetenv(&env);
  return {env.__control_word, env.__mxcsr & ~kSseFlags};
}

ScopedFloatSetting::ScopedFloatSetting(const FloatSetting& setting) {
  std::fegetenv(&saved_);
  std::fesetround(setting.rounding);
  // Read after fesetround, so that writing csr back keeps the new rounding mode.
  std::uint32_t csr = _mm_getcsr() & ~(kFlushToZero | kDenormalsAreZero);
  if (setting.flush_to_zero) csr |= kFlushToZero;
  if (setting.denormals_are_zero) csr |= kDenormalsAreZero;
  if (setting.traps) csr &= ~kExceptionMasks;
  _mm_setcsr(csr);
}

ScopedFloatSetting::~ScopedFloatSetting() { std::fesetenv(&saved_); }

}  // namespace kalvo::fuzzing
