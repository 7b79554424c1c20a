/*
 * Compares computed discs with reference roots and describes what is wrong in a text that stays
 * empty when nothing is. GuaranteeViolation joins overlapping discs into groups, matches true
 * roots to groups by a backtracking search, and only then tests multiplicities, which rely on that
 * matching. RealClaimViolation needs no matching, since it looks at isolated discs alone. Both
 * work in long double, with centres and radii scaled by each root's exponent, while
 * ConjugateViolation compares the stored doubles exactly.
 */
#include "guarantee.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

namespace kalvo::testing {

std::vector<LongComplex> Values(const CertifiedRoots& roots) {
  std::vector<LongComplex> values;
  for (int i = 0; i < roots.count; ++i) {
    const auto& r = roots.roots[i];
    // Widened before scaling: 1.5 with exponent 2000 would overflow as a double, but fits where
    // long double has a wider exponent range.
    values.emplace_back(std::ldexp(static_cast<long double>(r.value.real()), r.exponent),
                        std::ldexp(static_cast<long double>(r.value.imag()), r.exponent));
  }
  return values;
}

namespace {

bool Alike(const CertifiedRoot& a, const CertifiedRoot& b) {
  return a.value == b.value && a.radius == b.radius && a.exponent == b.exponent &&
         a.multiplicity == b.multiplicity;
}

// Gives each true root a group whose discs may hold it (candidates[t]), so that every group
// gets as many as it has discs; false when no such assignment exists. A true root is known
// only to within its radius, which for roots closer than long double tells apart (about 2^-64
// of their size) spans several groups: any assignment the truth allows is the truth.
bool Assign(const std::vector<std::vector<int>>& candidates, std::vector<int>& capacity,
            std::vector<int>& assigned, std::size_t next = 0) {
  // Capacities sum to the number of true roots, so placing every root also fills every group
  // exactly.
  if (next == candidates.size()) return true;
  for (const int g : candidates[next]) {
    if (capacity[g] == 0) continue;
    --capacity[g];
    assigned[next] = g;
    if (Assign(candidates, capacity, assigned, next + 1)) return true;
    // Undo the choice before trying the next group. With candidates {0, 1} and {0} and one place
    // in each, the first root takes 0, the second finds it full, and the first then moves to 1.
    ++capacity[g];
  }
  return false;
}

// A root marked k >= 1 is listed k times alike and its disc meets no other: the group of its
// k discs, which the assignment gave k true roots; for k >= 2 they must be one root.
void CheckMultiplicities(const CertifiedRoots& roots, const std::vector<LongComplex>& centres,
                         const std::vector<long double>& radii, const std::vector<int>& group,
                         const std::vector<TrueRoot>& truth, const std::vector<int>& assigned,
                         std::ostringstream& out) {
  const int n = roots.count;
  for (int i = 0; i < n; ++i) {
    const CertifiedRoot& r = roots.roots[i];
    const int k = r.multiplicity;
    if (k < 0 || k > n) {
      out << " root " << i << " has multiplicity " << k << ';';
      continue;
    }
    // Zero claims nothing about multiplicity, so such a root is left to the group count alone.
    if (k == 0) continue;
    int alike = 0;
    for (int j = 0; j < n; ++j) {
      // The root matches itself here, so a simple root listed once gives alike == 1. Copies are
      // counted before the distance test, as their discs necessarily overlap.
      if (Alike(r, roots.roots[j])) {
        ++alike;
      } else if (std::abs(centres[i] - centres[j]) <= radii[i] + radii[j]) {
        out << " root " << i << " of multiplicity " << k << " meets root " << j << ';';
      }
    }
    if (alike != k) {
      out << " root " << i << " of multiplicity " << k << " is listed " << alike << " times;";
    }
    const TrueRoot* first = nullptr;
    for (std::size_t t = 0; t < truth.size(); ++t) {
      if (assigned[t] != group[i]) continue;
      if (first == nullptr) first = &truth[t];
      // Two true roots count as distinct only when their uncertainty discs are disjoint; closer
      // ones cannot be told apart and are accepted as one.
      if (std::abs(truth[t].value - first->value) > truth[t].radius + first->radius) {
        out << " root " << i << " of multiplicity " << k << " holds distinct true roots;";
        break;
      }
    }
  }
}

}  // namespace

std::string GuaranteeViolation(const CertifiedRoots& roots, const std::vector<TrueRoot>& truth) {
  std::ostringstream out;
  const int n = roots.count;
  // Later steps rely on equal counts: they make the groups' capacities add up to the number of
  // true roots.
  if (n != static_cast<int>(truth.size())) {
    out << n << " roots for " << truth.size() << " true roots";
    return out.str();
  }
  const auto centres = Values(roots);
  std::vector<long double> radii;
  for (int i = 0; i < n; ++i) {
    const auto& r = roots.roots[i];
    // NaN needs its own test because NaN < 0 is false. An infinite radius passes.
    if (!std::isfinite(r.value.real()) || !std::isfinite(r.value.imag()) || std::isnan(r.radius) ||
        r.radius < 0) {
      out << "root " << i << " is " << r.value << " radius " << r.radius;
      return out.str();
    }
    radii.push_back(std::ldexp(static_cast<long double>(r.radius), r.exponent));
  }
  std::vector<int> group(n);
  std::iota(group.begin(), group.end(), 0);
  // Each disc takes the smallest label among those it meets, repeated until nothing changes,
  // because overlap may run through a chain. If disc 2 meets 0 and 1, which are apart, the first
  // pass gives 2 the label 0 and the second passes it on to 1. Labels only fall, so the loop ends.
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        if (group[j] < group[i] && std::abs(centres[i] - centres[j]) <= radii[i] + radii[j]) {
          group[i] = group[j];
          changed = true;
        }
      }
    }
  }
  std::vector<std::vector<int>> candidates(truth.size());
  for (std::size_t t = 0; t < truth.size(); ++t) {
    for (int i = 0; i < n; ++i) {
      // The true root's own radius is added, so a root near an edge may be a candidate for several
      // groups.
      const bool inside = std::abs(truth[t].value - centres[i]) <= radii[i] + truth[t].radius;
      if (inside &&
          std::find(candidates[t].begin(), candidates[t].end(), group[i]) == candidates[t].end()) {
        candidates[t].push_back(group[i]);
      }
    }
    if (candidates[t].empty()) out << "true root " << truth[t].value << " lies in no disc;";
  }
  std::vector<int> capacity(n, 0);
  // Indexed by label: groups {0, 0, 2, 3} give capacities {2, 0, 1, 1}.
  for (int i = 0; i < n; ++i) ++capacity[group[i]];
  std::vector<int> assigned(truth.size(), -1);
  // A root without candidates is already reported, and would make the assignment fail for the same
  // reason.
  if (out.str().empty()) {
    if (Assign(candidates, capacity, assigned)) {
      CheckMultiplicities(roots, centres, radii, group, truth, assigned, out);
    } else {
      out << " the groups' sizes and the true roots in them do not match;";
    }
  }
  // The discs are added only after a fault, since any text at all means failure to the caller.
  if (!out.str().empty()) {
    out << " discs:";
    for (int i = 0; i < n; ++i) out << ' ' << centres[i] << " r " << radii[i];
  }
  return out.str();
}

