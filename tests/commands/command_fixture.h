#pragma once
// A window of plain texts on which the commands run, addressed by the names the window
// shows: coefficient texts by power, result rows by number. That these names reach the
// right edits of the real window is checked by the form tests.

#include <array>
#include <ostream>
#include <string>

#include "core/commands/text_form_view.h"

namespace kalvo {

// Found by argument lookup when a test prints a row.
inline std::ostream& operator<<(std::ostream& out, const ResultRow& row) {
  return out << "{" << row.root_re << ", " << row.root_im << " | " << row.value_re << ", "
             << row.value_im << "}";
}

}  // namespace kalvo

namespace kalvo::testing {

using Row = ResultRow;

class CommandWindow : public TextFormView {
 public:
  explicit CommandWindow(char separator = '.') : TextFormView(separator) {}

  void SetCoef(int power, const std::string& re, const std::string& im = "") {
    FormView::SetCoef(power, re, im);
  }
  std::array<Row, kRowCount> Rows() const { return {RowAt(1), RowAt(2), RowAt(3), RowAt(4)}; }
};

inline const Row kEmptyRow{};
inline const Row kZeroRow{"0", "0", "0", "0"};

}  // namespace kalvo::testing
