/*
 * Builds the main window from a constant table of control rows and connects it to the calculation
 * commands. The constructor creates the controls first, then gathers the kept pointers into three
 * index tables, and only then creates the verdict display, which needs finished controls. A click
 * clears or updates that display as needed and passes the form itself to a command, which reads
 * and writes the edits through the FormView overrides. Those overrides reach the edits only
 * through the tables.
 */
#include "app/form/unit1.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "app/form/unit1_layout.h"
#include "core/commands/commands.h"
#include "default_float_environment.h"
#include "toolkit/application.h"
#include "toolkit/label.h"

namespace kalvo {

namespace {

constexpr const char* kAboutText = "Kalvo Ver. 1.10\n\nMade by the Kalvo developers.";
// Names no directory, so opening it resolves against the process's working directory.
constexpr const char* kTestReport = "test.txt";

// The kind of control a row builds, named by where the form keeps it.
template <class Slot>
struct BuiltKind;

// Matches a pointer to a data member that is itself a control pointer: `TEdit* TForm1::*` yields
// TEdit.
template <class Control>
struct BuiltKind<Control * TForm1::*> {
  using type = Control;
};

template <>
struct BuiltKind<UnkeptLabel> {
  using type = TLabel;
};

// What only some kinds of control have.
void ApplyKindDesign(TLabel& label, const ControlDesign& design) {
  label.SetCaption(design.caption);
}

void ApplyKindDesign(TEdit& edit, const ControlDesign& design) {
  edit.SetReadOnly(design.read_only);
  edit.SetImeName(design.ime_name);
}

void ApplyKindDesign(TButton& button, const ControlDesign& design) {
  button.SetCaption(design.caption);
}

void ApplyKindDesign(TCheckBox& check_box, const ControlDesign& design) {
  check_box.SetCaption(design.caption);
  check_box.SetChecked(design.checked);
}

// Enables or disables a control and gives it the matching colour.
void SetEditActive(TControl& edit, bool active) {
  // The row's designed colour is not restored: an edit enabled here gets clWindow whatever its row
  // said.
  edit.SetEnabled(active);
  edit.SetColor(active ? TColor::clWindow : TColor::clBtnFace);
}

}  // namespace

TForm1::TForm1(char decimal_separator, std::unique_ptr<DrawSource> draws)
    : TForm(kForm1Design.name), decimal_separator_(decimal_separator), draws_(std::move(draws)) {
  // Must come first: until it returns, the control pointers copied and dereferenced below are
  // null.
  BuildFromLayout();
  PlaceInCentreOfScreen();
  RootEdits = {Editz1r, Editz2r, Editz3r, Editz4r, Editz1i, Editz2i, Editz3i, Editz4i};
  ResidualEdits = {Editfz1r, Editfz2r, Editfz3r, Editfz4r, Editfz1i, Editfz2i, Editfz3i, Editfz4i};
  // Imaginary parts sit five places after their real parts: a3 is at index 1 and its imaginary
  // part at index 6.
  CoefEdits = {Edita4r, Edita3r, Edita2r, Edita1r, Edita0r,
               Edita4i, Edita3i, Edita2i, Edita1i, Edita0i};
  // Tests the member, since the parameter `draws` was emptied by the move.
  if (!draws_) {
    draws_ = std::make_unique<RandomDraws>(static_cast<std::uint32_t>(std::time(nullptr)));
  }
  verdict_ = std::make_unique<VerdictDisplay>(*this, RootEdits, *Button6, decimal_separator_);
}

void TForm1::BuildFromLayout() {
  SetCaption(kForm1Design.caption);
  SetSize(kForm1Design.width, kForm1Design.height);
  SetClientSize(kForm1Design.client_width, kForm1Design.client_height);
  SetColor(kForm1Design.color);
  SetFont(kForm1Design.font);

  // Gathered during the build and sorted afterwards, so rows may stand in the table in an order
  // other than the Tab order.
  std::vector<std::pair<int, TWinControl*>> tab_sequence;
  for (const ControlDesign& design : kForm1Controls) {
    // The alternative held by the slot fixes the control's class at compile time, so the lambda is
    // instantiated once per kind and the `if constexpr` branches drop calls that kind lacks.
    std::visit(
        [&](auto slot) {
          using Control = typename BuiltKind<decltype(slot)>::type;
          Control* control = Add<Control>(design.name);
          if constexpr (!std::is_same_v<decltype(slot), UnkeptLabel>) this->*slot = control;
          control->SetFont(*design.font);
          ApplyKindDesign(*control, design);
          control->SetBounds(design.rect);
          control->SetVisible(design.visible);
          control->SetEnabled(design.enabled);
          control->SetColor(design.color);
          control->SetAccessibleName(design.accessible_name);
          if constexpr (std::is_base_of_v<TWinControl, Control>) {
            control->SetTabStop(design.tab_stop);
            tab_sequence.emplace_back(design.tab_order, control);
          }
          if constexpr (std::is_base_of_v<TButtonControl, Control>) {
            // Each command computes in the designed arithmetic, whatever a library the window
            // loaded has set (a plugin built with -ffast-math flushes subnormals to zero).
            control->SetOnClick([this, on_click = design.on_click] {
              // Lives until the handler returns or throws, so it spans the whole command.
              const DefaultFloatEnvironment environment;
              (this->*on_click)();
            });
          }
        },
        design.slot);
  }
  // Pairs compare by position first; equal positions would be ordered by pointer, so the rows need
  // distinct numbers.
  std::sort(tab_sequence.begin(), tab_sequence.end());
  std::vector<TWinControl*> tab_order;
  for (const auto& [position, control] : tab_sequence) tab_order.push_back(control);
  SetTabOrder(tab_order);
}

// Centred on the full screen by the designed outer size; a screen smaller than the form
// gives a negative position.
void TForm1::PlaceInCentreOfScreen() {
  // Needs the size set by BuildFromLayout. Division truncates toward zero: a height of 605 on a
  // 1080 screen gives 237, on a 600 screen -2.
  const int top = (Application->Screen().Height() - Height()) / 2;
  const int left = (Application->Screen().Width() - Width()) / 2;
  SetPosition(left, top);
}

// The verdict goes first, so that a Calculation ending in an error leaves none.
void TForm1::Button1Click() {
  verdict_->Clear();
  verdict_->Show(Calculate(*this, decimal_separator_));
}

void TForm1::Button2Click() {
  verdict_->Clear();
  // The check box and the enabled state of the imaginary edits stay as they are.
  for (TEdit* edit : CoefEdits) edit->SetText("");
  ClearResults();
}

void TForm1::Button3Click() { Application->MessageBox(kAboutText, "Credit"); }

// The test run solves through ClickCalculation, which judges nothing.
void TForm1::Button4Click() {
  verdict_->Clear();
  RunTestRun(*this, decimal_separator_, *draws_, kTestReport);
}

// The shown roots no longer belong to the changed coefficients.
void TForm1::Button5Click() {
  verdict_->Clear();
  Differentiate(*this, decimal_separator_);
}

void TForm1::Button6Click() {
  verdict_->Clear();
  Integrate(*this, decimal_separator_);
}

void TForm1::CheckBox1Click() {
  for (int power = 0; power <= 4; ++power) {
    TEdit& edit = *CoefEdits[CoefIndex(power, Part::kIm)];
    SetEditActive(edit, !CheckBox1->Checked());
    // Blanked in both directions, so unticking the box does not bring back earlier imaginary
    // parts.
    edit.SetText("");
  }
}

// `at` throws std::out_of_range for an index outside the table; a negative one converts to a huge
// unsigned value and throws too.
std::string TForm1::CoefText(int index) const { return CoefEdits.at(index)->Text(); }

void TForm1::SetCoefText(int index, const std::string& text) { CoefEdits.at(index)->SetText(text); }

std::string TForm1::RootText(int index) const { return RootEdits.at(index)->Text(); }

void TForm1::SetRootText(int index, const std::string& text) { RootEdits.at(index)->SetText(text); }

std::string TForm1::ResidualText(int index) const { return ResidualEdits.at(index)->Text(); }

void TForm1::SetResidualText(int index, const std::string& text) {
  ResidualEdits.at(index)->SetText(text);
}

bool TForm1::OnlyRealCoef() const { return CheckBox1->Checked(); }

void TForm1::ClearResults() {
  // One bound serves both tables because both are declared with kResultEditCount entries, which
  // also makes the unchecked indexing valid.
  for (int i = 0; i < kResultEditCount; ++i) {
    RootEdits[i]->SetText("");
    ResidualEdits[i]->SetText("");
  }
}

void TForm1::ShowAlert(const std::string& text) { Application->MessageBox(text, "Alert"); }

// Drops the result that Button1Click hands to the verdict display, and leaves that display
// untouched; Button4Click has cleared it before the run starts.
void TForm1::ClickCalculation() { Calculate(*this, decimal_separator_); }

void TForm1::RepaintNow() { Update(); }

}  // namespace kalvo
