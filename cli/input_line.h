#pragma once
// Reading the equations: one line each, its coefficient fields TAB-separated, or separated
// by runs of spaces in a line without a TAB.

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo {

// A line longer than this is not kept; its answer is an error and the batch goes on.
inline constexpr std::size_t kMaxLineLength = 64 * 1024;

struct InputLine {
  std::string text;  // without the line end
  bool too_long = false;
};

// Reads up to the next line feed; false at the end of the input.
bool ReadInputLine(std::istream& in, InputLine& line);

// Drops one trailing carriage return, then splits the line into its fields.
std::vector<std::string> SplitFields(std::string_view line);

}  // namespace kalvo
