#pragma once
// A push button.

#include "toolkit/button_control.h"

namespace kalvo {

class TButton final : public TButtonControl {
 public:
  TButton(QWidget* parent, const std::string& name);
};

}  // namespace kalvo
