#pragma once
// kalvo-solve's command line.

#include <optional>
#include <string>
#include <vector>

namespace kalvo {

struct Options {
  bool tsv = false;
  bool help = false;
  bool test_run = false;
  bool complex = false;
  std::optional<char> decimal_separator;
};

inline constexpr const char* kUsage =
    "Usage: kalvo-solve [--tsv] [--sep C]\n"
    "       kalvo-solve --test-run [--complex] [--sep C]\n"
    "\n"
    "Solves a4 z^4 + a3 z^3 + a2 z^2 + a1 z + a0 = 0 for each line of standard input and\n"
    "writes the texts the Kalvo window would show.\n"
    "\n"
    "Input: one equation per line, up to ten fields separated by TAB in the window's order:\n"
    "the real parts of a4, a3, a2, a1, a0, then their imaginary parts. Missing fields are\n"
    "empty (zero). A line without a TAB is split on runs of spaces.\n"
    "\n"
    "  --tsv        one line per equation: STATUS, MESSAGE and the 16 result texts\n"
    "               (z1 re, z1 im, f(z1) re, f(z1) im, ..., f(z4) im), TAB-separated;\n"
    "               STATUS is ok, message or error\n"
    "  --sep C      the decimal separator (default: the one of your locale)\n"
    "  --test-run   solve 10000 random equations and write the poor ones to test.txt\n"
    "               in the current directory (--complex: complex coefficients)\n"
    "  -h, --help   show this text\n"
    "\n"
    "Exit status: 0 when every line was answered, 1 when a line ended in an error,\n"
    "2 for a usage error.\n";

// The options, or the reason the command line is not valid.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

// The first character of the locale's decimal point, or "." when it gives none.
char LocaleDecimalSeparator();

}  // namespace kalvo
