#include "toolkit/edit.h"

#include <QLineEdit>

namespace kalvo {

TEdit::TEdit(QWidget* parent, const std::string& name)
    : TWinControl(new QLineEdit(parent), name, QPalette::Base, TColor::clWindow),
      edit_(static_cast<QLineEdit*>(Widget())) {}

std::string TEdit::Text() const { return edit_->text().toStdString(); }

void TEdit::SetText(const std::string& text) { edit_->setText(QString::fromStdString(text)); }

bool TEdit::ReadOnly() const { return edit_->isReadOnly(); }

void TEdit::SetReadOnly(bool read_only) { edit_->setReadOnly(read_only); }

}  // namespace kalvo
