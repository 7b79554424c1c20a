/*
 * Maps system colours to roles of the application palette, looked up afresh at each call, and
 * designed fonts to Qt fonts by family name and pixel size.
 */
#include "toolkit/graphics.h"

#include <QApplication>
#include <QPalette>
#include <cstdlib>

namespace kalvo {

QColor ThemeColor(TColor color) {
  const QPalette palette = QApplication::palette();
  switch (color) {
    case TColor::clWindow: return palette.color(QPalette::Base);
    case TColor::clBtnFace: return palette.color(QPalette::Window);
  }
  return palette.color(QPalette::Window);
}

QFont ToQFont(const TFont& font) {
  QFont result(QString::fromStdString(font.name));
  // Qt accepts only sizes above zero, hence the absolute value: -16 gives 16 pixels.
  result.setPixelSize(std::abs(font.height));
  return result;
}

QColor WarningTint(const QColor& surface) {
  constexpr double kShare = 0.35;
  const QColor red(220, 50, 47);
  // Each channel goes 35% of the way to the red's: green 255 becomes 255 + 0.35 * (50 - 255) =
  // 183.25, cut to 183.
  const auto mix = [&](int from, int to) { return static_cast<int>(from + kShare * (to - from)); };
  return QColor(mix(surface.red(), red.red()), mix(surface.green(), red.green()),
                mix(surface.blue(), red.blue()));
}

void RegisterFontSubstitutes() {
  QFont::insertSubstitutions(QStringLiteral("Arial"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
  QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                             {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")});
}

}  // namespace kalvo
