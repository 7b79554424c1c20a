// "Derivative" and "Integral": both rewrite the coefficient edits only. Each new value is
// computed from the values read, never from one already replaced, and nothing is written
// until every value is computed, so a fault leaves the window unchanged.

#include "core/commands/coefficient_edits.h"
#include "core/commands/commands.h"
#include "numeric/fp.h"

namespace kalvo {

namespace {

constexpr int RealIndex(int power) { return CoefIndex(power, Part::kRe); }
constexpr int ImagIndex(int power) { return CoefIndex(power, Part::kIm); }

}  // namespace

void Differentiate(FormView& view, char decimal_separator) {
  CoefValues x = ReadCoefEdits(view, decimal_separator);
  for (int p = 0; p <= 3; ++p) {
    const Ext factor = p + 1;
    x[RealIndex(p)] = Store(factor * Dbl(x[RealIndex(p + 1)])).value();
    x[ImagIndex(p)] = Store(factor * Dbl(x[ImagIndex(p + 1)])).value();
  }
  x[RealIndex(4)] = 0.0;
  x[ImagIndex(4)] = 0.0;
  WriteCoefEdits(view, x, decimal_separator);
}

void Integrate(FormView& view, char decimal_separator) {
  CoefValues x = ReadCoefEdits(view, decimal_separator);
  if (x[RealIndex(4)] != 0 || x[ImagIndex(4)] != 0) {
    view.ShowAlert("Please delete the coefficient of z^4.");
    return;
  }
  for (int p = 4; p >= 1; --p) {
    const Ext divisor = p;
    x[RealIndex(p)] = Store(Dbl(x[RealIndex(p - 1)]) / divisor).value();
    x[ImagIndex(p)] = Store(Dbl(x[ImagIndex(p - 1)]) / divisor).value();
  }
  x[RealIndex(0)] = 0.0;
  x[ImagIndex(0)] = 0.0;
  WriteCoefEdits(view, x, decimal_separator);
}

}  // namespace kalvo
