// Failures inside the main form's commands reach the user through the standard error box,
// and the window goes on working.

#include <gtest/gtest.h>

#include <QTest>

#include "app/form/unit1.h"
#include "tests/form/modal_box.h"
#include "tests/form/recorded_message_boxes.h"

namespace kalvo {
namespace {

TEST(Form1Errors, AConversionErrorShowsTheTypedMarkupLiterallyAndTheWindowGoesOn) {
  TForm1 form('.');
  form.Show();
  QTest::mouseClick(form.Edita4r->Widget(), Qt::LeftButton);
  QTest::keyClicks(form.Edita4r->Widget(), "<b>1</b>");

  const auto seen = CloseNextModalBox();
  QTest::mouseClick(form.Button1->Widget(), Qt::LeftButton);
  ExpectPlainErrorBox(*seen, QString::fromUtf8("'<b>1</b>' は浮動小数点数ではありません."));
  EXPECT_EQ(form.Editz1r->Text(), "");

  // z^4 - 1 = 0 once the edit holds a number.
  form.Edita4r->SetText("1");
  form.Edita0r->SetText("-1");
  const RecordedMessageBoxes boxes;
  QTest::mouseClick(form.Button1->Widget(), Qt::LeftButton);
  EXPECT_TRUE(boxes.Shown().empty());
  for (const TEdit* edit : form.RootEdits) EXPECT_NE(edit->Text(), "") << edit->Name();
}

}  // namespace
}  // namespace kalvo
