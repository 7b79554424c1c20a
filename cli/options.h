/*
 * Carries the command line from its parser to main as plain values, along with the help text. Main
 * parses first, then answers a help request, and only after that settles the decimal separator and
 * chooses between the test run and solving standard input. The flags are independent fields, and
 * the parser rejects combinations that make no sense, so code that receives an Options need not
 * check them again.
 */
#pragma once
// kalvo-solve's command line.

#include <optional>
#include <string>
#include <vector>

namespace kalvo {

// The defaults describe a run without arguments: standard input is solved and each answer is
// written in the readable form.
struct Options {
  // Chooses FormatTsv over FormatReadable for the window's texts; a test run accepts the flag but
  // does not look at it.
  bool tsv = false;
  // Takes precedence over the other modes in main, but only once the whole command line has proved
  // valid: --help beside an unknown argument is still a usage error.
  bool help = false;
  bool test_run = false;
  // Only set together with test_run, where it lets the random equations have complex coefficients.
  bool complex = false;
  bool certified = false;
  // Only set together with certified; it widens each root from three fields to four.
  bool multiplicities = false;
  // Empty when --sep was not given, which makes main derive the separator from the locale's
  // decimal point.
  std::optional<char> decimal_separator;
};

// Goes to standard output for --help, and to standard error below the reason when the arguments
// are invalid. Backslashes are doubled in the source, so the user sees \t and \xHH as written
// text.
inline constexpr const char* kUsage =
    "Usage: kalvo-solve [--tsv] [--sep C]\n"
    "       kalvo-solve --certified [--multiplicities] [--sep C]\n"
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
    "  --certified  every root with a proved error radius instead of the window's texts:\n"
    "               one line per equation, STATUS, MESSAGE, then z re, z im and radius\n"
    "               for z1 to z4 (empty beyond the degree), TAB-separated. Every true root\n"
    "               lies in a disc; overlapping discs that form a group of m hold m roots,\n"
    "               so a disc that meets no other holds exactly one.\n"
    "               Roots are ordered by real part, then imaginary part; numbers are the\n"
    "               shortest texts that read back to the same double, and a root beyond\n"
    "               the range of a double is written with 17 digits and its own exponent.\n"
    "               It goes with --sep and --multiplicities only, not with --tsv or\n"
    "               --test-run\n"
    "  --multiplicities  with --certified, a fourth field after each radius: 1 for a\n"
    "               disc that meets no other (one simple root), k >= 2 for a root of\n"
    "               multiplicity exactly k, listed k times alike, whose disc meets no\n"
    "               other, 0 for a disc in a group of roots not told apart\n"
    "  --sep C      the decimal separator: one printable ASCII character that is not a\n"
    "               digit, a sign, e or E (default: your locale's, or . when the locale's\n"
    "               is not such a character)\n"
    "  --test-run   solve 10000 random equations and write the poor ones to test.txt\n"
    "               in the current directory (--complex: complex coefficients). The\n"
    "               report is written as test.txt.partial and renamed to test.txt once\n"
    "               complete; a run that fails deletes test.txt.partial and leaves\n"
    "               test.txt as it was\n"
    "  -h, --help   show this text\n"
    "\n"
    "A message that repeats the input shows its control characters escaped: TAB, line\n"
    "feed and carriage return as \\t, \\n and \\r, a backslash as \\\\, and each byte of\n"
    "another control character or of bytes that are not UTF-8 as \\xHH.\n"
    "\n"
    "When reading or writing fails, kalvo-solve writes the answers it has, says why on\n"
    "standard error and stops reading.\n"
    "\n"
    "Exit status: 0 when every line was answered, 1 when a line ended in an error or\n"
    "reading or writing failed, 2 for a usage error.\n";

// The options, or the reason the command line is not valid.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace kalvo
