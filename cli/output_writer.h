#pragma once
// Output to a file descriptor through a buffer of our own, written with the system's write so
// that every failure is seen with its reason: a full disk, a closed descriptor, a reader that
// has gone away while SIGPIPE is ignored.

#include <string>
#include <string_view>

namespace kalvo {

class OutputWriter {
 public:
  explicit OutputWriter(int fd) : fd_(fd) {}

  // Both return false once a write has failed; nothing is written after that.
  bool Write(std::string_view text);
  bool Flush();

  // The error number of the write that failed; 0 while none has.
  int Error() const { return error_; }

 private:
  int fd_;
  std::string buffer_;
  int error_ = 0;
};

}  // namespace kalvo
