#pragma once
// The screen the main window opens on.

#include <optional>

namespace kalvo {

class TScreen {
 public:
  // The full primary screen (not the work area) in logical pixels, or the size set below.
  int Width() const;
  int Height() const;

  // Pretends a screen of this size, so placement can be checked on any machine, until
  // UseRealSize().
  void SetSize(int width, int height);
  void UseRealSize();

 private:
  struct Size {
    int width;
    int height;
  };
  Size Current() const;

  std::optional<Size> set_size_;
};

}  // namespace kalvo
