/*
 * Decides from one byte, found by walking back from the end of the text, whether a message gets a
 * closing full stop.
 */
#include "app/commands/error_message.h"

namespace kalvo {

namespace {

bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string ErrorBoxText(const std::string& message) {
  if (message.empty()) return message;
  std::size_t last = message.size() - 1;
  while (last > 0 && IsContinuationByte(static_cast<unsigned char>(message[last]))) --last;
  // '!' (0x21) and ')' (0x29) sort below '.' (0x2E), so such endings stay as they are.
  if (static_cast<unsigned char>(message[last]) > static_cast<unsigned char>('.')) return message + ".";
  return message;
}

}  // namespace kalvo
