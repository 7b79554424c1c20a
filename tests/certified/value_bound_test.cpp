// The inclusion radii rest on AccurateValueBound(p, w) >= |p(w)|: here checked against p(w)
// evaluated exactly (Arb, at a precision that leaves every sum and product exact), at points
// where each part of the bound is needed: the rounding of the compensated value's last sum at
// ordinary points, the order-u^2 term near multiple roots and clusters, where p(w) is about
// the size of what compensated Horner leaves, and the underflow term where the evaluation falls
// below the normal range.
#include <acb.h>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <string>
#include <vector>

#include "polynomial.h"

namespace kalvo::certified {
namespace {

// Enough bits for every product of four doubles and sums across the whole exponent range.
constexpr slong kExactBits = 20000;

// An Arb number that clears itself.
template <typename Number, void (*kInit)(Number*), void (*kClear)(Number*)>
class Owned {
 public:
  Owned() { kInit(x_); }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() { kClear(x_); }
  Number* get() { return x_; }

 private:
  Number x_[1];
};
using ExactComplex = Owned<acb_struct, acb_init, acb_clear>;
using ExactReal = Owned<arb_struct, arb_init, arb_clear>;

// Whether bound >= |p(w)| for the exact value of p at w.
bool Covers(const Polynomial& p, Complex w, double bound) {
  ExactComplex value;
  ExactComplex point;
  ExactComplex coefficient;
  acb_set_d_d(point.get(), w.real(), w.imag());
  acb_set_d_d(value.get(), p.coefficients[p.degree].real(), p.coefficients[p.degree].imag());
  for (int k = p.degree - 1; k >= 0; --k) {
    acb_mul(value.get(), value.get(), point.get(), kExactBits);
    acb_set_d_d(coefficient.get(), p.coefficients[k].real(), p.coefficients[k].imag());
    acb_add(value.get(), value.get(), coefficient.get(), kExactBits);
  }
  ExactReal norm;
  ExactReal square;
  arb_sqr(norm.get(), acb_realref(value.get()), kExactBits);
  arb_sqr(square.get(), acb_imagref(value.get()), kExactBits);
  arb_add(norm.get(), norm.get(), square.get(), kExactBits);
  arb_set_d(square.get(), bound);
  arb_sqr(square.get(), square.get(), kExactBits);
  EXPECT_TRUE(arb_is_exact(norm.get()) && arb_is_exact(square.get()));
  return arf_cmp(arb_midref(norm.get()), arb_midref(square.get())) <= 0;
}

Polynomial FromCoefficients(const std::vector<Complex>& c) { return ScaleRootsBy(c, 0).polynomial; }

// Coefficients of prod (z - root), lowest first; exact for the dyadic roots used here.
std::vector<Complex> FromRoots(const std::vector<Complex>& roots) {
  std::vector<Complex> c{1};
  for (const Complex root : roots) {
    c.insert(c.begin(), 0);
    for (std::size_t k = 0; k + 1 < c.size(); ++k) c[k] -= Mul(root, c[k + 1]);
  }
  return c;
}

struct Point {
  Polynomial p;
  Complex w;
};

// Each point's bound must cover the exact value; the first few that do not are reported.
void ExpectCovered(const std::vector<Point>& points) {
  int uncovered = 0;
  for (const Point& point : points) {
    const double bound = AccurateValueBound(point.p, point.w);
    if (Covers(point.p, point.w, bound)) continue;
    if (++uncovered <= 3) {
      ADD_FAILURE() << "|p(w)| above its bound " << bound << " at w = " << point.w.real() << " + "
                    << point.w.imag() << "i, degree " << point.p.degree;
    }
  }
  EXPECT_EQ(uncovered, 0) << "of " << points.size() << " points";
}

TEST(AccurateValueBound, CoversTheLastRoundingAtOrdinaryPoints) {
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> part(-2, 2);
  std::vector<Point> points;
  for (int q = 0; q < 3000; ++q) {
    const int n = 2 + q % 3;
    const bool real = q % 2 == 0;  // real polynomials at real points take real arithmetic
    std::vector<Complex> c(n + 1);
    for (Complex& z : c) z = {part(random), real ? 0 : part(random)};
    points.push_back({FromCoefficients(c), {part(random), real ? 0 : part(random)}});
  }
  ExpectCovered(points);
}

TEST(AccurateValueBound, CoversWhatCompensatedHornerLeavesNearMultipleRootsAndClusters) {
  const Complex a(0.5, 0.25);
  const std::vector<std::vector<Complex>> roots = {
      {1, 1, 1, 1},       {0.75, 0.75, 0.75, -2}, {a, a, -1, Complex(0, -2)},        {a, a, a, a},
      {-1.5, -1.5, -1.5}, {0.625, 0.625},         {a, std::conj(a), a, std::conj(a)}};
  std::vector<std::pair<std::vector<Complex>, Complex>> polynomials;  // and where to look
  for (const auto& r : roots) polynomials.push_back({FromRoots(r), r.front()});
  // A cluster 2, 2.001, 2.002, 2.003: its coefficients rounded, its roots no longer exact.
  polynomials.push_back({{16.048044012, -32.072044006, 24.036011, -8.006, 1}, 2.0015});
  std::mt19937_64 random(9);
  std::uniform_real_distribution<double> angle(0, 6.283185307179586);
  std::uniform_real_distribution<double> exponent(-40, -6);
  std::vector<Point> points;
  for (const auto& [c, centre] : polynomials) {
    const Polynomial p = FromCoefficients(c);
    for (int q = 0; q < 1500; ++q) {
      const double distance = std::exp2(exponent(random));
      // On the axis too, where real polynomials take real arithmetic.
      const Complex offset = q % 3 == 0 ? Complex(q % 2 == 0 ? distance : -distance)
                                        : std::polar(distance, angle(random));
      points.push_back({p, centre + offset});
    }
  }
  ExpectCovered(points);
}

TEST(AccurateValueBound, CoversRoundingsBelowTheNormalRange) {
  // z^n - c with c subnormal, near its roots of modulus about 2^-1070/n, and z^4 + z^3 at points
  // where z^4 underflows: every product of the last steps rounds to a subnormal.
  std::mt19937_64 random(13);
  std::uniform_real_distribution<double> angle(0, 6.283185307179586);
  std::uniform_real_distribution<double> spread(0.5, 2);
  std::vector<Point> points;
  for (const int n : {2, 3, 4}) {
    std::vector<Complex> c(n + 1);
    c[0] = {-0x1.3p-1070, 0x1.8p-1072};
    c[n] = 1;
    const Polynomial p = FromCoefficients(c);
    for (int q = 0; q < 1000; ++q) {
      points.push_back({p, std::polar(spread(random) * std::exp2(-1070.0 / n), angle(random))});
    }
  }
  const Polynomial top = FromCoefficients({0, 0, 0, 1, 1});
  for (int q = 0; q < 1000; ++q) {
    points.push_back({top, std::polar(spread(random) * 0x1p-268, angle(random))});
  }
  // Found by search: every term b_k w^k about 2^-1060, and the roundings below the normal range
  // take |p(w)| more than 2·2^-1074 beyond the computed |p(w)|, farther than rounding up the
  // bound's sums alone allows for.
  const std::pair<std::vector<Complex>, Complex> found[] = {
      {{{-0x0.0000001241fecp-1022, 0x0.00000050b0b9fp-1022},
        {-0x1.1ff2313309f7ap-698, -0x1.0bb1c0c6fc865p-698},
        {0x1.400b44f3982acp-348, -0x1.5c879939d63aap-354},
        1},
       {0x1.8fec71243393ap-350, -0x1.87e0a1c796b2cp-351}},
      {{{0x0.000006f5df54bp-1022, -0x0.000005d60cde1p-1022},
        {-0x1.0dd3dd38d1dcdp-698, 0x1.6a6d996d55399p-698},
        {0x1.1761867dc633bp-349, 0x1.76695b90a621bp-348},
        1},
       {-0x1.e81a2213368a9p-349, 0x1.7144ff01e0f76p-349}},
      {{{-0x0.00000337157bep-1022, -0x0.000015452089ap-1022},
        {0x1.7d3fce74e3af1p-786, 0x1.946527385f62dp-782},
        {0x1.9019659dfb66dp-521, 0x1.c68bca710d009p-522},
        {0x1.8ca598ce1741ep-261, -0x1.49efee3e46dacp-260},
        1},
       {-0x1.1eedb29bba776p-261, 0x1.010fbac07e873p-262}},
  };
  for (const auto& [c, w] : found) points.push_back({FromCoefficients(c), w});
  ExpectCovered(points);
}

}  // namespace
}  // namespace kalvo::certified
