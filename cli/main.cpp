// kalvo-solve: the window's calculation for scripts and batches, with no window.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <optional>
#include <system_error>

#include "cli/answer.h"
#include "cli/c_library_locale.h"
#include "cli/certified_answer.h"
#include "cli/input_line.h"
#include "cli/options.h"
#include "cli/output_format.h"
#include "cli/output_writer.h"
#include "core/commands/commands.h"
#include "core/commands/text_form_view.h"
#include "core/text/decimal_separator.h"
#include "default_float_environment.h"
#include "errors/error_box_text.h"
#include "errors/exceptions.h"

namespace {

using namespace kalvo;

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;  // a line ended in an error, or reading or writing failed
constexpr int kExitUsage = 2;

// The report is written under another name and renamed when complete, so that test.txt is
// never a partial report, whatever ends the run.
constexpr const char* kReportName = "test.txt";
constexpr const char* kPartialReportName = "test.txt.partial";

// One sentence on standard error.
void Complain(const std::string& sentence) { std::cerr << "kalvo-solve: " << sentence << '\n'; }

std::string Reason(int error) { return std::generic_category().message(error); }

// The error of a line that cannot hold an equation; its fields otherwise.
std::optional<std::string> LineError(const InputLine& line, std::vector<std::string>& fields) {
  if (line.too_long) return "The line is too long to be an equation.";
  fields = SplitFields(line.text);
  if (fields.size() > kCoefEditCount) return "A line holds at most 10 coefficient fields.";
  return std::nullopt;
}

// What kalvo-solve writes for one input line, and whether the line ended in an error.
std::string OutputFor(const InputLine& line, const Options& options, char separator, bool& error) {
  std::vector<std::string> fields;
  const std::optional<std::string> line_error = LineError(line, fields);
  const Answer answer =
      line_error ? Answer{AnswerStatus::kError, *line_error, {}} : SolveEquation(fields, separator);
  error = answer.status == AnswerStatus::kError;
  return options.tsv ? FormatTsv(answer) + '\n' : FormatReadable(answer);
}

// Lines solved together in certified mode: as many as the solver's rows gain from, and few
// enough that the first answers are not held back for long.
constexpr std::size_t kCertifiedBatchLines = 1024;

// What kalvo-solve --certified writes for `line` and the lines already at hand after it, which
// are solved together; none waits for input that has not arrived.
std::string CertifiedOutputFor(InputLine& line, LineReader& input, const Options& options,
                               char separator, CertifiedBatch& batch, bool& error) {
  batch.Clear();
  do {
    std::vector<std::string> fields;
    if (const std::optional<std::string> line_error = LineError(line, fields)) {
      batch.AddError(*line_error);
    } else {
      batch.Add(fields, separator);
    }
  } while (batch.size() < kCertifiedBatchLines && input.HasBufferedLine() && input.Next(line));
  std::string text;
  for (const CertifiedAnswer& answer : batch.Solve()) {
    error = error || answer.status == AnswerStatus::kError;
    text += FormatCertifiedTsv(answer, separator, options.multiplicities);
    text += '\n';
  }
  return text;
}

int SolveStream(const Options& options, char separator) {
  LineReader input(STDIN_FILENO);
  OutputWriter output(STDOUT_FILENO);
  CertifiedBatch batch;
  bool any_error = false;
  InputLine line;
  // Answers reach a pipe before we wait for more input; once a write fails, reading stops.
  while ((input.HasBufferedLine() || output.Flush()) && input.Next(line)) {
    bool error = false;
    const std::string text = options.certified
                                 ? CertifiedOutputFor(line, input, options, separator, batch, error)
                                 : OutputFor(line, options, separator, error);
    any_error = any_error || error;
    if (!output.Write(text)) break;
  }
  const bool written = output.Flush();
  if (!written) Complain("cannot write to standard output: " + Reason(output.Error()));
  if (input.Error() != 0) Complain("cannot read standard input: " + Reason(input.Error()));
  return any_error || !written || input.Error() != 0 ? kExitFailure : kExitOk;
}

int WriteHelp() {
  OutputWriter output(STDOUT_FILENO);
  if (output.Write(kUsage) && output.Flush()) return kExitOk;
  Complain("cannot write to standard output: " + Reason(output.Error()));
  return kExitFailure;
}

int TestRun(const Options& options, char separator) {
  TextFormView view(separator);
  view.only_real_coef = !options.complex;
  RandomDraws draws(static_cast<std::uint32_t>(std::time(nullptr)));
  try {
    RunTestRun(view, separator, draws, kPartialReportName);
  } catch (const Exception& e) {
    ::unlink(kPartialReportName);
    Complain("the test run failed and left test.txt as it was: " + ErrorBoxText(e.Message()));
    return kExitFailure;
  }
  if (std::rename(kPartialReportName, kReportName) != 0) {
    const int error = errno;
    ::unlink(kPartialReportName);
    Complain("cannot replace test.txt by the new report: " + Reason(error));
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  // Every answer in the designed arithmetic, whatever a library loaded with the program has set
  // (one built with -ffast-math flushes subnormals to zero).
  const DefaultFloatEnvironment environment;
  std::string error;
  const auto options = ParseOptions({argv + 1, argv + argc}, error);
  if (!options) {
    std::cerr << "kalvo-solve: " << error << "\n\n" << kUsage;
    return kExitUsage;
  }
  if (options->help) return WriteHelp();
  const char separator = options->decimal_separator ? *options->decimal_separator
                                                    : DecimalSeparatorFor(CLibraryDecimalPoint());
  return options->test_run ? TestRun(*options, separator) : SolveStream(*options, separator);
}
