#pragma once
// A window of plain texts on which the commands run, addressed by the names the window
// shows: coefficient texts by power, result rows by number.

#include <array>
#include <string>

#include "app/commands/text_form_view.h"

namespace kalvo::testing {

struct Row {
  std::string root_re, root_im, value_re, value_im;
  bool operator==(const Row&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << "{" << row.root_re << ", " << row.root_im << " | " << row.value_re << ", "
             << row.value_im << "}";
}

class CommandWindow : public TextFormView {
 public:
  explicit CommandWindow(char separator = '.') : TextFormView(separator) {}

  void SetCoef(int power, const std::string& re, const std::string& im = "") {
    coef[4 - power] = re;
    coef[9 - power] = im;
  }
  Row RowAt(int row) const {
    return {roots[row - 1], roots[row + 3], residuals[row - 1], residuals[row + 3]};
  }
  std::array<Row, 4> Rows() const { return {RowAt(1), RowAt(2), RowAt(3), RowAt(4)}; }
};

inline const Row kEmptyRow{};
inline const Row kZeroRow{"0", "0", "0", "0"};

}  // namespace kalvo::testing
