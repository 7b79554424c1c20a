#pragma once
// A one-line text in a fixed rectangle: a text too long for it ends in "…", and its whole
// text is shown while the mouse rests on it and told to screen readers.

#include "toolkit/control.h"

class QLabel;

namespace kalvo {

class TNoticeLabel final : public TControl {
 public:
  TNoticeLabel(QWidget* parent, const std::string& name);

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // Whether the whole caption fits, unshortened.
  bool Fits() const;

 protected:
  void FitToContent() override;

 private:
  QLabel* label_;
  std::string caption_;
};

}  // namespace kalvo
