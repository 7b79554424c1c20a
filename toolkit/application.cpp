/*
 * Ties the process to one application object, published through a global pointer while it lives.
 * Event handlers enter through Dispatch; whatever they throw is rethrown, turned into a message
 * and handed to the presenter, which can be swapped.
 */
#include "toolkit/application.h"

#include <QApplication>
#include <cassert>

#include "errors/error_box_text.h"
#include "errors/exceptions.h"
#include "toolkit/display.h"
#include "toolkit/graphics.h"

namespace kalvo {

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : qt_(OpenDisplay(argc, argv)), presenter_(std::make_unique<QtMessagePresenter>()) {
  assert(Application == nullptr);
  Application = this;
}

TApplication::~TApplication() { Application = nullptr; }

void TApplication::Initialize() {
  fonts_.Wait();
  RegisterFontSubstitutes();
}

// With no form created this returns at once instead of entering an event loop that no window could
// end.
void TApplication::Run() {
  TForm* main_form = MainForm();
  if (main_form == nullptr) return;
  main_form->Show();
  QApplication::exec();
}

void TApplication::SetDesktopFileName(const std::string& id) {
  QGuiApplication::setDesktopFileName(QString::fromStdString(id));
}

void TApplication::MessageBox(const std::string& text, const std::string& caption,
                              MessageIcon icon) {
  presenter_->Present({text, caption, icon, MessageButtons::kOk});
}

void TApplication::ShowException(const std::string& message) {
  MessageBox(ErrorBoxText(message), title_, MessageIcon::kError);
}

// The bare throw needs an exception in flight; outside a catch block it would terminate the
// process.
void TApplication::ShowCurrentException() {
  try {
    throw;
  } catch (const Exception& error) {
    ShowException(error.Message());
  } catch (...) {
    ShowException("");
  }
}

void TApplication::Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    try {
      ShowCurrentException();
    } catch (...) {
      // The error box itself failed (out of memory): nothing is left to report it with.
    }
  }
}

// After the swap the parameter holds the old presenter, whose ownership passes to the caller.
std::unique_ptr<MessagePresenter> TApplication::ReplaceMessagePresenter(
    std::unique_ptr<MessagePresenter> presenter) {
  std::swap(presenter_, presenter);
  return presenter;
}

}  // namespace kalvo
