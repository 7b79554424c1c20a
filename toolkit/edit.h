#pragma once
// A one-line text box holding UTF-8 text.

#include <string>

#include "toolkit/control.h"

class QLineEdit;

namespace kalvo {

class TEdit final : public TWinControl {
 public:
  TEdit(QWidget* parent, const std::string& name);

  std::string Text() const;
  void SetText(const std::string& text);

  // Read-only text can still be selected and copied.
  bool ReadOnly() const;
  void SetReadOnly(bool read_only);

  // The input method to switch to while the edit has the focus. Linux has no input methods
  // chosen by name, so the name is kept and nothing else happens.
  const std::string& ImeName() const { return ime_name_; }
  void SetImeName(const std::string& name) { ime_name_ = name; }

 private:
  QLineEdit* edit_;
  std::string ime_name_;
};

}  // namespace kalvo
