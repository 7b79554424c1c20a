// Approximations of a cluster of roots that polishing left within the cluster's rounding noise
// sit so close together that the inclusion radii, which divide by their distances, come out
// far larger than the cluster. Placed evenly on a circle about the cluster's centre with the
// cluster's radius instead, they give discs of about that radius.
#pragma once

#include <span>

#include "polynomial.h"

namespace kalvo::certified {

// Where that gives smaller discs, or where the group is a multiple root as far as rounding
// lets one tell, replaces the approximations of each group of overlapping discs by points on a
// circle, computes all radii anew, and then reports each such group as its circle's centre
// repeated, every disc grown to cover the one about its circle point: for a multiple root the
// centre is far more accurate than any point near it.
void SettleClusters(const Polynomial& p, std::span<Complex> w, std::span<double> radii);

}  // namespace kalvo::certified
