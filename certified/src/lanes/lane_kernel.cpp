// The lane solver's pipeline, for a block of problems of one degree, kWidth lanes at a time:
//   Prepare   scale each polynomial exactly (as Scale) and start from the Newton polygon's
//             circles, a quadratic from its closed form, converged already, a real cubic or
//             quartic whose roots lie close in modulus from its closed form; rows whose roots
//             span more than one frame go to the general solver;
//   Converge  Aberth–Ehrlich sweeps, a first round for all, then more for the lanes still moving;
//   Finish    one Newton step on the compensated value (a few more where the sweeps stopped
//             short at a cluster's rounding noise), the inclusion radii (proof.h, as
//             InclusionRadii), disjointness, for real coefficients real roots made real and the
//             rest exact conjugate pairs, the sort, and the unscaling where it is exact.
// Lanes that fail any check come back uncertified. Built once for each instruction-set level,
// KALVO_LANE_KERNEL naming the entry point, the one symbol each object exports.
#include "lane_kernel.h"

#include <cstring>

#include "lanes.h"
#include "real_starts.h"

namespace kalvo::certified {
namespace {

using lanes::Lanes;
using lanes::Mask;
using lanes::Real;

// kWidth lanes of a block from `offset` on: each stage reads the fields it needs as vectors
// and writes back those it makes.
struct View {
  LaneData& d;
  int offset;

  Real Get(const double (&x)[kLanes]) const { return Read<Real>(x); }
  Mask Get(const std::int64_t (&x)[kLanes]) const { return Read<Mask>(x); }
  Lanes Get(const LaneComplex& z) const { return {Get(z.re), Get(z.im)}; }
  void Put(double (&x)[kLanes], Real v) const { std::memcpy(x + offset, &v, sizeof v); }
  void Put(std::int64_t (&x)[kLanes], Mask v) const { std::memcpy(x + offset, &v, sizeof v); }
  void Put(LaneComplex& z, Lanes v) const {
    Put(z.re, v.re);
    Put(z.im, v.im);
  }

