/*
 * Reads the default QLocale's decimal point afresh on each call.
 */
#include "toolkit/locale_decimal_point.h"

#include <QLocale>

namespace kalvo {

std::string LocaleDecimalPoint() { return QLocale().decimalPoint().toStdString(); }

}  // namespace kalvo
