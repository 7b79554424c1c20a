#include "cli/output_format.h"

namespace kalvo {

namespace {

const char* StatusName(AnswerStatus status) {
  switch (status) {
    case AnswerStatus::kOk: return "ok";
    case AnswerStatus::kMessage: return "message";
    case AnswerStatus::kError: return "error";
  }
  return "error";
}

}  // namespace

std::string FormatTsv(const Answer& answer) {
  std::string line = StatusName(answer.status);
  line += '\t';
  line += answer.message;
  for (const std::string& text : answer.texts) {
    line += '\t';
    line += text;
  }
  return line;
}

std::string FormatReadable(const Answer& answer) {
  std::string out;
  for (int row = 0; row < 4; ++row) {
    const std::string* t = &answer.texts[4 * row];
    if (t[0].empty() && t[1].empty() && t[2].empty() && t[3].empty()) continue;
    const std::string n = std::to_string(row + 1);
    out += "z" + n + " = " + t[0] + " + " + t[1] + "i    f(z" + n + ") = " + t[2] + " + " + t[3] + "i\n";
  }
  if (answer.status == AnswerStatus::kMessage) out += answer.message + "\n";
  if (answer.status == AnswerStatus::kError) out += "Error: " + answer.message + "\n";
  return out + "\n";
}

}  // namespace kalvo
