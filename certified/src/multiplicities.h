// The multiplicity each answer states: what the double stage can say of its discs, and when an
// answer should go on up the precision ladder.
#pragma once

#include <kalvo/certified_roots.h>

namespace kalvo::certified {

// Whether the discs of a and b (value·2^exponent, radius·2^exponent) may meet: false only
// where they are proved disjoint.
bool MayMeet(const CertifiedRoot& a, const CertifiedRoot& b);

// Multiplicity 1 for each disc proved apart from all others (it holds one simple root), 0 for
// the rest: they hold their group's roots together.
void MarkSimpleRoots(CertifiedRoots& roots);

// Whether some root is in a group or has a loose disc (ladder_tuning.h).
bool WorthClimbing(const CertifiedRoots& roots);

}  // namespace kalvo::certified
