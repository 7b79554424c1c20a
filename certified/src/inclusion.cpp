#include "inclusion.h"

#include <algorithm>
#include <cmath>

namespace kalvo::certified {
namespace {

// n·numerator / (lead · prod distances), rounded up, with the product's exponent kept apart
// where the product would leave the normal range.
double Quotient(int n, double numerator, double lead, std::span<const double> distances) {
  const bool normal = std::all_of(distances.begin(), distances.end(),
                                  [](double d) { return InDistanceRange(d); });
  if (normal) {
    double denominator = lead;
    for (const double d : distances) denominator *= d;
    return InclusionRadius(n, numerator, denominator);
  }
  int exponent = 0;
  double mantissa = lead;
  for (const double d : distances) {
    if (d == 0) return INFINITY;
    int e = 0;
    mantissa *= std::frexp(d, &e);
    exponent += e;
  }
  return RoundUp(std::ldexp(InclusionRadius(n, numerator, mantissa), -exponent));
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
  for (std::size_t i = 0; i < w.size(); ++i) value_bounds[i] = AccurateValueBound(p, w[i]);
  return InclusionRadii(p, w, std::span(value_bounds.data(), w.size()));
}

std::array<double, 4> InclusionRadii(Complex lead, int n, std::span<const FramedApproximation> a) {
  const int lead_exponent = Exponent(lead);
  const double lead_mantissa = RoundDown(Magnitude(TimesPowerOfTwo(lead, -lead_exponent)));
  std::array<double, 4> radii{};
  for (std::size_t i = 0; i < a.size(); ++i) {
    // n·bound / (|lead| 2^(value_exponent + n·scale_exponent) · prod distances), the
    // exponents kept apart from the mantissas; distances in units of this frame.
    double mantissa = lead_mantissa;
    int exponent = lead_exponent + a[i].value_exponent + n * a[i].scale_exponent;
    for (std::size_t j = 0; j < a.size(); ++j) {
      if (j == i) continue;
      const int shift = a[j].scale_exponent - a[i].scale_exponent;
      // The smaller point moved into the larger one's frame errs by at most 2^-1075 a part.
      const double distance =
          shift >= 0 ? RoundDown(Magnitude(a[j].w - TimesPowerOfTwo(a[i].w, -shift))) - 0x1p-1073
                     : RoundDown(Magnitude(a[i].w - TimesPowerOfTwo(a[j].w, shift))) - 0x1p-1073;
      if (!(distance > 0)) {
        mantissa = 0;
        break;
      }
      int e = 0;
      mantissa *= std::frexp(distance, &e);
      exponent += e + std::max(shift, 0);
    }
    radii[i] = mantissa == 0 ? INFINITY
                             : RoundUp(TimesPowerOfTwo(
                                   InclusionRadius(n, a[i].value_bound, mantissa), -exponent));
  }
  return radii;
}

bool MayMeet(Complex a, double radius_a, int exponent_a, Complex b, double radius_b,
             int exponent_b) {
  if (exponent_a == exponent_b) return MayMeet(a, radius_a, b, radius_b);
  if (exponent_a < exponent_b) return MayMeet(b, radius_b, exponent_b, a, radius_a, exponent_a);
  // b into a's frame: its rounding, at most 2^-1075 a part, goes into its radius.
  const int shift = exponent_b - exponent_a;
  return MayMeet(a, radius_a, TimesPowerOfTwo(b, shift),
                 RoundUp(TimesPowerOfTwo(radius_b, shift)) + 0x1p-1072);
}

bool MayMeet(Complex a, double radius_a, Complex b, double radius_b) {
  // Squares rather than a square root, where they stay in the normal range.
  const Complex d = a - b;
  const double distance2 = d.real() * d.real() + d.imag() * d.imag();
  const double reach = Reach(radius_a, radius_b);
  if (SquaresDecide(distance2, reach)) return SquaresMayMeet(distance2, reach);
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
