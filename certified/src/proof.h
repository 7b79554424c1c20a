// The inclusion proof's constants and rounding rules, the one source for the general solver
// (on double) and the lane kernel (on vectors of doubles, lanes/lanes.h), so that both prove
// the same radius from the same centres in the same order.
//
// Every rule is a template over double or a GCC vector of doubles, forced inline and of
// internal linkage: it leaves no out-of-line code in the lane kernel's objects, each of which
// exports its entry point alone (a shared copy could be one built for a processor that cannot
// run it). Comparisons combine with & so that they hold lane by lane, and ?: selects lane by
// lane without branches.
//
// The rounding model: IEEE double, round to nearest, subnormals kept (NearestRounding makes it
// so), no fused multiply–add (the library is built with -ffp-contract=off).
#pragma once

#define KALVO_PROOF_RULE [[gnu::always_inline]] static inline

namespace kalvo::certified {

inline constexpr double kUnitRoundoff = 0x1p-53;

// Roots within this many binary orders of each other share one scaling: within it products of
// values and distances stay in the double range.
inline constexpr int kFrameSpan = 60;

// Distances between approximations kept in this range keep a product of three in the normal
// range: a product that overflowed would make a radius 0.
inline constexpr double kNormalDistance = 0x1p-300;
inline constexpr double kLargestNormalDistance = 0x1p300;

// Where a sum of squares lies in this range, it decides magnitudes and distances without a
// square root's range trouble.
inline constexpr double kSmallestSquare = 0x1p-1000;
inline constexpr double kLargestSquare = 0x1p1000;

// Complex Horner: each product errs by at most sqrt(2)·gamma_2 and each sum by one unit, so
// degree n errs by at most ((1 + 2.9u)(1 + u))^n - 1 < 3.9·n·u times sum |b_k| |w|^k; the
// margin also covers the rounding of that sum itself.
KALVO_PROOF_RULE constexpr double HornerErrorFactor(int degree) {
  return (4 * degree + 4) * kUnitRoundoff;
}

// Compensated Horner (CompensatedHorner below) of degree n, beyond the rounding of its last
// sum v = fl(r + c), which ValueBound's rounding up covers (u·|v|). What it leaves, per step k
// with r the running value, in the 1-norm of the parts:
//   the exact step error e_k, captured by the transformations: |e_k| <= u·(6.01·|r||w| +
//     sqrt(2)·|b_k|), as each product, difference and sum errs by at most u of its result;
//   the sum of e_k's four parts, three roundings: at most 3.01·u·|e_k|;
//   Horner on those sums, as HornerErrorFactor: at most 3.91·(n - 1)·u·sum |e_k||w|^k.
// As |r_(k+1)||w|^(k+1) <= 1.001·sum_(j > k) |b_j||w|^j, sum_k (6.01·|r||w| + sqrt(2)|b_k|)|w|^k
// <= (6.03n + 1.43)·P with P = sum |b_k||w|^k, so the total is below
// (3.91n - 0.9)(6.03n + 1.43)·u²·P < 4n·(6n + 2)·u²·P; the margin covers P's own rounding.
KALVO_PROOF_RULE constexpr double CompensatedErrorFactor(int degree) {
  return 8 * degree * (3 * degree + 1) * (kUnitRoundoff * kUnitRoundoff);
}

// Roundings below the normal range, per unit of sum |w|^k: Horner's products, at most
// 2^-1075 each; in compensated Horner also TwoProduct's error, which there errs by at most
// 5·2^-1074 (Ogita, Rump and Oishi), 22·2^-1074 a step in all.
inline constexpr double kUnderflowError = 0x1p-1068;

// Bounds on a non-negative quantity computed with at most 30 roundings of relative size
// kUnitRoundoff; the absolute term covers a result that fell below the normal range.
template <typename Real>
KALVO_PROOF_RULE Real RoundUp(Real x) {
  return x * (1 + 0x1p-48) + 0x1p-1074;
}
template <typename Real>
KALVO_PROOF_RULE Real RoundDown(Real x) {
  const Real y = x * (1 - 0x1p-48) - 0x1p-1074;
  return y > 0 ? y : Real{};
}

// The radius of a disc that covers a disc of the given radius whose centre moved this far.
template <typename Real>
KALVO_PROOF_RULE Real GrownRadius(Real radius, Real move) {
  return RoundUp(radius + RoundUp(move));
}

template <typename Real>
KALVO_PROOF_RULE auto InSquareRange(Real square) {
  return (square > kSmallestSquare) & (square < kLargestSquare);
}

template <typename Real>
KALVO_PROOF_RULE auto InDistanceRange(Real distance) {
  return (distance >= kNormalDistance) & (distance <= kLargestNormalDistance);
}

// One Horner step of the bounds at |w|: bound on sum |b_k| |w|^k, and sum |w|^k.
template <typename Real>
KALVO_PROOF_RULE void AddBoundTerm(Real& bound, Real& powers, Real w_magnitude,
                                   Real coefficient_magnitude) {
  bound = bound * w_magnitude + coefficient_magnitude;
  powers = powers * w_magnitude + 1.0;
}

// Bound on |exact p(w) - computed p(w)| from those sums, for an evaluation whose roundings err
// by at most factor·sum |b_k||w|^k (HornerErrorFactor, CompensatedErrorFactor);
// coefficient_error bounds each coefficient's own error.
template <typename Real>
KALVO_PROOF_RULE Real EvaluationErrorBound(double factor, Real bound, Real powers,
                                           double coefficient_error) {
  return RoundUp(factor * bound + (coefficient_error + kUnderflowError) * powers);
}

// An upper bound of |exact p(w)| from the computed |p(w)| and its error bound; the rounding up
// also covers that of the computed value's last sum (u·|p(w)|) and of its magnitude.
template <typename Real>
KALVO_PROOF_RULE Real ValueBound(Real magnitude, Real error) {
  return RoundUp(magnitude + error);
}

// Error-free transformations: the rounded result and its exact rounding error, barring
// overflow, which leaves them not finite (Knuth's TwoSum; Dekker's TwoProduct, which needs no
// FMA, so that every variant gets the same bits; below the normal range its error errs as
// kUnderflowError says).
template <typename Real>
struct Exact {
  Real value;
  Real error;
};
template <typename Real>
KALVO_PROOF_RULE Exact<Real> TwoSum(Real a, Real b) {
  const Real s = a + b;
  const Real z = s - a;
  return {s, (a - (s - z)) + (b - z)};
}
// TwoProduct takes each factor with its halves of at most 26 bits (Veltkamp's split), so that
// a factor in several products is split once.
template <typename Real>
struct Split {
  Real value;
  Real high;
  Real low;
};
template <typename Real>
KALVO_PROOF_RULE Split<Real> Halves(Real a) {
  constexpr double kSplitter = 0x1p27 + 1;
  const Real c = kSplitter * a;
  const Real high = c - (c - a);
  return {a, high, a - high};
}
template <typename Real>
KALVO_PROOF_RULE Exact<Real> TwoProduct(Split<Real> a, Split<Real> b) {
  const Real p = a.value * b.value;
  return {p, ((a.high * b.high - p) + a.high * b.low + a.low * b.high) + a.low * b.low};
}

template <typename Real>
struct Parts {
  Real re;
  Real im;
};

// One step r·w + b of complex Horner, w = u + iv given by its halves: the rounded result and
// the sum of the step's exact rounding errors, itself rounded three times in each part.
template <typename Real>
struct CompensatedStep {
  Parts<Real> value;
  Parts<Real> error;
};
template <typename Real>
KALVO_PROOF_RULE CompensatedStep<Real> StepExactly(Parts<Real> r, Split<Real> u, Split<Real> v,
                                                   Parts<Real> b) {
  // The product (x + iy)(u + iv) of r = x + iy and w.
  const Split<Real> x = Halves(r.re);
  const Split<Real> y = Halves(r.im);
  const Exact<Real> xu = TwoProduct(x, u);
  const Exact<Real> yv = TwoProduct(y, v);
  const Exact<Real> xv = TwoProduct(x, v);
  const Exact<Real> yu = TwoProduct(y, u);
  const Exact<Real> product_re = TwoSum(xu.value, -yv.value);
  const Exact<Real> product_im = TwoSum(xv.value, yu.value);
  const Exact<Real> sum_re = TwoSum(product_re.value, b.re);
  const Exact<Real> sum_im = TwoSum(product_im.value, b.im);
  return {{sum_re.value, sum_im.value},
          {((xu.error - yv.error) + product_re.error) + sum_re.error,
           ((xv.error + yu.error) + product_im.error) + sum_im.error}};
}

// p(w) to about twice the working precision: Horner's scheme with every rounding error kept
// and the errors' own polynomial summed apart (compensated Horner), for b_k = coefficient(k),
// k = 0..n. Its running values are plain Horner's.
template <typename Real, typename Coefficient>
KALVO_PROOF_RULE Parts<Real> CompensatedHorner(int n, Coefficient coefficient, Parts<Real> w) {
  Parts<Real> r = coefficient(n);
  Parts<Real> errors = {Real{}, Real{}};
  const Split<Real> u = Halves(w.re);
  const Split<Real> v = Halves(w.im);
#pragma GCC unroll 5
  for (int k = n - 1; k >= 0; --k) {
    const CompensatedStep<Real> step = StepExactly(r, u, v, coefficient(k));
    errors = {(errors.re * w.re - errors.im * w.im) + step.error.re,
              (errors.re * w.im + errors.im * w.re) + step.error.im};
    r = step.value;
  }
  return {r.re + errors.re, r.im + errors.im};
}

// The same for real coefficient(k) at a real x: the operations above less those on zero
// imaginary parts, so the same value.
template <typename Real, typename Coefficient>
KALVO_PROOF_RULE Real CompensatedRealHorner(int n, Coefficient coefficient, Real x) {
  Real r = coefficient(n);
  Real errors = Real{};
  const Split<Real> x_halves = Halves(x);
#pragma GCC unroll 5
  for (int k = n - 1; k >= 0; --k) {
    const Exact<Real> product = TwoProduct(Halves(r), x_halves);
    const Exact<Real> sum = TwoSum(product.value, coefficient(k));
    errors = errors * x + (product.error + sum.error);
    r = sum.value;
  }
  return r + errors;
}

// The inclusion radius n·|p(w_i)| / (|b_n|·prod_{j != i} |w_i - w_j|), rounded up, from an
// upper bound of |p(w_i)| and a lower bound of the denominator's factors multiplied in index
// order from |b_n|.
template <typename Real>
KALVO_PROOF_RULE Real InclusionRadius(int n, Real value_bound, Real denominator) {
  return RoundUp(static_cast<double>(n) * value_bound / RoundDown(denominator));
}

// Whether discs whose centres lie sqrt(distance2) apart, with radii summing to
// RoundUp(radius_a + radius_b) = reach, may meet: decided by squares where both lie in the
// square range (SquaresDecide), since then no square root is needed.
template <typename Real>
KALVO_PROOF_RULE Real Reach(Real radius_a, Real radius_b) {
  return RoundUp(radius_a + radius_b);
}
template <typename Real>
KALVO_PROOF_RULE auto SquaresDecide(Real distance2, Real reach) {
  return InSquareRange(distance2) & InSquareRange(reach * reach);
}
template <typename Real>
KALVO_PROOF_RULE auto SquaresMayMeet(Real distance2, Real reach) {
  return RoundDown(distance2) <= RoundUp(reach * reach);
}

// The Newton polygon, the upper convex hull of the points (k, binary exponent of c_k): a point
// on or below the chord between two others is no corner of it, and an edge from corner left to
// corner right stands for right - left roots of modulus about 2^slope.
template <typename Number>
KALVO_PROOF_RULE auto OnOrBelowChord(Number left, Number e_left, Number mid, Number e_mid,
                                     Number right, Number e_right) {
  return (e_mid - e_left) * (right - left) <= (e_right - e_left) * (mid - left);
}
template <typename Real>
KALVO_PROOF_RULE Real EdgeSlope(Real left, Real e_left, Real right, Real e_right) {
  return (e_left - e_right) / (right - left);
}

// Real coefficients. The disc about Re w through a disc of the given radius about w is
// symmetric about the axis, so where it meets no other disc its one root is real.
template <typename Real>
KALVO_PROOF_RULE Real AxisRadius(Real radius, Real imaginary_magnitude) {
  return GrownRadius(radius, imaginary_magnitude);
}
// Roots a and b paired as exact conjugates: a moves to the mean of itself and b's mirror
// image, b to that place's conjugate, each disc grown by its move.
template <typename Real>
KALVO_PROOF_RULE Parts<Real> ConjugateMean(Real a_re, Real a_im, Real b_re, Real b_im) {
  return {0.5 * (a_re + b_re), 0.5 * (a_im - b_im)};
}

// The order of roots in one scaling: ascending real part, then imaginary part.
template <typename Real>
KALVO_PROOF_RULE auto Precedes(Real a_re, Real a_im, Real b_re, Real b_im) {
  return (a_re < b_re) | ((a_re == b_re) & (a_im < b_im));
}

// Whether a non-negative part is a normal double or 0: a caller's root exactly as it is.
template <typename Real>
KALVO_PROOF_RULE auto NormalOrZero(Real magnitude) {
  return (magnitude == 0) | (magnitude >= 0x1p-1022);
}

// A radius moved from units of 2^s to the caller's, given scaled = radius·2^s and
// back = scaled·2^-s: exact where that round trip is, else rounded up.
template <typename Real>
KALVO_PROOF_RULE Real RadiusInCallerUnits(Real radius, Real scaled, Real back) {
  return back == radius ? scaled : RoundUp(scaled);
}

}  // namespace kalvo::certified
