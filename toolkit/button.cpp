/*
 * Supplies the shared button base with a QPushButton and its palette role.
 */
#include "toolkit/button.h"

#include <QPushButton>

namespace kalvo {

TButton::TButton(QWidget* parent, const std::string& name)
    : TButtonControl(new QPushButton(parent), name, QPalette::Button) {}

}  // namespace kalvo
