// Clustered roots. Polishing on plain evaluation stops each approximation of a cluster within
// the cluster's rounding noise, so the inclusion radii, which divide by the approximations'
// distances, come out far larger than the cluster, and the points scatter about the roots.
// Four configurations of discs, each proved as a whole:
// - on circles, from the polished discs: a group's approximations placed evenly on a circle
//   about its centre with the cluster's radius, which gives discs of about that radius, then
//   all reported at the centre, each disc grown to cover its old self: for a multiple root the
//   centre is far more accurate than any point near it, and no set of distinct points proves a
//   multiple root;
// - refined: each member polished further on p evaluated to about twice the working precision,
//   as close to its own root as the conditioning allows, and every radius proved afresh there;
//   where members separate, so do their discs;
// - refined, with the members that converged only linearly towards one point (a multiple root
//   inside a larger group) on a circle of their own;
// - on circles, each member then reported at its refined point rather than the centre, the
//   circle made smaller by the members' distances from the centre so that the discs, grown to
//   cover their circle points' ones, reach no further: where roots too close for discs about
//   them are still told apart by the accurate evaluation.
#pragma once

#include <span>

#include "polynomial.h"

namespace kalvo::certified {

// For the groups of overlapping discs about approximations w with proved radii: the first of
// refined with circles (tried only where a multiple root is among a group's roots), refined,
// and circles at the refined points whose discs, as reported
// (for real coefficients after settling on the axis or in conjugate pairs), reach no further
// from each group's centre than on circles, else on circles. Multiple roots that stay multiple
// at twice the working precision are not refined.
void SettleClusters(const Polynomial& p, std::span<Complex> w, std::span<double> radii);

}  // namespace kalvo::certified