 private:
  template <typename Vector, typename Element>
  Vector Read(const Element (&x)[kLanes]) const {
    Vector v;
    std::memcpy(&v, x + offset, sizeof v);
    return v;
  }
};

// Every loop over roots and coefficients below is unrolled, so that each root's lanes stay in
// registers rather than in arrays indexed at run time.

// Random quartics converge in 4 to 7 sweeps from the polygon's circles (real ones in 1 or 2 from
// the closed form's roots, which the other lanes of their chunk may not share): after the first
// round of sweeps, those still moving go on together; a problem still moving after the cap is
// left to the general solver.
constexpr int kFirstSweeps = 5;
constexpr int kMaxSweeps = 16;

// The lanes' polynomials scaled as Scale does: the caller's p(2^s·w)·2^f with the leading
// coefficient's magnitude in [1, 2) and no coefficient larger.
template <int N>
struct ScaledLanes {
  Lanes b[N + 1];
  Real magnitudes[N + 1];  // upper bounds of |b_k|
  Real s;                  // the scale exponent
};

// The binary exponents of the coefficients' larger parts, and which coefficients are nonzero.
template <int N>
struct Exponents {
  Real exponent[N + 1];
  Mask nonzero[N + 1];
};

template <int N>
[[gnu::always_inline]] inline Exponents<N> ExponentsOf(const View& d) {
  using namespace lanes;
  Exponents<N> e;
#pragma GCC unroll 5
  for (int k = 0; k <= N; ++k) {
    const Lanes c = d.Get(d.d.coefficients[k]);
    const Real larger = Max(Abs(c.re), Abs(c.im));
    e.nonzero[k] = larger != 0;
    // A subnormal coefficient reads as exponent -1023, which Scale turns down.
    e.exponent[k] = ExponentOf(larger);
  }
  return e;
}

// False in the lanes where a coefficient is subnormal or would not scale exactly: the general
// solver's business.
template <int N>
[[gnu::always_inline]] inline Mask Scale(const View& d, const Exponents<N>& e, ScaledLanes<N>& p) {
  using namespace lanes;
  Mask ok = ~Mask{};
#pragma GCC unroll 5
  for (int k = 0; k <= N; ++k) ok &= ~e.nonzero[k] | (e.exponent[k] > -1023);
  // The smallest s with |c_k| 2^(s·k) <= about |c_n| 2^(s·n) for every k; c_0 is nonzero.
  p.s = Splat(-__builtin_inf());
#pragma GCC unroll 5
  for (int k = 0; k < N; ++k) {
    const Real candidate = Ceil((e.exponent[k] - e.exponent[N]) / (N - k));
    p.s = Select(e.nonzero[k], Max(p.s, candidate), p.s);
  }
  Real largest = Splat(-__builtin_inf());
#pragma GCC unroll 5
  for (int k = 0; k <= N; ++k) {
    largest = Select(e.nonzero[k], Max(largest, e.exponent[k] + p.s * k), largest);
  }
#pragma GCC unroll 5
  for (int k = 0; k <= N; ++k) {
    const Real shift = p.s * k - largest;
    ok &= (shift >= -1022) & (shift <= 1022);
    const Real up = PowerOfTwo(shift);
    const Real down = PowerOfTwo(-shift);
    const Lanes c = d.Get(d.d.coefficients[k]);
    p.b[k] = {c.re * up, c.im * up};
    ok &= (p.b[k].re * down == c.re) & (p.b[k].im * down == c.im);
    const Mask real = p.b[k].im == 0;
    // Real batches skip the square roots.
    p.magnitudes[k] =
        Any(~real) ? Select(real, Abs(p.b[k].re), RoundUp(MagnitudeAbove(p.b[k]))) : Abs(p.b[k].re);
  }
  return ok;
}

// The Newton polygon, the upper convex hull of the points (k, exponent of c_k): root r of the
// n belongs to the edge over [r, r + 1], and its modulus is about 2^slope[r] of that edge;
// alone[r] where that edge is [r, r + 1] itself.
template <int N>
[[gnu::always_inline]] inline void PolygonSlopes(const Exponents<N>& e, Real (&slope)[N],
                                                 Mask (&alone)[N]) {
  using namespace lanes;
  // A nonzero c_k is a corner unless it lies on or below a chord between nonzero neighbours;
  // c_0 and c_n are nonzero and corners.
  Mask corner[N + 1];
  corner[0] = corner[N] = ~Mask{};
#pragma GCC unroll 5
  for (int k = 1; k < N; ++k) {
    corner[k] = e.nonzero[k];
#pragma GCC unroll 5
    for (int i = 0; i < k; ++i) {
#pragma GCC unroll 5
      for (int j = k + 1; j <= N; ++j) {
        const Mask below = OnOrBelowChord(Splat(i), e.exponent[i], Splat(k), e.exponent[k],
                                          Splat(j), e.exponent[j]);
        corner[k] &= ~(e.nonzero[i] & e.nonzero[j] & below);
      }
    }
  }
#pragma GCC unroll 5
  for (int r = 0; r < N; ++r) {
    Real from = Splat(0);
    Real from_exponent = e.exponent[0];
#pragma GCC unroll 5
    for (int k = 1; k <= r; ++k) {
      from = Select(corner[k], Splat(k), from);
      from_exponent = Select(corner[k], e.exponent[k], from_exponent);
    }
    Real to = Splat(N);
    Real to_exponent = e.exponent[N];
#pragma GCC unroll 5
    for (int k = N - 1; k > r; --k) {
      to = Select(corner[k], Splat(k), to);
      to_exponent = Select(corner[k], e.exponent[k], to_exponent);
    }
    slope[r] = EdgeSlope(from, from_exponent, to, to_exponent);
    alone[r] = to - from == 1;
  }
}

// Starting points: root r of n on the circle of its polygon edge, at angle a + 2πr/n, so that
// no two coincide and no symmetry of the problem holds them: points of a real polynomial
// mirrored about the axis would stay mirrored under every step, and points near such a mirror
// image take sweeps to break away. a = 0.7 for n = 2 and 3; for n = 4 it is π/8, midway between
// the angles whose points mirror about the real or the imaginary axis (0.7, near π/4, cost
// random real quartics one sweep in eight).
template <int N>
struct Circle;
template <>
struct Circle<2> {
  static constexpr double kUnit[2][2] = {{0.7648421872844885, 0.644217687237691},
                                         {-0.7648421872844884, -0.6442176872376911}};
};
template <>
struct Circle<3> {
  static constexpr double kUnit[3][2] = {{0.7648421872844885, 0.644217687237691},
                                         {-0.9403299763573426, 0.3402639204555773},
                                         {0.17548778907285412, -0.9844816076932679}};
};
template <>
struct Circle<4> {
  static constexpr double kUnit[4][2] = {{0.9238795325112867, 0.3826834323650898},
                                         {-0.3826834323650898, 0.9238795325112867},
                                         {-0.9238795325112867, -0.3826834323650898},
                                         {0.3826834323650898, -0.9238795325112867}};
};

// A root alone on its polygon edge starts instead at the root of the edge's own two terms,
// -b_r/b_(r+1), which is close when the moduli lie well apart, turned by 0.2 radians, one way for
// even r and the other for odd: real starts of a real polynomial would stay real and never reach
// a conjugate pair, and a pair the polygon split starts near its own mirror image. Rows with roots
// of very different sizes take about 15% fewer sweeps. kTurn: cos 0.2, then ±sin 0.2.
constexpr double kTurn[3] = {0.9800665778412416, 0.19866933079506122, -0.19866933079506122};

// p(w) to about twice the working precision (CompensatedHorner).
template <int N>
[[gnu::always_inline]] inline Lanes AccurateValue(const ScaledLanes<N>& p, Lanes w) {
  const auto v = CompensatedHorner(
      N, [&p](int k) { return Parts<Real>{p.b[k].re, p.b[k].im}; }, Parts<Real>{w.re, w.im});
  return {v.re, v.im};
}

// The same for real coefficients at a real x.
template <int N>
[[gnu::always_inline]] inline Real AccurateRealValue(const ScaledLanes<N>& p, Real x) {
  return CompensatedRealHorner(N, [&p](int k) { return p.b[k].re; }, x);
}

// p(w) and p'(w) by Horner's scheme, the derivative's first step being b_n itself rather than
// 0·w + b_n.
template <int N>
[[gnu::always_inline]] inline void Horner(const Lanes (&b)[N + 1], Lanes w, Lanes& value,
                                          Lanes& derivative) {
  using namespace lanes;
  derivative = b[N];
  value = Mul(b[N], w) + b[N - 1];
#pragma GCC unroll 5
  for (int k = N - 2; k >= 0; --k) {
    derivative = Mul(derivative, w) + value;
    value = Mul(value, w) + b[k];
  }
}

// The Newton correction p(w)/p'(w) with p(w) to about twice the working precision.
template <int N>
[[gnu::always_inline]] inline Lanes NewtonCorrection(const ScaledLanes<N>& p, Lanes w) {
  using namespace lanes;
  Lanes v;
  Lanes derivative;
  Horner<N>(p.b, w, v, derivative);
  return Div(AccurateValue<N>(p, w), derivative);
}

// The same for real coefficients at a real x, in a quarter of its operations: the same ones
// less those on zero imaginary parts, so the same result.
template <int N>
[[gnu::always_inline]] inline Real RealNewtonCorrection(const ScaledLanes<N>& p, Real x) {
  Real derivative = p.b[N].re;
  Real v = p.b[N].re * x + p.b[N - 1].re;
#pragma GCC unroll 5
  for (int k = N - 2; k >= 0; --k) {
    derivative = derivative * x + v;
    v = v * x + p.b[k].re;
  }
  // As Div: the quotient through the divisor's square.
  return (AccurateRealValue<N>(p, x) * derivative) / (derivative * derivative);
}

// Points and corrections as complex lanes, or as real ones on the axis. Inlined as every helper
// here: an out-of-line call may throw as far as the compiler knows, which under the sanitizers
// gives the object an exception-handling symbol beside its entry point.
template <int N, bool kOnAxis>
struct NewtonOn {
  using Point = Lanes;
  [[gnu::always_inline]] static Lanes Correction(const ScaledLanes<N>& p, Lanes w) {
    return NewtonCorrection<N>(p, w);
  }
  [[gnu::always_inline]] static lanes::Real Norm(Lanes z) { return lanes::Norm(z); }
};

template <int N>
struct NewtonOn<N, true> {
  using Point = lanes::Real;
  [[gnu::always_inline]] static lanes::Real Correction(const ScaledLanes<N>& p, lanes::Real x) {
    return RealNewtonCorrection<N>(p, x);
  }
  [[gnu::always_inline]] static lanes::Real Norm(lanes::Real x) { return x * x; }
};

// Rounding noise limits the sweeps' steps; one Newton step on the accurate value brings a root to
// within about a unit of its double, and an exactly representable root onto it. `landed` where
// the step was below 2^-40 of the root: it then squared an error of that size away.
template <int N, bool kOnAxis, typename Point>
[[gnu::always_inline]] inline Point NewtonStep(const ScaledLanes<N>& p, Point w,
                                               lanes::Mask& landed) {
  using namespace lanes;
  using On = NewtonOn<N, kOnAxis>;
  const Point newton = On::Correction(p, w);
  const Real size = On::Norm(newton);
  const Mask small = IsFinite(newton) & (size <= 0x1p-60 * On::Norm(w));
  const Point stepped = Select(small, w - newton, w);
  landed = small & (size <= 0x1p-80 * On::Norm(stepped));
  return stepped;
}

// Roots of a cluster whose sweeps stopped at its rounding noise, short of the stop rule: Newton's
// steps on the accurate value, in the lanes of `moving`, bring each to within about a unit of
// its double when it is a simple root apart from the others. True in the lanes where the steps
// stayed small, shrank as fast as about a simple root, and the last came down to that unit; the
// rest are left as they are. About a multiple root the steps shrink only by a small factor: the
// second step already gives it away.
template <int N, bool kOnAxis, typename Point>
[[gnu::always_inline]] inline lanes::Mask SettleByNewton(const ScaledLanes<N>& p, Point& w,
                                                         lanes::Mask moving) {
  using namespace lanes;
  using On = NewtonOn<N, kOnAxis>;
  constexpr int kMaxSteps = 4;
  Mask settled{};
  Mask done = ~moving;
  // Squared sizes: each step at most a sixteenth of the one before.
  Real limit = Splat(0x1p-20) * On::Norm(w);
  for (int step = 0; step < kMaxSteps && Any(~done); ++step) {
    const Point newton = On::Correction(p, w);
    const Real size = On::Norm(newton);
    const Mask usable = ~done & IsFinite(newton) & (size <= limit);
    w = Select(usable, w - newton, w);
    settled |= usable & (size <= 0x1p-96 * On::Norm(w));
    done |= ~usable | settled;
    limit = 0x1p-8 * size;
  }
  return settled;
}

// The Newton steps for one root's lanes: one for the problems whose sweeps converged, the settling
// steps (the first of them the same step) for those in `moving`, and more for a converged root
// whose step did not land: sweeps from starts within a cluster's rounding noise may stop there,
// short of converging, by steps that happen to be small. The mask where the root counts as
// converged: where the one step landed or the root settled.
template <int N, bool kOnAxis, typename Point>
[[gnu::always_inline]] inline lanes::Mask FinishingSteps(const ScaledLanes<N>& p, Point& w,
                                                         lanes::Mask converged,
                                                         lanes::Mask moving) {
  using namespace lanes;
  Mask landed{};
  if (Any(converged)) w = Select(converged, NewtonStep<N, kOnAxis>(p, w, landed), w);
  landed &= converged;
  moving |= converged & ~landed;
  if (!Any(moving)) return landed;
  return landed | SettleByNewton<N, kOnAxis>(p, w, moving);
}

// One Aberth–Ehrlich sweep, each root stepping from the places all roots had at its start, so
// that the steps run side by side rather than wait for each other. A root stops after a step
// below 2^-28 of its modulus: convergence is cubic, so that step left it within rounding noise.
template <int N>
[[gnu::always_inline]] inline void Sweep(const Lanes (&b)[N + 1], Lanes (&w)[N], Mask (&done)[N]) {
  using namespace lanes;
  Lanes v[N];
  Lanes derivative[N];
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) Horner<N>(b, w[i], v[i], derivative[i]);
  // sum_j 1/(w_i - w_j) from the reciprocals of the differences, each shared by a pair.
  Lanes inverse[N][N];
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
#pragma GCC unroll 5
    for (int j = i + 1; j < N; ++j) {
      const Lanes difference = w[i] - w[j];
      const Real scale = 1 / Norm(difference);
      inverse[i][j] = {difference.re * scale, -difference.im * scale};
      inverse[j][i] = {-inverse[i][j].re, -inverse[i][j].im};
    }
  }
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
    Lanes sum = {Splat(0), Splat(0)};
#pragma GCC unroll 5
    for (int j = 0; j < N; ++j) {
      if (j != i) sum = sum + inverse[i][j];
    }
    const Lanes correction = Div(v[i], derivative[i] - Mul(v[i], sum));
    const Mask step = ~done[i] & IsFinite(correction);
    w[i] = Select(step, w[i] - correction, w[i]);
    done[i] |= step & (Norm(correction) <= 0x1p-56 * Norm(w[i]));
  }
}

