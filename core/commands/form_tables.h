#pragma once
// The window's two tables of edits. The coefficient table holds the real parts of a4..a0,
// then their imaginary parts; each result table (roots, confirmation values) holds the real
// parts of rows 1..4, then their imaginary parts. Code that walks a table in this order
// uses the flat index; code that means a coefficient or a row uses the names below.

#include <string>

namespace kalvo {

enum class Part { kRe, kIm };

inline constexpr int kCoefEditCount = 10;
inline constexpr int kResultEditCount = 8;
inline constexpr int kRowCount = 4;

constexpr int CoefIndex(int power, Part part) { return (part == Part::kRe ? 0 : 5) + 4 - power; }
constexpr int ResultIndex(int row, Part part) { return (part == Part::kRe ? 0 : 4) + row - 1; }

// The four texts of one result row as the window shows them.
struct ResultRow {
  std::string root_re, root_im, value_re, value_im;
  bool operator==(const ResultRow&) const = default;
};

}  // namespace kalvo
