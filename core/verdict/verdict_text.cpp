/*
 * Turns a finished verdict into English phrases and table cells without judging anything again.
 * The notice sorts the shown roots by standing and lets the worst one decide the sentence, while
 * the tip, the row text and the table look at one root at a time and follow its `certified` index
 * to the true root. Exact doubles go through the shortest round-trip form; long double bounds go
 * through a three-digit form with directed rounding. Nothing is kept between calls.
 */
#include "core/verdict/verdict_text.h"

#include <locale.h>

#include <algorithm>
#include <array>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>

#include "default_float_environment.h"

namespace kalvo {

namespace {

std::string RootName(int row) {
  std::string name = "z";
  return name += std::to_string(row + 1);
}

// "z2", "z1 and z3", "z1, z2, z4", "z1–z3": a run of three or more reads as a range.
std::string NameList(const std::vector<int>& rows) {
  // The range test needs `rows` ascending and without duplicates, as RowsWhere delivers them. Rows
  // {0, 1, 2} span 2 - 0 + 1 = 3, equal to the size, and give a range; {0, 1, 3} span 4, so they
  // are listed one by one.
  const int size = static_cast<int>(rows.size());
  if (size >= 3 && rows.back() - rows.front() + 1 == size) {
    return RootName(rows.front()) + "\u2013" + RootName(rows.back());
  }
  std::string list;
  for (int i = 0; i < size; ++i) {
    if (i > 0) list += size == 2 ? " and " : ", ";
    list += RootName(rows[i]);
  }
  return list;
}

std::string Ordinal(int n) {
  const int tens = n % 100;
  const int ones = n % 10;
  const char* suffix = "th";
  // 11, 12 and 13 keep "th" although they end in 1, 2 and 3. They do occur: a root with 10 right
  // digits is wrong from the 11th.
  if (tens < 11 || tens > 13) {
    if (ones == 1) suffix = "st";
    if (ones == 2) suffix = "nd";
    if (ones == 3) suffix = "rd";
  }
  return std::to_string(n) + suffix;
}

std::string Digits(int n) {
  if (n == 0) return "no digit";
  return std::to_string(n) + (n == 1 ? " digit" : " digits");
}

std::string AllRoots(int count) {
  static constexpr std::array<const char*, 5> kWords = {"", "The root", "Both roots",
                                                        "All three roots", "All four roots"};
  // Count 0 maps to an empty text, but VerdictNotice returns before it gets here; a count above 4
  // makes at() throw.
  return kWords.at(count);
}

// The rows whose verdict passes `test`.
std::vector<int> RowsWhere(const RootsVerdict& verdict,
                           const std::function<bool(const RootVerdict&)>& test) {
  std::vector<int> rows;
  for (int j = 0; j < verdict.count; ++j) {
    if (test(verdict.roots[j])) rows.push_back(j);
  }
  return rows;
}

int FewestDigits(const RootsVerdict& verdict, const std::vector<int>& rows) {
  // Starting from the cap makes it the result for an empty list.
  int fewest = kShownDigits;
  for (int j : rows) fewest = std::min(fewest, verdict.roots[j].digits);
  return fewest;
}

std::string Is(const std::vector<int>& rows) { return rows.size() == 1 ? " is" : " are"; }

std::string WrongNotice(const RootsVerdict& verdict, const std::vector<int>& wrong) {
  // A root with n proved digits is first wrong at digit n + 1. With 3 and 5 proved digits, first
  // is 4 and last is 6, so the text says "from the 4th digit on"; if both had 3, it would say
  // "from the 4th digit". `wrong` must not be empty, or the starting values would be printed.
  int first = kShownDigits + 1;
  int last = 0;
  for (int j : wrong) {
    first = std::min(first, verdict.roots[j].digits + 1);
    last = std::max(last, verdict.roots[j].digits + 1);
  }
  const std::string from = "from the " + Ordinal(first) + " digit" + (first == last ? "" : " on");
  return NameList(wrong) + Is(wrong) + " wrong " + from + ".";
}

std::string ProvedNotice(const RootsVerdict& verdict) {
  std::vector<int> all(verdict.count);
  std::iota(all.begin(), all.end(), 0);
  // One number speaks for all roots, so it has to be the smallest: 15, 12 and 14 digits give "12
  // digits".
  const std::string digits = Digits(FewestDigits(verdict, all));
  const std::vector<int> clustered =
      RowsWhere(verdict, [](const RootVerdict& r) { return r.cluster_size > 1; });
  if (clustered.empty()) return AllRoots(verdict.count) + " proved to " + digits + ".";
  return "All proved to " + digits + "; " + NameList(clustered) + " clustered.";
}

// Three significant digits, enough to say how far off a root is, rounded so that the text
// claims no more than the bound it shows: a radius upward, a least distance downward. Printed
// from the long double itself, so that a bound beyond the double range keeps its size, in the
// "C" locale's digits whatever locale the program has set.
std::string ShortBound(long double x, int rounding, char decimal_separator) {
  const DefaultFloatEnvironment environment;
  // printf follows the current rounding mode in glibc, so this must precede snprintf: 1.2345
  // becomes 1.24 upward and 1.23 downward.
  std::fesetround(rounding);
  const locale_t c_numbers = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
  const locale_t program_locale = uselocale(c_numbers);
  std::array<char, 32> buffer{};
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.3Lg", x);
  // The thread's former locale goes back before the temporary one is freed, since a locale in use
  // must not be freed.
  uselocale(program_locale);
  freelocale(c_numbers);
  // snprintf reports failure as a negative length, which becomes an empty text here.
  std::string text(buffer.data(), static_cast<std::size_t>(std::max(length, 0)));
  std::replace(text.begin(), text.end(), '.', decimal_separator);
  return text;
}

// A value beyond the double range keeps its binary exponent: "1.5*2^1100".
std::string CertifiedPartText(double part, int exponent, char decimal_separator) {
  const std::string mantissa = ShortestText(part, decimal_separator);
  return exponent == 0 ? mantissa : mantissa + "*2^" + std::to_string(exponent);
}

std::string ComplexText(const std::string& re, const std::string& im) {
  // The sign moves out of the imaginary part to become the operator: "2" and "-3" give "2 − 3i". A
  // negative zero prints as "-0" and so also takes the minus.
  if (!im.empty() && im.front() == '-') return re + " \u2212 " + im.substr(1) + "i";
  return re + " + " + im + "i";
}

}  // namespace

std::string VerdictNotice(const RootsVerdict& verdict) {
  if (verdict.count == 0) return "";
  const std::vector<int> wrong =
      RowsWhere(verdict, [](const RootVerdict& r) { return r.standing == RootStanding::kWrong; });
  // The order matters: any wrong root hides the unproved ones, and ProvedNotice may say "all" only
  // because both other standings have been ruled out.
  if (!wrong.empty()) return WrongNotice(verdict, wrong);
  const std::vector<int> unproved = RowsWhere(
      verdict, [](const RootVerdict& r) { return r.standing == RootStanding::kUnproved; });
  if (!unproved.empty()) return NameList(unproved) + Is(unproved) + " not proved.";
  return ProvedNotice(verdict);
}

std::string WrongRootTip(const RootsVerdict& verdict, int row, char decimal_separator) {
  if (row < 0 || row >= verdict.count) return "";
  const RootVerdict& root = verdict.roots[row];
  if (root.standing != RootStanding::kWrong) return "";
  const CertifiedRoot& truth = verdict.certified.roots[root.certified];
  return "Proved wrong from the " + Ordinal(root.digits + 1) + " digit. The true root is " +
         ComplexText(CertifiedPartText(truth.value.real(), truth.exponent, decimal_separator),
                     CertifiedPartText(truth.value.imag(), truth.exponent, decimal_separator)) +
         " within " + ShortBound(CertifiedRadius(truth), FE_UPWARD, decimal_separator) + ".";
}

std::string RootVerdictText(const RootVerdict& root) {
  switch (root.standing) {
    case RootStanding::kWrong:
      return "wrong from the " + Ordinal(root.digits + 1) + " digit, at least " +
             ShortBound(root.distance_at_least, FE_DOWNWARD, '.') + " from every true root";
    case RootStanding::kUnproved: return "not proved";
    case RootStanding::kProved: break;
  }
  std::string text = "proved to " + Digits(root.digits);
  if (root.cluster_size > 1) text += ", in a cluster of " + std::to_string(root.cluster_size);
  if (root.near_zero) text += ", against the roots' scale";
  return text;
}

RootTable VerdictTable(const RootsVerdict& verdict, char decimal_separator) {
  RootTable table;
  table.header = {"root",         "shown re", "shown im",      "certified re",
                  "certified im", "radius",   "digits proved", "verdict"};
  for (int j = 0; j < verdict.count; ++j) {
    const RootVerdict& root = verdict.roots[j];
    const CertifiedRoot& truth = verdict.certified.roots[root.certified];
    // Cells must keep the header's order. Value and radius share one exponent, so all three carry
    // the same power of two. An unproved root gets an empty digits cell, because "0" would read as
    // a result.
    table.rows.push_back({
        RootName(j),
        ShortestText(verdict.shown[j].real(), decimal_separator),
        ShortestText(verdict.shown[j].imag(), decimal_separator),
        CertifiedPartText(truth.value.real(), truth.exponent, decimal_separator),
        CertifiedPartText(truth.value.imag(), truth.exponent, decimal_separator),
        CertifiedPartText(truth.radius, truth.exponent, decimal_separator),
        root.standing == RootStanding::kUnproved ? "" : std::to_string(root.digits),
        RootVerdictText(root),
    });
  }
  return table;
}

std::string TabSeparated(const RootTable& table) {
  std::string text;
  const auto line = [&](const std::vector<std::string>& cells) {
    // Cells are copied as they are, so none may contain a tab or a newline.
    for (std::size_t i = 0; i < cells.size(); ++i) text += (i > 0 ? "\t" : "") + cells[i];
    text += '\n';
  };
  line(table.header);
  for (const auto& row : table.rows) line(row);
  return text;
}

std::string ShortestText(double x, char decimal_separator) {
  std::array<char, 32> buffer{};
  // Without a precision, to_chars writes the shortest round-trip form and ignores the locale, so
  // the point is the only separator to replace. The longest double takes 24 characters, which fits
  // the buffer.
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x).ptr;
  std::string text(buffer.data(), end);
  std::replace(text.begin(), text.end(), '.', decimal_separator);
  return text;
}

}  // namespace kalvo