// Up to `sweeps` sweeps from the places in w, every root of the problems not converged yet moving
// again.
template <int N>
[[gnu::always_inline]] inline void Converge(const View& d, int sweeps) {
  using namespace lanes;
  Lanes w[N];
  Mask done[N];
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
    w[i] = d.Get(d.d.w[i]);
    done[i] = d.Get(d.d.converged);
  }
  Lanes b[N + 1];
#pragma GCC unroll 5
  for (int k = 0; k <= N; ++k) b[k] = d.Get(d.d.scaled[k]);
  // Quadratics that start from their closed form need no sweep at all.
  Mask all = d.Get(d.d.converged);
  for (int sweep = 0; sweep < sweeps && Any(~all); ++sweep) {
    Sweep<N>(b, w, done);
    all = done[0];
#pragma GCC unroll 5
    for (int i = 1; i < N; ++i) all &= done[i];
  }
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) d.Put(d.d.w[i], w[i]);
  d.Put(d.d.converged, all);
}

#if KALVO_LANE_WIDTH == 4
// One problem with its roots side by side, root i in lane i (lanes past the degree repeat root
// 0): for a single row, a sweep and the Newton steps in a quarter of the instructions. Each
// root's lane does the operations it does among the problems, in the same order, so it gets the
// same bits: lane i's partners j come ascending, and 1/(w_i - w_j) is taken from w_i - w_j, which
// is -(w_j - w_i) exactly, where the problems take it as minus the reciprocal for the pair's
// first root (a zero part may change sign, which adding to a sum that starts at +0 never shows).
// The lanes past the degree, which hold no root of their own.
template <int N>
[[gnu::always_inline]] inline lanes::Mask PastTheDegree() {
  return lanes::Mask{0, 1, 2, 3} >= N;
}

template <int N, int P>
[[gnu::always_inline]] inline lanes::Real Partner(lanes::Real x) {
  if constexpr (N == 2) return __builtin_shufflevector(x, x, 1, 0, 0, 0);
  if constexpr (N == 3 && P == 0) return __builtin_shufflevector(x, x, 1, 0, 0, 0);
  if constexpr (N == 3 && P == 1) return __builtin_shufflevector(x, x, 2, 2, 1, 0);
  if constexpr (N == 4 && P == 0) return __builtin_shufflevector(x, x, 1, 0, 0, 0);
  if constexpr (N == 4 && P == 1) return __builtin_shufflevector(x, x, 2, 2, 1, 1);
  if constexpr (N == 4 && P == 2) return __builtin_shufflevector(x, x, 3, 3, 3, 2);
}

// f.template operator()<P>() for each partner P of a root.
template <int N, typename F>
[[gnu::always_inline]] inline void EachPartner(F&& f) {
  f.template operator()<0>();
  if constexpr (N >= 3) f.template operator()<1>();
  if constexpr (N >= 4) f.template operator()<2>();
}

template <int N, int P>
[[gnu::always_inline]] inline Lanes PartnerOf(Lanes z) {
  return {Partner<N, P>(z.re), Partner<N, P>(z.im)};
}

// Whether the lanes of the roots all hold m.
template <int N>
[[gnu::always_inline]] inline bool EveryRoot(lanes::Mask m) {
  return !lanes::Any(~(m | PastTheDegree<N>()));
}

