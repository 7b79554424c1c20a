/*
 * Maps control properties onto a Qt widget, which holds most of the state itself. Colour, warning
 * and font are also kept here; the first two meet in PaintSurface, while changes to bounds or font
 * end in FitToContent, so a derived control can adjust its size.
 */
#include "toolkit/control.h"

#include <QWidget>

namespace kalvo {

TControl::TControl(QWidget* widget, const std::string& name, QPalette::ColorRole surface,
                   TColor color)
    : widget_(widget), surface_(surface), color_(color) {
  widget_->setObjectName(QString::fromStdString(name));
}

std::string TControl::Name() const { return widget_->objectName().toStdString(); }

TRect TControl::BoundsRect() const {
  const QRect geometry = widget_->geometry();
  return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
}

void TControl::SetBounds(const TRect& rect) {
  widget_->setGeometry(rect.left, rect.top, rect.width, rect.height);
  FitToContent();
}

bool TControl::Enabled() const { return widget_->isEnabled(); }

void TControl::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }

// isVisible() would be false until the form is shown; isHidden() reflects the control's own
// setting.
bool TControl::Visible() const { return !widget_->isHidden(); }

void TControl::SetVisible(bool visible) { widget_->setVisible(visible); }

// A control keeps the theme's own palette until its colour really changes.
void TControl::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  PaintSurface();
}

std::string TControl::Hint() const { return widget_->toolTip().toStdString(); }

void TControl::SetHint(const std::string& hint) {
  widget_->setToolTip(QString::fromStdString(hint));
}

void TControl::SetWarning(bool warning) {
  if (warning == warning_) return;
  warning_ = warning;
  PaintSurface();
}

// The tint is computed afresh from color_, so a colour change during a warning stays tinted and
// ending the warning brings back the current colour.
void TControl::PaintSurface() {
  QPalette palette = widget_->palette();
  palette.setColor(surface_, warning_ ? WarningTint(ThemeColor(color_)) : ThemeColor(color_));
  widget_->setPalette(palette);
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  widget_->setFont(ToQFont(font));
  FitToContent();
}

void TControl::SetAccessibleName(const std::string& name) {
  widget_->setAccessibleName(QString::fromStdString(name));
}

// The focus policy is a set of bits: StrongFocus contains the Tab bit, ClickFocus does not.
bool TWinControl::TabStop() const { return (Widget()->focusPolicy() & Qt::TabFocus) != 0; }

void TWinControl::SetTabStop(bool tab_stop) {
  Widget()->setFocusPolicy(tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace kalvo
