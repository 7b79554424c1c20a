/*
 * Keeps the full caption apart from the label's own text, which may be shortened. Each fit starts
 * again from the full caption, so no shortening builds on an earlier one.
 */
#include "toolkit/notice_label.h"

#include <QFontMetrics>
#include <QLabel>

namespace kalvo {

TNoticeLabel::TNoticeLabel(QWidget* parent, const std::string& name)
    : TControl(new QLabel(parent), name, QPalette::Window, TColor::clBtnFace),
      label_(static_cast<QLabel*>(Widget())) {
  label_->setTextFormat(Qt::PlainText);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TNoticeLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  // Set from the full caption, since the label's text may have lost its end.
  label_->setAccessibleDescription(QString::fromStdString(caption));
  FitToContent();
}

bool TNoticeLabel::Fits() const {
  return QFontMetrics(label_->font()).horizontalAdvance(QString::fromStdString(caption_)) <=
         label_->width();
}

// The rectangle stays as placed; the text gives way.
void TNoticeLabel::FitToContent() {
  const QString whole = QString::fromStdString(caption_);
  label_->setText(QFontMetrics(label_->font()).elidedText(whole, Qt::ElideRight, label_->width()));
  // An empty tooltip shows nothing, so only a shortened caption gets one.
  label_->setToolTip(Fits() ? QString() : whole);
}

}  // namespace kalvo
