#pragma once
// The main window as the commands see it: the texts of its edits, addressed through the
// window's three tables, the "Only Real Coef." check box, its message box and repaint.
// The window implements it on its real controls; kalvo-solve on plain strings.

#include <string>

namespace kalvo {

inline constexpr int kCoefEditCount = 10;    // real parts of a4..a0, then imaginary parts
inline constexpr int kResultEditCount = 8;   // real parts of rows 1..4, then imaginary parts

class FormView {
 public:
  virtual ~FormView() = default;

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
