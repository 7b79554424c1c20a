// Input line -> exact --tsv output line, through the same functions kalvo-solve runs.

#include <gtest/gtest.h>

#include "cli/answer.h"
#include "cli/input_line.h"
#include "cli/output_format.h"

namespace kalvo {
namespace {

// Compares whole output lines in process, without starting the program, so exit status and
// printing play no part here. Each table row sends its input through SplitFields, SolveEquation
// and FormatTsv in that order, and the resulting text must equal the row's output byte for byte. A
// separate test pins down the splitting alone, since whether a field is empty, blank or absent
// decides what the solver is given.
struct GoldenLine {
  // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  char separator;
  std::string input;
  // Holds no line feed. Unfilled result rows still count as empty fields, so the trailing tabs
  // matter.
  std::string output;
  // GoogleTest finds this through the argument's type and shows the case name in place of the
  // struct's raw bytes.
  friend void PrintTo(const GoldenLine& g, std::ostream* out) { *out << g.name; }
};

// An output line from its fields.
std::string Tsv(std::initializer_list<std::string> fields) {
  // Every field gets a tab in front and the first tab is cut off at the end: "ok", "", "2" becomes
  // "\tok\t\t2" and then "ok\t\t2". The list must not be empty, or substr(1) throws.
  std::string line;
  for (const std::string& field : fields) line += "\t" + field;
  return line.substr(1);
}

const std::string kConvert = "は浮動小数点数ではありません.";
const std::string kOverflow = "浮動小数点数のオーバーフロー.";

std::string TsvFor(const std::string& input, char separator) {
  // Only SolveEquation is told the separator, so the comma in an output such as "0,25" has to
  // reach FormatTsv inside the answer.
  return FormatTsv(SolveEquation(SplitFields(input), separator));
}

class GoldenLines : public ::testing::TestWithParam<GoldenLine> {};

TEST_P(GoldenLines, GiveExactlyTheWindowsTexts) {
  // Exact equality also fixes the digits: the expected numbers have up to 15 significant digits
  // without trailing zeros, so 0.382683432365090 must appear as 0.38268343236509.
  EXPECT_EQ(TsvFor(GetParam().input, GetParam().separator), GetParam().output);
}

TEST(InputFields, TabsKeepEmptyAndBlankFieldsWhileSpacesOnlySeparate) {
  // The final CR is dropped first, then two tabs make three fields. The blank before the 1
  // survives because a tab is present.
  EXPECT_EQ(SplitFields("\t 1\t\r"), (std::vector<std::string>{"", " 1", ""}));
  EXPECT_EQ(SplitFields("  1   2 "), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(SplitFields("1\r\r"), (std::vector<std::string>{"1\r"}));  // only one CR is a line end
  // An empty line gives no fields at all, not one empty field.
  EXPECT_TRUE(SplitFields("").empty());
}

// Rows are z re, z im, f(z) re, f(z) im; the line has STATUS and MESSAGE before them.
INSTANTIATE_TEST_SUITE_P(
    Table, GoldenLines,
    ::testing::Values(
        GoldenLine{"BiquadraticOrder", '.', "1\t\t\t\t-1",
                   Tsv({"ok", "", "1", "0", "0", "0", "0", "1", "0", "0", "-1", "0", "0", "0", "0",
                        "-1", "0", "0"})},
        GoldenLine{"EmptyLineIsTrivial", '.', "",
                   Tsv({"message", "Trivial Problem.", "", "", "", "", "", "", "", "", "", "", "",
                        "", "", "", "", ""})},
        GoldenLine{"ConversionError", '.', "abc",
                   Tsv({"error", "'abc' " + kConvert, "", "", "", "", "", "", "", "", "", "", "",
                        "", "", "", "", ""})},
        GoldenLine{"BlankIsNotEmpty", '.', " \t-1",
                   Tsv({"error", "' ' " + kConvert, "", "", "", "", "", "", "", "", "", "", "", "",
                        "", "", "", ""})},
        GoldenLine{"OverflowWhileReading", '.', "\t1E400",
                   Tsv({"error", kOverflow, "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                        "", ""})},
        // Zero roots fill rows 4 to 2 before the division by 1e-160 overflows.
        GoldenLine{"FaultAfterRowsWritten", '.', "1E-160\t1\t\t\t",
                   Tsv({"error", kOverflow, "", "", "", "", "0", "0", "0", "0", "0", "0", "0", "0",
                        "0", "0", "0", "0"})},
        GoldenLine{"ZeroRootRows", '.', "\t1\t1",
                   Tsv({"ok", "", "-1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "",
                        "", "", ""})},
        GoldenLine{"ComplexCoefficient", '.', "1\t\t\t\t\t\t\t\t\t1",
                   Tsv({"ok", "", "0.923879532511287", "-0.38268343236509", "0", "0",
                        "0.38268343236509", "0.923879532511287", "0", "0", "-0.923879532511287",
                        "0.38268343236509", "0", "0", "-0.38268343236509", "-0.923879532511287",
                        "0", "0"})},
        GoldenLine{"SpaceSeparatedFields", '.', "1 -2.5  3 ",
                   Tsv({"ok", "", "1.25", "-1.19895788082818", "0", "0", "1.25", "1.19895788082818",
                        "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"})},
        GoldenLine{
            "WindowsLineEnd", '.', "\t\t\t2\t-4\r",
            Tsv({"ok", "", "2", "0", "0", "0", "", "", "", "", "", "", "", "", "", "", "", ""})},
        GoldenLine{
            "CommaSeparator", ',', "\t\t\t2,5\t-5",
            Tsv({"ok", "", "2", "0", "0", "0", "", "", "", "", "", "", "", "", "", "", "", ""})},
        GoldenLine{"CommaSeparatorOutput", ',', "\t\t\t4\t-1",
                   Tsv({"ok", "", "0,25", "0", "0", "0", "", "", "", "", "", "", "", "", "", "", "",
                        ""})}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kalvo
