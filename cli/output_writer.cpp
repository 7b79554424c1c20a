/*
 * Gathers text until 64 KiB are waiting or Flush is called, and keeps the first error for good.
 */
#include "cli/output_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace kalvo {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

bool OutputWriter::Write(std::string_view text) {
  if (error_ != 0) return false;
  buffer_ += text;
  return buffer_.size() < kBufferSize || Flush();
}

bool OutputWriter::Flush() {
  std::string_view pending = buffer_;
  while (error_ == 0 && !pending.empty()) {
    const ssize_t count = ::write(fd_, pending.data(), pending.size());
    if (count >= 0) {
      // The system may take only part of the text; the loop goes on with the rest.
      pending.remove_prefix(static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      error_ = errno;
    }
  }
  buffer_.clear();
  return error_ == 0;
}

}  // namespace kalvo
