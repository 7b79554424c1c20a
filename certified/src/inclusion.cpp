#include "inclusion.h"

#include <algorithm>

namespace kalvo::certified {
namespace {

// Distances at least this large keep a product of three in the normal range.
constexpr double kNormalDistance = 0x1p-300;

// n·numerator / (lead · prod distances), rounded up, with the product's exponent kept apart
// where the product would leave the normal range.
double Quotient(int n, double numerator, double lead, std::span<const double> distances) {
  const bool normal = std::all_of(distances.begin(), distances.end(),
                                  [](double d) { return d >= kNormalDistance; });
  if (normal) {
    double denominator = lead;
    for (const double d : distances) denominator *= d;
    return RoundUp(n * numerator / RoundDown(denominator));
  }
  int exponent = 0;
  double mantissa = lead;
  for (const double d : distances) {
    if (d == 0) return INFINITY;
    int e = 0;
    mantissa *= std::frexp(d, &e);
    exponent += e;
  }
  return RoundUp(std::ldexp(RoundUp(n * numerator / RoundDown(mantissa)), -exponent));
}

}  // namespace

std::array<double, 4> InclusionRadii(const Polynomial& p, std::span<const Complex> w,
                                     std::span<const double> value_bounds) {
  std::array<double, 4> radii{};
  const double lead = RoundDown(Magnitude(p.coefficients[p.degree]));
  for (std::size_t i = 0; i < w.size(); ++i) {
    std::array<double, 3> distances{};
    std::size_t count = 0;
    for (std::size_t j = 0; j < w.size(); ++j) {
      if (j != i) distances[count++] = RoundDown(Magnitude(w[i] - w[j]));
    }
    radii[i] = Quotient(p.degree, value_bounds[i], lead, std::span(distances.data(), count));
  }
  return radii;
}

std::array<double, 4> InclusionRadii(const Polynomial& p, std::span<const Complex> w) {
  std::array<double, 4> value_bounds{};
  for (std::size_t i = 0; i < w.size(); ++i) value_bounds[i] = ValueBound(Evaluate(p, w[i]));
  return InclusionRadii(p, w, std::span(value_bounds.data(), w.size()));
}

bool MayMeet(Complex a, double radius_a, Complex b, double radius_b) {
  // Squares rather than a square root, where they stay in the normal range.
  const Complex d = a - b;
  const double distance2 = d.real() * d.real() + d.imag() * d.imag();
  const double reach = RoundUp(radius_a + radius_b);
  const double reach2 = reach * reach;
  if (distance2 > 0x1p-1000 && distance2 < 0x1p1000 && reach2 > 0x1p-1000 && reach2 < 0x1p1000) {
    return RoundDown(distance2) <= RoundUp(reach2);
  }
  return RoundDown(Magnitude(d)) <= reach;
}

std::array<int, 4> Groups(std::span<const Complex> w, std::span<const double> radii) {
  std::array<int, 4> group{0, 1, 2, 3};
  // Few discs: relabel until stable rather than keep a union–find.
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < w.size(); ++i) {
      for (std::size_t j = i + 1; j < w.size(); ++j) {
        if (group[i] != group[j] && MayMeet(w[i], radii[i], w[j], radii[j])) {
          const int low = std::min(group[i], group[j]);
          group[i] = group[j] = low;
          changed = true;
        }
      }
    }
  }
  return group;
}

}  // namespace kalvo::certified
