#pragma once
// How an exception's message reads in the standard error box: a "." is appended when the
// message is not empty and its last character, judged by its first byte (the lead byte of
// a UTF-8 sequence), compares greater than ".".

#include <string>

namespace kalvo {

inline std::string ErrorBoxText(const std::string& message) {
  if (message.empty()) return message;
  std::size_t last = message.size() - 1;
  const auto is_continuation = [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
  };
  while (last > 0 && is_continuation(message[last])) --last;
  if (static_cast<unsigned char>(message[last]) > static_cast<unsigned char>('.'))
    return message + ".";
  return message;
}

}  // namespace kalvo
