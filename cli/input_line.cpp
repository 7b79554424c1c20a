/*
 * Cuts a descriptor's bytes into lines through one buffer of fixed size, and splits a line into
 * fields. Next copies pieces out of the unread range and refills only when that range is empty,
 * because Refill overwrites the buffer from its start. A line spread over several reads therefore
 * grows in the caller's InputLine.
 */
#include "cli/input_line.h"

#include <unistd.h>

#include <cerrno>

namespace kalvo {

namespace {

constexpr std::size_t kReadSize = 64 * 1024;

// The text never grows past kMaxLineLength, so `room` cannot wrap below zero. The excess is
// dropped but still consumed, which lets the next line start in the right place.
void Keep(InputLine& line, std::string_view piece) {
  const std::size_t room = kMaxLineLength - line.text.size();
  line.text.append(piece.substr(0, room));
  if (piece.size() > room) line.too_long = true;
}

}  // namespace

LineReader::LineReader(int fd) : fd_(fd), buffer_(kReadSize) {}

bool LineReader::Next(InputLine& line) {
  line.text.clear();
  line.too_long = false;
  bool read_any = false;
  for (;;) {
    // A last line without a line feed still counts as a line; the call after it finds nothing read
    // and returns false.
    if (begin_ == end_ && !Refill()) return read_any && error_ == 0;
    read_any = true;
    const std::string_view unread = Unread();
    const std::size_t feed = unread.find('\n');
    Keep(line, unread.substr(0, feed));
    if (feed != std::string_view::npos) {
      begin_ += feed + 1;
      return true;
    }
    begin_ = end_;
  }
}

bool LineReader::HasBufferedLine() const { return Unread().find('\n') != std::string_view::npos; }

std::string_view LineReader::Unread() const { return {buffer_.data() + begin_, end_ - begin_}; }

bool LineReader::Refill() {
  for (;;) {
    const ssize_t count = ::read(fd_, buffer_.data(), buffer_.size());
    if (count >= 0) {
      begin_ = 0;
      end_ = static_cast<std::size_t>(count);
      return count > 0;
    }
    // A read interrupted by a signal is tried again, not reported.
    if (errno != EINTR) {
      error_ = errno;
      return false;
    }
  }
}

std::vector<std::string> SplitFields(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::vector<std::string> fields;
  // TABs keep empty fields, so "1\t\t3" gives three fields, while "1  3" with two spaces gives
  // two.
  if (line.find('\t') != std::string_view::npos) {
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos;
         start = tab + 1) {
      fields.emplace_back(line.substr(start, tab - start));
    }
    fields.emplace_back(line.substr(start));
    return fields;
  }
  std::size_t start = line.find_first_not_of(' ');
  while (start != std::string_view::npos) {
    const std::size_t end = line.find(' ', start);
    fields.emplace_back(line.substr(start, end - start));
    start = end == std::string_view::npos ? end : line.find_first_not_of(' ', end);
  }
  return fields;
}

}  // namespace kalvo
