/*
 * Borrows the environment's numeric locale briefly, copying the decimal point before setlocale can
 * overwrite localeconv's string.
 */
#include "cli/c_library_locale.h"

#include <clocale>

namespace kalvo {

std::string CLibraryDecimalPoint() {
  std::setlocale(LC_NUMERIC, "");
  const char* point = std::localeconv()->decimal_point;
  std::string text = point != nullptr ? point : "";
  std::setlocale(LC_NUMERIC, "C");
  return text;
}

}  // namespace kalvo
