// The small commands, driven as a user does: Only Real Coef., Clear and About.

#include <gtest/gtest.h>

#include <QPalette>
#include <array>
#include <string>

#include "tests/form/shown_form.h"

namespace kalvo {
namespace {

using Form1Commands = ShownForm1Test;

// Indexes into CoefEdits. The two lists share no index, so a test can check that one half changed
// while the other kept its text.
constexpr std::array<int, 5> kRealParts = {0, 1, 2, 3, 4};
constexpr std::array<int, 5> kImaginaryParts = {5, 6, 7, 8, 9};

// "c0", "z3": a text that says which edit holds it.
std::string Marked(char letter, int i) {
  std::string text(1, letter);
  return text += std::to_string(i);
}

// Gives each edit its own text, such as "c7" for CoefEdits[7], so a text that was lost or landed
// in the wrong edit shows up. SetText needs no focus, unlike typing.
void FillAll(TForm1& form) {
  for (int i = 0; i < kCoefEditCount; ++i) form.CoefEdits[i]->SetText(Marked('c', i));
  for (int i = 0; i < kResultEditCount; ++i) {
    form.RootEdits[i]->SetText(Marked('z', i));
    form.ResidualEdits[i]->SetText(Marked('f', i));
  }
}

// Expects empty texts in both states, because switching either way empties these edits; call it
// before anything is put into them again.
void ExpectImaginaryParts(const TForm1& form, bool active) {
  const TColor color = active ? TColor::clWindow : TColor::clBtnFace;
  for (int i : kImaginaryParts) {
    const TEdit& edit = *form.CoefEdits[i];
    SCOPED_TRACE(edit.Name());
    EXPECT_EQ(edit.Enabled(), active);
    EXPECT_EQ(edit.Color(), color);
    // Color() is only what the control reports; the palette is what the widget paints with.
    EXPECT_EQ(edit.Widget()->palette().color(QPalette::Base), ThemeColor(color));
    EXPECT_EQ(edit.Text(), "");
  }
}

// Everything but the imaginary parts keeps its text.
void ExpectOthersUntouched(const TForm1& form) {
  for (int i : kRealParts) EXPECT_EQ(form.CoefEdits[i]->Text(), Marked('c', i));
  for (int i = 0; i < kResultEditCount; ++i) {
    EXPECT_EQ(form.RootEdits[i]->Text(), Marked('z', i));
    EXPECT_EQ(form.ResidualEdits[i]->Text(), Marked('f', i));
  }
}

TEST_F(Form1Commands, OnlyRealCoefByMouseSwitchesAndEmptiesTheImaginaryParts) {
  ExpectImaginaryParts(Form(), false);

  // Filled while the imaginary parts are still disabled: without text in them, finding them empty
  // after the click would prove nothing.
  FillAll(Form());
  Click(*Form().CheckBox1);
  EXPECT_FALSE(Form().CheckBox1->Checked());
  ExpectImaginaryParts(Form(), true);
  ExpectOthersUntouched(Form());

  // Typed imaginary parts are lost when the box is checked again.
  Click(*Form().Edita2i);
  Type("7");
  // Stops here if the key never arrived, since the emptiness check below would then pass without
  // testing anything.
  ASSERT_EQ(Form().Edita2i->Text(), "7");
  Click(*Form().CheckBox1);
  EXPECT_TRUE(Form().CheckBox1->Checked());
  ExpectImaginaryParts(Form(), false);
  ExpectOthersUntouched(Form());
}

TEST_F(Form1Commands, OnlyRealCoefByKeyboardActsOnTheNewState) {
  // PressKey sends to whichever widget has the focus, so the check box must have it first.
  Form().CheckBox1->Widget()->setFocus();
  PressKey(Qt::Key_Space);
  EXPECT_FALSE(Form().CheckBox1->Checked());
  ExpectImaginaryParts(Form(), true);
  PressKey(Qt::Key_Space);
  EXPECT_TRUE(Form().CheckBox1->Checked());
  ExpectImaginaryParts(Form(), false);
}

TEST_F(Form1Commands, ClearEmptiesAllEditsAndKeepsTheirState) {
  for (bool only_real : {true, false}) {
    SCOPED_TRACE(only_real ? "only real" : "complex");
    // The form opens with the box checked, so the first pass clicks nothing and the second clicks
    // once. This must come before FillAll, as switching empties the imaginary parts.
    if (Form().CheckBox1->Checked() != only_real) Click(*Form().CheckBox1);
    FillAll(Form());  // the disabled imaginary parts too
    Click(*Form().Button2);
    for (const TEdit* edit : Form().CoefEdits) EXPECT_EQ(edit->Text(), "") << edit->Name();
    for (const TEdit* edit : Form().RootEdits) EXPECT_EQ(edit->Text(), "") << edit->Name();
    for (const TEdit* edit : Form().ResidualEdits) EXPECT_EQ(edit->Text(), "") << edit->Name();
    EXPECT_EQ(Form().CheckBox1->Checked(), only_real);
    for (int i : kImaginaryParts) EXPECT_EQ(Form().CoefEdits[i]->Enabled(), !only_real);
    for (int i : kRealParts) EXPECT_TRUE(Form().CoefEdits[i]->Enabled());
  }
  EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(Form1Commands, AboutShowsTheVersionAndACreditLine) {
  Click(*Form().Button3);
  // Must stop the test on failure: front() on an empty list is undefined.
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  const MessageBoxRequest& about = boxes_.Shown().front();
  EXPECT_EQ(about.caption, "Credit");
  EXPECT_EQ(about.icon, MessageIcon::kNone);
  EXPECT_EQ(about.buttons, MessageButtons::kOk);
  const std::string head = "Kalvo Ver. 1.10\n\n";
  // A text shorter than the head fails here, before substr(head.size()) could throw for a start
  // past the end.
  ASSERT_EQ(about.text.substr(0, head.size()), head);
  const std::string credit = about.text.substr(head.size());
  EXPECT_FALSE(credit.empty());
  // The wording is left open; it only has to be a single line.
  EXPECT_EQ(credit.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace kalvo
