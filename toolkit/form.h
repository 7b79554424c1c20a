#pragma once
// A top-level window holding controls. Its client area carries the designed control
// rectangles; its outer size (with title bar and frame) is the designed one, since the real
// frame is only known once a window manager has decorated the shown window.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace kalvo {

class TForm : public TControl {
 public:
  explicit TForm(const std::string& name);
  ~TForm() override;

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  // The outer size, frame included.
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height);

  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height);

  // The position of the outer top-left corner on the screen; it may be negative.
  int Left() const;
  int Top() const;
  void SetPosition(int left, int top);

  void Show();
  // Paints pending changes at once, without waiting for the event loop; within one frame
  // (1/60 s) of the last such paint, the next paint shows them.
  void Update();

  // A new control on the form's client area; the form owns it.
  template <class Control>
  Control* Add(const std::string& name) {
    auto control = std::make_unique<Control>(Widget(), name);
    Control* result = control.get();
    controls_.push_back(std::move(control));
    return result;
  }

  // The order in which Tab moves the focus; controls not listed, disabled or hidden are skipped.
  void SetTabOrder(const std::vector<TWinControl*>& order);
  // Puts `control` in the Tab order right after `before`, the rest of the order kept.
  void InsertTabStop(const TWinControl& before, const TWinControl& control);

  // Keys (such as "Ctrl+M") that run `handler` while the form is the active window.
  void AddShortcut(const std::string& keys, std::function<void()> handler);

 private:
  static constexpr std::chrono::milliseconds kFrameInterval{16};

  int width_ = 0;
  int height_ = 0;
  std::chrono::steady_clock::time_point last_paint_;
  std::vector<std::unique_ptr<TControl>> controls_;
};

}  // namespace kalvo
