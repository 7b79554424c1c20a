#pragma once
// The window's commands, written once for the window and for kalvo-solve. Each reads and
// writes only through the FormView; an exception ends the command where it was raised.

#include <array>
#include <complex>
#include <filesystem>

#include "core/commands/draw_source.h"
#include "core/commands/form_view.h"

namespace kalvo {

// What a Calculation showed: the coefficients it read (indexed by the power of z) and the
// doubles behind the shown digits of rows 1..count. count is 0 after "Trivial Problem.".
struct ShownRoots {
  std::array<std::complex<double>, 5> coefficients{};
  std::array<std::complex<double>, 4> roots{};
  int count = 0;
};

// "Calculation": solves the typed equation and shows its roots and confirmation values.
ShownRoots Calculate(FormView& view, char decimal_separator);

// "Derivative" and "Integral": replace the typed coefficients.
void Differentiate(FormView& view, char decimal_separator);
void Integrate(FormView& view, char decimal_separator);

// "testmode": solves 10000 random equations through view.ClickCalculation() and reports
// the poor ones in the file `report` (test.txt in the current directory for the window).
void RunTestRun(FormView& view, char decimal_separator, DrawSource& draws,
                const std::filesystem::path& report);

}  // namespace kalvo
