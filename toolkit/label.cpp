#include "toolkit/label.h"

#include <QFontMetricsF>
#include <QLabel>
#include <cmath>

namespace kalvo {

TLabel::TLabel(QWidget* parent, const std::string& name)
    : TControl(new QLabel(parent), name, QPalette::Window, TColor::clBtnFace),
      label_(static_cast<QLabel*>(Widget())) {
  label_->setTextFormat(Qt::PlainText);
}

std::string TLabel::Caption() const { return label_->text().toStdString(); }

void TLabel::SetCaption(const std::string& caption) {
  label_->setText(QString::fromStdString(caption));
  FitToContent();
}

// Trailing blanks draw nothing; leaving them out keeps the label off the control after it.
void TLabel::FitToContent() {
  QString text = label_->text();
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  const QFontMetricsF metrics(label_->font());
  label_->resize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text))),
                 static_cast<int>(std::ceil(metrics.height())));
}

}  // namespace kalvo
