// The window and kalvo-solve show the same texts for the same equation: the window clicked
// with the mouse and read edit by edit under the names its controls carry, kalvo-solve's
// answer as the line it prints.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <random>
#include <sstream>

#include "app/form/unit1.h"
#include "cli/answer.h"
#include "cli/output_format.h"
#include "core/text/number_text.h"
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
      {"1\x1b[2J\r"},  // the box shows the text as typed; kalvo-solve escapes it only when printing
      {"1", "", "", "",
       std::string(40000, '0') + "5"},  // beyond the 32767 characters Qt keeps by default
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

// The 16 result texts of the window, row by row: z re, z im, f(z) re, f(z) im.
std::vector<std::string> ShownResults(const TForm1& form) {
  std::vector<std::string> shown;
  for (const char* row : {"1", "2", "3", "4"}) {
    for (const std::string name : {"Editz%r", "Editz%i", "Editfz%r", "Editfz%i"}) {
      const std::string object_name = name.substr(0, name.find('%')) + row + name.back();
      const auto* edit = form.Widget()->findChild<QLineEdit*>(QString::fromStdString(object_name));
      shown.push_back(edit->text().toStdString());
    }
  }
  return shown;
}

// The 16 result texts of a --tsv line: every field after STATUS and MESSAGE.
std::vector<std::string> PrintedResults(const std::string& tsv_line) {
  std::vector<std::string> fields;
  std::istringstream in(tsv_line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  if (!tsv_line.empty() && tsv_line.back() == '\t') fields.emplace_back();
  return {fields.begin() + 2, fields.end()};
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
    const std::string line = ::testing::PrintToString(fields);
    EXPECT_EQ(ShownResults(form), PrintedResults(FormatTsv(answer))) << line;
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
