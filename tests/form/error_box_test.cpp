// The standard error box: how every event handler's exception reaches the user.

#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>
#include <string>

#include "errors/exceptions.h"
#include "tests/form/modal_box.h"
#include "tests/form/recorded_message_boxes.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"

namespace kalvo {
namespace {

// Builds the whole expected request, so each comparison covers caption, icon and buttons as well
// as the text.
MessageBoxRequest ErrorBox(const std::string& text) {
  return {text, "Kalvo", MessageIcon::kError, MessageButtons::kOk};
}

struct FullStopCase {
  const char* message;
  const char* shown;
};

// Texts ending in a full stop or a closing bracket stay as they are, the two ending in a Japanese
// character gain a stop, and an empty text stays empty. The Japanese characters take several bytes
// in UTF-8, so the last byte is not an ASCII code.
TEST(ErrorBox, FullStopFollowsTheLastCharacter) {
  const FullStopCase cases[] = {
      {"Trivial Problem.", "Trivial Problem."},
      {"f(x)", "f(x)"},
      {"浮動小数点数のオーバーフロー", "浮動小数点数のオーバーフロー."},
      {"'1x' は浮動小数点数ではありません", "'1x' は浮動小数点数ではありません."},
      {"", ""},
  };
  RecordedMessageBoxes boxes;
  for (const FullStopCase& c : cases) {
    // The exception must end inside Dispatch; if it escaped, the loop would stop at the first
    // case.
    Application->Dispatch([&] { throw EConvertError(c.message); });
  }
  // Fatal on a mismatch, because the loop below indexes the recorded boxes by case number.
  ASSERT_EQ(boxes.Shown().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(boxes.Shown()[i], ErrorBox(cases[i].shown)) << cases[i].message;
  }
}

// The text of a standard exception is not shown to the user, and a thrown int has none; in both
// cases a box still appears. EOverflow brings its own message.
TEST(ErrorBox, AnythingButOurExceptionsShowsAnEmptyMessage) {
  RecordedMessageBoxes boxes;
  Application->Dispatch([] { throw std::runtime_error("internal detail"); });
  Application->Dispatch([] { throw 42; });
  Application->Dispatch([] { throw EOverflow(); });
  EXPECT_EQ(boxes.Shown(),
            (std::vector<MessageBoxRequest>{ErrorBox(""), ErrorBox(""),
                                            ErrorBox("浮動小数点数のオーバーフロー.")}));
}

// A form with one edit and two buttons: one fails on what was typed, one works.
class FailingForm : public TForm {
 public:
  FailingForm() : TForm("FailingForm") {
    SetClientSize(300, 100);
    edit = Add<TEdit>("Edit");
    edit->SetBounds({10, 10, 200, 26});
    failing = Add<TButton>("Failing");
    failing->SetBounds({10, 50, 80, 25});
    // The text is read at the moment of the click, so the message quotes what the edit holds then.
    failing->SetOnClick(
        [this] { throw EConvertError("'" + edit->Text() + "' は浮動小数点数ではありません"); });
    working = Add<TButton>("Working");
    working->SetBounds({100, 50, 80, 25});
    working->SetOnClick([this] { ++clicks_handled; });
  }

  TEdit* edit;
  TButton* failing;
  TButton* working;
  int clicks_handled = 0;
};

// Failing and working clicks alternate, so the second pair shows that neither the first error nor
// its box blocks later handlers. Two boxes and two handled clicks are expected.
TEST(ErrorBox, TheWindowStaysUsableAfterAnError) {
  RecordedMessageBoxes boxes;
  FailingForm form;
  form.Show();
  QTest::mouseClick(form.failing->Widget(), Qt::LeftButton);
  QTest::mouseClick(form.working->Widget(), Qt::LeftButton);
  QTest::mouseClick(form.failing->Widget(), Qt::LeftButton);
  QTest::mouseClick(form.working->Widget(), Qt::LeftButton);
  EXPECT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(form.clicks_handled, 2);
}

// With the real message box: typed markup appears as the characters typed.
TEST(ErrorBox, ShowsTypedMarkupLiterally) {
  // No RecordedMessageBoxes here, so the box really opens.
  FailingForm form;
  form.Show();
  QTest::mouseClick(form.edit->Widget(), Qt::LeftButton);
  QTest::keyClicks(form.edit->Widget(), "<b>1</b>");

  // Has to be set up before the click: the click runs the handler and does not return until the
  // modal box is closed. What was seen is read only afterwards.
  const auto seen = CloseNextModalBox();
  QTest::mouseClick(form.failing->Widget(), Qt::LeftButton);
  ExpectPlainErrorBox(*seen, QString::fromUtf8("'<b>1</b>' は浮動小数点数ではありません."));
}

}  // namespace
}  // namespace kalvo
