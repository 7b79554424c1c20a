/*
 * Reads text in two stages, syntax first and value second, and signals failure by throwing.
 * Malformed text and a value beyond even the extended range both raise EConvertError with the text
 * quoted; a value beyond double alone raises EOverflow.
 */
#include "core/text/decimal_value.h"
#include "core/text/number_syntax.h"
#include "core/text/number_text.h"
#include "errors/exceptions.h"

namespace kalvo {
namespace {

[[noreturn]] void RaiseNotANumber(const std::string& text) {
  throw EConvertError("'" + text + "' は浮動小数点数ではありません");
}

}  // namespace

double TextToDouble(const std::string& text, char decimal_separator) {
  const std::optional<NumberSyntax> syntax = ReadNumberSyntax(text, decimal_separator);
  if (!syntax) RaiseNotANumber(text);
  const DecimalValue number = ValueOf(*syntax);
  switch (number.range) {
    case NumberRange::kDouble: return number.value;
    case NumberRange::kBeyondDouble:
      throw EOverflow();  // what storing the extended value as a double raises
    case NumberRange::kBeyondExtended: break;
  }
  RaiseNotANumber(text);
}

double ReadEditNumber(const std::string& text, char decimal_separator) {
  // Only a text of length zero reads as 0 here; one of blanks still goes through TextToDouble.
  if (text.empty()) return 0.0;
  return TextToDouble(text, decimal_separator);
}

}  // namespace kalvo
