/*
 * Turns Qt's clicked signal into a dispatched handler call and refits the control when its caption
 * changes.
 */
#include "toolkit/button_control.h"

#include <QAbstractButton>

#include "toolkit/dispatch.h"

namespace kalvo {

TButtonControl::TButtonControl(QAbstractButton* button, const std::string& name,
                               QPalette::ColorRole surface)
    : TWinControl(button, name, surface, TColor::clBtnFace), button_(button) {
  QObject::connect(button_, &QAbstractButton::clicked, [this] {
    // The handler is read at click time, so it may be set or replaced later; an empty one is
    // skipped.
    if (on_click_) Dispatch(on_click_);
  });
}

std::string TButtonControl::Caption() const { return button_->text().toStdString(); }

void TButtonControl::SetCaption(const std::string& caption) {
  button_->setText(QString::fromStdString(caption));
  FitToContent();
}

}  // namespace kalvo
