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

namespace {
Dbl Checked(double result) { return Store(Ext(result)); }
}  // namespace

Dbl Pow(Dbl x, Dbl y) { return Checked(std::pow(x.value(), y.value())); }
Dbl Atan2(Dbl y, Dbl x) { return Checked(std::atan2(y.value(), x.value())); }
Dbl Sin(Dbl x) { return Checked(std::sin(x.value())); }
Dbl Cos(Dbl x) { return Checked(std::cos(x.value())); }
Dbl Sqrt(Dbl x) { return Checked(std::sqrt(x.value())); }

}  // namespace kalvo
