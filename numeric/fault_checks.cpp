/*
 * Picks the exception after a check has failed; the store versions report any value that is not
 * NaN as an overflow.
 */
#include "numeric/fault_checks.h"

#include <cmath>

#include "errors/exceptions.h"

namespace kalvo {

void RaiseDivisionFault(long double dividend) {
  if (dividend == 0 || std::isnan(dividend)) throw EInvalidOp();
  throw EZeroDivide();
}

void RaiseStoreFault(double stored) {
  if (std::isnan(stored)) throw EInvalidOp();
  throw EOverflow();
}

void RaiseStoreFault(double first, double second) {
  RaiseStoreFault(std::isfinite(first) ? second : first);
}

}  // namespace kalvo
