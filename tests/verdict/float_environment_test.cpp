// The verdict says the same, to the last bit of every bound, whatever floating-point settings
// the window's process has: a library it loads (a Qt plugin built with -ffast-math sets
// flush-to-zero on loading) or a changed rounding mode moves no claim.
#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <array>
#include <cfenv>
#include <cstdio>
#include <span>
#include <string>

#include "core/commands/commands.h"
#include "core/commands/text_form_view.h"
#include "core/verdict/verdict_text.h"

namespace kalvo::testing {
namespace {

struct Setting {
  const char* name;
  int rounding;
  unsigned mxcsr_bits;  // flush-to-zero (15) and denormals-are-zero (6)
};

constexpr Setting kSettings[] = {
    {"flush-to-zero", FE_TONEAREST, 0x8040},
    {"upward", FE_UPWARD, 0},
    {"downward", FE_DOWNWARD, 0},
    {"toward-zero", FE_TOWARDZERO, 0},
};

// Real coefficient texts, z^4 first: spread, tiny, huge and subnormal roots among them.
constexpr std::array<std::array<const char*, 5>, 9> kTyped{{
    {"1", "-1", "0.35", "-0.05", "0.0024"},
    {"1", "0", "0", "0", "-1"},
    {"1", "-1001001.000001", "1001001001.001001", "-1000001001.001", "1000"},
    {"1e300", "2e300", "-3e300", "1e300", "5e299"},
    {"1e200", "0", "0", "-1e200", "0"},
    {"0", "0", "1", "-1", "1e-310"},
    {"0", "0", "0", "1e10", "-1e-300"},
    {"1e-8", "1", "0", "0", "1e-8"},
    {"1", "-4", "6", "-4", "1"},
}};

ShownRoots ShownFor(const std::array<const char*, 5>& typed) {
  TextFormView view('.');
  for (int i = 0; i < 5; ++i) view.SetCoef(4 - i, typed[i], "");
  return Calculate(view, '.');
}

std::string Hex(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", x);
  return text;
}

// Everything the window and its map show of a verdict, and the bounds behind it.
std::string Transcript(const ShownRoots& shown) {
  const RootsVerdict verdict =
      JudgeShownRoots(shown.coefficients, std::span(shown.roots).first(shown.count));
  std::string text = VerdictNotice(verdict) + "\n" + TabSeparated(VerdictTable(verdict, '.'));
  for (int row = 0; row < verdict.count; ++row) {
    const RootVerdict& root = verdict.roots[row];
    text += WrongRootTip(verdict, row, '.') + " " + Hex(root.error_at_most) + " " +
            Hex(root.distance_at_least) + "\n";
  }
  return text;
}

TEST(VerdictInAnyFloatEnvironment, SaysWhatItSaysInTheDefaultOne) {
  for (const auto& typed : kTyped) {
    const ShownRoots shown = ShownFor(typed);
    const std::string expected = Transcript(shown);
    for (const Setting& setting : kSettings) {
      std::fenv_t saved;
      std::fegetenv(&saved);
      std::fesetround(setting.rounding);
      _mm_setcsr(_mm_getcsr() | setting.mxcsr_bits);
      const std::string found = Transcript(shown);
      std::fesetenv(&saved);
      EXPECT_EQ(found, expected) << setting.name << ", typed " << typed[0] << " " << typed[1] << " "
                                 << typed[2] << " " << typed[3] << " " << typed[4];
    }
  }
}

}  // namespace
}  // namespace kalvo::testing
