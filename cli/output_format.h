#pragma once
// The two ways kalvo-solve writes an answer. The message, which may repeat the user's text,
// is written as VisibleText, so an answer is always one line or one block of lines.

#include <string>

#include "cli/answer.h"

namespace kalvo {

// ok, message or error.
const char* StatusName(AnswerStatus status);

// STATUS, MESSAGE and the 16 result texts, TAB-separated, without a line end.
std::string FormatTsv(const Answer& answer);

// The rows the window would fill, one per line, then the message if any; ends with an
// empty line.
std::string FormatReadable(const Answer& answer);

}  // namespace kalvo
