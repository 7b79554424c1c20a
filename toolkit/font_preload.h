#pragma once
// Fontconfig reads its configuration and font caches, some 10 ms, the first time any text
// is measured. Reading them on a thread while the display opens takes that time off the
// way to the first painted window.

#include <thread>

namespace kalvo {

class FontconfigPreload {
 public:
  FontconfigPreload();

  // Returns once fontconfig is ready.
  void Wait();

 private:
  std::jthread loader_;
};

}  // namespace kalvo
