#pragma once
// The application object: opens the display, creates the main form, runs the event loop,
// shows message boxes, and runs every event handler through one dispatch that turns any
// exception into the standard error box.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/font_preload.h"
#include "toolkit/form.h"
#include "toolkit/message_box.h"
#include "toolkit/screen.h"

class QApplication;

namespace kalvo {

class TApplication {
 public:
  // Without a usable display this prints one sentence saying so and ends the process with
  // status 1. There is one application object per process; `Application` refers to it.
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Call before creating forms: it waits for the fonts that were being read meanwhile.
  void Initialize();

  // Creates a form; the first one becomes the main form, whose closing ends Run().
  template <class Form, class... Args>
  Form& CreateForm(Args&&... args) {
    auto form = std::make_unique<Form>(std::forward<Args>(args)...);
    Form& result = *form;
    forms_.push_back(std::move(form));
    return result;
  }
  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

  // Shows the main form and processes events until it is closed.
  void Run();

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

  // The id of the installed desktop entry, so desktops match the window to it.
  void SetDesktopFileName(const std::string& id);

  // A modal box with an OK button.
  void MessageBox(const std::string& text, const std::string& caption,
                  MessageIcon icon = MessageIcon::kNone);

  // The standard error box: the message (see ErrorBoxText), the title as caption, an error
  // icon and an OK button.
  void ShowException(const std::string& message);
  // Inside a catch block: shows the exception being handled; one that is not a
  // kalvo::Exception shows an empty message.
  void ShowCurrentException();

  // Runs an event handler; any exception it raises ends it and is shown, never reaching Qt.
  void Dispatch(const std::function<void()>& handler);

  // Returns the presenter that was in use.
  std::unique_ptr<MessagePresenter> ReplaceMessagePresenter(
      std::unique_ptr<MessagePresenter> presenter);

  TScreen& Screen() { return screen_; }

 private:
  FontconfigPreload fonts_;  // before qt_: read while the display opens
  std::unique_ptr<QApplication> qt_;
  std::string title_;
  std::unique_ptr<MessagePresenter> presenter_;
  TScreen screen_;
  std::vector<std::unique_ptr<TForm>> forms_;  // last member: destroyed before Qt
};

extern TApplication* Application;

}  // namespace kalvo
