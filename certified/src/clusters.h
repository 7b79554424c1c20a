// Clustered roots. Polishing on plain evaluation stops each approximation of a cluster within
// the cluster's rounding noise, so the inclusion radii, which divide by the approximations'
// distances, come out far larger than the cluster, and the points scatter about the roots.
// Three configurations of discs, each proved as a whole:
// - on circles, from the polished discs: a group's approximations placed evenly on a circle
//   about its centre with the cluster's radius, which gives discs of about that radius, then
//   all reported at the centre, each disc grown to cover its old self: for a multiple root the
//   centre is far more accurate than any point near it, and no set of distinct points proves a
//   multiple root;
// - refined: each member polished further on p evaluated to about twice the working precision,
//   as close to its own root as the conditioning allows, and every radius proved afresh there;
//   where members separate, so do their discs;
// - refined, with the members that converged only linearly towards one point (a multiple root
//   inside a larger group) on a circle of their own.
#pragma once

#include <span>

#include "polynomial.h"

namespace kalvo::certified {

// For the groups of overlapping discs about approximations w with proved radii: the refined
// configuration where each group's discs, and each lone disc, reach no further from the
// group's centre than on circles, else the refined one with circles where that holds, else the
// circle one. Multiple roots that stay multiple at twice the working precision are not refined.
void SettleClusters(const Polynomial& p, std::span<Complex> w, std::span<double> radii);

}  // namespace kalvo::certified
