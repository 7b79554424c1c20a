/*
 * Converts between the edits' texts and doubles index by index, keeping the flat table order.
 */
#include "core/commands/coefficient_edits.h"

#include "core/text/number_text.h"

namespace kalvo {

CoefValues ReadCoefEdits(const FormView& view, char decimal_separator) {
  CoefValues values{};
  for (int i = 0; i < kCoefEditCount; ++i) {
    values[i] = ReadEditNumber(view.CoefText(i), decimal_separator);
  }
  return values;
}

void WriteCoefEdits(FormView& view, const CoefValues& values, char decimal_separator) {
  for (int i = 0; i < kCoefEditCount; ++i) {
    // A zero written as an empty text reads back as +0.0, so -0.0 loses its sign.
    view.SetCoefText(i,
                     values[i] == 0 ? std::string() : DoubleToText(values[i], decimal_separator));
  }
}

}  // namespace kalvo
