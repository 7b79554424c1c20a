// kalvo-solve keeps one output line per input line whatever the bytes: a decimal separator
// is one printable character that no number uses otherwise, a message that repeats the
// user's text shows its control characters escaped, and a locale's decimal point outside
// ASCII gives way to ".".

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/cli/solver_script.h"

namespace kalvo {
namespace {

struct SeparatorCase {
  const char* name;
  std::string separator;
  bool usable;
  friend void PrintTo(const SeparatorCase& c, std::ostream* out) { *out << c.name; }
};

class SeparatorArgument : public SolverScript,
                          public ::testing::WithParamInterface<SeparatorCase> {};

TEST_P(SeparatorArgument, IsOnePrintableCharacterNoNumberUsesOtherwise) {
  const std::string& separator = GetParam().separator;
  const ScriptOutcome run =
      Run("\"$solve\" --tsv --sep " + BashWord(separator) + " <input", "\t\t\t4\t-1\n");
  if (GetParam().usable) {
    EXPECT_EQ(run.exit_status, 0) << run.err;
    EXPECT_EQ(run.out, "ok\t\t0" + separator + "25\t0\t0\t0" + std::string(12, '\t') + "\n");
  } else {
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("kalvo-solve: --sep needs one printable ASCII character", 0), 0u)
        << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SeparatorArgument,
    ::testing::Values(SeparatorCase{"Comma", ",", true}, SeparatorCase{"Slash", "/", true},
                      SeparatorCase{"Quote", "'", true}, SeparatorCase{"LineFeed", "\n", false},
                      SeparatorCase{"CarriageReturn", "\r", false},
                      SeparatorCase{"Tab", "\t", false}, SeparatorCase{"Space", " ", false},
                      SeparatorCase{"Escape", "\x1b", false},
                      SeparatorCase{"Delete", "\x7f", false}, SeparatorCase{"Digit", "5", false},
                      SeparatorCase{"Plus", "+", false}, SeparatorCase{"Minus", "-", false},
                      SeparatorCase{"SmallE", "e", false}, SeparatorCase{"CapitalE", "E", false},
                      SeparatorCase{"Empty", "", false},
                      SeparatorCase{"TwoCharacters", ",,", false},
                      SeparatorCase{"ArabicDecimalSeparator", "\xd9\xab", false},
                      SeparatorCase{"Latin1Byte", "\xb7", false}),
    [](const auto& test) { return std::string(test.param.name); });

struct ControlCase {
  const char* name;
  std::string line;
  std::string shown;  // the text as the message repeats it
  friend void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.name; }
};

class ControlCharacters : public SolverScript, public ::testing::WithParamInterface<ControlCase> {
 protected:
  std::string Message() const { return "'" + GetParam().shown + "' は浮動小数点数ではありません."; }
};

bool HasControlBesidesLineFeeds(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < ' ' && byte != '\n') || byte == 0x7f;
  });
}

TEST_P(ControlCharacters, InAMessageAreEscapedInBothLayouts) {
  const std::string input = GetParam().line + "\n";
  const ScriptOutcome tsv = Run(R"("$solve" --tsv --sep . <input)", input);
  EXPECT_EQ(tsv.exit_status, 1);
  EXPECT_EQ(tsv.out, "error\t" + Message() + std::string(16, '\t') + "\n");

  const ScriptOutcome readable = Run(R"("$solve" --sep . <input)", input);
  EXPECT_EQ(readable.out, "Error: " + Message() + "\n\n");
  EXPECT_FALSE(HasControlBesidesLineFeeds(readable.out));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ControlCharacters,
    ::testing::Values(ControlCase{"TerminalEscape", "1\x1b[2J", "1\\x1b[2J"},
                      ControlCase{"CarriageReturnBeforeTheLineEnd", "1\r\r", "1\\r"},
                      ControlCase{"Nul", std::string("1\0", 2), "1\\x00"},
                      ControlCase{"Bell", "1\a", "1\\x07"},
                      ControlCase{"Delete", "1\x7f", "1\\x7f"},
                      ControlCase{"Backslash", "1\\r", "1\\\\r"},
                      ControlCase{"C1ControlSequenceIntroducer",
                                  "1\xc2\x9b"
                                  "2J",
                                  "1\\xc2\\x9b2J"},
                      ControlCase{"NotUtf8", "1\xff\xc3", "1\\xff\\xc3"},
                      ControlCase{"PrintableUtf8StaysAsItIs", "１\xc2\xa0", "１\xc2\xa0"}),
    [](const auto& test) { return std::string(test.param.name); });

struct LocaleCase {
  const char* name;   // a locale source of the C library
  std::string point;  // the locale's decimal point in UTF-8
  char separator;
  friend void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.name; }
};

// The locale is compiled into the test's directory, so neither an installed locale nor root
// is needed. The C library takes the directory from LOCPATH, which must be absolute.
class ForeignLocale : public SolverScript, public ::testing::WithParamInterface<LocaleCase> {
 protected:
  void SetUp() override {
    // A name with a slash is a directory; a bare name would go into the system's archive.
    const ScriptOutcome made = Run("localedef -i " + Name() + " -f UTF-8 \"$PWD/" + Name() +
                                   ".UTF-8\" && " + InLocale("locale decimal_point"));
    ASSERT_EQ(made.exit_status, 0) << made.err;
    ASSERT_EQ(made.out, GetParam().point + "\n");
  }

  std::string Name() const { return GetParam().name; }
  std::string InLocale(const std::string& command) const {
    return "LOCPATH=\"$PWD\" LC_ALL=" + Name() + ".UTF-8 " + command;
  }
};

TEST_P(ForeignLocale, DecimalPointIsUsedWhenItIsOneAsciiCharacter) {
  const std::string separator(1, GetParam().separator);
  const ScriptOutcome run =
      Run(InLocale(R"("$solve" --tsv <input)"), "\t\t\t2\t-1\n0" + separator + "5\t-1\n");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(run.out, "ok\t\t0" + separator + "5\t0\t0\t0" + std::string(12, '\t') + "\n" +
                         "ok\t\t2\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n");
}

INSTANTIATE_TEST_SUITE_P(Table, ForeignLocale,
                         ::testing::Values(LocaleCase{"de_DE", ",", ','},
                                           LocaleCase{"ps_AF", "\u066b", '.'}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kalvo
