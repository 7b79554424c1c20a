// The proof: inclusion discs around distinct approximations of all roots.
//
// For pairwise distinct w_1..w_n and p of degree n, the discs about w_i of radius
// n·|p(w_i)| / |b_n·prod_{j != i}(w_i - w_j)| contain all roots, and every connected group of m
// of them contains exactly m. The radii here bound that quantity from above, with every
// rounding of p(w_i) and of the distances accounted for.
#pragma once

#include <array>
#include <span>

#include "polynomial.h"

namespace kalvo::certified {

// Radii for approximations w at which value_bounds[i] >= |p(w[i])|.
std::array<double, 4> InclusionRadii(const Polynomial& p, std::span<const Complex> w,
                                     std::span<const double> value_bounds);

// The same, bounding |p(w)| by AccurateValueBound.
std::array<double, 4> InclusionRadii(const Polynomial& p, std::span<const Complex> w);

// An approximation in a frame of its own (see frames.h): the caller's root is about
// 2^scale_exponent·w, and value_bound·2^-value_exponent bounds the caller's |p| there.
struct FramedApproximation {
  Complex w;
  int scale_exponent;
  int value_exponent;
  double value_bound;
};

// Radii, each in units of its approximation's 2^scale_exponent, for approximations of all
// roots of the caller's polynomial of degree n with leading coefficient lead.
std::array<double, 4> InclusionRadii(Complex lead, int n, std::span<const FramedApproximation> a);

// Whether the discs may share a point; a rounding-safe "no" for proofs of isolation.
bool MayMeet(Complex a, double radius_a, Complex b, double radius_b);

// The same for discs about 2^exponent_a·a and 2^exponent_b·b, radii in the same units.
bool MayMeet(Complex a, double radius_a, int exponent_a, Complex b, double radius_b,
             int exponent_b);

// group[i] is the smallest index of the discs connected to disc i through meeting discs.
std::array<int, 4> Groups(std::span<const Complex> w, std::span<const double> radii);

}  // namespace kalvo::certified
