#pragma once
// What the root map shows, in plain values and texts: the caller makes them, the map draws
// them. No roots means there is nothing to show.

#include <complex>
#include <string>
#include <vector>

namespace kalvo {

struct MapRoot {
  std::string label;                // "z1"
  std::complex<double> shown;       // the root behind the shown digits
  std::complex<long double> truth;  // the certified root it stands for
  long double radius = 0;           // of the certified disc around `truth`
  bool wrong = false;               // the shown root is proved wrong
  std::string hint;                 // what hovering over the root tells
};

struct RootMapContent {
  std::vector<MapRoot> roots;
  std::vector<std::string> header;             // the table's column titles
  std::vector<std::vector<std::string>> rows;  // its cells, one row per root
  std::string copy_text;                       // what Copy puts on the clipboard
  char decimal_separator = '.';                // for the axis labels
};

}  // namespace kalvo
