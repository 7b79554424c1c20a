/*
 * Narrows the locale's decimal point to a single ASCII char.
 */
#include "toolkit/locale_separator.h"

#include <QLocale>

namespace kalvo {

char LocaleDecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  // U+066B is above 0x7F, so it becomes '.'.
  if (point.isEmpty() || point.front().unicode() > 0x7F) return '.';
  return static_cast<char>(point.front().unicode());
}

}  // namespace kalvo
