#pragma once
// A check box.

#include "toolkit/button_control.h"

class QCheckBox;

namespace kalvo {

class TCheckBox final : public TButtonControl {
 public:
  TCheckBox(QWidget* parent, const std::string& name);

  bool Checked() const;
  // Does not run the click handler; only the user's click does.
  void SetChecked(bool checked);

 protected:
  // Grows to fit its box and caption; never shrinks below the designed rectangle.
  void FitToContent() override;

 private:
  QCheckBox* check_box_;
};

}  // namespace kalvo
