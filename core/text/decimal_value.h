#pragma once
// The value of a well-formed number text, rounded to the nearest double, and which of the
// two floating-point formats it fits.

#include "core/text/number_syntax.h"

namespace kalvo {

enum class NumberRange {
  kDouble,          // value holds the nearest double; below the subnormals it is a signed zero
  kBeyondDouble,    // fits the extended format but not a double: storing it overflows
  kBeyondExtended,  // too large even for the extended format
};

struct DecimalValue {
  NumberRange range = NumberRange::kDouble;
  double value = 0.0;
};

DecimalValue ValueOf(const NumberSyntax& number);

}  // namespace kalvo