std::string RealClaimViolation(const CertifiedRoots& roots, const std::vector<TrueRoot>& truth) {
  std::ostringstream out;
  const auto centres = Values(roots);
  std::vector<long double> radii;
  for (int i = 0; i < roots.count; ++i) {
    radii.push_back(
        std::ldexp(static_cast<long double>(roots.roots[i].radius), roots.roots[i].exponent));
  }
  for (int i = 0; i < roots.count; ++i) {
    if (roots.roots[i].value.imag() != 0) continue;
    bool isolated = true;
    for (int j = 0; j < roots.count; ++j) {
      // Touching discs count as meeting, so a root is isolated only when strictly apart from every
      // other.
      isolated = isolated && (j == i || std::abs(centres[i] - centres[j]) > radii[i] + radii[j]);
    }
    if (!isolated) continue;
    for (const TrueRoot& root : truth) {
      const bool inside = std::abs(root.value - centres[i]) <= radii[i] + root.radius;
      // A true root is surely not real only when its imaginary part exceeds its radius: 1e-20
      // known to within 1e-19 may still be 0.
      if (inside && std::abs(root.value.imag()) > root.radius) {
        out << "root " << centres[i] << " is claimed real, but its disc holds " << root.value
            << "; ";
      }
    }
  }
  return out.str();
}

std::string ConjugateViolation(const CertifiedRoots& roots) {
  std::ostringstream out;
  for (int i = 0; i < roots.count; ++i) {
    const auto& r = roots.roots[i];
    if (r.value.imag() == 0) continue;
    const bool paired = std::any_of(
        roots.roots.begin(), roots.roots.begin() + roots.count, [&r](const CertifiedRoot& other) {
          // Value and exponent must both match, so the same number stored with another exponent is
          // no partner. Radius and multiplicity are not compared.
          return other.value == std::conj(r.value) && other.exponent == r.exponent;
        });
    if (!paired) out << "root " << r.value << " has no exact conjugate; ";
  }
  return out.str();
}

}  // namespace kalvo::testing
