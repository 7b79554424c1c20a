#pragma once
// What the next real modal message box showed; it is closed with OK as soon as it is open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>

namespace kalvo {

struct ModalBoxSeen {
  bool opened = false;
  QString text;
  Qt::TextFormat text_format = Qt::AutoText;
  QString label_text;  // what the box's text label really holds
  Qt::TextFormat label_format = Qt::AutoText;
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

// Call before the action that opens the box; read the result after it returned.
inline std::shared_ptr<ModalBoxSeen> CloseNextModalBox() {
  auto seen = std::make_shared<ModalBoxSeen>();
  QTimer::singleShot(0, [seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen->opened = true;
    seen->text = box->text();
    seen->text_format = box->textFormat();
    seen->caption = box->windowTitle();
    seen->icon = box->icon();
    seen->buttons = box->standardButtons();
    if (const auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
      seen->label_text = label->text();
      seen->label_format = label->textFormat();
    }
    box->button(QMessageBox::Ok)->click();
  });
  return seen;
}

// The standard error box, showing `text` character for character.
inline void ExpectPlainErrorBox(const ModalBoxSeen& seen, const QString& text) {
  ASSERT_TRUE(seen.opened);
  EXPECT_EQ(seen.text, text);
  EXPECT_EQ(seen.text_format, Qt::PlainText);
  EXPECT_EQ(seen.label_text, text);
  EXPECT_EQ(seen.label_format, Qt::PlainText);
  EXPECT_EQ(seen.caption, "Kalvo");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.buttons, QMessageBox::Ok);
}

}  // namespace kalvo
