// Approximations of a cluster of roots that polishing left within the cluster's rounding noise
// sit so close together that the inclusion radii, which divide by their distances, come out
// far larger than the cluster. Placed evenly on a circle about the cluster's centre with the
// cluster's radius instead, they give discs of about that radius.
#pragma once

#include <span>

#include "polynomial.h"

namespace kalvo::certified {

// Replaces the approximations of each group of overlapping discs by points on a circle when
// that gives the group smaller radii; true when it moved any. The caller computes the radii
// anew from the final approximations.
bool PlaceClustersOnCircles(const Polynomial& p, std::span<Complex> w, std::span<const double> radii);

}  // namespace kalvo::certified
