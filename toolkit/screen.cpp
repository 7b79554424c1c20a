/*
 * Reports a stored size when one is set, otherwise asks Qt for the primary screen afresh on each
 * call.
 */
#include "toolkit/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace kalvo {

int TScreen::Width() const { return Current().width; }

int TScreen::Height() const { return Current().height; }

void TScreen::SetSize(int width, int height) { set_size_ = Size{width, height}; }

void TScreen::UseRealSize() { set_size_.reset(); }

TScreen::Size TScreen::Current() const {
  // Returning here means a set size never touches QGuiApplication.
  if (set_size_) return *set_size_;
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no screen, both dimensions read as 0.
  if (screen == nullptr) return Size{0, 0};
  const QRect geometry = screen->geometry();
  return Size{geometry.width(), geometry.height()};
}

}  // namespace kalvo
