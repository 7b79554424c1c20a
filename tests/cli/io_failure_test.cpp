// kalvo-solve when its streams or its report file fail: the answers it has are written, the
// reason is said in one sentence on standard error, and the exit status is 1. Nothing is
// lost silently, nothing aborts, and no partial report looks complete.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/cli/solver_script.h"

namespace kalvo {
namespace {

const std::string kEquation = "1\t\t\t\t-1\n";

struct StreamCase {
  const char* name;
  std::string script;
  std::string input;
  int error;  // the reason the message must name
  friend void PrintTo(const StreamCase& c, std::ostream* out) { *out << c.name; }
};

class FailingStreams : public SolverScript, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(FailingStreams, EndInOneSentenceWithTheReasonAndStatusOne) {
  const ScriptOutcome run = Run(GetParam().script, GetParam().input);
  EXPECT_EQ(run.exit_status, 1) << run.err;
  const std::string reason = std::strerror(GetParam().error);
  EXPECT_EQ(run.err.rfind("kalvo-solve: ", 0), 0u) << run.err;
  EXPECT_EQ(run.err.substr(run.err.size() - reason.size() - 1), reason + "\n") << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

std::string ManyEquations() {
  std::string lines;
  for (int n = 0; n < 2000; ++n) lines += kEquation;  // answers beyond any output buffer
  return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailingStreams,
    ::testing::Values(
        StreamCase{"FullDeviceTsv", R"("$solve" --tsv --sep . <input >/dev/full)", kEquation,
                   ENOSPC},
        StreamCase{"FullDeviceReadable", R"("$solve" --sep . <input >/dev/full)", kEquation,
                   ENOSPC},
        StreamCase{"FullDeviceManyAnswers", R"("$solve" --tsv --sep . <input >/dev/full)",
                   ManyEquations(), ENOSPC},
        StreamCase{"FullDeviceHelp", R"("$solve" --help >/dev/full)", "", ENOSPC},
        StreamCase{"ClosedOutput", R"("$solve" --tsv --sep . <input >&-)", kEquation, EBADF},
        StreamCase{"ClosedInput", R"("$solve" --tsv --sep . <&-)", "", EBADF},
        StreamCase{"DirectoryAsInput", R"("$solve" --tsv --sep . </)", "", EISDIR}),
    [](const auto& test) { return std::string(test.param.name); });

using GoneReader = SolverScript;

// With SIGPIPE ignored, as services often run, only the failed write tells that the reader
// has gone. The input is far more than the pipes and buffers between the programs hold, so
// the feeder's own write fails only if kalvo-solve stopped reading.
TEST_F(GoneReader, StopsTheProgramWhenSigpipeIsIgnored) {
  const ScriptOutcome run =
      Run("trap '' PIPE\n"
          "yes 1 2>/dev/null | head -n 1000000 2>/dev/null | \"$solve\" --tsv --sep . | true\n"
          "echo \"feeder ${PIPESTATUS[1]}, kalvo-solve ${PIPESTATUS[2]}\"");
  EXPECT_EQ(run.out, "feeder 1, kalvo-solve 1\n");
  EXPECT_EQ(run.err, std::string("kalvo-solve: cannot write to standard output: ") +
                         std::strerror(EPIPE) + "\n");
}

using ResetInput = SolverScript;

// The peer closes with data left unread in its own queue, so the program's reads get its two
// lines and then a connection reset.
TEST_F(ResetInput, AnswersTheLinesReadBeforeTheReset) {
  int sockets[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
  const std::string lines = "\t\t\t2\t-4\n\t\t\t1\t-3\n";
  ASSERT_EQ(::write(sockets[1], "x", 1), 1);
  ASSERT_EQ(::write(sockets[0], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  ::close(sockets[0]);
  const ScriptOutcome run = Run("\"$solve\" --tsv --sep . <&" + std::to_string(sockets[1]));
  ::close(sockets[1]);

  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.out, "ok\t\t2\t0\t0\t0" + std::string(12, '\t') + "\nok\t\t3\t0\t0\t0" +
                         std::string(12, '\t') + "\n");
  EXPECT_EQ(run.err, std::string("kalvo-solve: cannot read standard input: ") +
                         std::strerror(ECONNRESET) + "\n");
}

using TestRunReport = SolverScript;

// A report the disk cannot hold is removed, and the earlier test.txt stays as it was. In
// complex mode a run reports dozens of equations, far more than nothing.
TEST_F(TestRunReport, ThatCannotBeWrittenLeavesTheEarlierReport) {
  std::ofstream(Directory() / "test.txt") << "earlier report";
  std::filesystem::create_symlink("/dev/full", Directory() / "test.txt.partial");
  const ScriptOutcome run = Run(R"("$solve" --test-run --complex --sep .)");
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_NE(run.err.find(std::strerror(ENOSPC)), std::string::npos) << run.err;
  EXPECT_EQ(Contents("test.txt"), "earlier report");
  EXPECT_FALSE(std::filesystem::is_symlink(Directory() / "test.txt.partial"));
}

TEST_F(TestRunReport, ThatIsCompleteReplacesTheEarlierOne) {
  std::ofstream(Directory() / "test.txt") << "earlier report";
  const ScriptOutcome run = Run(R"("$solve" --test-run --complex --sep .)");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(Contents("test.txt").rfind("\n\nf(x) = ", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(Directory() / "test.txt.partial"));
}

}  // namespace
}  // namespace kalvo
