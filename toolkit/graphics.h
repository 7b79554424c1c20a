#pragma once
// Colours and fonts as the form designer names them, mapped onto Qt.

#include <QColor>
#include <QFont>
#include <string>

namespace kalvo {

// A rectangle as left, top, width, height.
struct TRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool operator==(const TRect&) const = default;
};

// System colours; each maps to a palette role of the running theme, so dark themes stay readable.
enum class TColor { clWindow, clBtnFace };

// The theme's colour for a system colour.
QColor ThemeColor(TColor color);

// A designed font. A negative height -h is a size of h pixels (the design uses no other kind).
// The text colour is always the theme's text colour: the design only ever asks for black.
struct TFont {
  std::string name;
  int height = -16;
};

QFont ToQFont(const TFont& font);

// A surface colour turned towards red, keeping its lightness side: dark stays dark and light
// stays light, so the theme's text colour stays readable on it.
QColor WarningTint(const QColor& surface);

// Lets the designed family names find the fonts installed on Linux: Liberation Sans is
// metric-compatible with "Arial"; IPA P Gothic stands in for "ＭＳ Ｐゴシック".
void RegisterFontSubstitutes();

}  // namespace kalvo
