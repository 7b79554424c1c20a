/*
 * Writes an answer either as one TSV line, where empty texts keep their fields, or as a block for
 * reading, where empty rows are left out. Only the message goes through VisibleText; the result
 * texts are written as they are.
 */
#include "cli/output_format.h"

#include "cli/visible_text.h"

namespace kalvo {

const char* StatusName(AnswerStatus status) {
  switch (status) {
    case AnswerStatus::kOk: return "ok";
    case AnswerStatus::kMessage: return "message";
    case AnswerStatus::kError: return "error";
  }
  return "error";
}

std::string FormatTsv(const Answer& answer) {
  std::string line = StatusName(answer.status);
  line += '\t';
  line += VisibleText(answer.message);
  for (const ResultRow& row : answer.rows) {
    for (const std::string* text : {&row.root_re, &row.root_im, &row.value_re, &row.value_im}) {
      line += '\t';
      line += *text;
    }
  }
  return line;
}

std::string FormatReadable(const Answer& answer) {
  std::string out;
  for (int k = 1; k <= kRowCount; ++k) {
    const ResultRow& row = answer.rows[k - 1];
    // Skipped rows do not shift the numbering, as n comes from the row's position.
    if (row == ResultRow{}) continue;
    const std::string n = std::to_string(k);
    // The plus is fixed, so an imaginary part of -2 reads "1 + -2i".
    out += "z" + n + " = " + row.root_re + " + " + row.root_im + "i    f(z" + n +
           ") = " + row.value_re + " + " + row.value_im + "i\n";
  }
  if (answer.status == AnswerStatus::kMessage) out += VisibleText(answer.message) + "\n";
  if (answer.status == AnswerStatus::kError) out += "Error: " + VisibleText(answer.message) + "\n";
  return out + "\n";
}

}  // namespace kalvo
