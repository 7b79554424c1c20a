#pragma once
// The words and numbers that show a verdict: the form's one-line notice, the tooltip of a
// wrong root, and the root map's table with its tab-separated copy.

#include <string>
#include <vector>

#include "core/verdict/root_verdict.h"

namespace kalvo {

// The notice beside "The solutions of f(z)=0", short enough for the band beside the root
// map's button; empty when there is nothing to show.
std::string VerdictNotice(const RootsVerdict& verdict);

// For the edits of shown root `row` (0-based): the certified root and its radius, when the
// shown root is proved wrong; otherwise empty.
std::string WrongRootTip(const RootsVerdict& verdict, int row, char decimal_separator);

// One root's verdict in words, as the table's last column says it.
std::string RootVerdictText(const RootVerdict& root);

struct RootTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;  // one per shown root, as many cells as header
};

// Numbers are the shortest texts that read back to the same double, with the given separator.
RootTable VerdictTable(const RootsVerdict& verdict, char decimal_separator);

// The header line and the rows, cells separated by tabs, each line ended by a newline.
std::string TabSeparated(const RootTable& table);

// The shortest text that reads back to x, with the given decimal separator.
std::string ShortestText(double x, char decimal_separator);

}  // namespace kalvo
