// A coefficient edit holds a pasted text whole, however long: the window solves the number
// the user gave, as kalvo-solve does, and not a cut-off start of it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <string>
#include <vector>

#include "tests/form/shown_form.h"

namespace kalvo {
namespace {

using LongText = ShownForm1Test;

std::vector<std::string> Results(const TForm1& form) {
  std::vector<std::string> texts;
  for (const TEdit* edit : form.RootEdits) texts.push_back(edit->Text());
  for (const TEdit* edit : form.ResidualEdits) texts.push_back(edit->Text());
  return texts;
}

void Paste(const TEdit& edit, const std::string& text) {
  QApplication::clipboard()->setText(QString::fromStdString(text));
  Click(edit);
  QTest::keySequence(edit.Widget(), QKeySequence::Paste);
}

// 40000 zeros and a 5, beyond Qt's default maximum length of 32767: cut there, a0 would be 0.
TEST_F(LongText, PastedCoefficientIsReadWhole) {
  Click(*Form().Edita4r);
  Type("1");
  Click(*Form().Edita0r);
  Type("5");
  Click(*Form().Button1);
  const std::vector<std::string> short_results = Results(Form());

  Form().ClearResults();
  Form().Edita0r->SetText("");
  const std::string long_five = std::string(40000, '0') + "5";
  Paste(*Form().Edita0r, long_five);
  EXPECT_TRUE(Form().Edita0r->Text() == long_five)
      << "holds " << Form().Edita0r->Text().size() << " characters";
  Click(*Form().Button1);
  EXPECT_TRUE(boxes_.Shown().empty());
  EXPECT_EQ(Results(Form()), short_results);
}

}  // namespace
}  // namespace kalvo
