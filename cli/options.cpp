#include "cli/options.h"

#include <clocale>
#include <string_view>

namespace kalvo {

namespace {

// A separator must not be readable as part of a number in another role.
bool UsableSeparator(std::string_view text) {
  return text.size() == 1 && std::string_view("0123456789+-eE \t").find(text[0]) == std::string_view::npos;
}

}  // namespace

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
    } else if (arg == "--sep") {
      if (i + 1 == args.size() || !UsableSeparator(args[i + 1])) {
        error = "--sep needs one character that is not a digit, a sign, 'e', a space or a TAB";
        return std::nullopt;
      }
      options.decimal_separator = args[++i][0];
    } else {
      error = "unknown argument '" + arg + "'";
      return std::nullopt;
    }
  }
  if (options.complex && !options.test_run) {
    error = "--complex goes with --test-run";
    return std::nullopt;
  }
  return options;
}

char LocaleDecimalSeparator() {
  std::setlocale(LC_NUMERIC, "");
  const char* point = std::localeconv()->decimal_point;
  const char separator = point != nullptr && point[0] != '\0' ? point[0] : '.';
  std::setlocale(LC_NUMERIC, "C");
  return separator;
}

}  // namespace kalvo
