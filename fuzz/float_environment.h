// The floating-point settings a caller may leave behind when calling the certified solver:
// a rounding mode, the SSE unit's flush-to-zero and denormals-are-zero bits, and its traps.
#pragma once

#include <cfenv>
#include <cstdint>

namespace kalvo::fuzzing {

struct FloatSetting {
  int rounding;  // FE_TONEAREST, FE_DOWNWARD, FE_UPWARD or FE_TOWARDZERO
  bool flush_to_zero;
  bool denormals_are_zero;
  bool traps;  // every floating-point exception unmasked
};

// The setting that a byte's low five bits name (see certified_input.h).
FloatSetting SettingFromByte(std::uint8_t byte);

// The control state of both floating-point units, without the sticky exception flags that
// any computation may raise.
struct FloatControl {
  std::uint16_t x87_control;
  std::uint32_t sse_control;
  bool operator==(const FloatControl&) const = default;
};

FloatControl CurrentControl();

// Sets `setting` until destroyed, then gives back the state found at construction, flags too.
class ScopedFloatSetting {
 public:
  explicit ScopedFloatSetting(const FloatSetting& setting);
  ~ScopedFloatSetting();
  ScopedFloatSetting(const ScopedFloatSetting&) = delete;
  ScopedFloatSetting& operator=(const ScopedFloatSetting&) = delete;

 private:
  std::fenv_t saved_;
};

}  // namespace kalvo::fuzzing
