// SolveCertifiedRows against SolveCertified row by row: the lanes group rows by degree and
// solve eight at a time, so an answer must not depend on its neighbours, its lane or where the
// batch ends.
#include <gtest/gtest.h>
#include <kalvo/certified_roots.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "families.h"
#include "ground_truth.h"
#include "guarantee.h"

namespace kalvo::testing {
namespace {

using Complex = std::complex<double>;

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// Empty when a and b agree in every bit of every field, unused entries included.
std::string Difference(const CertifiedRoots& a, const CertifiedRoots& b) {
  std::ostringstream out;
  out.precision(17);
  if (a.count != b.count) out << " count " << a.count << " vs " << b.count << ';';
  for (int i = 0; i < 4; ++i) {
    const CertifiedRoot& x = a.roots[i];
    const CertifiedRoot& y = b.roots[i];
    if (Bits(x.value.real()) != Bits(y.value.real()) ||
        Bits(x.value.imag()) != Bits(y.value.imag()) || Bits(x.radius) != Bits(y.radius) ||
        x.exponent != y.exponent) {
      out << " root " << i << ": " << x.value << " r " << x.radius << " e " << x.exponent << " vs "
          << y.value << " r " << y.radius << " e " << y.exponent << ';';
    }
  }
  return out.str();
}

std::string Describe(std::span<const Complex> row) {
  std::ostringstream out;
  out.precision(17);
  for (const Complex c : row) out << ' ' << c;
  return out.str();
}

// Not an answer SolveCertified could give, so an unwritten or overwritten row shows.
CertifiedRoots Sentinel() {
  CertifiedRoots s{};
  s.count = -3;
  for (CertifiedRoot& r : s.roots) r = {Complex(-123.25, 77.5), -1.0, 4321};
  return s;
}

// Rows of row_length, each padded with zero leading coefficients.
std::vector<Complex> Pack(const std::vector<std::vector<Complex>>& rows, int row_length) {
  std::vector<Complex> packed;
  for (const auto& row : rows) {
    packed.insert(packed.end(), row.begin(), row.end());
    packed.resize(packed.size() + (row_length - row.size()), Complex(0));
  }
  return packed;
}

// Solves the rows in consecutive calls of the given sizes (cycled), checks each answer against
// SolveCertified on its row alone and returns how many rows differ (reporting the first few).
int CountMismatches(const std::vector<std::vector<Complex>>& rows, int row_length,
                    const std::vector<std::size_t>& call_sizes) {
  const std::vector<Complex> packed = Pack(rows, row_length);
  std::vector<CertifiedRoots> answers(rows.size(), Sentinel());
  std::size_t next = 0;
  for (std::size_t call = 0; next < rows.size(); ++call) {
    const std::size_t n = std::min(call_sizes[call % call_sizes.size()], rows.size() - next);
    SolveCertifiedRows(std::span(packed).subspan(next * row_length, n * row_length), row_length,
                       std::span(answers).subspan(next, n));
    next += n;
  }
  int mismatches = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto row = std::span(packed).subspan(r * row_length, row_length);
    const std::string difference = Difference(answers[r], SolveCertified(row));
    if (!difference.empty() && ++mismatches <= 5) {
      ADD_FAILURE() << "row " << r << ":" << difference << "\n coefficients:" << Describe(row);
    }
  }
  return mismatches;
}

std::vector<std::vector<Complex>> Coefficients(const std::vector<Equation>& equations) {
  std::vector<std::vector<Complex>> rows;
  for (const Equation& e : equations) rows.push_back(e.coefficients);
  return rows;
}

template <typename T>
std::vector<T> Shuffled(std::vector<T> v, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::shuffle(v.begin(), v.end(), random);
  return v;
}

// One call for everything, then calls that end groups of eight part way, and calls on either
// side of the few rows that one narrow chunk takes.
const std::vector<std::vector<std::size_t>> kCallSizes{
    {std::numeric_limits<std::size_t>::max()}, {1}, {7}, {9}, {17}, {1, 7, 9, 17, 3}, {2, 4, 5}};

class RowsFamilyTest : public ::testing::TestWithParam<Family> {};

TEST_P(RowsFamilyTest, SameAsOneRowAtATime) {
  const auto rows = Coefficients(MakeEquations(GetParam(), 300));
  for (const auto& sizes : kCallSizes) {
    EXPECT_EQ(CountMismatches(rows, 5, sizes), 0) << "calls of " << sizes.front() << " rows";
    EXPECT_EQ(CountMismatches(Shuffled(rows, 7), 5, sizes), 0)
        << "shuffled, calls of " << sizes.front() << " rows";
  }
}

TEST_P(RowsFamilyTest, KeepsThePromise) {
  const Family& family = GetParam();
  const auto equations = Shuffled(MakeEquations(family, 150), 11);
  const std::vector<Complex> packed = Pack(Coefficients(equations), 5);
  std::vector<CertifiedRoots> answers(equations.size(), Sentinel());
  SolveCertifiedRows(packed, 5, answers);
  int failures = 0;
  for (std::size_t r = 0; r < equations.size(); ++r) {
    const Equation& e = equations[r];
    const auto truth = TrueRoots(e.coefficients, e.exact_roots);
    std::string problem = GuaranteeViolation(answers[r], truth);
    if (family.real) {
      problem += ConjugateViolation(answers[r]) + RealClaimViolation(answers[r], truth);
    }
    if (!problem.empty() && ++failures <= 5) {
      ADD_FAILURE() << problem << "\n coefficients:" << Describe(e.coefficients);
    }
  }
  EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, RowsFamilyTest, ::testing::ValuesIn(Families()),
                         [](const auto& info) {
                           std::string name(info.param.name);
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

// Every family in one batch: quartics, cubics and their lowered rows share calls, so a row
// queued with the wrong degree or answered at the wrong index shows.
TEST(RowsTest, FamiliesMixedInOneCall) {
  std::vector<std::vector<Complex>> rows;
  for (const Family& family : Families()) {
    const auto some = Coefficients(MakeEquations(family, 60));
    rows.insert(rows.end(), some.begin(), some.end());
  }
  rows = Shuffled(rows, 3);
  for (const auto& sizes : kCallSizes) EXPECT_EQ(CountMismatches(rows, 5, sizes), 0);
  // Rows no longer than each row_length, as short rows are the caller's choice too.
  for (int row_length = 2; row_length <= 4; ++row_length) {
    std::vector<std::vector<Complex>> fit;
    for (const auto& row : rows) {
      if (static_cast<int>(row.size()) <= row_length) fit.push_back(row);
    }
    // Quadratics made from the leading pair of every row, for the shorter lengths.
    for (const auto& row : rows) fit.push_back({row[0], row[1], row.back()});
    if (row_length == 2) {
      for (auto& row : fit) row.resize(2);
    }
    EXPECT_EQ(CountMismatches(fit, row_length, kCallSizes.front()), 0) << row_length;
    EXPECT_EQ(CountMismatches(fit, row_length, {9}), 0) << row_length;
  }
}

// Zero leading coefficients only lower the degree: a padded row answers as the short one.
TEST(RowsTest, PaddingChangesNothing) {
  std::vector<std::vector<Complex>> rows;
  for (const Family& family : Families()) {
    const auto some = Coefficients(MakeEquations(family, 40));
    rows.insert(rows.end(), some.begin(), some.end());
  }
  // Truncated copies of every lower degree, each padded to 5 differently.
  const std::size_t whole = rows.size();
  for (std::size_t r = 0; r < whole; ++r) {
    for (std::size_t length = 2; length < rows[r].size(); ++length) {
      rows.emplace_back(rows[r].begin(), rows[r].begin() + length);
    }
  }
  rows = Shuffled(rows, 13);
  const std::vector<Complex> packed = Pack(rows, 5);
  std::vector<CertifiedRoots> answers(rows.size(), Sentinel());
  SolveCertifiedRows(packed, 5, answers);
  int mismatches = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::string difference = Difference(answers[r], SolveCertified(rows[r]));
    if (!difference.empty() && ++mismatches <= 5) {
      ADD_FAILURE() << "row " << r << ":" << difference << "\n coefficients:" << Describe(rows[r]);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

struct HardRow {
  const char* name;
  std::vector<Complex> coefficients;  // lowest first, at most 5
  std::vector<Complex> exact_roots;   // where Arb cannot isolate multiple roots
};

const double kNegativeZero = -0.0;

const HardRow kHardRows[] = {
    {"quartic 1 2 3 4", {24, -50, 35, -10, 1}, {}},
    {"cubic 1 2 3", {-6, 11, -6, 1}, {}},
    {"quadratic", {2, -3, 1}, {}},
    {"zero constant term", {0, 2, -3, 1}, {0, 1, 2}},
    {"two zero constant terms", {0, 0, -1, 0, 1}, {0, 0, -1, 1}},
    {"two zero constant terms, complex", {0, 0, Complex(1, 1), 0, 3}, {}},
    {"all zero", {0, 0, 0, 0, 0}, {}},
    {"constant only", {5}, {}},
    {"degree 1", {-3, 2}, {}},
    {"quadratic padded with zeros", {1, -2.5, 1, 0, 0}, {}},
    {"negative zero leading", {2, -3, 1, Complex(kNegativeZero, 0), Complex(0, kNegativeZero)}, {}},
    {"double root", {1, -2, 1}, {1, 1}},
    {"two double roots", {4, -4, -3, 2, 1}, {1, 1, -2, -2}},
    {"complex double root", {Complex(-3, -4), Complex(4, -4), -1}, {}},
    {"roots 1e-6 and 1e6", {1, -(1e6 + 1e-6), 1}, {}},
    {"roots 1e-6, 1, 2, 1e6", {2, -(2e6 + 3 + 2e-6), 3e6 + 3 + 3e-6, -(1e6 + 3 + 1e-6), 1}, {}},
    {"subnormal constant coefficient", {1e-310, 3, 1}, {}},
    {"subnormal middle coefficient", {1, 2, 1e-310, 3, 1}, {}},
    {"subnormal leading coefficient", {1, 2, 3, 1e-310}, {}},
    {"huge coefficients", {1e300, 3e300, 2e300}, {}},
    {"huge quartic", {1e300, -2e300, 3e300, 1e300, 2e300}, {}},
    {"huge leading coefficient", {1, 0, 0, 0, 1e300}, {}},
    {"roots below the normal range", {0x1p-1022, 0, 0x1.ep1022}, {}},
    {"complex quartic", {Complex(1, 2), Complex(-3, 0.5), Complex(0, 1), 1, Complex(2, -1)}, {}},
    {"complex cubic", {Complex(0, 1), Complex(2, -2), Complex(-1, 3), Complex(0.5, 0.25)}, {}},
    {"conjugate pair and real roots", {6, -5, 1, -5, 1}, {}},
};

std::vector<std::vector<Complex>> HardCoefficients() {
  std::vector<std::vector<Complex>> rows;
  for (const HardRow& row : kHardRows) rows.push_back(row.coefficients);
  return rows;
}

TEST(RowsTest, HardRowsTogether) {
  const auto rows = HardCoefficients();
  std::vector<std::vector<Complex>> reversed(rows.rbegin(), rows.rend());
  // Several copies fill whole groups of eight with the quick rows among the odd ones.
  std::vector<std::vector<Complex>> repeated;
  for (int copy = 0; copy < 4; ++copy) repeated.insert(repeated.end(), rows.begin(), rows.end());
  for (const auto& sizes : kCallSizes) {
    EXPECT_EQ(CountMismatches(rows, 5, sizes), 0);
    EXPECT_EQ(CountMismatches(reversed, 5, sizes), 0);
    EXPECT_EQ(CountMismatches(Shuffled(repeated, 5), 5, sizes), 0);
  }
}

TEST(RowsTest, HardRowsKeepThePromise) {
  const std::vector<Complex> packed = Pack(HardCoefficients(), 5);
  std::vector<CertifiedRoots> answers(std::size(kHardRows), Sentinel());
  SolveCertifiedRows(packed, 5, answers);
  for (std::size_t r = 0; r < answers.size(); ++r) {
    const HardRow& row = kHardRows[r];
    auto c = row.coefficients;
    while (!c.empty() && c.back() == Complex(0)) c.pop_back();
    ASSERT_EQ(answers[r].count, std::max(0, static_cast<int>(c.size()) - 1)) << row.name;
    if (answers[r].count == 0) continue;
    // Arb cannot isolate a multiple root 0 and the other roots have no exact form.
    if (c[0] == Complex(0) && c[1] == Complex(0) && row.exact_roots.empty()) continue;
    EXPECT_EQ(GuaranteeViolation(answers[r], TrueRoots(c, row.exact_roots)), "") << row.name;
    // A root with an exponent of its own has its larger part in [1, 2).
    for (int i = 0; i < answers[r].count; ++i) {
      const CertifiedRoot& root = answers[r].roots[i];
      const double larger = std::max(std::abs(root.value.real()), std::abs(root.value.imag()));
      if (root.exponent != 0) {
        EXPECT_TRUE(larger >= 1 && larger < 2) << row.name << ", root " << i;
      }
    }
  }
}

TEST(RowsTest, NoRowsIsFine) { EXPECT_NO_THROW(SolveCertifiedRows({}, 5, {})); }

struct BadCall {
  const char* name;
  std::vector<Complex> coefficients;
  int row_length;
  std::size_t rows;
};

// Good rows ahead of the bad coefficient: more than eight of each quick degree and some for the
// general solver, so a late check would already have written some of them.
std::vector<Complex> GoodRows(std::size_t count, Complex last_coefficient = 1) {
  const std::vector<std::vector<Complex>> kinds{
      {2, -3, 1}, {-6, 11, -6, 1}, {24, -50, 35, -10, 1}, {-3, 2}, {0, 2, -3, 1}};
  std::vector<std::vector<Complex>> rows;
  for (std::size_t r = 0; r < count; ++r) rows.push_back(kinds[r % kinds.size()]);
  auto packed = Pack(rows, 5);
  packed.back() = last_coefficient;
  return packed;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

const BadCall kBadCalls[] = {
    {"row length 1", {1, 2, 3}, 1, 3},
    {"row length 6", {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}, 6, 2},
    {"row length 0", {}, 0, 0},
    {"one coefficient short",
     [] {
       auto c = GoodRows(50);
       c.pop_back();
       return c;
     }(),
     5, 50},
    {"one coefficient over",
     [] {
       auto c = GoodRows(50);
       c.push_back(1);
       return c;
     }(),
     5, 50},
    {"one row short", GoodRows(49), 5, 50},
    {"coefficients but no rows", GoodRows(1), 5, 0},
    {"NaN in the last row", GoodRows(50, Complex(kNaN, 0)), 5, 50},
    {"infinite imaginary part in the last row", GoodRows(50, Complex(1, kInf)), 5, 50},
    {"NaN constant term in the last row",
     [] {
       auto c = GoodRows(50);
       c[49 * 5] = Complex(kNaN, kNaN);
       return c;
     }(),
     5, 50},
    {"negative infinity in the last row", GoodRows(47, Complex(-kInf, 0)), 5, 47},
};

class RowsBadCallTest : public ::testing::TestWithParam<BadCall> {};

TEST_P(RowsBadCallTest, ThrowsAndWritesNothing) {
  const BadCall& call = GetParam();
  std::vector<CertifiedRoots> answers(call.rows, Sentinel());
  EXPECT_THROW(SolveCertifiedRows(call.coefficients, call.row_length, answers),
               std::invalid_argument);
  for (std::size_t r = 0; r < answers.size(); ++r) {
    EXPECT_EQ(Difference(answers[r], Sentinel()), "") << "row " << r;
  }
}

INSTANTIATE_TEST_SUITE_P(BadCalls, RowsBadCallTest, ::testing::ValuesIn(kBadCalls),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace kalvo::testing
