// kalvo-solve --certified through the real binary: the line format, the statuses and the
// guarantee that every known root lies in its disc.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/solver_script.h"

namespace kalvo {
namespace {

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

struct CertifiedCase {
  const char* name;
  std::string input;
  std::string status;
  std::string message;
  std::vector<std::complex<double>> roots;  // the true roots, in the documented order
};

void PrintTo(const CertifiedCase& c, std::ostream* out) { *out << c.name; }

class CertifiedLines : public SolverScript, public ::testing::WithParamInterface<CertifiedCase> {};

// STATUS, MESSAGE and three fields for each of four roots, empty beyond the degree; each
// true root within the radius of the root written in its place.
TEST_P(CertifiedLines, HoldEveryRootInItsDisc) {
  const CertifiedCase& c = GetParam();
  const ScriptOutcome run = Run("\"$solve\" --certified --sep . < input", c.input + "\n");
  ASSERT_EQ(run.out.back(), '\n');
  ASSERT_EQ(run.out.find('\n'), run.out.size() - 1) << "one line per input line";
  const std::vector<std::string> fields = Fields(run.out.substr(0, run.out.size() - 1));
  ASSERT_EQ(fields.size(), 14u) << run.out;
  EXPECT_EQ(fields[0], c.status);
  EXPECT_EQ(fields[1], c.message);
  for (std::size_t k = 0; k < 4; ++k) {
    const std::string* root = &fields[2 + 3 * k];
    if (k >= c.roots.size()) {
      EXPECT_EQ(root[0] + root[1] + root[2], "") << "root " << k + 1;
      continue;
    }
    const std::complex<double> z(std::stod(root[0]), std::stod(root[1]));
    const double radius = std::stod(root[2]);
    EXPECT_LE(std::abs(z - c.roots[k]), radius) << "root " << k + 1 << ": " << run.out;
    EXPECT_LE(radius, 1e-10 * std::max(1.0, std::abs(c.roots[k])))
        << "root " << k + 1 << ": a useful radius";
  }
  EXPECT_EQ(run.exit_status, c.status == "error" ? 1 : 0);
}

const std::string kNotANumber = " は浮動小数点数ではありません.";

INSTANTIATE_TEST_SUITE_P(
    Table, CertifiedLines,
    ::testing::Values(
        CertifiedCase{"FourthRootsOfOne", "1\t\t\t\t-1", "ok", "", {-1.0, {0, -1}, {0, 1}, 1.0}},
        CertifiedCase{"RealRootsInOrder", "1\t-10\t35\t-50\t24", "ok", "", {1.0, 2.0, 3.0, 4.0}},
        // z^2 - iz + 1 - 3i = (z + 1 + i)(z - 1 - 2i)
        CertifiedCase{
            "ComplexCoefficients", "\t\t1\t\t1\t\t\t\t-1\t-3", "ok", "", {{-1, -1}, {1, 2}}},
        CertifiedCase{"ZeroRootsSplitOff", "1\t1", "ok", "", {-1.0, 0.0, 0.0, 0.0}},
        CertifiedCase{"Linear", "\t\t\t2\t-1", "ok", "", {0.5}},
        CertifiedCase{"NothingToSolve", "\t\t\t\t5", "message", "Trivial Problem.", {}},
        CertifiedCase{"EmptyLine", "", "message", "Trivial Problem.", {}},
        CertifiedCase{"NotANumber", "1\tabc", "error", "'abc'" + kNotANumber, {}},
        CertifiedCase{"OverflowingText", "1\t1E400", "error", "浮動小数点数のオーバーフロー.", {}}),
    [](const auto& test) { return std::string(test.param.name); });

using CertifiedOutput = SolverScript;

// 1E-300 z + 1E300 = 0 has its root near -1E600, far beyond the largest double.
TEST_F(CertifiedOutput, WritesARootBeyondTheDoubleRangeWithItsOwnExponent) {
  const ScriptOutcome run = Run("\"$solve\" --certified --sep , < input", "\t\t\t1E-300\t1E300\n");
  const std::vector<std::string> fields = Fields(run.out.substr(0, run.out.size() - 1));
  ASSERT_EQ(fields.size(), 14u) << run.out;
  EXPECT_EQ(fields[0], "ok");
  EXPECT_EQ(fields[3], "0");
  const auto number = [](std::string text) {
    text[text.find(',')] = '.';  // the chosen separator
    return std::stold(text);
  };
  const long double root = -static_cast<long double>(1e300) / 1e-300;
  const long double radius = number(fields[4]);
  EXPECT_LE(std::fabs(number(fields[2]) - root), radius) << run.out;
  EXPECT_LE(radius, 1e-10L * std::fabs(root)) << run.out;
}

// Lines at hand are solved together; each must get the answer it gets alone, in its place,
// across the solver's degrees, statuses and more lines than one batch holds.
TEST_F(CertifiedOutput, AnswersEveryLineOfALongInputAsItWouldAlone) {
  const std::vector<std::string> lines = {"1\t-10\t35\t-50\t24",
                                          "\t1\t0\t-2\t5",
                                          "\t\t2\t3\t-7",
                                          "1\tabc",
                                          "\t\t\t\t5",
                                          "1\t2\t3\t4\t5\t0\t1\t-1\t2\t-3",
                                          "1 1 1 1 1 1 1 1 1 1 1",
                                          "\t\t\t2\t-1",
                                          "1\t0\t0\t0\t0",
                                          "1e-300\t1\t1\t1\t1e300",
                                          "1\t-4\t6\t-4\t1"};
  std::string input;
  for (int copy = 0; copy < 100; ++copy) {
    for (const std::string& line : lines) input += line + '\n';
  }
  std::string expected;
  for (const std::string& line : lines) {
    expected += Run("\"$solve\" --certified --sep . < input", line + '\n').out;
  }
  const ScriptOutcome run = Run("\"$solve\" --certified --sep . < input", input);
  for (int copy = 0; copy < 100; ++copy) {
    ASSERT_EQ(run.out.substr(copy * expected.size(), expected.size()), expected) << "copy " << copy;
  }
  EXPECT_EQ(run.out.size(), 100 * expected.size());
  EXPECT_EQ(run.exit_status, 1);
}

// Solving lines together must not hold back an answer until more input comes.
TEST_F(CertifiedOutput, AnswersALineBeforeTheNextArrives) {
  const ScriptOutcome run = Run(R"(coproc solver { "$solve" --certified --sep .; }
printf '\t\t\t2\t-1\n' >&"${solver[1]}"
read -r -t 20 -u "${solver[0]}" answer && printf '%s\n' "$answer"
exec {solver[1]}>&-
wait)");
  EXPECT_EQ(run.out.substr(0, 10), "ok\t\t0.5\t0\t") << run.out;
}

// A fourth field after each radius: the proved multiplicity, empty beyond the degree; the other
// fields as without the option.
TEST_F(CertifiedOutput, MultiplicitiesFollowTheRadii) {
  const std::string input = "1\t-4\t6\t-4\t1\n\t1\t-4\t5\t-2\n";
  const ScriptOutcome run = Run("\"$solve\" --certified --multiplicities --sep . < input", input);
  EXPECT_EQ(run.out,
            "ok\t\t1\t0\t0\t4\t1\t0\t0\t4\t1\t0\t0\t4\t1\t0\t0\t4\n"
            "ok\t\t1\t0\t0\t2\t1\t0\t0\t2\t2\t0\t0\t1\t\t\t\t\n");
  EXPECT_EQ(run.exit_status, 0);
  const ScriptOutcome without = Run("\"$solve\" --certified --sep . < input", input);
  EXPECT_EQ(without.out,
            "ok\t\t1\t0\t0\t1\t0\t0\t1\t0\t0\t1\t0\t0\n"
            "ok\t\t1\t0\t0\t1\t0\t0\t2\t0\t0\t\t\t\n");
}

TEST_F(CertifiedOutput, GoesOnlyWithItsOwnOptions) {
  EXPECT_EQ(Run("\"$solve\" --certified --test-run").exit_status, 2);
  const ScriptOutcome with_tsv = Run("\"$solve\" --certified --tsv < input", "1\t\t-1\n");
  EXPECT_EQ(with_tsv.exit_status, 2);
  EXPECT_EQ(with_tsv.out, "");
  EXPECT_EQ(with_tsv.err.rfind("kalvo-solve: --certified does not go with --tsv\n", 0), 0u)
      << with_tsv.err;
  EXPECT_EQ(Run("\"$solve\" --certified --sep . < input", "1\t\t-1\n").exit_status, 0);
  const ScriptOutcome alone = Run("\"$solve\" --multiplicities < input", "1\t\t-1\n");
  EXPECT_EQ(alone.exit_status, 2);
  EXPECT_EQ(alone.err.rfind("kalvo-solve: --multiplicities goes with --certified\n", 0), 0u)
      << alone.err;
}

}  // namespace
}  // namespace kalvo
