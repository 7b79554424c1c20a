/*
 * Settles each root's multiplicity by pairwise disc tests, which read only values, radii and
 * exponents, so earlier marks never sway later ones.
 */
#include "multiplicities.h"

#include "inclusion.h"

namespace kalvo::certified {

bool MayMeet(const CertifiedRoot& a, const CertifiedRoot& b) {
  return MayMeet(a.value, a.radius, a.exponent, b.value, b.radius, b.exponent);
}

void MarkSimpleRoots(CertifiedRoots& roots) {
  for (int i = 0; i < roots.count; ++i) {
    bool apart = true;
    // A lone root has no partner to test and gets 1.
    for (int j = 0; j < roots.count && apart; ++j) {
      if (j != i && MayMeet(roots.roots[i], roots.roots[j])) apart = false;
    }
    roots.roots[i].multiplicity = apart ? 1 : 0;
  }
}

}  // namespace kalvo::certified
