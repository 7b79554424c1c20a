#include "toolkit/edit.h"

#include <QLineEdit>
#include <limits>

namespace kalvo {

TEdit::TEdit(QWidget* parent, const std::string& name)
    : TWinControl(new QLineEdit(parent), name, QPalette::Base, TColor::clWindow),
      edit_(static_cast<QLineEdit*>(Widget())) {
  // Qt cuts a longer text at 32767 characters without a word; the edit keeps what was typed
  // or pasted whole, so the number read is the one the user gave.
  edit_->setMaxLength(std::numeric_limits<int>::max());
}

std::string TEdit::Text() const { return edit_->text().toStdString(); }

void TEdit::SetText(const std::string& text) { edit_->setText(QString::fromStdString(text)); }

bool TEdit::ReadOnly() const { return edit_->isReadOnly(); }

void TEdit::SetReadOnly(bool read_only) { edit_->setReadOnly(read_only); }

}  // namespace kalvo
