#pragma once
// A fresh main form, shown and active, for driving with real key and mouse events; message
// boxes are recorded.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>

#include "app/form/unit1.h"
#include "tests/form/recorded_message_boxes.h"

namespace kalvo {

inline void Click(const TControl& control) { QTest::mouseClick(control.Widget(), Qt::LeftButton); }

inline void PressKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

inline void Type(const char* text) { QTest::keyClicks(QApplication::focusWidget(), text); }

inline std::string FocusedName() {
  const QWidget* focused = QApplication::focusWidget();
  return focused == nullptr ? "(none)" : focused->objectName().toStdString();
}

class ShownForm1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TForm1>('.');
    form_->Show();
    form_->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_->Widget()));
  }

  TForm1& Form() { return *form_; }

  RecordedMessageBoxes boxes_;

 private:
  std::unique_ptr<TForm1> form_;
};

}  // namespace kalvo
