// "testmode": random monic quartics through the Calculation command; every equation whose
// shown confirmation values are not small goes into the report with the texts as shown.

#include <string>

#include "core/commands/commands.h"
#include "core/commands/report_file.h"
#include "core/text/number_text.h"
#include "numeric/fp.h"

namespace kalvo {

namespace {

constexpr int kEquationCount = 10000;
constexpr double kReportLimit = 1e-16;  // against the square of each shown confirmation part

bool Odd(int draw) { return draw % 2 != 0; }

// One generated coefficient part: 0, an integer up to 99 or a fraction m/d, of either sign.
double GeneratePart(DrawSource& draws) {
  Dbl v = draws.Draw() % 100;
  if (Odd(draws.Draw())) v = Store(v / Ext(draws.Draw() % 100 + 1));
  if (Odd(draws.Draw())) v = Store(-v);
  if (Odd(draws.Draw())) v = 0.0;
  return v.value();
}

void GenerateEquation(FormView& view, char decimal_separator, DrawSource& draws) {
  const bool real_mode = view.OnlyRealCoef();
  // Parts are drawn in table order, so in real mode only the real parts are.
  const int count = real_mode ? kCoefEditCount / 2 : kCoefEditCount;
  for (int i = 0; i < count; ++i) {
    double v = GeneratePart(draws);
    if (i == CoefIndex(4, Part::kRe)) v = 1.0;
    if (i == CoefIndex(4, Part::kIm)) v = 0.0;
    view.SetCoefText(i, DoubleToText(v, decimal_separator));
  }
}

bool ConfirmationIsSmall(const FormView& view, char decimal_separator) {
  bool small = true;
  for (int i = 0; i < kResultEditCount; ++i) {
    const Dbl v = ReadEditNumber(view.ResidualText(i), decimal_separator);
    if (Store(v * v) >= kReportLimit) small = false;
  }
  return small;
}

// The polynomial from the constant term up; in complex mode each coefficient as (re + imi).
std::string EquationPiece(const FormView& view) {
  static const char* const kPowerSuffix[] = {" + ", "z + ", "z^2 + ", "z^3 + ", "z^4 = 0"};
  const bool real_mode = view.OnlyRealCoef();
  std::string piece = "\n\nf(x) = ";
  for (int p = 0; p <= 4; ++p) {
    const std::string re = view.Coef(p, Part::kRe);
    piece += real_mode ? re : "(" + re + " + " + view.Coef(p, Part::kIm) + "i)";
    piece += kPowerSuffix[p];
  }
  return piece;
}

void WriteRecord(const FormView& view, ReportFile& report) {
  report.Write(EquationPiece(view));
  for (int k = 1; k <= kRowCount; ++k) {
    const ResultRow row = view.RowAt(k);
    report.Write("\nz" + std::to_string(k) + " = " + row.root_re + " +- " + row.root_im);
  }
  for (int k = 1; k <= kRowCount; ++k) {
    const ResultRow row = view.RowAt(k);
    report.Write("\nf(z" + std::to_string(k) + ") = " + row.value_re + " +- " + row.value_im);
  }
}

}  // namespace

void RunTestRun(FormView& view, char decimal_separator, DrawSource& draws,
                const std::filesystem::path& report_path) {
  ReportFile report(report_path);
  for (int n = 0; n < kEquationCount; ++n) {
    GenerateEquation(view, decimal_separator, draws);
    view.ClickCalculation();
    view.RepaintNow();
    if (!ConfirmationIsSmall(view, decimal_separator)) WriteRecord(view, report);
  }
  report.Close();
}

}  // namespace kalvo
