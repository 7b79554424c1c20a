#pragma once
// One equation of kalvo-solve: the coefficient texts of an input line in, the texts the
// window would show out.

#include <array>
#include <string>
#include <vector>

#include "core/commands/form_tables.h"

namespace kalvo {

enum class AnswerStatus { kOk, kMessage, kError };

struct Answer {
  AnswerStatus status = AnswerStatus::kOk;
  // Empty for kOk; the alert text for kMessage; the error box text for kError.
  std::string message;
  // Rows 1 to 4; a text is empty where the window's edit would be empty.
  std::array<ResultRow, kRowCount> rows;
};

// Fields in the window's coefficient order (a4..a0 real, then a4..a0 imaginary); at most
// ten, missing ones are empty.
Answer SolveEquation(const std::vector<std::string>& fields, char decimal_separator);

}  // namespace kalvo
