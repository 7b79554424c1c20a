// The window and kalvo-solve show the same texts for the same equation: the window clicked
// with the mouse, kalvo-solve through its own answer function.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <random>

#include "app/form/unit1.h"
#include "app/text/number_text.h"
#include "cli/answer.h"
#include "tests/form/recorded_message_boxes.h"

namespace kalvo {
namespace {

std::vector<std::vector<std::string>> Equations() {
  std::vector<std::vector<std::string>> equations = {
      {"1", "", "", "", "-1"},
      {"", "1", "1"},
      {"", "", "1000", "-1000.05", "0.05"},
      {"1", "2", "3", "4", "5", "", "-1", "0.5", "", "2"},
      {"1E-160", "1"},  // fails after the zero rows are written
      {"abc"},
      {},
  };
  std::mt19937 engine(20261215);
  std::uniform_real_distribution<double> part(-100, 100);
  for (int n = 0; n < 40; ++n) {
    std::vector<std::string> fields;
    const int count = n % 2 == 0 ? 5 : 10;
    for (int i = 0; i < count; ++i) fields.push_back(DoubleToText(part(engine), '.'));
    equations.push_back(fields);
  }
  return equations;
}

TEST(WindowAndKalvoSolve, ShowTheSameTexts) {
  RecordedMessageBoxes boxes;
  TForm1 form('.');
  form.Show();
  form.CheckBox1->SetChecked(false);
  for (const auto& fields : Equations()) {
    for (int i = 0; i < kCoefEditCount; ++i) {
      form.CoefEdits[i]->SetText(i < static_cast<int>(fields.size()) ? fields[i] : "");
    }
    form.ClearResults();
    const std::size_t boxes_before = boxes.Shown().size();
    QTest::mouseClick(form.Button1->Widget(), Qt::LeftButton);

    const Answer answer = SolveEquation(fields, '.');
    std::array<std::string, 16> shown;
    for (int row = 0; row < 4; ++row) {
      shown[4 * row] = form.RootEdits[row]->Text();
      shown[4 * row + 1] = form.RootEdits[row + 4]->Text();
      shown[4 * row + 2] = form.ResidualEdits[row]->Text();
      shown[4 * row + 3] = form.ResidualEdits[row + 4]->Text();
    }
    const std::string line = ::testing::PrintToString(fields);
    EXPECT_EQ(shown, answer.texts) << line;
    if (answer.status == AnswerStatus::kOk) {
      EXPECT_EQ(boxes.Shown().size(), boxes_before) << line;
    } else {
      ASSERT_EQ(boxes.Shown().size(), boxes_before + 1) << line;
      EXPECT_EQ(boxes.Shown().back().text, answer.message) << line;
    }
  }
}

}  // namespace
}  // namespace kalvo
