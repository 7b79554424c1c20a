#pragma once
// A static text. It sizes itself to its caption from its designed left/top, so no font draws
// it clipped (Liberation Sans is a few pixels wider than the fonts the layout was made with).

#include "toolkit/control.h"

class QLabel;

namespace kalvo {

class TLabel final : public TControl {
 public:
  TLabel(QWidget* parent, const std::string& name);

  std::string Caption() const;
  void SetCaption(const std::string& caption);

 protected:
  // The size follows the text: only the left/top of SetBounds count.
  void FitToContent() override;

 private:
  QLabel* label_;
};

}  // namespace kalvo
