// The C library's default floating-point environment, x87 control word included: rounding to
// nearest in double and in long double, subnormals kept, every exception masked. Held by the
// project's code that computes with certified answers in long double as well as in double
// (judging the window's shown roots, kalvo-solve), where NearestRounding, which sets MXCSR
// alone, would leave the x87 rounding of the caller.
//
// The caller's environment, status flags included, comes back whole on leaving. A full save
// and restore costs about a hundred cycles, nothing beside a verdict or a process.
#pragma once

#include <cfenv>

namespace kalvo {

class DefaultFloatEnvironment {
 public:
  DefaultFloatEnvironment() {
    std::fegetenv(&caller_);
    std::fesetenv(FE_DFL_ENV);
  }
  ~DefaultFloatEnvironment() { std::fesetenv(&caller_); }
  DefaultFloatEnvironment(const DefaultFloatEnvironment&) = delete;
  DefaultFloatEnvironment& operator=(const DefaultFloatEnvironment&) = delete;

 private:
  std::fenv_t caller_;
};

}  // namespace kalvo
