// Keyboard focus: the designed Tab order with the imaginary-part edits off and on, and the
// result edits, which take the focus by mouse only and cannot be edited.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/form/shown_form.h"

namespace kalvo {
namespace {

using Form1Focus = ShownForm1Test;

// Presses Tab until the focus is back where it started; the names it visited, in order.
std::vector<std::string> TabCycle() {
  const std::string start = FocusedName();
  std::vector<std::string> visited{start};
  for (int presses = 0; presses < 40; ++presses) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const std::string now = FocusedName();
    if (now == start) break;
    visited.push_back(now);
  }
  return visited;
}

TEST_F(Form1Focus, TabFromTheFirstEditSkipsTheDisabledImaginaryPart) {
  EXPECT_EQ(FocusedName(), "Edita4r");
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(FocusedName(), "Edita3r");
}

TEST_F(Form1Focus, TabCycleWithImaginaryPartsOff) {
  EXPECT_EQ(TabCycle(), (std::vector<std::string>{"Edita4r", "Edita3r", "Edita2r", "Edita1r",
                                                  "Edita0r", "Button1", "Button2", "CheckBox1",
                                                  "Button3", "Button5", "Button6"}));
}

TEST_F(Form1Focus, TabCycleWithImaginaryPartsOn) {
  Click(*Form().CheckBox1);
  ASSERT_FALSE(Form().CheckBox1->Checked());
  Form().Edita4r->Widget()->setFocus();
  EXPECT_EQ(TabCycle(), (std::vector<std::string>{"Edita4r", "Edita4i", "Edita3r", "Edita3i",
                                                  "Edita2r", "Edita2i", "Edita1r", "Edita1i",
                                                  "Edita0r", "Edita0i", "Button1", "Button2",
                                                  "CheckBox1", "Button3", "Button5", "Button6"}));
}

TEST_F(Form1Focus, ResultEditsTakeTheFocusByMouseButCannotBeEdited) {
  for (TEdit* edit : Form().RootEdits) edit->SetText("1.5");
  for (TEdit* edit : Form().ResidualEdits) edit->SetText("-2E-17");
  for (TEdit* edit : {Form().Editz1r, Form().Editz4i, Form().Editfz2r, Form().Editfz4i}) {
    SCOPED_TRACE(edit->Name());
    Click(*edit);
    EXPECT_EQ(FocusedName(), edit->Name());
    Type("9x");
    PressKey(Qt::Key_Backspace);
    PressKey(Qt::Key_Home);
    PressKey(Qt::Key_Delete);
  }
  for (TEdit* edit : Form().RootEdits) EXPECT_EQ(edit->Text(), "1.5");
  for (TEdit* edit : Form().ResidualEdits) EXPECT_EQ(edit->Text(), "-2E-17");
}

}  // namespace
}  // namespace kalvo
