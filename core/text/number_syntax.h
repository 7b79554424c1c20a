#pragma once
// The grammar of a number text: blanks, sign, digits, the decimal separator, an exponent,
// blanks. Only the space counts as a blank.

#include <optional>
#include <string_view>

namespace kalvo {

struct NumberSyntax {
  bool negative = false;
  std::string_view integer_digits;
  std::string_view fraction_digits;
  // The exponent stops growing at the digit that brings it to 500 or more, so |exponent| <= 4999.
  int exponent = 0;
};

// The parts of a well-formed text; nothing for a text outside the grammar.
std::optional<NumberSyntax> ReadNumberSyntax(std::string_view text, char decimal_separator);

}  // namespace kalvo
