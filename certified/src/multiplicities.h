// The multiplicity each answer states: what the double stage can say of its discs, and when an
// answer should go on up the precision ladder.
#pragma once

#include <kalvo/certified_roots.h>

#include <algorithm>
#include <cmath>

#include "ladder_tuning.h"

namespace kalvo::certified {

// Whether the discs of a and b (value·2^exponent, radius·2^exponent) may meet: false only
// where they are proved disjoint.
bool MayMeet(const CertifiedRoot& a, const CertifiedRoot& b);

// Multiplicity 1 for each disc proved apart from all others (it holds one simple root), 0 for
// the rest: they hold their group's roots together.
void MarkSimpleRoots(CertifiedRoots& roots);

// Whether some root is in a group or has a loose disc (ladder_tuning.h). Inline: every row
// asks it.
inline bool WorthClimbing(const CertifiedRoots& roots) {
  for (int i = 0; i < roots.count; ++i) {
    const CertifiedRoot& r = roots.roots[i];
    const double size = std::max(std::abs(r.value.real()), std::abs(r.value.imag()));
    if (r.multiplicity == 0 || !(r.radius <= kLooseRadius * size)) return true;
  }
  return false;
}

}  // namespace kalvo::certified
