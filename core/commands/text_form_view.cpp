/*
 * Empties both result arrays and runs Calculate on the object itself, dropping its ShownRoots.
 */
#include "core/commands/text_form_view.h"

#include "core/commands/commands.h"

namespace kalvo {

void TextFormView::ClearResults() {
  roots.fill({});
  residuals.fill({});
}

void TextFormView::ClickCalculation() { Calculate(*this, decimal_separator_); }

}  // namespace kalvo
