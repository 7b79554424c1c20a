#include "toolkit/form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "toolkit/dispatch.h"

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

// Paints what is pending (the changed controls only), as the event loop would next time round.
// A loop that updates after every step (the test run does 10000) would spend nine tenths of
// its time painting frames no screen can show, so calls within one frame of the last paint
// leave it to the next one, at the latest the event loop's.
void TForm::Update() {
  const auto now = std::chrono::steady_clock::now();
  if (now - last_paint_ < kFrameInterval) return;
  last_paint_ = now;
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(Widget(), &request);
}

void TForm::SetTabOrder(const std::vector<TWinControl*>& order) {
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
  }
}

}  // namespace kalvo

namespace kalvo {

void TForm::InsertTabStop(const TWinControl& before, const TWinControl& control) {
  QWidget::setTabOrder(before.Widget(), control.Widget());
}

void TForm::AddShortcut(const std::string& keys, std::function<void()> handler) {
  new QShortcut(QKeySequence(QString::fromStdString(keys)), Widget(),
                [handler = std::move(handler)] { Dispatch(handler); });
}

}  // namespace kalvo
