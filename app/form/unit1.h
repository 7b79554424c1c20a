#pragma once
// The main form: the equation's coefficients, its roots and the confirmation values, and
// the commands. The controls are built from the designed layout (unit1_layout.h).

#include <array>
#include <memory>
#include <string>

#include "app/form/verdict_display.h"
#include "core/commands/draw_source.h"
#include "core/commands/form_view.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"

namespace kalvo {

class TForm1 final : public TForm, public FormView {
 public:
  // The draws of the test run come from `draws`; without one, from a generator seeded with
  // the clock.
  explicit TForm1(char decimal_separator, std::unique_ptr<DrawSource> draws = nullptr);

  // The controls the commands and the tests drive, under their designer names; the labels
  // are built without being kept.
  TEdit* Edita4r = nullptr;
  TEdit* Edita3r = nullptr;
  TEdit* Edita2r = nullptr;
  TEdit* Edita1r = nullptr;
  TEdit* Edita0r = nullptr;
  TEdit* Edita4i = nullptr;
  TEdit* Edita3i = nullptr;
  TEdit* Edita2i = nullptr;
  TEdit* Edita1i = nullptr;
  TEdit* Edita0i = nullptr;
  TEdit* Editz1r = nullptr;
  TEdit* Editz2r = nullptr;
  TEdit* Editz3r = nullptr;
  TEdit* Editz4r = nullptr;
  TEdit* Editz1i = nullptr;
  TEdit* Editz2i = nullptr;
  TEdit* Editz3i = nullptr;
  TEdit* Editz4i = nullptr;
  TEdit* Editfz1r = nullptr;
  TEdit* Editfz2r = nullptr;
  TEdit* Editfz3r = nullptr;
  TEdit* Editfz4r = nullptr;
  TEdit* Editfz1i = nullptr;
  TEdit* Editfz2i = nullptr;
  TEdit* Editfz3i = nullptr;
  TEdit* Editfz4i = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TButton* Button3 = nullptr;
  TButton* Button4 = nullptr;
  TButton* Button5 = nullptr;
  TButton* Button6 = nullptr;
  TCheckBox* CheckBox1 = nullptr;

  // The edits as the commands address them: real parts of a4..a0 then imaginary parts;
  // real parts of z1..z4 (f(z1)..f(z4)) then imaginary parts.
  std::array<TEdit*, kCoefEditCount> CoefEdits;
  std::array<TEdit*, kResultEditCount> RootEdits;
  std::array<TEdit*, kResultEditCount> ResidualEdits;

  // Click handlers. Called directly, they let exceptions through to the caller.
  void Button1Click();    // Calculation
  void Button2Click();    // Clear
  void Button3Click();    // About...
  void Button4Click();    // testmode
  void Button5Click();    // Derivative
  void Button6Click();    // Integral
  void CheckBox1Click();  // Only Real Coef.

  // FormView
  std::string CoefText(int index) const override;
  void SetCoefText(int index, const std::string& text) override;
  std::string RootText(int index) const override;
  void SetRootText(int index, const std::string& text) override;
  std::string ResidualText(int index) const override;
  void SetResidualText(int index, const std::string& text) override;
  bool OnlyRealCoef() const override;
  void ClearResults() override;
  void ShowAlert(const std::string& text) override;
  void ClickCalculation() override;
  void RepaintNow() override;

  // The verdict on the shown roots, the notice and the root map beside the design.
  VerdictDisplay& Verdict() { return *verdict_; }

 private:
  void BuildFromLayout();
  void PlaceInCentreOfScreen();

  char decimal_separator_;
  std::unique_ptr<DrawSource> draws_;
  std::unique_ptr<VerdictDisplay> verdict_;
};

}  // namespace kalvo
