#pragma once
// The text of the standard error box for an exception's message: a "." is appended when
// the message is not empty and its last character, judged by its first byte (the lead byte
// of a UTF-8 sequence), compares greater than ".".

#include <string>

namespace kalvo {

std::string ErrorBoxText(const std::string& message);

}  // namespace kalvo
