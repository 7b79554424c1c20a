/*
 * Shows a request as a modal Qt dialog and blocks until it closes.
 */
#include "toolkit/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace kalvo {

void QtMessagePresenter::Present(const MessageBoxRequest& request) {
  const QMessageBox::Icon icon =
      request.icon == MessageIcon::kError ? QMessageBox::Critical : QMessageBox::NoIcon;
  QMessageBox box(icon, QString::fromStdString(request.caption),
                  QString::fromStdString(request.text), QMessageBox::Ok,
                  QApplication::activeWindow());
  // Without this Qt guesses the format, and text that looks like tags would be rendered as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace kalvo
