// Roots of a polynomial of degree 1 to 4 with complex double coefficients, each with a proved
// error radius.
//
// The guarantee, for the polynomial whose coefficients are exactly the given doubles (no
// rounding of the problem): every true root lies in a disc {z : |z - value·2^exponent| <=
// radius·2^exponent}; discs that overlap, directly or through others, form a group, and a group
// of m discs holds exactly m roots counted with multiplicity, so a disc that meets no other
// holds exactly one root. Within a group no disc is promised a root of its own: the group's
// roots may all lie in its other discs. The radii are bounds computed in IEEE double with every
// rounding accounted for, or from Arb's rigorous balls, not estimates.
//
// Multiplicity: each root says what is proved of it. 1: its disc meets no other and holds one
// simple root. k >= 2: the root is listed k times, the entries alike, their disc meets no
// other disc and holds exactly one root, of multiplicity exactly k. 0: the disc is in a group
// of distinct roots that are not told apart; only the group's count holds.
//
// Hard roots: where double arithmetic leaves discs in groups or wide, the roots of a polynomial
// proved square-free are refined on an evaluation to about twice the working precision and
// proved again; what still overlaps is decomposed into square-free factors in exact rational
// arithmetic (GMP, FLINT) and each factor's roots isolated at rising precision (Arb), so that
// clustered, near-multiple and exact multiple roots come back to about an ulp. Where that
// would take more than the precision budget, the double answer stands.
//
// Real coefficients (every imaginary part zero): each root either has an imaginary part of
// exactly 0 or comes with its exact conjugate. A root with imaginary part 0 whose disc meets no
// other disc is certainly real; one inside a group is only the group's representative on the
// axis, and the root it stands for may be non-real.
//
// Order: ascending by the real part of value·2^exponent, ties by the imaginary part ascending
// (so a conjugate pair lists the root with the negative imaginary part first), compared
// exactly whatever the exponents.
//
// What a caller can rely on:
// - Errors: std::invalid_argument for a non-finite coefficient or a wrong count, thrown before
//   any row is solved; besides, only std::bad_alloc.
// - Memory: a call takes up to about 16 KB of stack, and a row that goes on to exact arithmetic
//   up to about 64 KB more (GMP's temporaries). Besides, a call with more than 4 rows of one
//   degree 2 to 4 takes working space from the heap, about 2.6 KB for each 8 of them, and a row
//   that goes on to exact arithmetic a few KB more (GMP, Arb), all freed before it returns;
//   nothing is kept but Arb's per-thread caches. GMP ends the process when memory runs out in
//   exact arithmetic rather than throwing.
// - Threads: no state is shared between calls but a choice of kernel, a prime for the exact
//   stage and a few tables of constants, each made once, on first use and thread-safely;
//   calls from many threads at once are safe, and so is a call from a global initialiser.
// - Floating-point environment: each call computes rounding to nearest, with subnormals kept
//   and exceptions masked, whatever the caller has set (directed rounding, flush-to-zero or
//   denormals-are-zero as -ffast-math objects set at start-up, unmasked traps), so the answers
//   are the same bits in any environment. The caller's environment is back unchanged when the
//   call returns or throws, its exception flags included: the call raises none of its own.
// - Identical answers: SolveCertifiedRows gives each row the bits SolveCertified gives it, on
//   every processor the library runs on.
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
  int multiplicity = 0;        // proved multiplicity (see above); 0 inside a group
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
