#pragma once
// A private Xvfb with a black root window, for as long as the object lives.

#include <sys/types.h>

#include <string>

namespace kalvo {

class XServer {
 public:
  XServer();
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // ":N", or empty when Xvfb did not start.
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace kalvo