template <int N>
[[gnu::always_inline]] inline void SweepSideBySide(const Lanes (&b)[N + 1], Lanes& w, Mask& done) {
  using namespace lanes;
  Lanes v;
  Lanes derivative;
  Horner<N>(b, w, v, derivative);
  Lanes sum = {Splat(0), Splat(0)};
  EachPartner<N>([&]<int P>() {
    const Lanes difference = w - PartnerOf<N, P>(w);
    const Real scale = 1 / Norm(difference);
    sum = sum + Lanes{difference.re * scale, -difference.im * scale};
  });
  const Lanes correction = Div(v, derivative - Mul(v, sum));
  const Mask step = ~done & IsFinite(correction);
  w = Select(step, w - correction, w);
  done |= step & (Norm(correction) <= 0x1p-56 * Norm(w));
}

// Converge for one problem side by side: whether all its roots stopped within `sweeps`.
template <int N>
[[gnu::always_inline]] inline bool ConvergeSideBySide(const Lanes (&b)[N + 1], Lanes& w,
                                                      int sweeps) {
  using namespace lanes;
  Mask done = PastTheDegree<N>();  // nothing to do there
  for (int sweep = 0; sweep < sweeps && Any(~done); ++sweep) SweepSideBySide<N>(b, w, done);
  return !Any(~done);
}

// Lane 0 of each root's lanes, side by side.
template <int N>
[[gnu::always_inline]] inline Lanes SideBySide(const Lanes (&w)[N]) {
  Lanes roots;
  for (int i = 0; i < 4; ++i) {
    roots.re[i] = w[i < N ? i : 0].re[0];
    roots.im[i] = w[i < N ? i : 0].im[0];
  }
  return roots;
}

#endif

// |z| for the proof; kOnAxis: z real, where √(x²) is |x| wherever x² is normal (elsewhere the
// lane fails either way).
template <bool kOnAxis>
[[gnu::always_inline]] inline Real ProofMagnitude(Lanes z, Mask& in_range) {
  using namespace lanes;
  if constexpr (kOnAxis) {
    const Real square = z.re * z.re;
    in_range = InSquareRange(square) | (z.re == 0);
    return Abs(z.re);
  } else {
    return Magnitude(z, in_range);
  }
}

// The radius about w from the denominator |b_n| prod |w - w_j|, |p(w)| bounded as
// AccurateValueBound does; clears `ok` where a bound leaves its range or the compensated
// evaluation overflowed (a radius not finite).
template <int N, bool kOnAxis>
[[gnu::always_inline]] inline Real RootRadius(const ScaledLanes<N>& p, Lanes w, Real denominator,
                                              Mask& ok) {
  using namespace lanes;
  Lanes v{};
  Real w_magnitude;
  if constexpr (kOnAxis) {
    w_magnitude = Abs(w.re);
    v.re = AccurateRealValue<N>(p, w.re);
  } else {
    w_magnitude = MagnitudeAbove(w);
    v = AccurateValue<N>(p, w);
  }
  Real bound = p.magnitudes[N];
  Real powers = Splat(1);
#pragma GCC unroll 5
  for (int k = N - 1; k >= 0; --k) AddBoundTerm(bound, powers, w_magnitude, p.magnitudes[k]);
  const Real error = EvaluationErrorBound(CompensatedErrorFactor(N), bound, powers, 0);
  Mask in_range;
  const Real value_bound = ValueBound(ProofMagnitude<kOnAxis>(v, in_range), error);
  ok &= in_range;
  const Real radius = InclusionRadius(N, value_bound, denominator);
  ok &= IsFinite(radius);
  return radius;
}

// The proof, as InclusionRadii: the disc about w_i of radius n·|p(w_i)| / (|b_n| prod |w_i -
// w_j|) holds a root, every rounding directed outwards. False in the lanes that leave the ranges
// where the bounds hold. kOnAxis: real coefficients and real w, where the same operations less
// those on zero imaginary parts give the same radii.
template <int N, bool kOnAxis>
[[gnu::always_inline]] inline Mask ProveRadii(const ScaledLanes<N>& p, const Lanes (&w)[N],
                                              Real (&radii)[N]) {
  using namespace lanes;
  Mask ok = ~Mask{};
  Mask in_range;
  const Real lead = RoundDown(ProofMagnitude<kOnAxis>(p.b[N], in_range));
  Real distance[N][N];
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
#pragma GCC unroll 5
    for (int j = i + 1; j < N; ++j) {
      distance[i][j] = distance[j][i] = RoundDown(ProofMagnitude<kOnAxis>(w[i] - w[j], in_range));
      ok &= in_range & InDistanceRange(distance[i][j]);
    }
  }
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
    Real denominator = lead;
#pragma GCC unroll 5
    for (int j = 0; j < N; ++j) {
      if (j != i) denominator *= distance[i][j];
    }
    radii[i] = RootRadius<N, kOnAxis>(p, w[i], denominator, ok);
  }
  return ok;
}

#if KALVO_LANE_WIDTH == 4
// ProveRadii for one problem side by side (p in every lane, root i in lane i): each lane takes
// its partners ascending, as ProveRadii multiplies the distances, and |w_i - w_j| is |w_j - w_i|
// exactly. Whether every root's radius was proved.
template <int N, bool kOnAxis>
[[gnu::always_inline]] inline bool ProveRadiiSideBySide(const ScaledLanes<N>& p, Lanes w,
                                                        Real& radii) {
  using namespace lanes;
  Mask ok = ~Mask{};
  Mask in_range;
  Real denominator = RoundDown(ProofMagnitude<kOnAxis>(p.b[N], in_range));
  EachPartner<N>([&]<int P>() {
    const Real distance = RoundDown(ProofMagnitude<kOnAxis>(w - PartnerOf<N, P>(w), in_range));
    ok &= in_range & InDistanceRange(distance);
    denominator *= distance;
  });
  radii = RootRadius<N, kOnAxis>(p, w, denominator, ok);
  return EveryRoot<N>(ok);
}
#endif

// Whether the discs may share a point, as MayMeet: by squares, and yes where those leave the
// normal range.
[[gnu::always_inline]] inline Mask MayMeet(Lanes a, Real radius_a, Lanes b, Real radius_b) {
  using namespace lanes;
  const Real distance2 = Norm(a - b);
  const Real reach = Reach(radius_a, radius_b);
  return ~SquaresDecide(distance2, reach) | SquaresMayMeet(distance2, reach);
}

// Whether the discs are pairwise disjoint.
template <int N>
[[gnu::always_inline]] inline Mask Disjoint(const Lanes (&w)[N], const Real (&radii)[N]) {
  Mask ok = ~Mask{};
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
#pragma GCC unroll 5
    for (int j = i + 1; j < N; ++j) ok &= ~MayMeet(w[i], radii[i], w[j], radii[j]);
  }
  return ok;
}

