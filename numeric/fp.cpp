/*
 * Chooses the exception for a fault already detected, by telling NaN and zero from other values.
 */
#include "numeric/fp.h"

#include <cmath>

namespace kalvo {

void RaiseDivisionFault(Ext dividend) {
  if (dividend.value() == 0 || std::isnan(dividend.value())) throw EInvalidOp();
  throw EZeroDivide();
}

void RaiseStoreFault(double stored) {
  if (std::isnan(stored)) throw EInvalidOp();
  throw EOverflow();
}

void RaiseStoreFault(double first, double second) {
  // For an infinity followed by a NaN, first decides and EOverflow is thrown.
  RaiseStoreFault(std::isfinite(first) ? second : first);
}

}  // namespace kalvo
