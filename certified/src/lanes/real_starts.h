// Starting points for real cubics and quartics from their closed forms in the lanes, accurate to
// about eight digits or better: one or two sweeps finish them where the Newton polygon's circles
// take five or six. Only the starting points come from here; the sweeps, the Newton steps and the
// proof decide the roots.
// Part of the lane kernel (lane_kernel.cpp): static and always inline, as lanes.h.
#pragma once

#include "depressed.h"
#include "lanes.h"

namespace kalvo::certified::lanes {

// The real cube root of x to about 14 digits: 2^floor(e/3) times the root of |x|·2^(-3·floor(e/3))
// in [1, 8), from a quadratic fit and two Halley steps. Not finite where x is 0, not finite or
// below the normal range.
KALVO_LANES Real CubeRoot(Real x) {
  const Real magnitude = Abs(x);
  const Real exponent = ExponentOf(magnitude);
  const Real thirds = -Ceil(-exponent / 3);  // floor(e/3)
  // Three exact steps, each within the normal range at either end of it.
  const Real down = PowerOfTwo(-thirds);
  const Real y = magnitude * down * down * down;
  Real root = (-0.012726700118918017 * y + 0.2477918083011988) * y + 0.80167772200874;
#pragma GCC unroll 2
  for (int step = 0; step < 2; ++step) {
    const Real cube = root * root * root;
    root = root * (cube + 2 * y) / (2 * cube + y);
  }
  const Real signed_root = Select(x < 0, -root, root) * PowerOfTwo(thirds);
  const Mask usable = (magnitude >= 0x1p-1022) & IsFinite(x);
  return Select(usable, signed_root, Splat(__builtin_nan("")));
}

// cos(acos(c)/3) for c in [-1, 1], the largest root of 4x³ - 3x = c: a fit of degree 7 in
// sqrt((1 + c)/2) = cos(acos(c)/2), in which the function is smooth, within 6e-8, and one
// Newton step where the root is simple enough for it.
KALVO_LANES Real CosineOfAThird(Real c) {
  const Real s = Sqrt((1 + c) * 0.5);
  constexpr double kFit[8] = {0.0011383141589695076, -0.006106152304186323, 0.01603639417327102,
                              -0.03019850581077132,  0.052814229543498674, -0.11103020838103012,
                              0.5773459134554957,    0.5000000578049808};
  Real x = Splat(kFit[0]);
#pragma GCC unroll 8
  for (int k = 1; k < 8; ++k) x = x * s + kFit[k];
  const Real slope = 12 * x * x - 3;
  const Real newton = x - ((4 * x * x - 3) * x - c) / slope;
  return Select(slope > 0.25, newton, x);
}

// The largest real root of m³ + a m² + b m + c, as RealCubic finds it; not finite where RealCubic
// takes its degenerate branches (a triple root, a cube root of 0).
KALVO_LANES Real LargestRealCubicRoot(Real a, Real b, Real c) {
  const auto [shift, third, half_q, discriminant] = Depress(a, b, c);
  // One real root: Cardano's, the cube root taken of the larger sum.
  const Real square_root = Sqrt(Abs(discriminant));
  const Real u = CubeRoot(-half_q - Select(half_q < 0, -square_root, square_root));
  const Real one = u - third / u;
  // Three: 2·sqrt(-p/3)·cos(theta/3) with cos(theta) = -q/2 / (-p/3)^(3/2).
  const Real root = Sqrt(Abs(third));
  const Real cosine = Max(Splat(-1), -Max(Splat(-1), half_q / (Abs(third) * root)));
  const Real three = 2 * root * CosineOfAThird(cosine);
  return Select(discriminant > 0, one, three) - shift;
}

// x² + b·x + c = 0, real b and c: roots real or a conjugate pair, the larger real root from the
// sum without cancellation.
KALVO_LANES void RealQuadraticRoots(Real b, Real c, Lanes& first, Lanes& second) {
  const Real discriminant = b * b - 4 * c;
  const Real root = Sqrt(Abs(discriminant));
  const Mask pair = discriminant < 0;
  const Real q = -0.5 * (b + Select(b < 0, -root, root));
  const Real half_b = -0.5 * b;
  const Real half_root = 0.5 * root;
  first = {Select(pair, half_b, q), Select(pair, half_root, Splat(0))};
  second = {Select(pair, half_b, c / q), Select(pair, -half_root, Splat(0))};
}

// Each start moved by `shift` and turned by 2^-40 radians, so that neither real starts nor
// conjugate ones hold a real polynomial's sweeps to the axis or to mirror images, yet a root found
// to ten digits stops after one sweep (a step below 2^-28 of its size). False in the lanes where a
// start is not finite or coincides with another.
template <int N>
KALVO_LANES Mask ShiftedAndTurned(Real shift, Lanes (&start)[N]) {
  constexpr double kStartTurn = 0x1p-40;
  Mask usable = ~Mask{};
#pragma GCC unroll 4
  for (int i = 0; i < N; ++i) {
    const Real re = start[i].re - shift;
    start[i] = {re - kStartTurn * start[i].im, start[i].im + kStartTurn * re};
    usable &= IsFinite(start[i]);
  }
#pragma GCC unroll 4
  for (int i = 0; i < N; ++i) {
#pragma GCC unroll 4
    for (int j = i + 1; j < N; ++j) usable &= Norm(start[i] - start[j]) > 0;
  }
  return usable;
}

// b_3 w³ + ... + b_0 with real b_k: its largest real root m, and the other two from the
// quotient w² + (a + m)·w - c/m of the monic w³ + a·w² + b·w + c, whose constant term keeps
// its digits whatever m's size. False in the lanes as ShiftedAndTurned, which covers those where
// LargestRealCubicRoot finds no root.
KALVO_LANES Mask RealCubicStarts(const Lanes (&b)[4], Lanes (&start)[3]) {
  const Real inverse = 1 / b[3].re;
  const Real a = b[2].re * inverse;
  const Real c = b[0].re * inverse;
  const Real m = LargestRealCubicRoot(a, b[1].re * inverse, c);
  start[0] = {m, Splat(0)};
  RealQuadraticRoots(a + m, -c / m, start[1], start[2]);
  return ShiftedAndTurned(Splat(0), start);
}

// Ferrari's method on b_4 w^4 + ... + b_0 with real b_k, through the resolvent's largest real
// root m, as RealQuartic: roots of (y² + m + p/2)² = 2m (y - q/(4m))² for the depressed
// quartic y^4 + p y² + q y + r. False in the lanes as ShiftedAndTurned, and where m comes out of
// cancellation (RealQuartic's test).
KALVO_LANES Mask RealQuarticStarts(const Lanes (&b)[5], Lanes (&start)[4]) {
  const Real inverse = 1 / b[4].re;
  const auto [shift, p, q, r, resolvent_linear, resolvent_constant] =
      Depress(b[3].re * inverse, b[2].re * inverse, b[1].re * inverse, b[0].re * inverse);
  const Real m = LargestRealCubicRoot(p, resolvent_linear, resolvent_constant);
  const Mask usable = m > 0x1p-20 * (Abs(p) + Sqrt(Abs(r)));
  const Real s = Sqrt(Abs(2 * m));
  const Real t = q / (2 * s);
  const Real base = 0.5 * p + m;
  RealQuadraticRoots(-s, base + t, start[0], start[1]);
  RealQuadraticRoots(s, base - t, start[2], start[3]);
  return usable & ShiftedAndTurned(shift, start);
}

}  // namespace kalvo::certified::lanes
