// Clustered roots. Polishing on plain evaluation stops each approximation of a cluster within
// the cluster's rounding noise, so the inclusion radii, which divide by the approximations'
// distances, come out far larger than the cluster, and the points scatter about the roots.
// Two ways out, each a whole configuration of discs proved on its own:
// - refined: each member polished further on p evaluated to about twice the working precision,
//   so that it comes as close to its own root as the conditioning allows, and every radius
//   proved afresh there; where members separate, so do their discs;
// - on circles: the members placed evenly on a circle about the cluster's centre with the
//   cluster's radius, which gives discs of about that radius, then all reported at the centre,
//   each disc grown to cover its old self: for a multiple root the centre is far more accurate
//   than any point near it, and no set of distinct points proves a multiple root.
#pragma once

#include <span>

#include "polynomial.h"

namespace kalvo::certified {

// For the groups of overlapping discs about approximations w with proved radii: takes the
// refined configuration where each group's discs, and each lone disc, reach no further from
// the group's centre than on circles (or than as they came, where circles do not pay), else
// the circle one.
void SettleClusters(const Polynomial& p, std::span<Complex> w, std::span<double> radii);

}  // namespace kalvo::certified
