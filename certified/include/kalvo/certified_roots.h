// Roots of a polynomial of degree 1 to 4 with complex double coefficients, each with a proved
// error radius.
//
// The guarantee, for the polynomial whose coefficients are exactly the given doubles (no
// rounding of the problem): every disc {z : |z - value·2^exponent| <= radius·2^exponent} holds
// a true root; discs that overlap, directly or through others, form a group, and a group of m
// discs holds exactly m roots counted with multiplicity, so a disc that meets no other holds
// exactly one root. The radii are bounds computed in IEEE double with every rounding accounted
// for, not estimates.
//
// Real coefficients (every imaginary part zero): each root either has an imaginary part of
// exactly 0 or comes with its exact conjugate. A root with imaginary part 0 whose disc meets no
// other disc is certainly real.
//
// Order: ascending by the real part of value·2^exponent, ties by the imaginary part ascending
// (so a conjugate pair lists the root with the negative imaginary part first).
#pragma once

#include <array>
#include <complex>
#include <span>

namespace kalvo {

struct CertifiedRoot {
  std::complex<double> value;  // the root, times 2^exponent
  double radius;               // radius of the disc around value, times 2^exponent; +inf when
                               // nothing tighter is proved
  int exponent;                // 0 unless value·2^exponent would leave the double range or
                               // lose bits there (beyond the largest or below the smallest
                               // normal double); then the larger of |Re value| and
                               // |Im value| lies in [1, 2)
};

struct CertifiedRoots {
  int count;                           // the degree once zero leading coefficients are dropped;
                                       // 0 when there is nothing to solve
  std::array<CertifiedRoot, 4> roots;  // the first `count` entries hold the roots
};

// coefficients[k] multiplies z^k; 2 to 5 coefficients. Throws std::invalid_argument on a
// non-finite coefficient or a wrong count.
CertifiedRoots SolveCertified(std::span<const std::complex<double>> coefficients);

// Many rows at once, each answer the same as SolveCertified gives for its row, several times
// faster per row: coefficients holds roots.size() rows of row_length (2 to 5) coefficients,
// lowest power first, one after the other. Throws as SolveCertified, before solving any row.
void SolveCertifiedRows(std::span<const std::complex<double>> coefficients, int row_length,
                        std::span<CertifiedRoots> roots);

}  // namespace kalvo
