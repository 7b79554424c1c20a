#include "toolkit/form.h"

#include <QWidget>

namespace kalvo {

TForm::TForm(const std::string& name)
    : TControl(new QWidget(nullptr), name, QPalette::Window, TColor::clBtnFace) {}

// The window deletes its child widgets; the control objects only refer to them.
TForm::~TForm() { delete Widget(); }

std::string TForm::Caption() const { return Widget()->windowTitle().toStdString(); }

void TForm::SetCaption(const std::string& caption) {
  Widget()->setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
}

int TForm::ClientWidth() const { return Widget()->width(); }

int TForm::ClientHeight() const { return Widget()->height(); }

void TForm::SetClientSize(int width, int height) { Widget()->resize(width, height); }

int TForm::Left() const { return Widget()->x(); }

int TForm::Top() const { return Widget()->y(); }

void TForm::SetPosition(int left, int top) { Widget()->move(left, top); }

void TForm::Show() { Widget()->show(); }

void TForm::Update() { Widget()->repaint(); }

void TForm::SetTabOrder(const std::vector<TWinControl*>& order) {
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
  }
}

}  // namespace kalvo