// For lanes with real coefficients and pairwise disjoint discs: a disc about Re w_i through
// the old one that meets no other disc holds a root equal to its own conjugate, so a real one;
// the rest pair off, each with the root nearest its mirror image, about their mean. Discs only
// grow to cover the old ones. False in the lanes where the rest do not pair off both ways.
template <int N>
[[gnu::always_inline]] inline Mask SettleReal(Mask real, Lanes (&w)[N], Real (&radii)[N]) {
  using namespace lanes;
  Mask settled[N];
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
    const Real radius = AxisRadius(radii[i], Abs(w[i].im));
    const Lanes axis = {w[i].re, Splat(0)};
    Mask isolated = real;
#pragma GCC unroll 5
    for (int j = 0; j < N; ++j) {
      if (j != i) isolated &= ~MayMeet(axis, radius, w[j], radii[j]);
    }
    w[i] = Select(isolated, axis, w[i]);
    radii[i] = Select(isolated, radius, radii[i]);
    settled[i] = isolated | ~real;
  }
  // Real-rooted batches have nothing to pair.
  Mask all_settled = settled[0];
#pragma GCC unroll 5
  for (int i = 1; i < N; ++i) all_settled &= settled[i];
  if (!Any(~all_settled)) return ~Mask{};
  // partner[i][j]: j is the unsettled root nearest the mirror image of unsettled root i, at
  // `nearest_place[i]`.
  Mask partner[N][N];
  Lanes nearest_place[N];
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
    Real nearest = Splat(__builtin_inf());
    nearest_place[i] = w[i];
#pragma GCC unroll 5
    for (int j = 0; j < N; ++j) {
      partner[i][j] = Mask{};
      if (j == i) continue;
      const Lanes mirror = {w[j].re, -w[j].im};
      const Real distance2 = Norm(w[i] - mirror);
      const Mask nearer = ~settled[i] & ~settled[j] & (distance2 < nearest);
      nearest = Select(nearer, distance2, nearest);
      nearest_place[i] = Select(nearer, w[j], nearest_place[i]);
#pragma GCC unroll 5
      for (int k = 0; k < j; ++k) partner[i][k] &= ~nearer;
      partner[i][j] = nearer;
    }
  }
  // Each root of a pair moves to the mean of itself and its partner's mirror image: the two
  // places are exact conjugates.
  Mask ok = ~Mask{};
  Lanes centre[N];
  Real grown[N];
  Mask paired[N];
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
    paired[i] = Mask{};
#pragma GCC unroll 5
    for (int j = 0; j < N; ++j) {
      if (j != i) paired[i] |= partner[i][j] & partner[j][i];
    }
    ok &= settled[i] | paired[i];
    const auto mean = ConjugateMean(w[i].re, w[i].im, nearest_place[i].re, nearest_place[i].im);
    centre[i] = {mean.re, mean.im};
    grown[i] = GrownRadius(radii[i], MagnitudeAbove(w[i] - centre[i]));
  }
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
    w[i] = Select(paired[i], centre[i], w[i]);
    radii[i] = Select(paired[i], grown[i], radii[i]);
  }
  return ok;
}

// Ascending real part, then imaginary part: a sorting network on each lane.
template <int N>
[[gnu::always_inline]] inline void Sort(Lanes (&w)[N], Real (&radii)[N]) {
  using namespace lanes;
  const auto exchange = [&](int i, int j) {
    const Mask later = Precedes(w[j].re, w[j].im, w[i].re, w[i].im);
    const Lanes low = Select(later, w[j], w[i]);
    const Lanes high = Select(later, w[i], w[j]);
    const Real low_radius = Select(later, radii[j], radii[i]);
    const Real high_radius = Select(later, radii[i], radii[j]);
    w[i] = low;
    w[j] = high;
    radii[i] = low_radius;
    radii[j] = high_radius;
  };
  if constexpr (N == 2) {
    exchange(0, 1);
  } else if constexpr (N == 3) {
    exchange(0, 1);
    exchange(1, 2);
    exchange(0, 1);
  } else {
    exchange(0, 1);
    exchange(2, 3);
    exchange(0, 2);
    exchange(1, 3);
    exchange(1, 2);
  }
}

// The roots in the caller's units where every part and radius scales exactly into the normal
// range (or to 0); the mask tells the lanes where that held.
template <int N>
[[gnu::always_inline]] inline Mask Unscale(Real s, Lanes (&w)[N], Real (&radii)[N]) {
  using namespace lanes;
  const Mask normal = (s >= -1022) & (s <= 1022);
  const Real scale = PowerOfTwo(Select(normal, s, Splat(0)));
  const Real unscale = PowerOfTwo(Select(normal, -s, Splat(0)));
  Mask exact = normal;
  Lanes value[N];
  Real radius[N];
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
    // Adding 0 turns a negative zero positive.
    value[i] = {w[i].re * scale + 0.0, w[i].im * scale + 0.0};
    const Real larger =
        Select(Abs(value[i].re) > Abs(value[i].im), Abs(value[i].re), Abs(value[i].im));
    exact &= IsFinite(value[i]) & NormalOrZero(larger) &
             (value[i].re * unscale == w[i].re) & (value[i].im * unscale == w[i].im);
    const Real scaled = radii[i] * scale;
    radius[i] = RadiusInCallerUnits(radii[i], scaled, scaled * unscale);
  }
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
    w[i] = Select(exact, value[i], w[i]);
    radii[i] = Select(exact, radius[i], radii[i]);
  }
  return exact;
}

#if KALVO_LANE_WIDTH == 4
// Disjoint, SettleReal, Sort and Unscale for one problem side by side, as Finish takes them
// after the radii: the same operations on each root in its own lane rather than on copies of
// every root in every lane. MayMeet is symmetric, so lane i may take w_i's disc first.

// The partners' lanes, as Partner<N, P> gives them ascending.
template <int N, int P>
[[gnu::always_inline]] inline lanes::Mask PartnerIndex() {
  return __builtin_convertvector(Partner<N, P>(lanes::Real{0, 1, 2, 3}), lanes::Mask);
}

// Bit k for lane k where m is set.
[[gnu::always_inline]] inline int LaneBits(lanes::Mask m) {
  m &= lanes::Mask{1, 2, 4, 8};
  m |= __builtin_shufflevector(m, m, 2, 3, 0, 1);
  m |= __builtin_shufflevector(m, m, 1, 0, 3, 2);
  return static_cast<int>(m[0]);
}

template <int N>
[[gnu::always_inline]] inline bool DisjointSideBySide(Lanes w, lanes::Real radii) {
  lanes::Mask meet{};
  EachPartner<N>([&]<int P>() {
    meet |= MayMeet(w, radii, PartnerOf<N, P>(w), Partner<N, P>(radii));
  });
  return EveryRoot<N>(~meet);
}

