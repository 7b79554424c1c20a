// Stopping a batch: the stop request is asked on the calling thread between chunks, and once
// it says stop, every thread ends within its chunk and the batch reports it.
#include "batch_solve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace kalvo::python {
namespace {

constexpr int kRowLength = 5;
// (z - 1)(z - 2)(z - 3)(z - 4), highest power first.
constexpr double kQuartic[kRowLength] = {1, -10, 35, -50, 24};

// Rows of that quartic laid end to end.
struct QuarticRows {
  explicit QuarticRows(std::int64_t rows)
      : coefficients(rows * kRowLength), roots(rows * 4, std::complex<double>(NAN, NAN)) {
    for (std::int64_t r = 0; r < rows; ++r)
      std::copy_n(kQuartic, kRowLength, coefficients.begin() + r * kRowLength);
  }

  CoefficientBatch Batch() const {
    const auto rows = static_cast<std::int64_t>(coefficients.size()) / kRowLength;
    return {reinterpret_cast<const std::byte*>(coefficients.data()),
            false,
            {rows},
            {kRowLength * sizeof(double)},
            kRowLength,
            sizeof(double)};
  }

  std::int64_t SolvedRows() const {
    return std::count_if(roots.begin(), roots.end(),
                         [](std::complex<double> z) { return !std::isnan(z.real()); }) /
           4;
  }

  std::vector<double> coefficients;
  std::vector<std::complex<double>> roots;  // nan where no row was solved
};

TEST(SolveBatch, AStopEndsEveryThreadAndIsReported) {
  QuarticRows rows(1 << 20);
  int asked = 0;
  const BatchOutcome outcome =
      SolveBatch(rows.Batch(), {rows.roots.data(), nullptr}, 2, [&] { return ++asked == 2; });
  EXPECT_TRUE(outcome.stopped);
  EXPECT_FALSE(outcome.bad_row);
  EXPECT_EQ(asked, 2);
  // The calling thread's two chunks and the helper's meanwhile, far from all.
  EXPECT_GT(rows.SolvedRows(), 0);
  EXPECT_LT(rows.SolvedRows(), (1 << 20) / 4);
}

TEST(SolveBatch, WithoutAStopEveryRowIsSolved) {
  QuarticRows rows(50000);
  const BatchOutcome outcome =
      SolveBatch(rows.Batch(), {rows.roots.data(), nullptr}, 3, [] { return false; });
  EXPECT_FALSE(outcome.stopped);
  EXPECT_FALSE(outcome.bad_row);
  EXPECT_EQ(rows.SolvedRows(), 50000);
  EXPECT_EQ(rows.roots.back(), std::complex<double>(4, 0));
}

}  // namespace
}  // namespace kalvo::python
