#pragma once
// The common part of every control: a Qt widget owned by its form, seen through the few
// properties the program uses. Geometry is in logical pixels of the form's client area.

#include <QPalette>
#include <string>

#include "toolkit/graphics.h"

class QWidget;

namespace kalvo {

class TControl {
 public:
  virtual ~TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  std::string Name() const;

  TRect BoundsRect() const;
  // Controls that size themselves to their content keep only the left/top.
  void SetBounds(const TRect& rect);

  bool Enabled() const;
  void SetEnabled(bool enabled);
  // The control's own visibility, whether or not its form is shown.
  bool Visible() const;
  void SetVisible(bool visible);

  TColor Color() const { return color_; }
  void SetColor(TColor color);

  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);

  // What a screen reader announces.
  void SetAccessibleName(const std::string& name);

  // The text shown while the mouse rests on the control; empty shows none.
  std::string Hint() const;
  void SetHint(const std::string& hint);

  // A warning tint over the control's colour, drawn from the theme so that its text stays
  // readable in light and dark themes alike.
  bool Warning() const { return warning_; }
  void SetWarning(bool warning);

  QWidget* Widget() const { return widget_; }

 protected:
  // surface: the palette role the widget paints its background with; color: the colour that
  // role already has in the theme.
  TControl(QWidget* widget, const std::string& name, QPalette::ColorRole surface, TColor color);

  // Called whenever the size the content needs may have changed.
  virtual void FitToContent() {}

 private:
  void PaintSurface();

  QWidget* widget_;
  QPalette::ColorRole surface_;
  TColor color_;
  bool warning_ = false;
  TFont font_;
};

// A control that can hold the keyboard focus.
class TWinControl : public TControl {
 public:
  // Off: the control takes the focus by mouse only, and Tab passes it by.
  bool TabStop() const;
  void SetTabStop(bool tab_stop);

 protected:
  using TControl::TControl;
};

}  // namespace kalvo