// SettleReal for a real problem. Its roots go onto the axis one by one, each tested against the
// discs of the roots before it as they left them; both of those discs are tested here at once
// and the order is followed on the outcomes.
template <int N>
[[gnu::always_inline]] inline bool SettleRealSideBySide(Lanes& w, lanes::Real& radii) {
  using namespace lanes;
  const Real radius = AxisRadius(radii, Abs(w.im));
  const Lanes axis = {w.re, Splat(0)};
  Mask meets_old[N - 1];
  Mask meets_axis[N - 1];
  EachPartner<N>([&]<int P>() {
    meets_old[P] = MayMeet(axis, radius, PartnerOf<N, P>(w), Partner<N, P>(radii));
    meets_axis[P] = MayMeet(axis, radius, PartnerOf<N, P>(axis), Partner<N, P>(radius));
  });
  int isolated_bits = 0;
#pragma GCC unroll 4
  for (int i = 0; i < N; ++i) {
    int meets = 0;
#pragma GCC unroll 3
    for (int q = 0; q < N - 1; ++q) {
      const int j = q < i ? q : q + 1;  // the partners ascending
      const bool moved = j < i && (isolated_bits >> j & 1) != 0;
      meets |= LaneBits(moved ? meets_axis[q] : meets_old[q]) >> i & 1;
    }
    isolated_bits |= (meets ^ 1) << i;
  }
  const Mask isolated = (Mask{1, 2, 4, 8} & isolated_bits) != 0;
  w = Select(isolated, axis, w);
  radii = Select(isolated, radius, radii);
  if (EveryRoot<N>(isolated)) return true;
  // Each unsettled root's partner: the last unsettled one nearest its mirror image.
  Real nearest = Splat(__builtin_inf());
  Lanes nearest_place = w;
  Mask partner = Mask{} - 1;  // none
  EachPartner<N>([&]<int P>() {
    const Lanes other = PartnerOf<N, P>(w);
    const Real distance2 = Norm(w - Lanes{other.re, -other.im});
    const Mask nearer = ~isolated & ~reinterpret_cast<Mask>(Partner<N, P>(
                                        reinterpret_cast<Real>(isolated))) &
                        (distance2 < nearest);
    nearest = Select(nearer, distance2, nearest);
    nearest_place = Select(nearer, other, nearest_place);
    partner = (nearer & PartnerIndex<N, P>()) | (~nearer & partner);
  });
  // Paired where the partner's partner is the root itself.
  Mask partners_partner = Mask{} - 1;
  EachPartner<N>([&]<int P>() {
    const Mask theirs = reinterpret_cast<Mask>(Partner<N, P>(reinterpret_cast<Real>(partner)));
    const Mask here = partner == PartnerIndex<N, P>();
    partners_partner = (here & theirs) | (~here & partners_partner);
  });
  const Mask paired = (partner >= 0) & (partners_partner == Mask{0, 1, 2, 3});
  const bool ok = EveryRoot<N>(isolated | paired);
  const auto mean = ConjugateMean(w.re, w.im, nearest_place.re, nearest_place.im);
  const Lanes centre = {mean.re, mean.im};
  const Real grown = GrownRadius(radii, MagnitudeAbove(w - centre));
  w = Select(paired, centre, w);
  radii = Select(paired, grown, radii);
  return ok;
}

// Sort's exchanges, those of a stage side by side: lane k's partner is lane `Other`[k], and
// `upper` marks the lanes that take the later root of their pair.
template <int N>
[[gnu::always_inline]] inline void SortSideBySide(Lanes& w, lanes::Real& radii) {
  using namespace lanes;
  const auto exchange = [&]<int A, int B, int C, int D>(Mask upper) {
    const Lanes other = {__builtin_shufflevector(w.re, w.re, A, B, C, D),
                         __builtin_shufflevector(w.im, w.im, A, B, C, D)};
    const Real other_radius = __builtin_shufflevector(radii, radii, A, B, C, D);
    const Lanes high = Select(upper, w, other);
    const Lanes low = Select(upper, other, w);
    const Mask later = Precedes(high.re, high.im, low.re, low.im);
    w = Select(later, other, w);
    radii = Select(later, other_radius, radii);
  };
  if constexpr (N == 2) {
    exchange.template operator()<1, 0, 2, 3>(Mask{0, -1, 0, 0});
  } else if constexpr (N == 3) {
    exchange.template operator()<1, 0, 2, 3>(Mask{0, -1, 0, 0});
    exchange.template operator()<0, 2, 1, 3>(Mask{0, 0, -1, 0});
    exchange.template operator()<1, 0, 2, 3>(Mask{0, -1, 0, 0});
  } else {
    exchange.template operator()<1, 0, 3, 2>(Mask{0, -1, 0, -1});
    exchange.template operator()<2, 3, 0, 1>(Mask{0, 0, -1, -1});
    exchange.template operator()<0, 2, 1, 3>(Mask{0, 0, -1, 0});
  }
}

// Unscale for one problem side by side: whether its roots were unscaled.
template <int N>
[[gnu::always_inline]] inline bool UnscaleSideBySide(lanes::Real s, Lanes& w, lanes::Real& radii) {
  Lanes value[1] = {w};
  lanes::Real radius[1] = {radii};
  if (!EveryRoot<N>(Unscale<1>(s, value, radius))) return false;
  w = value[0];
  radii = radius[0];
  return true;
}
#endif

// The polygon edge's circle and root for a root: its edge's slope, whether the edge is its own,
// the scale exponent, the edge's coefficients b_r and b_(r+1), the unit point of its circle and
// the imaginary part of its turn.
struct StartEdge {
  Real slope;
  Mask alone;
  Real s;
  Lanes lower;
  Lanes upper;
  Lanes unit;
  Real turn;
};

[[gnu::always_inline]] inline Lanes StartingPoint(const StartEdge& e) {
  using namespace lanes;
  // Rounded to an exponent kept in the normal range whatever the scale.
  const Real nearest = (e.slope + 0x1.8p52) - 0x1.8p52;
  const Real exponent = Max(Splat(-1000), -Max(Splat(-1000), e.s - nearest));
  const Real radius = PowerOfTwo(exponent);
  const Lanes on_circle = {radius * e.unit.re, radius * e.unit.im};
  const Lanes edge_root = Mul(Div({-e.lower.re, -e.lower.im}, e.upper), {Splat(kTurn[0]), e.turn});
  const Mask usable = e.alone & IsFinite(edge_root) & (Norm(edge_root) > 0x1p-1000);
  return Select(usable, edge_root, on_circle);
}

// A quadratic's roots by the formula without cancellation: with s the square root of
// b_1² - 4·b_2·b_0 whose sign adds to b_1, q = -(b_1 + s)/2 gives q/b_2 and b_0/q. The
// discriminant keeps its products' rounding errors (as compensated Horner's steps), so that near
// a double root it is not their noise: each root comes within a few units of its double, where
// one Newton step is all Finish needs. Usable where both are finite and apart; a double root's
// starts come from the polygon, to be swept as before. Roots closer than about 2^-255 of their
// size make |b_1² - 4·b_2·b_0|² underflow and the square root wrong: their discs then meet, and
// the general solver takes the row, as it would have anyway.
[[gnu::always_inline]] inline Mask QuadraticRoots(const ScaledLanes<2>& p, Lanes (&root)[2]) {
  using namespace lanes;
  const Lanes minus_4b0 = {-4 * p.b[0].re, -4 * p.b[0].im};
  const CompensatedStep<Real> product = StepExactly<Real>(
      {p.b[2].re, p.b[2].im}, Halves(minus_4b0.re), Halves(minus_4b0.im), {Splat(0), Splat(0)});
  const CompensatedStep<Real> square = StepExactly<Real>({p.b[1].re, p.b[1].im}, Halves(p.b[1].re),
                                                         Halves(p.b[1].im), product.value);
  const Lanes discriminant = {square.value.re + (square.error.re + product.error.re),
                              square.value.im + (square.error.im + product.error.im)};
  Lanes s = SquareRoot(discriminant);
  const Mask cancels = p.b[1].re * s.re + p.b[1].im * s.im < 0;
  s = Select(cancels, Lanes{-s.re, -s.im}, s);
  const Lanes q = {-0.5 * (p.b[1].re + s.re), -0.5 * (p.b[1].im + s.im)};
  root[0] = Div(q, p.b[2]);
  root[1] = Div(p.b[0], q);
  return IsFinite(root[0]) & IsFinite(root[1]) & (Norm(root[0] - root[1]) > 0);
}

