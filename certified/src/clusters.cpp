#include "clusters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "compensated.h"
#include "inclusion.h"
#include "real_coefficients.h"
#include "taylor.h"

namespace kalvo::certified {
namespace {

// Approximations with their proved radii, all n of them: one configuration of the proof.
struct Discs {
  std::array<Complex, 4> w{};
  std::array<double, 4> radii{};
  // Members of a group the circle construction found a multiple root as far as plain
  // evaluation can tell.
  std::array<bool, 4> multiple{};
  // How far a refined member whose steps shrank only linearly may be from its root, else 0.
  std::array<double, 4> stalled_within{};
};

// The circle construction: where that gives smaller discs, or where the group is a multiple
// root as far as rounding lets one tell, the approximations of each group go onto a circle,
// all radii are computed anew, and each such group is then reported as its circle's centre
// repeated, every disc grown to cover the one about its circle point: for a multiple root the
// centre is far more accurate than any point near it. The configuration comes from the discs
// `base`; each centre is sought from its members' centroid at `starts`.
Discs OnCircles(const Polynomial& p, const Discs& base, std::span<const Complex> starts,
                std::span<const int> group, std::span<const Complex> report_at = {}) {
  const int n = static_cast<int>(group.size());
  std::array<Complex, 4> placed{};
  std::array<Complex, 4> reported{};
  std::array<bool, 4> moved{};
  std::array<bool, 4> multiple_member{};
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
      largest = std::max(largest, base.radii[i]);
    }
    if (m < 2) {
      placed[leader] = base.w[leader];
      continue;
    }
    const Complex c = MultipleRootNear(p, sum / static_cast<double>(m), m, largest);
    const ClusterSize size = MeasureCluster(p, c, m);
    double circle = size.radius;
    // Within the rounding noise the cluster is a multiple root as far as double can tell:
    // its centre is far more accurate than any polished point.
    const bool multiple = std::isfinite(circle) && circle <= 2 * size.noise_radius;
    any_multiple = any_multiple || multiple;
    // m points evenly on a circle of radius rho give discs of radius about n·2^m·rho/m.
    bool worth = multiple || n * std::ldexp(circle, m) / m < largest;
    if (!report_at.empty()) {
      // Discs about points reported off the centre grow by up to their distance from it; a
      // circle smaller by as much shrinks the radii by several times that (they are several
      // times the circle's), so that the group may still reach no further.
      for (int i = 0; i < n; ++i) {
        if (group[i] == leader) circle -= Magnitude(report_at[i] - c);
      }
      worth = worth && circle > 0;
    }
    for (int i = 0, k = 0; i < n; ++i) {
      if (group[i] != leader) continue;
      placed[i] = base.w[i];
      multiple_member[i] = multiple;
      if (!worth) continue;
      // Symmetric about the real axis when the centre is real.
      placed[i] = c + OnCircle(circle, m, k++, [](int points, int j) {
                    return std::numbers::pi * (2 * j + 1) / points;
                  });
      reported[i] = report_at.empty() ? c : report_at[i];
      moved[i] = true;
    }
  }
  Discs unmoved = base;
  unmoved.multiple = multiple_member;
  if (std::find(moved.begin(), moved.end(), true) == moved.end()) return unmoved;
  Discs settled{placed, InclusionRadii(p, std::span<const Complex>(placed.data(), n)),
                multiple_member};
  double before = 0;
  double after = 0;
  for (int i = 0; i < n; ++i) {
    if (!moved[i]) continue;
    settled.radii[i] = GrownRadius(settled.radii[i], Magnitude(placed[i] - reported[i]));
    settled.w[i] = reported[i];
    before = std::max(before, base.radii[i]);
    after = std::max(after, settled.radii[i]);
  }
  if (!(after < before) && !(any_multiple && std::isfinite(after))) return unmoved;
  return settled;
}

// Aberth's steps for the members of the groups alone, the other approximations held, on p
// evaluated to about twice the working precision: each member then settles as close to its
// root as the conditioning allows, an error of about u²·sum |b_k| |w|^k / |p'| where plain
// evaluation leaves u·sum |b_k| |w|^k / |p'|, and near an m-fold root about the m-th root of
// that. All radii are then proved afresh at these points: the inclusion theorem asks only that
// they be distinct (coincident ones get infinite radii).
Discs Refined(const Polynomial& p, const Discs& polished, std::span<const bool> keep) {
  constexpr int kMaxSweeps = 8;
  const int n = static_cast<int>(keep.size());
  std::array<bool, 4> done{};
  std::copy(keep.begin(), keep.end(), done.begin());
  std::array<double, 4> last_step{};
  Discs refined = polished;
  std::array<Complex, 4>& z = refined.w;
  for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
    bool all = true;
    for (int i = 0; i < n; ++i) {
      if (done[i]) continue;
      const Complex step = AccurateAberthStep(p, std::span<const Complex>(z.data(), n), i);
      // Not finite where p' or a distance vanished: the point stays where it is.
      done[i] = !IsFinite(step);
      if (done[i]) continue;
      z[i] -= step;
      const double size = Magnitude(step);
      // Steps shrinking by less than 8 are those about a multiple root, where convergence is
      // only linear and the centre of a circle far more accurate: not worth more sweeps, and
      // as the steps shrink by at least 2 there, within a few steps of the root.
      const bool stalled = sweep > 0 && size > last_step[i] / 8;
      if (stalled) refined.stalled_within[i] = 4 * size;
      done[i] = stalled || size <= 2 * kUnitRoundoff * Magnitude(z[i]);
      last_step[i] = size;
      all = all && done[i];
    }
    if (all) break;
  }
  refined.radii = InclusionRadii(p, std::span<const Complex>(z.data(), n));
  return refined;
}

