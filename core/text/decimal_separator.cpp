/*
 * Picks one usable byte as the decimal separator, or a point.
 */
#include "core/text/decimal_separator.h"

namespace kalvo {

bool IsUsableDecimalSeparator(char c) {
  // Bytes from 0x80 up fail whether char is signed or not.
  const bool printable = c > ' ' && c < '\x7f';
  return printable && std::string_view("0123456789+-eE").find(c) == std::string_view::npos;
}

char DecimalSeparatorFor(std::string_view point) {
  return point.size() == 1 && IsUsableDecimalSeparator(point[0]) ? point[0] : '.';
}

}  // namespace kalvo
