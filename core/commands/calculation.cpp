// "Calculation": from the typed coefficients to the shown roots and confirmation values.

#include <array>
#include <string>

#include "core/commands/coefficient_edits.h"
#include "core/commands/commands.h"
#include "core/text/number_text.h"
#include "numeric/complex.h"
#include "numeric/solvers.h"

namespace kalvo {

namespace {

using Coefficients = std::array<Complex, 5>;  // indexed by the power of z
using Roots = std::array<Complex, 4>;

// A shown part this small relative to the leading coefficient is shown as zero.
constexpr double kTidyBound = 1e-10;

// Fills row `row` (1..4) with one text: the root at zero split off into it.
void WriteZeroRow(FormView& view, int row, const std::string& zero) {
  view.SetRoot(row, zero, zero);
  view.SetResidual(row, zero, zero);
}

// Splits off the root 0 of a polynomial of degree `degree` whose constant term is zero.
void DivideByZ(Coefficients& w, int degree) {
  for (int i = 0; i < degree; ++i) w[i] = w[i + 1];
}

void Solve(int degree, const Coefficients& w, Roots& r) {
  switch (degree) {
    case 4: SolveQuartic(w, r); break;
    case 3: SolveCubic(w, r); break;
    default: SolveQuadratic(w, r); break;
  }
}

// Zero when the part is negligible against the scale, which stays in extended precision.
double Tidy(Dbl part, Ext scale) {
  if (scale > kTidyBound && Abs(part / scale) < kTidyBound) return 0.0;
  return part.value();
}

}  // namespace

ShownRoots Calculate(FormView& view, char decimal_separator) {
  const CoefValues x = ReadCoefEdits(view, decimal_separator);
  Coefficients a;
  for (int p = 0; p <= 4; ++p)
    a[p] = Complex(x[CoefIndex(p, Part::kRe)], x[CoefIndex(p, Part::kIm)]);
  Coefficients w = a;
  Roots r{};
  view.ClearResults();

  int d = 4;
  while (d >= 0 && a[d] == 0.0) --d;

  int c = 0;  // roots at zero split off so far
  const std::string zero = IntegerToText(0);
  for (int k = 4; k >= 2; --k) {
    if (d - c != k) continue;
    if (w[0] == 0.0) {
      DivideByZ(w, k);
      WriteZeroRow(view, k, zero);
      ++c;
    } else {
      Solve(k, w, r);
    }
  }
  if (d - c == 1) r[0] = (-w[0]) / w[1];

  ShownRoots shown;
  if (d <= 0) {
    view.ShowAlert("Trivial Problem.");
    return shown;
  }

  // Parts are judged against the squared modulus of the leading coefficient, but never
  // against more than 1: a large leading coefficient must not wipe out parts of ordinary size.
  const Ext n = Norm(a[d]);
  const Ext scale = n < 1 ? n : Ext(1);
  const auto text = [&](Dbl part) { return DoubleToText(Tidy(part, scale), decimal_separator); };
  // A fault in the evaluation leaves the row's root shown and its confirmation empty.
  for (int j = 0; j < d; ++j) {
    view.SetRoot(j + 1, text(r[j].re), text(r[j].im));
    shown.roots[j] = {Tidy(r[j].re, scale), Tidy(r[j].im, scale)};
    const Complex f = EvaluatePolynomial(a, r[j]);
    view.SetResidual(j + 1, text(f.re), text(f.im));
  }
  for (int p = 0; p <= 4; ++p)
    shown.coefficients[p] = {x[CoefIndex(p, Part::kRe)], x[CoefIndex(p, Part::kIm)]};
  shown.count = d;
  return shown;
}

}  // namespace kalvo
