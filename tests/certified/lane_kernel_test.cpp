// The lane kernel's instruction-set variants agree bit for bit, also on a problem alone, and the
// lanes do the work: a fault that sends every row to the general solver would pass every test of
// the answers.
#include "lanes/lane_kernel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "families.h"
#include "inclusion.h"
#include "lanes/lane_solver.h"

namespace kalvo::certified {
namespace {

using kalvo::testing::FromRoots;

using Kernel = void (*)(LaneData*, int, int, int);

struct Variant {
  const char* name;
  Kernel kernel;
  bool runs;  // on this processor
};

std::vector<Variant> Variants() {
  return {{"baseline", SolveLaneDataBaseline, true},
          {"v3", SolveLaneDataV3, ProcessorRunsV3()},
          {"v4", SolveLaneDataV4, ProcessorRunsV4()}};
}

// n roots a thousandth of their size apart, centre + k·spacing: the sweeps stop at their
// rounding noise, short of the stop rule, and Newton's steps on the accurate value finish them.
std::vector<Complex> Cluster(int n, Complex centre, Complex spacing) {
  std::vector<Complex> roots;
  for (int k = 0; k < n; ++k) roots.push_back(centre + static_cast<double>(k) * spacing);
  return roots;
}

// Rows of degree n: random parts uniform in [-100, 100], every fourth row real, some with
// roots 1e-6 to 1e6 apart, some with a double root, a cluster, a zero coefficient, two roots
// 2^-26 of their size apart (a quadratic's b² - 4ac all cancelling), imaginary coefficients or
// parts near 2^±600, so that lanes take every path: a quadratic's closed form or its fallback,
// certified, settled by Newton's steps, real settling, sent back to the general solver.
std::vector<std::vector<Complex>> Rows(int n, int count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> part(-100, 100);
  std::vector<std::vector<Complex>> rows;
  for (int r = 0; r < count; ++r) {
    std::vector<Complex> c(n + 1);
    const bool real = r % 4 == 0;
    // Half the real rows with imaginary parts -0, which every path must carry as the batch does.
    const double zero = r % 8 == 0 ? -0.0 : 0.0;
    for (Complex& z : c) z = {part(random), real ? zero : part(random)};
    switch (r % 10) {
      case 3: c[0] *= 1e-24; break;  // small roots
      case 5:
        c = {1, -2, 1};
        c.resize(n + 1);
        break;  // (z - 1)^2 at degree 2, plus z^n above it
      case 4: {
        const Complex centre(part(random), real ? 0 : part(random));
        c = FromRoots(Cluster(n, centre, 1e-3 * centre));
        break;
      }
      case 6: c[1] = 0; break;
      case 7: {
        std::vector<Complex> roots(n);
        for (Complex& root : roots) root = {part(random), real ? 0 : part(random)};
        roots[1] = roots[0] * (1 + 0x1p-26);
        c = FromRoots(roots);
        break;
      }
      case 8:
        for (Complex& z : c) z = {0, z.real()};
        break;
      case 9:
        for (Complex& z : c) z *= r % 20 == 9 ? 0x1p600 : 0x1p-600;
        break;
      default: break;
    }
    if (c[n] == Complex(0)) c[n] = 1;
    rows.push_back(c);
  }
  return rows;
}

std::vector<LaneData> Blocks(const std::vector<std::vector<Complex>>& rows) {
  std::vector<LaneData> blocks((rows.size() + kLanes - 1) / kLanes);
  for (std::size_t q = 0; q < blocks.size() * kLanes; ++q) {
    const auto& row = rows[q < rows.size() ? q : 0];
    for (std::size_t k = 0; k < row.size(); ++k) {
      blocks[q / kLanes].coefficients[k].re[q % kLanes] = row[k].real();
      blocks[q / kLanes].coefficients[k].im[q % kLanes] = row[k].imag();
    }
  }
  return blocks;
}

// Every field of one lane, as bits: the stages' intermediate results included.
std::vector<std::uint64_t> Lane(const LaneData& d, int lane) {
  std::vector<std::uint64_t> bits;
  const auto add = [&](double x) { bits.push_back(std::bit_cast<std::uint64_t>(x)); };
  for (int k = 0; k < 5; ++k) {
    for (const LaneComplex* z : {&d.coefficients[k], &d.scaled[k]}) {
      add(z->re[lane]);
      add(z->im[lane]);
    }
    add(d.magnitudes[k][lane]);
  }
  for (int i = 0; i < 4; ++i) {
    add(d.w[i].re[lane]);
    add(d.w[i].im[lane]);
    add(d.radii[i][lane]);
  }
  add(d.scale_exponent[lane]);
  for (const std::int64_t mask : {d.converged[lane], d.certified[lane], d.unscaled[lane]}) {
    bits.push_back(static_cast<std::uint64_t>(mask));
  }
  return bits;
}

class LaneKernelVariants : public ::testing::TestWithParam<int> {};

TEST_P(LaneKernelVariants, AgreeBitForBit) {
  const int n = GetParam();
  const auto rows = Rows(n, 397, 2026 + n);
  std::vector<LaneData> reference = Blocks(rows);
  SolveLaneDataBaseline(reference.data(), static_cast<int>(reference.size()),
                        static_cast<int>(rows.size()), n);
  for (const Variant& variant : Variants()) {
    if (!variant.runs) continue;
    std::vector<LaneData> blocks = Blocks(rows);
    variant.kernel(blocks.data(), static_cast<int>(blocks.size()), static_cast<int>(rows.size()),
                   n);
    for (std::size_t q = 0; q < rows.size(); ++q) {
      EXPECT_EQ(Lane(blocks[q / kLanes], q % kLanes), Lane(reference[q / kLanes], q % kLanes))
          << variant.name << " differs from the baseline in problem " << q << " of degree " << n;
    }
  }
}

// A block holding one problem (count 1), which a variant may solve with the roots side by side
// in its lanes, gives that problem's lane the bits it gets among others; the other lanes hold
// other problems, which must not matter, or copies of it, as a single call fills them (then a
// real-rooted row takes the real steps throughout).
TEST_P(LaneKernelVariants, OneProblemAloneAgreesWithTheBatch) {
  const int n = GetParam();
  const auto rows = Rows(n, 397, 404 + n);
  std::vector<LaneData> reference = Blocks(rows);
  SolveLaneDataBaseline(reference.data(), static_cast<int>(reference.size()),
                        static_cast<int>(rows.size()), n);
  for (const Variant& variant : Variants()) {
    if (!variant.runs) continue;
    for (const bool copies : {false, true}) {
      for (std::size_t q = 0; q < rows.size(); ++q) {
        std::vector<std::vector<Complex>> alone = {rows[q]};
        for (int lane = 1; lane < kLanes; ++lane) {
          alone.push_back(rows[copies ? q : (q + 7 * lane) % rows.size()]);
        }
        std::vector<LaneData> block = Blocks(alone);
        variant.kernel(block.data(), 1, 1, n);
        EXPECT_EQ(Lane(block[0], 0), Lane(reference[q / kLanes], q % kLanes))
            << variant.name << " alone differs from the batch in problem " << q << " of degree "
            << n << (copies ? ", its copies beside it" : ", other problems beside it");
      }
    }
  }
}

// Real rows whose roots are all real are finished (Newton steps, radii) in real arithmetic when
// every lane beside them is such a row, and in complex arithmetic among complex rows: the answers
// must not depend on which.
TEST_P(LaneKernelVariants, RealStepsGiveTheComplexStepsAnswers) {
  const int n = GetParam();
  std::mt19937_64 random(11 + n);
  std::uniform_int_distribution<int> small(-20, 20);
  std::uniform_real_distribution<double> part(-100, 100);
  std::vector<std::vector<Complex>> alone;
  std::vector<std::vector<Complex>> mixed;
  for (int r = 0; r < 64; ++r) {
    // Distinct roots, whole or random, so that some come out exact only through the
    // compensated step.
    std::vector<Complex> c = {1};
    for (int k = 0; k < n; ++k) {
      const double root = r % 2 == 0 ? 0.5 * small(random) + 0.25 * k : part(random);
      c.insert(c.begin(), 0);
      for (std::size_t j = 0; j + 1 < c.size(); ++j) c[j] -= root * c[j + 1];
    }
    if (c[0] == Complex(0)) c[0] = 1;
    alone.push_back(c);
    mixed.push_back(c);
    std::vector<Complex> complex_row(n + 1);
    for (Complex& z : complex_row) z = {part(random), part(random)};
    mixed.push_back(complex_row);
  }
  for (const Variant& variant : Variants()) {
    if (!variant.runs) continue;
    std::vector<LaneData> alone_blocks = Blocks(alone);
    std::vector<LaneData> mixed_blocks = Blocks(mixed);
    variant.kernel(alone_blocks.data(), static_cast<int>(alone_blocks.size()),
                   static_cast<int>(alone.size()), n);
    variant.kernel(mixed_blocks.data(), static_cast<int>(mixed_blocks.size()),
                   static_cast<int>(mixed.size()), n);
    for (std::size_t q = 0; q < alone.size(); ++q) {
      const std::size_t m = 2 * q;
      EXPECT_EQ(Lane(alone_blocks[q / kLanes], q % kLanes),
                Lane(mixed_blocks[m / kLanes], m % kLanes))
          << variant.name << ", row " << q << " of degree " << n;
    }
  }
}

// Real rows too: their starting points must not keep a real polynomial's roots on the axis or
// mirrored about it, or its conjugate pairs are never reached.
TEST_P(LaneKernelVariants, CertifyNearlyEveryRandomRow) {
  const int n = GetParam();
  for (const bool real : {false, true}) {
    std::mt19937_64 random(7 + n);
    std::uniform_real_distribution<double> part(-100, 100);
    std::vector<std::vector<Complex>> rows(1000, std::vector<Complex>(n + 1));
    for (auto& row : rows)
      for (Complex& z : row) z = {part(random), real ? 0 : part(random)};
    std::vector<const Complex*> problems;
    for (const auto& row : rows) problems.push_back(row.data());
    std::vector<CertifiedRoots> answers(rows.size());
    std::vector<CertifiedRoots*> answer_places;
    for (CertifiedRoots& answer : answers) answer_places.push_back(&answer);
    const auto answered = std::make_unique<bool[]>(rows.size());
    SolveLanes(n, problems, answer_places, std::span(answered.get(), rows.size()));
    EXPECT_GE(std::count(answered.get(), answered.get() + rows.size(), true), 990)
        << (real ? "real" : "complex") << " rows of degree " << n;
  }
}

// Problem q's answer from the lanes, solved among all the problems or alone; nothing where they
// left it to the general solver.
std::optional<CertifiedRoots> LaneAnswer(int n, std::span<const Complex* const> all, std::size_t q,
                                         bool alone) {
  const auto problems = alone ? all.subspan(q, 1) : all;
  std::vector<CertifiedRoots> answers(problems.size());
  std::vector<CertifiedRoots*> answer_places;
  for (CertifiedRoots& answer : answers) answer_places.push_back(&answer);
  const auto answered = std::make_unique<bool[]>(problems.size());
  SolveLanes(n, problems, answer_places, std::span(answered.get(), problems.size()));
  const std::size_t mine = alone ? 0 : q;
  if (!answered[mine]) return std::nullopt;
  return answers[mine];
}

// The answer's root nearest `root`.
const CertifiedRoot& Nearest(const CertifiedRoots& answer, Complex root) {
  return *std::min_element(answer.roots.begin(), answer.roots.begin() + answer.count,
                           [&](const auto& a, const auto& b) {
                             return std::abs(a.value - root) < std::abs(b.value - root);
                           });
}

// Clusters whose sweeps stop at their rounding noise: the lanes certify them, alone or among
// others, each root to about a unit of its double, where points polished by plain evaluation
// scatter a million times wider.
TEST(LaneKernel, SettlesClustersTheSweepsLeaveAtTheirNoise) {
  struct Case {
    const char* name;
    Complex centre;
    Complex spacing;  // between neighbouring roots
  };
  // Dyadic roots of few bits: the coefficients are exact, and so the roots.
  const Case cases[] = {
      {"real, positive", 2.5, 0x1p-9},
      {"real, negative", -1.75, -0x1p-9},
      {"real, negative, rising", -5.5, 0x1p-7},
      {"real, small", 0.625, 0x1p-10},
      {"complex, along a slant", {-2.5, 6.125}, {0x1p-8, 0x1.8p-8}},
      {"complex, across the diagonal", {1.25, 3.5}, {0x1p-9, -0x1p-9}},
      {"complex, nearly along the axis", {-6.5, -2.25}, {0x1p-7, 0x1p-9}},
  };
  for (int n = 2; n <= 4; ++n) {
    std::vector<std::vector<Complex>> roots;
    std::vector<std::vector<Complex>> rows;
    for (const Case& c : cases) {
      roots.push_back(Cluster(n, c.centre, c.spacing));
      rows.push_back(FromRoots(roots.back()));
    }
    std::vector<const Complex*> all;
    for (const auto& row : rows) all.push_back(row.data());
    for (std::size_t q = 0; q < rows.size(); ++q) {
      // Among the others, then alone.
      for (const bool alone : {false, true}) {
        const auto answer = LaneAnswer(n, all, q, alone);
        const auto context = ::testing::Message()
                             << cases[q].name << ", degree " << n << (alone ? ", alone" : "");
        EXPECT_TRUE(answer) << context;
        if (!answer) continue;
        for (const Complex root : roots[q]) {
          const CertifiedRoot& nearest = Nearest(*answer, root);
          EXPECT_EQ(nearest.exponent, 0) << context;
          EXPECT_LE(std::abs(nearest.value - root), 1e-13 * std::abs(root))
              << context << ": root " << root << " found at " << nearest.value;
          EXPECT_LE(std::abs(nearest.value - root), nearest.radius) << context;
        }
      }
    }
  }
}

// Quadratics with roots 2^-30 to 2^-14 of their size apart, dyadic of few bits so that the
// coefficients and roots are exact: the closed form keeps b² - 4ac's rounding errors, so the
// lanes place each root on its double and prove a disc of a few units about it, alone or among
// others, where a discriminant that lost them, or sweeps on the plain value, leave the roots
// millions of units off and their discs meeting.
TEST(LaneKernel, QuadraticsWithNearlyDoubleRootsComeApartTightly) {
  std::mt19937_64 random(3);
  std::uniform_int_distribution<int> numerator(-3000, 3000);
  std::uniform_int_distribution<int> bits(14, 30);
  std::vector<std::vector<Complex>> roots;
  std::vector<std::vector<Complex>> rows;
  for (int r = 0; r < 96; ++r) {
    const double apart = std::ldexp(1.0, -bits(random));
    const Complex root(std::ldexp(numerator(random) | 1, -10),
                       r % 3 == 2 ? std::ldexp(numerator(random) | 1, -10) : 0);
    switch (r % 3) {
      case 0: roots.push_back({root, root + apart}); break;  // real
      case 1: {
        // A conjugate pair at least 2^-24 off the axis, so that re² + im² is exact.
        const double off = std::max(apart, 0x1p-24);
        roots.push_back({Complex(root.real(), -off), Complex(root.real(), off)});
        break;
      }
      default: roots.push_back({root, root + Complex(apart, -apart)}); break;
    }
    rows.push_back(FromRoots(roots.back()));
  }
  std::vector<const Complex*> all;
  for (const auto& row : rows) all.push_back(row.data());
  for (std::size_t q = 0; q < rows.size(); ++q) {
    for (const bool alone : {false, true}) {
      const auto answer = LaneAnswer(2, all, q, alone);
      const auto context = ::testing::Message() << "roots " << roots[q][0] << " and " << roots[q][1]
                                                << (alone ? ", alone" : "");
      ASSERT_TRUE(answer) << context;
      for (const Complex root : roots[q]) {
        const CertifiedRoot& nearest = Nearest(*answer, root);
        EXPECT_EQ(nearest.value, root) << context;
        EXPECT_LE(nearest.radius, 0x1p-50 * std::abs(root)) << context;
      }
    }
  }
}

// The inclusion proof runs in two codes, InclusionRadii and the lane kernel's: on the same
// centres of the same scaled polynomial they must prove the same radii, bit for bit, so that
// neither drifts from the other. The lanes multiply the distances in the order their roots had
// before the sort, which the answer does not show: some order of the centres must give every
// radius. Complex rows only, whose radii nothing changes after the proof but the unscaling.
TEST_P(LaneKernelVariants, ProveTheRadiiInclusionRadiiProves) {
  const int n = GetParam();
  auto rows = Rows(n, 397, 31 + n);
  // Roots far from 1, and some far beyond the double range, kept in units of 2^scale_exponent.
  for (int r = 0; r < 64; ++r) {
    std::vector<Complex> row = rows[r];
    for (int k = 0; k <= n; ++k) row[k] *= std::ldexp(1.0, (r % 2 == 0 ? 300 : -300) * (n - k));
    rows.push_back(row);
  }
  std::vector<LaneData> blocks = Blocks(rows);
  SolveLaneDataBaseline(blocks.data(), static_cast<int>(blocks.size()),
                        static_cast<int>(rows.size()), n);
  int compared = 0;
  for (std::size_t q = 0; q < rows.size(); ++q) {
    const LaneData& d = blocks[q / kLanes];
    const int lane = q % kLanes;
    Polynomial p;
    p.degree = n;
    p.real = true;
    for (int k = 0; k <= n; ++k) {
      p.coefficients[k] = {d.scaled[k].re[lane], d.scaled[k].im[lane]};
      p.magnitudes[k] = d.magnitudes[k][lane];
      p.real = p.real && p.coefficients[k].imag() == 0;
    }
    if (d.certified[lane] == 0 || p.real) continue;
    // The centres in the scaled polynomial's units, where the lanes proved their radii.
    const int s = static_cast<int>(d.scale_exponent[lane]);
    const int back = d.unscaled[lane] != 0 ? -s : 0;
    std::array<Complex, 4> centres{};
    std::array<int, 4> order{};
    for (int i = 0; i < n; ++i) {
      centres[i] = TimesPowerOfTwo(Complex(d.w[i].re[lane], d.w[i].im[lane]), back);
      order[i] = i;
    }
    const auto in_answer_units = [&](double radius) {
      if (back == 0) return radius;
      const double scaled = TimesPowerOfTwo(radius, s);
      return RadiusInCallerUnits(radius, scaled, TimesPowerOfTwo(scaled, -s));
    };
    bool some_order_agrees = false;
    do {
      std::array<Complex, 4> ordered{};
      for (int i = 0; i < n; ++i) ordered[i] = centres[order[i]];
      const auto radii = InclusionRadii(p, std::span(ordered.data(), n));
      bool agree = true;
      for (int i = 0; i < n; ++i) {
        agree = agree && std::bit_cast<std::uint64_t>(in_answer_units(radii[i])) ==
                             std::bit_cast<std::uint64_t>(d.radii[order[i]][lane]);
      }
      some_order_agrees = some_order_agrees || agree;
    } while (std::next_permutation(order.begin(), order.begin() + n));
    EXPECT_TRUE(some_order_agrees) << "problem " << q << " of degree " << n;
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(Degrees, LaneKernelVariants, ::testing::Values(2, 3, 4));

}  // namespace
}  // namespace kalvo::certified
