// kalvo-solve as a process: streaming, exit status, usage errors and the test run.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the solver binary through the shell and checks what a caller can observe: its text, its
// exit status and the report it leaves. Tests hand RunSolver an argument string and input; it
// returns standard output and standard error merged in one string, together with the status. The
// cases expect 0 for success, 1 when a line or the report fails, and 2 for a bad command line.
// Tests that involve test.txt make a directory named after the process id, run the solver inside
// it and delete it afterwards.
struct SolverRun {
  std::string output;
  int exit_status;
};

// Runs kalvo-solve with `args` in `directory`, feeding `input` from a file; `environment`
// (NAME=VALUE ...) comes before the command.
SolverRun RunSolver(const std::string& args, const std::string& input,
                    const std::filesystem::path& directory = std::filesystem::temp_directory_path(),
                    const std::string& environment = "") {
  const auto input_path = directory / ("kalvo-solve-input-" + std::to_string(::getpid()));
  // The temporary stream is closed at the end of this statement, so the input is completely
  // written before the shell opens it.
  std::ofstream(input_path, std::ios::binary) << input;
  // The paths are quoted, but `args` is not, so the shell splits it into separate arguments.
  // `environment` stands after the `cd`, so its assignments apply to the solver alone and not to
  // the shell.
  const std::string command = "cd '" + directory.string() + "' && " + environment + " '" +
                              KALVO_SOLVE_PATH "' " + args + " < '" + input_path.string() +
                              "' 2>&1";
  SolverRun run{"", -1};
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    // Reads until end of file before pclose, so a solver with much output is neither blocked on a
    // full pipe nor cut off.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      run.output.append(buffer, n);
    const int status = ::pclose(pipe);
    // The status stays -1 if the shell could not be started or did not exit normally, which no
    // expected status equals.
    run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::filesystem::remove(input_path);
  return run;
}

TEST(KalvoSolve, AnswersEveryLineAndGoesOnAfterABadOne) {
  // Fields run from the highest power to the constant: three empty ones, 2 and -4 mean 2z - 4 = 0.
  const SolverRun run = RunSolver("--tsv --sep .", "\t\t\t2\t-4\nabc\n\t\t\t1\t-3\n");
  ASSERT_EQ(run.exit_status, 1);
  std::istringstream lines(run.output);
  std::string line;
  std::vector<std::string> statuses;
  while (std::getline(lines, line)) statuses.push_back(line.substr(0, line.find('\t')));
  EXPECT_EQ(statuses, (std::vector<std::string>{"ok", "error", "ok"}));
}

TEST(KalvoSolve, ReadableLayoutShowsTheFilledRows) {
  // The second line is empty, so all its coefficients count as zero; that is an answer, not an
  // error, and the status remains 0.
  const SolverRun run = RunSolver("--sep .", "\t\t\t2\t-4\n\n");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.output, "z1 = 2 + 0i    f(z1) = 0 + 0i\n\nTrivial Problem.\n\n");
}

TEST(KalvoSolve, OverlongLineIsAnErrorLineNotACrash) {
  const SolverRun run = RunSolver("--tsv --sep .", std::string(200000, '1') + "\n\t\t\t1\t-1\n");
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.output.substr(0, 6), "error\t");
  EXPECT_NE(run.output.find("\nok\t\t1\t"), std::string::npos);
}

TEST(KalvoSolve, UsageErrorsExitWithTwo) {
  for (const char* args : {"--bogus", "--sep", "--sep ab", "--sep 5", "--complex",
                           "--certified --tsv", "--tsv --certified", "--certified --test-run"}) {
    EXPECT_EQ(RunSolver(args, "").exit_status, 2) << args;
  }
  EXPECT_EQ(RunSolver("--help", "").exit_status, 0);
}

TEST(KalvoSolve, TestRunWritesTheReportInTheCurrentDirectory) {
  const auto directory =
      std::filesystem::temp_directory_path() / ("kalvo-solve-run-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  const SolverRun run = RunSolver("--test-run --complex --sep .", "", directory);
  EXPECT_EQ(run.exit_status, 0) << run.output;
  std::ifstream report(directory / "test.txt", std::ios::binary);
  // Nine characters are the two line breaks plus the seven of "f(x) = ".
  std::string head(9, '\0');
  report.read(head.data(), 9);
  // Either nothing to report, or records that each begin with two line breaks.
  EXPECT_TRUE(report.gcount() == 0 || head == "\n\nf(x) = ") << head;
  std::filesystem::remove_all(directory);
}

TEST(KalvoSolve, TestRunThatCannotCreateItsReportFails) {
  const auto directory =
      std::filesystem::temp_directory_path() / ("kalvo-solve-dir-" + std::to_string(::getpid()));
  // A directory already holding the report's name makes creating the file fail, whatever the
  // user's permissions.
  std::filesystem::create_directories(directory / "test.txt");
  const SolverRun run = RunSolver("--test-run --sep .", "", directory);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_NE(run.output.find("test.txt"), std::string::npos) << run.output;
  std::filesystem::remove_all(directory);
}

// A library loaded with the program may change the floating-point settings before main (one
// built with -ffast-math sets flush-to-zero): every text stays as in the default settings,
// the subnormal roots' and radii's among them. The sanitizers' runtime need not come first.
TEST(KalvoSolve, AnswersDoNotDependOnTheFloatSettingsALoadedLibrarySets) {
  // The first root is 3.7e-275 / 1e40 = 3.7e-315, below the smallest normal double of about
  // 2.2e-308, so flush-to-zero would turn it into 0.
  const std::string input =
      "\t\t\t1e40\t-3.7e-275\n"               // a subnormal root
      "\t\t1\t-1\t1e-310\n"                   // a subnormal coefficient
      "1\t-1\t0.35\t-0.05\t0.0024\n"          // lost digits
      "1e300\t2e300\t-3e300\t1e300\t5e299\n"  // near overflow
      "1\t-1001001.000001\t1001001001.001001\t-1000001001.001\t1000\n"
      "1\t2.5\t-0.5\t3\t7\t0\t1.5\t-2\t0.25\t-1\n";  // complex
  for (const char* mode : {"--tsv --sep .", "--certified --sep ."}) {
    const SolverRun expected = RunSolver(mode, input);
    ASSERT_EQ(expected.exit_status, 0) << expected.output;
    for (const char* setting : {"flush-to-zero", "upward", "downward", "toward-zero"}) {
      const SolverRun run = RunSolver(mode, input, std::filesystem::temp_directory_path(),
                                      std::string("LD_PRELOAD='" KALVO_FLOAT_ENVIRONMENT_PRELOAD
                                                  "' ASAN_OPTIONS=verify_asan_link_order=0 "
                                                  "KALVO_FLOAT_ENVIRONMENT=") +
                                          setting);
      EXPECT_EQ(run.exit_status, 0) << setting;
      EXPECT_EQ(run.output, expected.output) << mode << ", " << setting;
    }
  }
}

}  // namespace
