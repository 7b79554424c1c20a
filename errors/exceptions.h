#pragma once
// The errors a command can end with. Messages are UTF-8 and are shown to the user as they are.

#include <stdexcept>
#include <string>

namespace kalvo {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message), message_(message) {}
  // The whole message, even where the user's text holds a NUL byte.
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

// A text that is not a number.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A floating-point fault; the first faulting operation of a command is the one reported.
class EMathError : public Exception {
 public:
  using Exception::Exception;
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("不正な浮動小数点数演算命令") {}
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("0 による浮動小数点数除算") {}
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("浮動小数点数のオーバーフロー") {}
};

}  // namespace kalvo