// The scaled polynomial of each problem of a block, and what its starting points need; a problem
// whose roots lie too far apart for one scaling is left to the general solver's frames.
template <int N>
struct Prepared {
  ScaledLanes<N> p;
  Real slope[N];
  Mask alone[N];
};

template <int N>
[[gnu::always_inline]] inline Prepared<N> PrepareScaled(const View& d) {
  using namespace lanes;
  const Exponents<N> e = ExponentsOf<N>(d);
  Prepared<N> prepared;
  ScaledLanes<N>& p = prepared.p;
  Mask ok = Scale<N>(d, e, p);
  PolygonSlopes<N>(e, prepared.slope, prepared.alone);
  ok &= prepared.slope[N - 1] - prepared.slope[0] <= static_cast<double>(kFrameSpan);
  d.Put(d.d.certified, ok);
  d.Put(d.d.scale_exponent, p.s);
#pragma GCC unroll 5
  for (int k = 0; k <= N; ++k) {
    d.Put(d.d.scaled[k], p.b[k]);
    d.Put(d.d.magnitudes[k], p.magnitudes[k]);
  }
  return prepared;
}

// Out of line: inlined, its long chain of divisions and roots changed how the compiler laid out
// the sweeps and the proof around it, and cost single calls of real quartics up to 10%.
template <int N>
[[gnu::noinline]] Mask ClosedFormStarts(const Lanes (&b)[N + 1], Lanes (&start)[N]) noexcept {
  if constexpr (N == 3) {
    return lanes::RealCubicStarts(b, start);
  } else {
    return lanes::RealQuarticStarts(b, start);
  }
}

// Real cubics and quartics whose roots' moduli lie within 2^6 of each other (by the polygon's
// slopes) start from their closed forms, and take one or two sweeps rather than five or six;
// farther apart, its cancellation loses the small roots, which the polygon's circles place well.
// Where, the mask.
template <int N>
[[gnu::always_inline]] inline Mask RealStarts(const Prepared<N>& prepared, Lanes (&start)[N]) {
  using namespace lanes;
  Mask chosen = prepared.slope[N - 1] - prepared.slope[0] <= 6;
#pragma GCC unroll 5
  for (int k = 0; k <= N; ++k) chosen &= prepared.p.b[k].im == 0;
  if (!Any(chosen)) return chosen;
  return chosen & ClosedFormStarts<N>(prepared.p.b, start);
}

// The scaled polynomial and the starting points of each problem of a block.
template <int N>
[[gnu::always_inline]] inline void Prepare(const View& d) {
  using namespace lanes;
  const Prepared<N> prepared = PrepareScaled<N>(d);
  Lanes closed_form[N]{};
  Mask converged{};
  Mask from_closed_form{};
  if constexpr (N == 2) {
    converged = from_closed_form = QuadraticRoots(prepared.p, closed_form);
  } else {
    from_closed_form = RealStarts<N>(prepared, closed_form);
  }
#pragma GCC unroll 5
  for (int r = 0; r < N; ++r) {
    const Lanes unit = {Splat(Circle<N>::kUnit[r][0]), Splat(Circle<N>::kUnit[r][1])};
    const Lanes polygon =
        StartingPoint({prepared.slope[r], prepared.alone[r], prepared.p.s, prepared.p.b[r],
                       prepared.p.b[r + 1], unit, Splat(kTurn[r % 2 + 1])});
    d.Put(d.d.w[r], Select(from_closed_form, closed_form[r], polygon));
  }
  d.Put(d.d.converged, converged);
}

// From the converged roots of a block to its answers.
// kSideBySide: the block's only problem is in lane 0, its Newton steps and radii taken side by
// side.
template <int N, bool kSideBySide = false>
[[gnu::always_inline]] inline void Finish(const View& d) {
  using namespace lanes;
  ScaledLanes<N> p;
#pragma GCC unroll 5
  for (int k = 0; k <= N; ++k) {
    p.b[k] = d.Get(d.d.scaled[k]);
    p.magnitudes[k] = d.Get(d.d.magnitudes[k]);
  }
  p.s = d.Get(d.d.scale_exponent);
  const Mask converged = d.Get(d.d.converged);
  Mask ok = d.Get(d.d.certified);
  Lanes w[N];
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) w[i] = d.Get(d.d.w[i]);
  Mask real = ~Mask{};
#pragma GCC unroll 5
  for (int k = 0; k <= N; ++k) real &= p.b[k].im == 0;
  // A real polynomial's root within 2^-45 of the axis goes onto it: where all of a batch's roots
  // are there, as when all are real, the Newton steps and the radii take real arithmetic.
  Mask all_on_axis = ~Mask{};
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
    const Mask on_axis = real & (Abs(w[i].im) <= 0x1p-45 * Abs(w[i].re));
    w[i].im = Select(on_axis, Splat(0), w[i].im);
    all_on_axis &= on_axis;
  }
  const bool on_axis = !Any(~all_on_axis);
  Real radii[N];
#if KALVO_LANE_WIDTH == 4
  if constexpr (kSideBySide) {
    Lanes roots = SideBySide<N>(w);
    const Mask settled = on_axis ? FinishingSteps<N, true>(p, roots.re, converged, ~converged)
                                 : FinishingSteps<N, false>(p, roots, converged, ~converged);
    if (Any(~settled)) ok = Mask{};
    Real side_radii;
    const bool proved = on_axis ? ProveRadiiSideBySide<N, true>(p, roots, side_radii)
                                : ProveRadiiSideBySide<N, false>(p, roots, side_radii);
    bool certified = proved && DisjointSideBySide<N>(roots, side_radii);
    if (real[0] != 0) certified &= SettleRealSideBySide<N>(roots, side_radii);
    SortSideBySide<N>(roots, side_radii);
    const bool unscaled = UnscaleSideBySide<N>(p.s, roots, side_radii);
#pragma GCC unroll 5
    for (int i = 0; i < N; ++i) {
      d.Put(d.d.w[i], {Splat(roots.re[i]), Splat(roots.im[i])});
      d.Put(d.d.radii[i], Splat(side_radii[i]));
    }
    d.Put(d.d.unscaled, unscaled ? ~Mask{} : Mask{});
    d.Put(d.d.certified, certified ? ok : Mask{});
    return;
  } else
