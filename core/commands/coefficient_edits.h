#pragma once
// The ten coefficient edits as numbers, in the window's table order: the real parts of
// a4..a0, then the imaginary parts of a4..a0.

#include <array>

#include "core/commands/form_view.h"

namespace kalvo {

using CoefValues = std::array<double, kCoefEditCount>;

// Reads all ten edits (an empty edit is 0) before anything changes; the first malformed
// text, in table order, raises its conversion error.
CoefValues ReadCoefEdits(const FormView& view, char decimal_separator);

// Writes all ten edits; a zero of either sign is shown as an empty edit.
void WriteCoefEdits(FormView& view, const CoefValues& values, char decimal_separator);

}  // namespace kalvo