// Stalled members of one group whose refined points lie within reach of each other: what is
// left of a multiple root beside the group's other roots, unless the circle construction took
// the whole group for one multiple root already.
std::array<int, 4> CoincidentGroups(const Discs& refined, std::span<const int> group,
                                    std::span<const bool> multiple) {
  std::array<int, 4> coincident{0, 1, 2, 3};
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < group.size(); ++i) {
      for (std::size_t j = i + 1; j < group.size(); ++j) {
        const double reach = refined.stalled_within[i] + refined.stalled_within[j];
        if (group[i] == group[j] && !multiple[i] && coincident[i] != coincident[j] &&
            refined.stalled_within[i] > 0 && refined.stalled_within[j] > 0 &&
            Magnitude(refined.w[i] - refined.w[j]) <= reach) {
          coincident[i] = coincident[j] = std::min(coincident[i], coincident[j]);
          changed = true;
        }
      }
    }
  }
  return coincident;
}

// The discs as the caller gets them: for real coefficients, settled on the axis or in
// conjugate pairs, which grows some.
Discs AsReported(const Polynomial& p, const Discs& d, int n) {
  if (!p.real) return d;
  Discs reported = d;
  const std::array<int, 4> same_frame{};
  SettleRealCoefficients(std::span(reported.w.data(), n), std::span(reported.radii.data(), n),
                         std::span(same_frame.data(), n));
  return reported;
}

// Whether the discs of each group, as reported, reach no further from its centre in
// `candidate` than in `settled`, the centre being the one `settled` reports; a lone disc's
// reach is its radius.
bool ReachesNoFurther(const Polynomial& p, const Discs& candidate, const Discs& settled,
                      std::span<const int> group) {
  const int n = static_cast<int>(group.size());
  const Discs a = AsReported(p, candidate, n);
  const Discs b = AsReported(p, settled, n);
  for (int leader = 0; leader < n; ++leader) {
    if (group[leader] != leader) continue;
    Complex sum = 0;
    int m = 0;
    for (int i = 0; i < n; ++i) {
      if (group[i] != leader) continue;
      sum += b.w[i];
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
    if (!(extent(a) <= extent(b))) return false;
  }
  return true;
}

}  // namespace

void SettleClusters(const Polynomial& p, std::span<Complex> w, std::span<double> radii) {
  const int n = static_cast<int>(w.size());
  const auto group_storage = Groups(w, radii);
  const std::span<const int> group(group_storage.data(), n);
  std::array<int, 4> members{};
  for (int i = 0; i < n; ++i) ++members[group[i]];
  if (std::find_if(members.begin(), members.end(), [](int m) { return m > 1; }) == members.end()) {
    return;
  }
  Discs polished;
  std::copy_n(w.begin(), n, polished.w.begin());
  std::copy_n(radii.begin(), n, polished.radii.begin());
  // Configurations of discs, each proved as a whole by the inclusion theorem (the circle ones
  // then grown, which keeps the proof: a disc grown to cover its old self still holds its
  // root, and discs that met still meet, so each new group is a union of old ones and holds
  // their roots). One configuration's discs for some groups and another's for the rest would
  // prove nothing: the two may count a root each in different groups.
  // From the polished discs alone: the others are taken only where they reach no further.
  const Discs circles =
      OnCircles(p, polished, std::span<const Complex>(polished.w.data(), n), group);
  // Lone roots, and multiple roots that stay multiple on the accurate evaluation, need no
  // refining (the leader of a group comes first).
  std::array<bool, 4> keep{};
  bool any_to_refine = false;
  for (int i = 0; i < n; ++i) {
    keep[i] = group[i] != i ? keep[group[i]]
                            : members[i] == 1 || (circles.multiple[i] &&
                                                  MultipleToTwicePrecision(p, circles.w[i]));
    any_to_refine = any_to_refine || !keep[i];
  }
  const Discs* chosen = &circles;
  Discs refined;
  Discs refined_circles;
  Discs circles_at_refined;
  if (any_to_refine) {
    refined = Refined(p, polished, std::span<const bool>(keep.data(), n));
    // Refined, but a multiple root among the roots of a group that is none on a circle of its
    // own (one the circle construction found multiple it has had already): where there is one,
    // its centre is far more accurate than its members' refined points, so this comes first.
    const auto coincident = CoincidentGroups(refined, group, std::span(circles.multiple.data(), n));
    if (coincident != std::array<int, 4>{0, 1, 2, 3}) {
      refined_circles = OnCircles(p, refined, std::span<const Complex>(refined.w.data(), n),
                                  std::span<const int>(coincident.data(), n));
      if (ReachesNoFurther(p, refined_circles, circles, group)) chosen = &refined_circles;
    }
    if (chosen == &circles && ReachesNoFurther(p, refined, circles, group)) chosen = &refined;
    // On circles, but each member reported where refinement put it.
    if (chosen == &circles) {
      circles_at_refined = OnCircles(p, polished, std::span<const Complex>(polished.w.data(), n),
                                     group, std::span<const Complex>(refined.w.data(), n));
      if (ReachesNoFurther(p, circles_at_refined, circles, group)) chosen = &circles_at_refined;
    }
  }
  std::copy_n(chosen->w.begin(), n, w.begin());
  std::copy_n(chosen->radii.begin(), n, radii.begin());
}

}  // namespace kalvo::certified
