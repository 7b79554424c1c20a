// kalvo-solve: the window's calculation for scripts and batches, with no window.

#include <ctime>
#include <iostream>

#include "core/commands/commands.h"
#include "core/commands/text_form_view.h"
#include "cli/answer.h"
#include "cli/input_line.h"
#include "cli/options.h"
#include "cli/output_format.h"
#include "errors/error_box_text.h"
#include "errors/exceptions.h"

namespace {

using namespace kalvo;

constexpr int kExitOk = 0;
constexpr int kExitLineError = 1;
constexpr int kExitUsage = 2;

Answer AnswerLine(const InputLine& line, char separator) {
  if (line.too_long) return {AnswerStatus::kError, "The line is too long to be an equation.", {}};
  const std::vector<std::string> fields = SplitFields(line.text);
  if (fields.size() > kCoefEditCount) {
    return {AnswerStatus::kError, "A line holds at most 10 coefficient fields.", {}};
  }
  return SolveEquation(fields, separator);
}

int SolveStream(const Options& options, char separator) {
  std::ios::sync_with_stdio(false);
  int status = kExitOk;
  InputLine line;
  for (;;) {
    // Answers reach a pipe before we wait for more input.
    if (std::cin.rdbuf()->in_avail() <= 0) std::cout.flush();
    if (!ReadInputLine(std::cin, line)) break;
    const Answer answer = AnswerLine(line, separator);
    if (answer.status == AnswerStatus::kError) status = kExitLineError;
    if (options.tsv) {
      std::cout << FormatTsv(answer) << '\n';
    } else {
      std::cout << FormatReadable(answer);
    }
  }
  std::cout.flush();
  return status;
}

int TestRun(const Options& options, char separator) {
  TextFormView view(separator);
  view.only_real_coef = !options.complex;
  RandomDraws draws(static_cast<std::uint32_t>(std::time(nullptr)));
  try {
    RunTestRun(view, separator, draws, "test.txt");
  } catch (const Exception& e) {
    std::cerr << "kalvo-solve: " << ErrorBoxText(e.Message()) << '\n';
    return kExitLineError;
  }
  return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = ParseOptions({argv + 1, argv + argc}, error);
  if (!options) {
    std::cerr << "kalvo-solve: " << error << "\n\n" << kUsage;
    return kExitUsage;
  }
  if (options->help) {
    std::cout << kUsage;
    return kExitOk;
  }
  const char separator =
      options->decimal_separator ? *options->decimal_separator : LocaleDecimalSeparator();
  return options->test_run ? TestRun(*options, separator) : SolveStream(*options, separator);
}
