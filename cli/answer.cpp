#include "cli/answer.h"

#include <exception>

#include "core/commands/commands.h"
#include "core/commands/text_form_view.h"
#include "errors/error_box_text.h"
#include "errors/exceptions.h"

namespace kalvo {

Answer SolveEquation(const std::vector<std::string>& fields, char decimal_separator) {
  TextFormView view(decimal_separator);
  for (std::size_t i = 0; i < fields.size() && i < view.coef.size(); ++i) view.coef[i] = fields[i];

  Answer answer;
  try {
    Calculate(view, decimal_separator);
    if (!view.alerts.empty()) {
      answer.status = AnswerStatus::kMessage;
      answer.message = view.alerts.front();
    }
  } catch (const Exception& e) {
    answer.status = AnswerStatus::kError;
    answer.message = ErrorBoxText(e.Message());
  } catch (const std::exception&) {
    // As the window does for any error that is not one of its own: an empty message.
    answer.status = AnswerStatus::kError;
  }
  for (int row = 1; row <= kRowCount; ++row) answer.rows[row - 1] = view.RowAt(row);
  return answer;
}

}  // namespace kalvo
