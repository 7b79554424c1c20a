#pragma once
// A text of the user's, repeated in kalvo-solve's output or messages, made safe to print: it
// cannot break the one-line-per-equation structure, and no escape sequence of the input
// reaches a terminal.

#include <string>
#include <string_view>

namespace kalvo {

// TAB, LF and CR become \t, \n and \r, a backslash becomes \\, and every byte of another
// control character (C0, DEL, C1) or of a byte sequence that is not UTF-8 becomes \xHH
// (lower-case hex digits). Any other text stays as it is.
std::string VisibleText(std::string_view text);

}  // namespace kalvo
