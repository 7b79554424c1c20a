// The words of the notice and the root map's table, from verdicts made to order.
#include "core/verdict/verdict_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/verdict/shown_verdict.h"

namespace kalvo::testing {
namespace {

// Only the standing, the digits and the cluster size are set; every other field keeps the default
// of RootVerdict, and VerdictOf fills in the certified index.
RootVerdict Proved(int digits, int cluster_size = 1) {
  RootVerdict v;
  v.standing = RootStanding::kProved;
  v.digits = digits;
  v.cluster_size = cluster_size;
  return v;
}

// `digits` counts the right digits before the first wrong one, so the notice names the digit after
// it: Wrong(4) reads "wrong from the 5th digit".
RootVerdict Wrong(int digits) {
  RootVerdict v;
  v.standing = RootStanding::kWrong;
  v.digits = digits;
  return v;
}

// Pairs shown root j with certified root j. The certified roots themselves keep their defaults, so
// a test whose text quotes a true value or radius must fill in certified.roots first.
RootsVerdict VerdictOf(const std::vector<RootVerdict>& roots) {
  RootsVerdict verdict;
  verdict.count = static_cast<int>(roots.size());
  verdict.certified.count = verdict.count;
  for (int j = 0; j < verdict.count; ++j) {
    verdict.roots[j] = roots[j];
    verdict.roots[j].certified = j;
  }
  return verdict;
}

struct NoticeCase {
  std::vector<RootVerdict> roots;
  const char* notice;
};

TEST(VerdictNotice, SaysTheVerdictInOneSentence) {
  // A default RootVerdict stands for a root neither proved nor wrong.
  const RootVerdict unproved;
  // The lowest digit count speaks for all: 13, 15 and 14 give "13 digits". Wrong roots push the
  // proved ones out of the sentence, and "on" is added when their counts differ: 10, 11 and 12
  // give "from the 11th digit on", while 1, 1 and 1 give "from the 2nd digit". Three neighbours in
  // a row shrink to a range; a gap, as in z1, z3, z4, keeps the list.
  const NoticeCase cases[] = {
      {{}, ""},
      {{Proved(15)}, "The root proved to 15 digits."},
      {{Proved(15), Proved(14)}, "Both roots proved to 14 digits."},
      {{Proved(13), Proved(15), Proved(14)}, "All three roots proved to 13 digits."},
      {{Proved(1), Proved(1), Proved(1), Proved(1)}, "All four roots proved to 1 digit."},
      {{Proved(14), Wrong(4), Proved(14), Proved(14)}, "z2 is wrong from the 5th digit."},
      {{Wrong(0), Wrong(2), Proved(14)}, "z1 and z2 are wrong from the 1st digit on."},
      {{Wrong(10), Proved(14), Wrong(11), Wrong(12)},
       "z1, z3, z4 are wrong from the 11th digit on."},
      {{Proved(14), Wrong(1), Wrong(1), Wrong(1)}, "z2\u2013z4 are wrong from the 2nd digit."},
      {{Proved(15), unproved}, "z2 is not proved."},
      {{Proved(7, 2), Proved(8, 2), Proved(15)}, "All proved to 7 digits; z1 and z2 clustered."},
      {{Proved(4, 4), Proved(4, 4), Proved(5, 4), Proved(0, 4)},
       "All proved to no digit; z1\u2013z4 clustered."},
  };
  for (const NoticeCase& c : cases) EXPECT_EQ(VerdictNotice(VerdictOf(c.roots)), c.notice);
}

TEST(VerdictNotice, WrongRootTipGivesTheTrueRootAndItsRadius) {
  RootsVerdict verdict = VerdictOf({Wrong(2), Proved(15)});
  verdict.certified.roots[0] = {{0.5, -0.25}, 1.5e-14, 0};
  EXPECT_EQ(WrongRootTip(verdict, 0, ','),
            "Proved wrong from the 3rd digit. The true root is 0,5 \u2212 0,25i within 1,5e-14.");
  // A proved root has no tip, and neither has index 2, which is past the two roots held.
  EXPECT_EQ(WrongRootTip(verdict, 1, ','), "");
  EXPECT_EQ(WrongRootTip(verdict, 2, ','), "");
}

// The number after "within" in a tip, or after "at least" in a verdict text.
long double NumberAfter(const std::string& text, const std::string& words) {
  const std::size_t at = text.find(words);
  EXPECT_NE(at, std::string::npos) << text;
  // Returning 0 lets the caller go on after the failure recorded above. strtold stops at the first
  // character that is no part of the number, so words after it do no harm.
  return at == std::string::npos ? 0 : std::strtold(text.c_str() + at + words.size(), nullptr);
}

// Three digits never claim more than the bound: a radius rounds up, a least distance down, and
// a bound below or above the double range keeps its size.
TEST(VerdictNotice, ShownBoundsRoundAwayFromAnOverclaim) {
  struct Bound {
    double value;
    int exponent;
  };
  // Rounding to nearest would fail here in both directions: 1.2341e-5 would give a radius of
  // 1.23e-5, too small, and 0.0012389 a distance of 0.00124, too large. The value just above 1
  // must give 1.01 as radius.
  for (const Bound b : {Bound{1.5e-14, 0}, Bound{1.2341e-5, 0}, Bound{0.0012389, 0},
                        Bound{0.75, -1080}, Bound{0.6, 1100}, Bound{std::nextafter(1.0, 2.0), 0}}) {
    // Scaled as long double because a double would turn 0.6*2^1100 into infinity and 0.75*2^-1080
    // into 0.
    const long double bound = std::ldexp(static_cast<long double>(b.value), b.exponent);
    RootsVerdict verdict = VerdictOf({Wrong(2)});
    verdict.certified.roots[0] = {{0.5, 0}, b.value, b.exponent};
    verdict.roots[0].distance_at_least = bound;
    const long double radius = NumberAfter(WrongRootTip(verdict, 0, '.'), " within ");
    const long double distance = NumberAfter(RootVerdictText(verdict.roots[0]), " at least ");
    EXPECT_GE(radius, bound) << b.value << "*2^" << b.exponent;
    EXPECT_LE(distance, bound) << b.value << "*2^" << b.exponent;
    // Keeps the rounding tight as well: one step in the third digit is at most 1% of the value
    // (1.00 to 1.01), and the rest of the 1.1% is slack.
    EXPECT_LT(radius - distance, bound * 0.011L) << b.value << "*2^" << b.exponent;
  }
}

TEST(VerdictTable, CopiesAsTabSeparatedShortestNumbersWithTheSeparator) {
  const RootsVerdict verdict = VerdictOnCalculation({"", "", "1", "-0.3", "0.02"});
  ASSERT_EQ(verdict.count, 2);
  const std::string text = TabSeparated(VerdictTable(verdict, ','));
  const std::string header =
      "root\tshown re\tshown im\tcertified re\tcertified im\tradius\tdigits proved\tverdict\n";
  ASSERT_EQ(text.substr(0, header.size()), header);
  std::vector<std::string> lines;
  // Relies on a newline after the last row too, since the next line starts at end + 1.
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
  }
  ASSERT_EQ(lines.size(), 3u);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // Seven tabs separate the eight columns of the header.
    EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), 7) << lines[i];
    EXPECT_EQ(lines[i].find('.'), std::string::npos) << lines[i];
  }
  // The 47 characters end with the tab after "certified im"; the radius and what follows are left
  // open.
  EXPECT_EQ(lines[1].substr(0, 47), "z1\t0,19999999999999998\t0\t0,19999999999999998\t0\t");
}

