#pragma once
// Message boxes go through a presenter, so tests can record them instead of opening a modal
// window.

#include <string>

namespace kalvo {

enum class MessageIcon { kNone, kError };
enum class MessageButtons { kOk };

struct MessageBoxRequest {
  std::string text;
  std::string caption;
  MessageIcon icon = MessageIcon::kNone;
  MessageButtons buttons = MessageButtons::kOk;

  bool operator==(const MessageBoxRequest&) const = default;
};

class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  // Returns when the user has closed the box.
  virtual void Present(const MessageBoxRequest& request) = 0;
};

// A modal Qt message box over the active window. The text is shown as plain text, since
// error messages repeat what the user typed.
class QtMessagePresenter final : public MessagePresenter {
 public:
  void Present(const MessageBoxRequest& request) override;
};

}  // namespace kalvo
