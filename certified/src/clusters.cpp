#include "clusters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "compensated.h"
#include "inclusion.h"

namespace kalvo::certified {
namespace {

struct ClusterSize {
  double radius;        // about the distance from c of the m roots nearest to c; +inf when
                        // the m-th Taylor coefficient is not clearly nonzero
  double noise_radius;  // the part of it that rounding alone could make
};

// The Taylor coefficients t_k of p at c and the scale of their rounding errors,
// sum_j binom(j, k)|b_j||c|^(j-k), both by repeated synthetic division by (w - c).
struct Taylor {
  std::array<Complex, 5> t;
  std::array<double, 5> scale;
};

Taylor TaylorAt(const Polynomial& p, Complex c) {
  Taylor taylor{p.coefficients, p.magnitudes};
  const double c_magnitude = Magnitude(c);
  for (int k = 0; k < p.degree; ++k) {
    for (int j = p.degree - 1; j >= k; --j) {
      taylor.t[j] = taylor.t[j] + Mul(c, taylor.t[j + 1]);
      taylor.scale[j] = taylor.scale[j] + c_magnitude * taylor.scale[j + 1];
    }
  }
  return taylor;
}

// A cluster of m roots stands for an m-fold root, a simple root of p's (m-1)-th derivative:
// Newton's method on that from the centroid finds it far more accurately than the centroid of
// points polished to within the rounding noise, which scatter around it. Stays within reach.
Complex RefineCentre(const Polynomial& p, Complex centroid, int m, double reach) {
  constexpr int kMaxSteps = 8;
  Complex c = centroid;
  for (int step = 0; step < kMaxSteps; ++step) {
    const Taylor taylor = TaylorAt(p, c);
    // p^(m-1)(c) / p^(m)(c) = t_(m-1) / (m·t_m).
    const Complex delta = Div(taylor.t[m - 1], static_cast<double>(m) * taylor.t[m]);
    if (!IsFinite(delta)) break;
    c -= delta;
    if (Magnitude(delta) <= 4 * kUnitRoundoff * Magnitude(c)) break;
  }
  return IsFinite(c) && Magnitude(c - centroid) <= reach ? c : centroid;
}

// From the Taylor coefficients of p at c and their rounding errors.
ClusterSize MeasureCluster(const Polynomial& p, Complex c, int m) {
  const Taylor taylor = TaylorAt(p, c);
  const double error_factor = 8 * (p.degree + 1) * kUnitRoundoff;
  const double lead = Magnitude(taylor.t[m]) - error_factor * taylor.scale[m];
  if (!(lead > 0)) return {INFINITY, INFINITY};
  ClusterSize size{0, 0};
  for (int k = 0; k < m; ++k) {
    const double noise = error_factor * taylor.scale[k] + p.coefficient_error;
    const double root = 1.0 / (m - k);
    size.radius =
        std::max(size.radius, 2 * std::pow((Magnitude(taylor.t[k]) + noise) / lead, root));
    size.noise_radius = std::max(size.noise_radius, 2 * std::pow(noise / lead, root));
  }
  return size;
}

// Approximations with their proved radii, all n of them: one configuration of the proof.
struct Discs {
  std::array<Complex, 4> w{};
  std::array<double, 4> radii{};
};

// The circle construction: where that gives smaller discs, or where the group is a multiple
// root as far as rounding lets one tell, the approximations of each group go onto a circle,
// all radii are computed anew, and each such group is then reported as its circle's centre
// repeated, every disc grown to cover the one about its circle point: for a multiple root the
// centre is far more accurate than any point near it.
// The centre is sought from the members' centroid at `starts`.
Discs OnCircles(const Polynomial& p, const Discs& polished, std::span<const Complex> starts,
                std::span<const int> group) {
  const int n = static_cast<int>(group.size());
  std::array<Complex, 4> placed{};
  std::array<Complex, 4> centre{};
  std::array<bool, 4> moved{};
  bool any_multiple = false;
  for (int leader = 0; leader < n; ++leader) {
    if (group[leader] != leader) continue;
    int m = 0;
    Complex sum = 0;
    double largest = 0;
    for (int i = 0; i < n; ++i) {
      if (group[i] != leader) continue;
      ++m;
      sum += starts[i];
      largest = std::max(largest, polished.radii[i]);
    }
    if (m < 2) {
      placed[leader] = polished.w[leader];
      continue;
    }
    const Complex c = RefineCentre(p, sum / static_cast<double>(m), m, largest);
    const ClusterSize size = MeasureCluster(p, c, m);
    const double circle = size.radius;
    // Within the rounding noise the cluster is a multiple root as far as double can tell:
    // its centre is far more accurate than any polished point.
    const bool multiple = std::isfinite(circle) && circle <= 2 * size.noise_radius;
    any_multiple = any_multiple || multiple;
    // m points evenly on a circle of radius rho give discs of radius about n·2^m·rho/m.
    const bool worth = multiple || n * std::ldexp(circle, m) / m < largest;
    for (int i = 0, k = 0; i < n; ++i) {
      if (group[i] != leader) continue;
      placed[i] = polished.w[i];
      if (!worth) continue;
      // Symmetric about the real axis when the centre is real.
      placed[i] = c + std::polar(circle, std::numbers::pi * (2 * k++ + 1) / m);
      centre[i] = c;
      moved[i] = true;
    }
  }
  if (std::find(moved.begin(), moved.end(), true) == moved.end()) return polished;
  Discs settled{placed, InclusionRadii(p, std::span<const Complex>(placed.data(), n))};
  double before = 0;
  double after = 0;
  for (int i = 0; i < n; ++i) {
    if (!moved[i]) continue;
    settled.radii[i] = GrownRadius(settled.radii[i], Magnitude(placed[i] - centre[i]));
    settled.w[i] = centre[i];
    before = std::max(before, polished.radii[i]);
    after = std::max(after, settled.radii[i]);
  }
  if (!(after < before) && !(any_multiple && std::isfinite(after))) return polished;
  return settled;
}

// Aberth's steps for the members of the groups alone, the other approximations held, on p
// evaluated to about twice the working precision: each member then settles as close to its
// root as the conditioning allows, an error of about u²·sum |b_k| |w|^k / |p'| where plain
// evaluation leaves u·sum |b_k| |w|^k / |p'|, and near an m-fold root about the m-th root of
// that. All radii are then proved afresh at these points: the inclusion theorem asks only that
// they be distinct (coincident ones get infinite radii).
Discs Refined(const Polynomial& p, const Discs& polished, std::span<const int> group) {
  constexpr int kMaxSweeps = 12;
  const int n = static_cast<int>(group.size());
  std::array<int, 4> members{};
  for (int i = 0; i < n; ++i) ++members[group[i]];
  std::array<bool, 4> done{};
  for (int i = 0; i < n; ++i) done[i] = members[group[i]] == 1;
  std::array<Complex, 4> z = polished.w;
  for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
    bool all = true;
    for (int i = 0; i < n; ++i) {
      if (done[i]) continue;
      const AccurateEvaluation e = EvaluateAccurately(p, z[i]);
      Complex sum = 0;
      for (int j = 0; j < n; ++j) {
        if (j != i) sum += Div(1.0, z[i] - z[j]);
      }
      const Complex newton = Div(e.value, e.derivative);
      const Complex step = Div(newton, 1.0 - Mul(newton, sum));
      // Not finite where p' or a distance vanished: the point stays where it is.
      done[i] = !IsFinite(step);
      if (done[i]) continue;
      z[i] -= step;
      done[i] = Magnitude(step) <= 2 * kUnitRoundoff * Magnitude(z[i]);
      all = all && done[i];
    }
    if (all) break;
  }
  return {z, InclusionRadii(p, std::span<const Complex>(z.data(), n))};
}

// Members of one group whose refined points nearly coincide: what is left of a multiple root
// beside the group's other roots. Refined points of an m-fold root lie about the m-th root of
// u² apart, at most 2^-26 of their size for m <= 4; distinct roots that close are told from
// one only by extended precision.
std::array<int, 4> CoincidentGroups(std::span<const Complex> z, std::span<const int> group) {
  constexpr double kCoincident = 0x1p-20;
  std::array<int, 4> coincident{0, 1, 2, 3};
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < z.size(); ++i) {
      for (std::size_t j = i + 1; j < z.size(); ++j) {
        const double size = std::max(Magnitude(z[i]), Magnitude(z[j]));
        if (group[i] == group[j] && coincident[i] != coincident[j] &&
            Magnitude(z[i] - z[j]) <= kCoincident * size) {
          coincident[i] = coincident[j] = std::min(coincident[i], coincident[j]);
          changed = true;
        }
      }
    }
  }
  return coincident;
}

