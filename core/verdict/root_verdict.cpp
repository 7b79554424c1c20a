#include "core/verdict/root_verdict.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

#include "default_float_environment.h"

namespace kalvo {

namespace {

using Point = std::complex<long double>;

// Extended arithmetic below rounds by about 1e-19 relative; bounds are widened by this
// much more so that no rounding can turn a claim into an overclaim.
constexpr long double kSlack = 1e-15L;

long double Modulus(Point z) { return std::hypot(z.real(), z.imag()); }

Point Extended(std::complex<double> z) { return {z.real(), z.imag()}; }

struct Disc {
  Point centre;
  long double radius;
};

struct Discs {
  int count = 0;
  std::array<Disc, 4> disc{};
  std::array<int, 4> group{};         // discs with one group number overlap, directly or not
  std::array<long double, 4> span{};  // from a centre, how far its group reaches at most
  long double scale = 0;              // the largest modulus any true root can have
};

Discs DiscsOf(const CertifiedRoots& roots) {
  Discs d;
  d.count = roots.count;
  for (int k = 0; k < d.count; ++k) {
    d.disc[k] = {CertifiedValue(roots.roots[k]), CertifiedRadius(roots.roots[k])};
  }
  std::iota(d.group.begin(), d.group.end(), 0);
  const auto meet = [&](int i, int j) {
    return Modulus(d.disc[i].centre - d.disc[j].centre) <=
           (d.disc[i].radius + d.disc[j].radius) * (1 + kSlack);
  };
  // Four discs at most: relabelling until nothing changes joins every chain of overlaps.
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 0; i < d.count; ++i) {
      for (int j = 0; j < d.count; ++j) {
        if (d.group[j] > d.group[i] && meet(i, j)) {
          d.group[j] = d.group[i];
          changed = true;
        }
      }
    }
  }
  for (int i = 0; i < d.count; ++i) {
    for (int j = 0; j < d.count; ++j) {
      if (d.group[j] != d.group[i]) continue;
      d.span[i] =
          std::max(d.span[i], Modulus(d.disc[i].centre - d.disc[j].centre) + d.disc[j].radius);
    }
    d.span[i] *= 1 + kSlack;
    d.scale = std::max(d.scale, Modulus(d.disc[i].centre) + d.disc[i].radius);
  }
  return d;
}

// How far apart two numbers are against their size: 0 when equal, 1 when unrelated.
long double RelativeDistance(Point a, Point b) {
  const long double size = std::max(Modulus(a), Modulus(b));
  return size == 0 ? 0 : Modulus(a - b) / size;
}

// The one-to-one pairing of shown roots with certified ones that is closest overall,
// each distance taken against the roots' own size so that small roots count as much as large.
std::array<int, 4> Pair(std::span<const Point> shown, const Discs& discs) {
  std::array<int, 4> order{0, 1, 2, 3};
  std::array<int, 4> best = order;
  long double best_cost = std::numeric_limits<long double>::infinity();
  const int n = static_cast<int>(shown.size());
  do {
    long double cost = 0;
    for (int j = 0; j < n; ++j) cost += RelativeDistance(shown[j], discs.disc[order[j]].centre);
    if (cost < best_cost) {
      best_cost = cost;
      best = order;
    }
  } while (std::next_permutation(order.begin(), order.begin() + n));
  return best;
}

// Significant digits of a number of size `magnitude` that an error of at most `error` leaves
// right: k digits are right when the error is at most half a unit of the k-th digit.
int DigitsRight(long double error, long double magnitude) {
  if (error == 0) return kShownDigits;
  if (!(magnitude > 0) || !std::isfinite(error)) return 0;
  const long double lead = std::floor(std::log10(magnitude));
  const long double k = std::floor(std::log10(5.0L) + lead - std::log10(error));
  return static_cast<int>(std::clamp<long double>(k, 0, kShownDigits));
}

RootVerdict Judge(Point z, int paired, const Discs& discs) {
  RootVerdict v;
  v.certified = paired;
  const Disc& own = discs.disc[paired];
  v.cluster_size = static_cast<int>(
      std::count(discs.group.begin(), discs.group.begin() + discs.count, discs.group[paired]));
  v.distance_at_least = std::numeric_limits<long double>::infinity();
  for (int k = 0; k < discs.count; ++k) {
    const Disc& d = discs.disc[k];
    v.distance_at_least =
        std::min(v.distance_at_least, Modulus(z - d.centre) * (1 - kSlack) - d.radius);
  }
  v.distance_at_least = std::max<long double>(v.distance_at_least, 0);
  if (!std::isfinite(discs.span[paired])) return v;

  v.error_at_most = (Modulus(z - own.centre) + discs.span[paired]) * (1 + kSlack);
  // Near 0 (the true root may be 0, or the window shows 0, as it does for a root tiny against
  // the leading coefficient), digits count against the roots' scale.
  v.near_zero = Modulus(own.centre) <= discs.span[paired] || z == Point(0);
  const long double size = v.near_zero ? discs.scale : Modulus(z);
  v.digits = DigitsRight(v.error_at_most, size);
  v.standing =
      v.distance_at_least > kWrongFraction * size ? RootStanding::kWrong : RootStanding::kProved;
  return v;
}

}  // namespace

std::complex<long double> CertifiedValue(const CertifiedRoot& root) {
  return {std::ldexp(static_cast<long double>(root.value.real()), root.exponent),
          std::ldexp(static_cast<long double>(root.value.imag()), root.exponent)};
}

long double CertifiedRadius(const CertifiedRoot& root) {
  return std::ldexp(static_cast<long double>(root.radius), root.exponent);
}

RootsVerdict JudgeShownRoots(std::span<const std::complex<double>, 5> coefficients,
                             std::span<const std::complex<double>> shown) {
  const DefaultFloatEnvironment environment;
  RootsVerdict verdict;
  if (shown.empty() || shown.size() > verdict.shown.size()) return verdict;
  try {
    verdict.certified = SolveCertified(coefficients);
  } catch (const std::invalid_argument&) {
    return verdict;
  }
  const int n = static_cast<int>(shown.size());
  if (verdict.certified.count != n) return verdict;

  std::array<Point, 4> points{};
  for (int j = 0; j < n; ++j) {
    verdict.shown[j] = shown[j];
    points[j] = Extended(shown[j]);
  }
  const Discs discs = DiscsOf(verdict.certified);
  const std::array<int, 4> pairing = Pair(std::span(points).first(n), discs);
  for (int j = 0; j < n; ++j) verdict.roots[j] = Judge(points[j], pairing[j], discs);
  verdict.count = n;
  return verdict;
}

}  // namespace kalvo