TEST(VerdictTable, ShortestTextReadsBackToTheSameDouble) {
  for (double x : {0.1, 1.0 / 3, -2.5e-300, 1e22, 0.30000000000000004, 5e-324}) {
    const std::string text = ShortestText(x, '.');
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, x) << text;
    EXPECT_LE(text.size(), ShortestText(x, ',').size());
  }
  EXPECT_EQ(ShortestText(0.1, ','), "0,1");
  // Checked as text because -0.0 == 0.0, so a comparison of doubles would miss a lost sign.
  EXPECT_EQ(ShortestText(-0.0, '.'), "-0");
}

TEST(VerdictTable, KeepsTheBinaryExponentOfRootsBeyondTheDoubleRange) {
  RootsVerdict verdict = VerdictOf({Proved(15)});
  // The exponent scales value and radius alike. 1.5*2^1100 is beyond the largest double, just
  // under 2^1024, so both cells must carry the power of two.
  verdict.certified.roots[0] = {{1.5, 0}, 0x1p-52, 1100};
  const RootTable table = VerdictTable(verdict, '.');
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_EQ(table.rows[0][3], "1.5*2^1100");
  EXPECT_EQ(table.rows[0][5], "2.220446049250313e-16*2^1100");
}

}  // namespace
}  // namespace kalvo::testing