// Whether the discs of each group reach no further from its centre in `candidate` than in
// `settled`, the centre being the one `settled` reports; a lone disc's reach is its radius.
bool ReachesNoFurther(const Discs& candidate, const Discs& settled, std::span<const int> group) {
  const int n = static_cast<int>(group.size());
  for (int leader = 0; leader < n; ++leader) {
    if (group[leader] != leader) continue;
    Complex sum = 0;
    int m = 0;
    for (int i = 0; i < n; ++i) {
      if (group[i] != leader) continue;
      sum += settled.w[i];
      ++m;
    }
    const Complex centre = sum / static_cast<double>(m);
    const auto extent = [&](const Discs& d) {
      double reach = 0;
      for (int i = 0; i < n; ++i) {
        if (group[i] == leader) reach = std::max(reach, Magnitude(d.w[i] - centre) + d.radii[i]);
      }
      return reach;
    };
    if (!(extent(candidate) <= extent(settled))) return false;
  }
  return true;
}

}  // namespace

void SettleClusters(const Polynomial& p, std::span<Complex> w, std::span<double> radii) {
  const int n = static_cast<int>(w.size());
  const auto group_storage = Groups(w, radii);
  const std::span<const int> group(group_storage.data(), n);
  bool any_cluster = false;
  for (int i = 0; i < n; ++i) any_cluster = any_cluster || group[i] != i;
  if (!any_cluster) return;
  Discs polished;
  std::copy_n(w.begin(), n, polished.w.begin());
  std::copy_n(radii.begin(), n, polished.radii.begin());
  // Configurations of discs, each proved as a whole by the inclusion theorem (the circle ones
  // then grown, which keeps the proof: a disc grown to cover its old self still holds its
  // root, and discs that met still meet, so each new group is a union of old ones and holds
  // their roots). One configuration's discs for some groups and another's for the rest would
  // prove nothing: the two may count a root each in different groups.
  const Discs refined = Refined(p, polished, group);
  const std::span<const Complex> refined_points(refined.w.data(), n);
  // From the polished discs alone: the others are taken only where they reach no further.
  const Discs circles =
      OnCircles(p, polished, std::span<const Complex>(polished.w.data(), n), group);
  // Refined, but a multiple root among a group's roots on a circle of its own.
  const auto coincident = CoincidentGroups(refined_points, group);
  const Discs refined_circles =
      OnCircles(p, refined, refined_points, std::span<const int>(coincident.data(), n));
  const Discs& chosen = ReachesNoFurther(refined, circles, group)           ? refined
                        : ReachesNoFurther(refined_circles, circles, group) ? refined_circles
                                                                            : circles;
  std::copy_n(chosen.w.begin(), n, w.begin());
  std::copy_n(chosen.radii.begin(), n, radii.begin());
}

}  // namespace kalvo::certified
