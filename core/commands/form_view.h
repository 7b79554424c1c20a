#pragma once
// The main window as the commands see it: the texts of its edits, addressed through the
// window's tables (form_tables.h), the "Only Real Coef." check box, its message box and
// repaint. The window implements it on its real controls; kalvo-solve on plain strings.

#include <string>

#include "core/commands/form_tables.h"

namespace kalvo {

class FormView {
 public:
  virtual ~FormView() = default;

  std::string Coef(int power, Part part) const { return CoefText(CoefIndex(power, part)); }
  void SetCoef(int power, const std::string& re, const std::string& im) {
    SetCoefText(CoefIndex(power, Part::kRe), re);
    SetCoefText(CoefIndex(power, Part::kIm), im);
  }
  void SetRoot(int row, const std::string& re, const std::string& im) {
    SetRootText(ResultIndex(row, Part::kRe), re);
    SetRootText(ResultIndex(row, Part::kIm), im);
  }
  void SetResidual(int row, const std::string& re, const std::string& im) {
    SetResidualText(ResultIndex(row, Part::kRe), re);
    SetResidualText(ResultIndex(row, Part::kIm), im);
  }
  ResultRow RowAt(int row) const {
    return {RootText(ResultIndex(row, Part::kRe)), RootText(ResultIndex(row, Part::kIm)),
            ResidualText(ResultIndex(row, Part::kRe)), ResidualText(ResultIndex(row, Part::kIm))};
  }

  // The edits by flat table index.

  virtual std::string CoefText(int index) const = 0;
  virtual void SetCoefText(int index, const std::string& text) = 0;
  virtual std::string RootText(int index) const = 0;
  virtual void SetRootText(int index, const std::string& text) = 0;
  virtual std::string ResidualText(int index) const = 0;
  virtual void SetResidualText(int index, const std::string& text) = 0;

  virtual bool OnlyRealCoef() const = 0;
  // Empties the eight root edits and the eight confirmation edits.
  virtual void ClearResults() = 0;
  // A modal message box with the caption "Alert" and an OK button.
  virtual void ShowAlert(const std::string& text) = 0;
  // Runs the Calculation command exactly as a click on its button would.
  virtual void ClickCalculation() = 0;
  // Paints pending changes at once, without waiting for the event loop.
  virtual void RepaintNow() = 0;
};

}  // namespace kalvo
