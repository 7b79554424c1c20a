#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "command_fixture.h"
#include "core/commands/commands.h"
#include "errors/exceptions.h"

namespace kalvo::testing {
namespace {

// Draws that generate chosen coefficient parts, then zeros for ever (which generate 0,
// so every later equation is z^4 = 0 and reports nothing).
class ScriptedDraws final : public DrawSource {
 public:
  // The part m, or m / divisor; negated and zeroed on request (4 or 5 draws).
  ScriptedDraws& Part(int m, int divisor = 0, bool negate = false, bool zero = false) {
    draws_.push_back(m + 100);  // only m mod 100 counts
    draws_.push_back(divisor != 0 ? 1 : 2);
    if (divisor != 0) draws_.push_back(divisor - 1 + 300);
    draws_.push_back(negate ? 3 : 4);
    draws_.push_back(zero ? 5 : 6);
    return *this;
  }
  int Draw() override {
    ++count;
    if (draws_.empty()) return 0;
    const int draw = draws_.front();
    draws_.pop_front();
    return draw;
  }
  int count = 0;

 private:
  std::deque<int> draws_;
};

// Counts what the run does and keeps the coefficient texts of its first equation.
class CountingWindow final : public CommandWindow {
 public:
  void ClickCalculation() override {
    if (calculations++ == 0) first_equation = coef;
    if (calculations == fail_at) throw EOverflow();
    CommandWindow::ClickCalculation();
  }
  int fail_at = 0;
  void RepaintNow() override { ++repaints; }
  int calculations = 0;
  int repaints = 0;
  std::array<std::string, kCoefEditCount> first_equation;
};

class TestRun : public ::testing::Test {
 protected:
  void SetUp() override {
    directory = std::filesystem::temp_directory_path() /
                ("kalvo-test-run-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(directory);
    report = directory / "test.txt";
  }
  void TearDown() override { std::filesystem::remove_all(directory); }

  std::string ReportBytes() const {
    std::ifstream in(report, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::filesystem::path directory;
  std::filesystem::path report;
  CountingWindow window;
};

TEST_F(TestRun, SolvesTenThousandEquationsThroughTheCalculationCommand) {
  ScriptedDraws draws;
  RunTestRun(window, '.', draws, report);
  EXPECT_EQ(window.calculations, 10000);
  EXPECT_EQ(window.repaints, 10000);
  EXPECT_EQ(draws.count, 10000 * 5 * 4);  // real mode: five parts of four draws each
  EXPECT_TRUE(std::filesystem::exists(report));
  EXPECT_EQ(ReportBytes(), "");
  EXPECT_EQ(window.coef[0], "1");
  EXPECT_EQ(window.coef[4], "0");
  EXPECT_EQ(window.coef[5], "");
}

TEST_F(TestRun, GeneratesEachPartFromFourOrFiveDraws) {
  window.only_real_coef = false;
  ScriptedDraws draws;
  draws.Part(7).Part(37, 3).Part(5, 0, true).Part(9, 0, false, true).Part(99, 100, true);
  draws.Part(3).Part(1, 4).Part(12, 0, true, true).Part(0).Part(50, 7);
  RunTestRun(window, '.', draws, report);
  // a4 is 1 + 0i whatever is drawn; a generated zero of either sign is shown as 0.
  EXPECT_EQ(window.first_equation,
            (std::array<std::string, kCoefEditCount>{"1", "12.3333333333333", "-5", "0", "-0.99",
                                                     "0", "0.25", "0", "0", "7.14285714285714"}));
  EXPECT_EQ(draws.count, 10000 * 10 * 4 + 4);
}

TEST_F(TestRun, UnwritableReportEndsTheRunBeforeItStarts) {
  window.coef[1] = "typed";
  ScriptedDraws draws;
  std::filesystem::create_directory(report);  // a folder where the file should be
  try {
    RunTestRun(window, '.', draws, report);
    FAIL() << "the run reported success";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(report.string()), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("Is a directory"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(window.calculations, 0);
  EXPECT_EQ(window.coef[1], "typed");
}

// f(x) = z^4 + 97z^3 - 5z^2 - 98z: one root of the equation is near -97, where the shown
// confirmation value exceeds the report limit.
constexpr const char* kRealRecord =
    "\n\nf(x) = 0 + -98z + -5z^2 + 97z^3 + 1z^4 = 0"
    "\nz1 = 1.02569763634744 +- 0"
    "\nz2 = -97.0411178157781 +- 0"
    "\nz3 = -0.984579820569387 +- 0"
    "\nz4 = 0 +- 0"
    "\nf(z1) = 0 +- 0"
    "\nf(z2) = 1.36179926134731E-8 +- 3.04464230570819E-10"
    "\nf(z3) = 0 +- 0"
    "\nf(z4) = 0 +- 0";

void DrawRealRecordEquation(ScriptedDraws& draws) {
  draws.Part(1).Part(97).Part(5, 0, true).Part(98, 0, true).Part(0);
}

TEST_F(TestRun, ReportsAPoorEquationWithTheTextsAsShown) {
  ScriptedDraws draws;
  DrawRealRecordEquation(draws);
  RunTestRun(window, '.', draws, report);
  EXPECT_EQ(ReportBytes(), kRealRecord);
}

TEST_F(TestRun, ReportsComplexCoefficientsAsPairs) {
  window.only_real_coef = false;
  ScriptedDraws draws;
  draws.Part(1).Part(95, 0, true).Part(91, 68).Part(0).Part(0);
  draws.Part(7).Part(0).Part(72).Part(0).Part(0);
  RunTestRun(window, '.', draws, report);
  EXPECT_EQ(ReportBytes(),
            "\n\nf(x) = (0 + 0i) + (0 + 0i)z + (1.33823529411765 + 72i)z^2 + (-95 + 0i)z^3 + (1 + "
            "0i)z^4 = 0"
            "\nz1 = 94.9919610419827 +- -0.758023025584818"
            "\nz2 = 0.00803895801733034 +- 0.758023025584818"
            "\nz3 = 0 +- 0"
            "\nz4 = 0 +- 0"
            "\nf(z1) = 1.06885108332888E-8 +- -4.27108125859943E-10"
            "\nf(z2) = 0 +- 0"
            "\nf(z3) = 0 +- 0"
            "\nf(z4) = 0 +- 0");
}

TEST_F(TestRun, RecordsWrittenBeforeAnErrorStayInTheReport) {
  ScriptedDraws draws;
  DrawRealRecordEquation(draws);
  window.fail_at = 2;
  EXPECT_THROW(RunTestRun(window, '.', draws, report), EOverflow);
  EXPECT_EQ(ReportBytes(), kRealRecord);
}

}  // namespace
}  // namespace kalvo::testing
