#pragma once
// Reading the equations: one line each, its coefficient fields TAB-separated, or separated
// by runs of spaces in a line without a TAB.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo {

// A line longer than this is not kept; its answer is an error and the batch goes on.
inline constexpr std::size_t kMaxLineLength = 64 * 1024;

struct InputLine {
  std::string text;  // without the line end
  bool too_long = false;
};

// The lines of a file descriptor, read with the system's read so that a failure is seen
// with its reason instead of looking like the end of the input.
class LineReader {
 public:
  explicit LineReader(int fd);

  // Reads up to the next line feed; false at the end of the input and at a read error. A
  // line that an error cuts off is not returned: it may not be the line that was sent.
  bool Next(InputLine& line);

  // Whether a whole line is at hand, so that Next will not wait for more input.
  bool HasBufferedLine() const;

  // The error number of the read that failed; 0 while none has.
  int Error() const { return error_; }

 private:
  bool Refill();
  std::string_view Unread() const;

  int fd_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // the unread bytes are [begin_, end_)
  std::size_t end_ = 0;
  int error_ = 0;
};

// Drops one trailing carriage return, then splits the line into its fields.
std::vector<std::string> SplitFields(std::string_view line);

}  // namespace kalvo
