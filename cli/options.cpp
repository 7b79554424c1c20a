/*
 * Reads the arguments in one pass from left to right, then checks which options may stand
 * together, so their order on the command line does not matter.
 */
#include "cli/options.h"

#include "cli/visible_text.h"
#include "core/text/decimal_separator.h"

namespace kalvo {

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--tsv") {
      options.tsv = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--test-run") {
      options.test_run = true;
    } else if (arg == "--complex") {
      options.complex = true;
    } else if (arg == "--certified") {
      options.certified = true;
    } else if (arg == "--multiplicities") {
      options.multiplicities = true;
    } else if (arg == "--sep") {
      // The bound is tested first, so a trailing --sep never reads past the end; an empty value
      // fails the size test.
      if (i + 1 == args.size() || args[i + 1].size() != 1 ||
          !IsUsableDecimalSeparator(args[i + 1][0])) {
        error = "--sep needs one printable ASCII character that is not a digit, a sign, 'e' or 'E'";
        return std::nullopt;
      }
      // Steps over the value so that the loop does not take it for an argument; a repeated --sep
      // overrides the earlier one.
      options.decimal_separator = args[++i][0];
    } else {
      error = "unknown argument '" + VisibleText(arg) + "'";
      return std::nullopt;
    }
  }
  if (options.complex && !options.test_run) {
    error = "--complex goes with --test-run";
    return std::nullopt;
  }
  if (options.multiplicities && !options.certified) {
    error = "--multiplicities goes with --certified";
    return std::nullopt;
  }
  // With both --test-run and --tsv present, the message names --test-run.
  if (options.certified && (options.test_run || options.tsv)) {
    error =
        std::string("--certified does not go with ") + (options.test_run ? "--test-run" : "--tsv");
    return std::nullopt;
  }
  return options;
}

}  // namespace kalvo