#endif
  {
    const Mask moving = ~converged & ok;
#pragma GCC unroll 5
    for (int i = 0; i < N; ++i) {
      ok &= on_axis ? FinishingSteps<N, true>(p, w[i].re, converged, moving)
                    : FinishingSteps<N, false>(p, w[i], converged, moving);
    }
    ok &= on_axis ? ProveRadii<N, true>(p, w, radii) : ProveRadii<N, false>(p, w, radii);
  }
  ok &= Disjoint<N>(w, radii);
  // Most batches are all real or all complex: the complex ones skip the work.
  if (Any(real)) ok &= SettleReal<N>(real, w, radii);
  Sort<N>(w, radii);
  d.Put(d.d.unscaled, Unscale<N>(p.s, w, radii));
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
    d.Put(d.d.w[i], w[i]);
    d.Put(d.d.radii[i], radii[i]);
  }
  d.Put(d.d.certified, ok);
}

// Copies what the steps need of problem `from` into lane `to` of another block, or back.
template <int N>
void CopySteps(const LaneData& from_block, int from, LaneData& to_block, int to) {
  for (int k = 0; k <= N; ++k) {
    to_block.scaled[k].re[to] = from_block.scaled[k].re[from];
    to_block.scaled[k].im[to] = from_block.scaled[k].im[from];
  }
  for (int i = 0; i < N; ++i) {
    to_block.w[i].re[to] = from_block.w[i].re[from];
    to_block.w[i].im[to] = from_block.w[i].im[from];
  }
  to_block.converged[to] = from_block.converged[from];
}

#if KALVO_LANE_WIDTH == 4
// A block whose only problem is in lane 0, its starting points, sweeps, Newton steps and radii
// side by side; the rest as among problems, the other lanes' results left meaningless.
template <int N>
void SolveOne(LaneData& d) {
  using namespace lanes;
  const View chunk{d, 0};
  // Lane 0's coefficients in every lane, each written as one vector (reading a vector across the
  // caller's separate stores of its lanes would wait for all of them to reach the cache): from
  // here on every lane holds the same scaled polynomial.
#pragma GCC unroll 5
  for (int k = 0; k <= N; ++k) {
    chunk.Put(d.coefficients[k], {Splat(d.coefficients[k].re[0]), Splat(d.coefficients[k].im[0])});
  }
  const Prepared<N> prepared = PrepareScaled<N>(chunk);
  const ScaledLanes<N>& p = prepared.p;
  // As Prepare: where the closed form is usable, root i in lane i; a quadratic goes on without
  // sweeps.
  Lanes closed_form[N]{};
  bool converged = false;
  bool from_closed_form;
  if constexpr (N == 2) {
    converged = from_closed_form = QuadraticRoots(p, closed_form)[0] != 0;
  } else {
    from_closed_form = RealStarts<N>(prepared, closed_form)[0] != 0;
  }
  Lanes roots = SideBySide<N>(closed_form);
  if (!from_closed_form) {
    // Root r's starting point in lane r, from lane 0's problem, lanes past the degree repeating
    // root 0's: the same operations as Prepare's for each root.
    const auto by_root = [](auto value) {
      Real x;
      for (int i = 0; i < 4; ++i) x[i] = value(i < N ? i : 0);
      return x;
    };
    Mask alone;
    for (int i = 0; i < 4; ++i) alone[i] = prepared.alone[i < N ? i : 0][0];
    roots = StartingPoint({by_root([&](int r) { return prepared.slope[r][0]; }),
                           alone,
                           Splat(p.s[0]),
                           {by_root([&](int r) { return p.b[r].re[0]; }),
                            by_root([&](int r) { return p.b[r].im[0]; })},
                           {by_root([&](int r) { return p.b[r + 1].re[0]; }),
                            by_root([&](int r) { return p.b[r + 1].im[0]; })},
                           {by_root([](int r) { return Circle<N>::kUnit[r][0]; }),
                            by_root([](int r) { return Circle<N>::kUnit[r][1]; })},
                           by_root([](int r) { return kTurn[r % 2 + 1]; })});
  }
  if (!converged) {
    // As among problems: a first round, then one more with every root moving again.
    converged = ConvergeSideBySide<N>(p.b, roots, kFirstSweeps) ||
                ConvergeSideBySide<N>(p.b, roots, kMaxSweeps - kFirstSweeps);
  }
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) chunk.Put(d.w[i], {Splat(roots.re[i]), Splat(roots.im[i])});
  chunk.Put(d.converged, converged ? ~Mask{} : Mask{});
  Finish<N, true>(chunk);
}
#endif

template <int N>
void SolveBlocks(LaneData* blocks, int block_count, int count) {
#if KALVO_LANE_WIDTH == 4
  if (count == 1) return SolveOne<N>(blocks[0]);
#endif
  // Chunks past the last problem stay as they are: a single problem costs one chunk.
  const auto each_chunk = [&](auto stage) {
    for (int b = 0; b < block_count; ++b) {
      for (int offset = 0; offset < kLanes && b * kLanes + offset < count;
           offset += lanes::kWidth) {
        stage(View{blocks[b], offset});
      }
    }
  };
  each_chunk([](const View& v) { Prepare<N>(v); });
  // A chunk sweeps until its slowest lane converged, and a few lanes need many more sweeps than
  // the rest: after a first round the lanes still moving go on in chunks of their own.
  each_chunk([](const View& v) { Converge<N>(v, kFirstSweeps); });
  // Not zeroed: a single problem should not pay for clearing it, and the steps read only the
  // lanes copied in.
  alignas(64) LaneData moving;
  int members[lanes::kWidth];
  int m = 0;
  const auto go_on = [&] {
    for (int j = m; j < lanes::kWidth; ++j) CopySteps<N>(moving, 0, moving, j);
    Converge<N>(View{moving, 0}, kMaxSweeps - kFirstSweeps);
    for (int j = 0; j < m; ++j) {
      CopySteps<N>(moving, j, blocks[members[j] / kLanes], members[j] % kLanes);
    }
    m = 0;
  };
  for (int q = 0; q < count; ++q) {
    if (blocks[q / kLanes].converged[q % kLanes] != 0) continue;
    CopySteps<N>(blocks[q / kLanes], q % kLanes, moving, m);
    members[m++] = q;
    if (m == lanes::kWidth) go_on();
  }
  if (m > 0) go_on();
  each_chunk([](const View& v) { Finish<N>(v); });
}

}  // namespace

void KALVO_LANE_KERNEL(LaneData* blocks, int block_count, int count, int degree) {
  switch (degree) {
    case 2: SolveBlocks<2>(blocks, block_count, count); break;
    case 3: SolveBlocks<3>(blocks, block_count, count); break;
    default: SolveBlocks<4>(blocks, block_count, count); break;
  }
}

}  // namespace kalvo::certified
