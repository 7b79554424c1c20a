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

void CheckMultiplicities(const CertifiedRoots& roots, const std::vector<LongComplex>& centres,
                         const std::vector<long double>& radii, const std::vector<TrueRoot>& truth,
                         std::ostringstream& out) {
  const int n = roots.count;
  for (int i = 0; i < n; ++i) {
    const CertifiedRoot& r = roots.roots[i];
    const int k = r.multiplicity;
    if (k < 0 || k > n) {
      out << " root " << i << " has multiplicity " << k << ';';
      continue;
    }
    if (k == 0) continue;
    int alike = 0;
    for (int j = 0; j < n; ++j) {
      if (Alike(r, roots.roots[j])) {
        ++alike;
      } else if (std::abs(centres[i] - centres[j]) <= radii[i] + radii[j]) {
        out << " root " << i << " of multiplicity " << k << " meets root " << j << ';';
      }
    }
    if (alike != k)
      out << " root " << i << " of multiplicity " << k << " is listed " << alike << " times;";
    std::vector<TrueRoot> inside;
    for (const TrueRoot& t : truth) {
      if (std::abs(t.value - centres[i]) <= radii[i] + t.radius) inside.push_back(t);
    }
    const bool one_root = std::all_of(inside.begin(), inside.end(), [&](const TrueRoot& t) {
      return std::abs(t.value - inside.front().value) <= t.radius + inside.front().radius;
    });
    if (static_cast<int>(inside.size()) != k || !one_root) {
      out << " root " << i << " of multiplicity " << k << " has " << inside.size()
          << (one_root ? "" : " distinct") << " true roots in its disc;";
    }
  }
}

}  // namespace

std::string GuaranteeViolation(const CertifiedRoots& roots, const std::vector<TrueRoot>& truth) {
  std::ostringstream out;
  const int n = roots.count;
  if (n != static_cast<int>(truth.size())) {
    out << n << " roots for " << truth.size() << " true roots";
    return out.str();
  }
  const auto centres = Values(roots);
  std::vector<long double> radii;
  for (int i = 0; i < n; ++i) {
    const auto& r = roots.roots[i];
    if (!std::isfinite(r.value.real()) || !std::isfinite(r.value.imag()) || std::isnan(r.radius) ||
        r.radius < 0) {
      out << "root " << i << " is " << r.value << " radius " << r.radius;
      return out.str();
    }
    radii.push_back(std::ldexp(static_cast<long double>(r.radius), r.exponent));
  }
  std::vector<int> group(n);
  std::iota(group.begin(), group.end(), 0);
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
  std::vector<int> held(n, 0);
  for (const TrueRoot& root : truth) {
    int holder = -1;
    for (int i = 0; i < n && holder < 0; ++i) {
      if (std::abs(root.value - centres[i]) <= radii[i] + root.radius) holder = group[i];
    }
    if (holder < 0) {
      out << "true root " << root.value << " lies in no disc;";
      continue;
    }
    ++held[holder];
  }
  for (int g = 0; g < n; ++g) {
    const auto size = std::count(group.begin(), group.end(), g);
    if (size != held[g]) out << " a group of " << size << " discs holds " << held[g] << " roots;";
  }
  CheckMultiplicities(roots, centres, radii, truth, out);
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
      isolated = isolated && (j == i || std::abs(centres[i] - centres[j]) > radii[i] + radii[j]);
    }
    if (!isolated) continue;
    for (const TrueRoot& root : truth) {
      const bool inside = std::abs(root.value - centres[i]) <= radii[i] + root.radius;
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
          return other.value == std::conj(r.value) && other.exponent == r.exponent;
        });
    if (!paired) out << "root " << r.value << " has no exact conjugate; ";
  }
  return out.str();
}

}  // namespace kalvo::testing
