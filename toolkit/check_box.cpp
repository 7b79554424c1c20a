/*
 * Wraps a QCheckBox, adding its checked state and a content fit to the shared button behaviour.
 */
#include "toolkit/check_box.h"

#include <QCheckBox>

namespace kalvo {

TCheckBox::TCheckBox(QWidget* parent, const std::string& name)
    : TButtonControl(new QCheckBox(parent), name, QPalette::Window),
      check_box_(static_cast<QCheckBox*>(Widget())) {}

bool TCheckBox::Checked() const { return check_box_->isChecked(); }

void TCheckBox::SetChecked(bool checked) { check_box_->setChecked(checked); }

// Each dimension grows separately: 100x17 with a hint of 120x15 becomes 120x17.
void TCheckBox::FitToContent() {
  check_box_->resize(check_box_->size().expandedTo(check_box_->sizeHint()));
}

}  // namespace kalvo
