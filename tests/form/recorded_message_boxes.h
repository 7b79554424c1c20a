/*
 * Swaps the application's message presenter for one that keeps a copy of each request in order,
 * and puts the earlier presenter back on destruction, so Application must exist at both ends.
 */
#pragma once
// Records the message boxes the application shows while it lives, instead of showing them.

#include <memory>
#include <vector>

#include "toolkit/application.h"

namespace kalvo {

class RecordedMessageBoxes {
 public:
  RecordedMessageBoxes() {
    auto recorder = std::make_unique<Recorder>();
    // Taken before the move, which leaves `recorder` null; Shown reads the list through it.
    recorder_ = recorder.get();
    previous_ = Application->ReplaceMessagePresenter(std::move(recorder));
  }
  ~RecordedMessageBoxes() { Application->ReplaceMessagePresenter(std::move(previous_)); }
  RecordedMessageBoxes(const RecordedMessageBoxes&) = delete;
  RecordedMessageBoxes& operator=(const RecordedMessageBoxes&) = delete;

  const std::vector<MessageBoxRequest>& Shown() const { return recorder_->shown; }

 private:
  struct Recorder final : MessagePresenter {
    void Present(const MessageBoxRequest& request) override { shown.push_back(request); }
    std::vector<MessageBoxRequest> shown;
  };

  Recorder* recorder_;
  std::unique_ptr<MessagePresenter> previous_;
};

}  // namespace kalvo
