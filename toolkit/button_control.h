#pragma once
// What buttons and check boxes share: a caption and a click event.

#include <functional>
#include <string>

#include "toolkit/control.h"

class QAbstractButton;

namespace kalvo {

class TButtonControl : public TWinControl {
 public:
  std::string Caption() const;
  void SetCaption(const std::string& caption);

  // Runs on a click by mouse or keyboard, after a check box has changed its state, through
  // the application's dispatch: an exception ends the handler and shows the error box.
  void SetOnClick(std::function<void()> handler) { on_click_ = std::move(handler); }

 protected:
  TButtonControl(QAbstractButton* button, const std::string& name, QPalette::ColorRole surface);

  QAbstractButton* Button() const { return button_; }

 private:
  QAbstractButton* button_;
  std::function<void()> on_click_;
};

}  // namespace kalvo
