// Built once for each instruction-set level, KALVO_LANE_KERNEL naming the entry point.
#include "lane_kernel.h"

namespace kalvo::certified {
namespace {

using lanes::Lanes;
using lanes::Mask;
using lanes::Real;

constexpr double kUnitRoundoff = 0x1p-53;

// Random quartics converge in 4 to 6 sweeps from the polygon's circles; a lane still moving
// after this many is left to the general solver rather than hold up the other seven.
constexpr int kMaxSweeps = 16;

// Inclusion radii divide by products of three distances: kept in the normal range.
constexpr double kNormalDistance = 0x1p-300;

// p(w) to about twice the working precision: Horner's scheme with every rounding error kept
// and summed apart (compensated Horner, in complex arithmetic).
template <int N>
[[gnu::always_inline]] inline Lanes AccurateValue(const LaneData& d, Lanes w) {
  using namespace lanes;
  Lanes r = d.coefficients[N];
  Lanes errors = {Splat(0), Splat(0)};
  for (int k = N - 1; k >= 0; --k) {
    const Exact xu = TwoProduct(r.re, w.re);
    const Exact yv = TwoProduct(r.im, w.im);
    const Exact xv = TwoProduct(r.re, w.im);
    const Exact yu = TwoProduct(r.im, w.re);
    const Exact product_re = TwoSum(xu.value, -yv.value);
    const Exact product_im = TwoSum(xv.value, yu.value);
    const Exact sum_re = TwoSum(product_re.value, d.coefficients[k].re);
    const Exact sum_im = TwoSum(product_im.value, d.coefficients[k].im);
    const Lanes error = {((xu.error - yv.error) + product_re.error) + sum_re.error,
                         ((xv.error + yu.error) + product_im.error) + sum_im.error};
    errors = Mul(errors, w) + error;
    r = {sum_re.value, sum_im.value};
  }
  return r + errors;
}

// Gauss–Seidel Aberth sweeps: each root's step sees the others' newest places. A root stops
// after a step below 2^-28 of its modulus: convergence is cubic, so that step left it within
// rounding noise. True in the lanes where every root stopped within the sweep cap.
template <int N>
[[gnu::always_inline]] inline Mask Converge(const LaneData& d, Lanes (&w)[N]) {
  using namespace lanes;
  Mask done[N];
  for (int i = 0; i < N; ++i) done[i] = Mask{};
  Mask all{};
  for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
    // A root's step moves only itself, so every evaluation of the sweep can go first, side by
    // side, as the steps wait for each other.
    Lanes v[N];
    Lanes derivative[N];
    for (int i = 0; i < N; ++i) {
      v[i] = d.coefficients[N];
      derivative[i] = {Splat(0), Splat(0)};
      for (int k = N - 1; k >= 0; --k) {
        derivative[i] = Mul(derivative[i], w[i]) + v[i];
        v[i] = Mul(v[i], w[i]) + d.coefficients[k];
      }
    }
    for (int i = 0; i < N; ++i) {
      Lanes product = {Splat(1), Splat(0)};
      Lanes numerator = {Splat(0), Splat(0)};
      for (int j = 0; j < N; ++j) {
        if (j == i) continue;
        const Lanes distance = w[i] - w[j];
        numerator = Mul(numerator, distance) + product;
        product = Mul(product, distance);
      }
      const Lanes correction =
          Div(Mul(v[i], product), Mul(derivative[i], product) - Mul(v[i], numerator));
      const Mask step = ~done[i] & IsFinite(correction);
      w[i] = Select(step, w[i] - correction, w[i]);
      done[i] |= step & (Norm(correction) <= 0x1p-56 * Norm(w[i]));
    }
    all = done[0];
    for (int i = 1; i < N; ++i) all &= done[i];
    if (!Any(~all)) break;
  }
  return all;
}

// The proof, as InclusionRadii: the disc about w_i of radius n·|p(w_i)| / (|b_n| prod |w_i -
// w_j|) holds a root, every rounding directed outwards, |p(w_i)| bounded as Evaluate does.
// False in the lanes that leave the ranges where the bounds hold.
template <int N>
[[gnu::always_inline]] inline Mask ProveRadii(const LaneData& d, const Lanes (&w)[N],
                                              Real (&radii)[N]) {
  using namespace lanes;
  constexpr double kHornerError = (4 * N + 4) * kUnitRoundoff;  // as Evaluate
  const Real floor_error = d.coefficient_error + 0x1p-1068;
  Mask ok = ~Mask{};
  Mask in_range;
  const Real lead = RoundDown(Magnitude(d.coefficients[N], in_range));
  Real distance[N][N];
  for (int i = 0; i < N; ++i) {
    for (int j = i + 1; j < N; ++j) {
      distance[i][j] = distance[j][i] = RoundDown(Magnitude(w[i] - w[j], in_range));
      ok &= in_range & (distance[i][j] >= kNormalDistance);
    }
  }
  for (int i = 0; i < N; ++i) {
    const Real w_magnitude = MagnitudeAbove(w[i]);
    Lanes v = d.coefficients[N];
    Real bound = d.magnitudes[N];
    Real powers = Splat(1);
    for (int k = N - 1; k >= 0; --k) {
      v = Mul(v, w[i]) + d.coefficients[k];
      bound = bound * w_magnitude + d.magnitudes[k];
      powers = powers * w_magnitude + 1.0;
    }
    const Real error = RoundUp(kHornerError * bound + floor_error * powers);
    const Real value_bound = RoundUp(Magnitude(v, in_range) + error);
    ok &= in_range;
    Real denominator = lead;
    for (int j = 0; j < N; ++j) {
      if (j != i) denominator *= distance[i][j];
    }
    radii[i] = RoundUp(static_cast<double>(N) * value_bound / RoundDown(denominator));
    ok &= IsFinite(radii[i]);
  }
  return ok;
}

// Whether the discs are pairwise disjoint, by squares as MayMeet; where those leave the normal
// range the answer is no.
template <int N>
[[gnu::always_inline]] inline Mask Disjoint(const Lanes (&w)[N], const Real (&radii)[N]) {
  using namespace lanes;
  Mask ok = ~Mask{};
  for (int i = 0; i < N; ++i) {
    for (int j = i + 1; j < N; ++j) {
      const Real distance2 = Norm(w[i] - w[j]);
      const Real reach = RoundUp(radii[i] + radii[j]);
      const Real reach2 = reach * reach;
      const Mask normal = (distance2 > 0x1p-1000) & (distance2 < 0x1p1000) & (reach2 > 0x1p-1000) &
                          (reach2 < 0x1p1000);
      ok &= normal & (RoundDown(distance2) > RoundUp(reach2));
    }
  }
  return ok;
}

template <int N>
[[gnu::always_inline]] inline void SolveDegree(LaneData& d) {
  using namespace lanes;
  Lanes w[N];
  for (int i = 0; i < N; ++i) w[i] = d.w[i];
  Mask ok = Converge<N>(d, w);
  // Rounding noise limits the steps; one Newton step on the accurate value brings each root to
  // within about a unit of its double, and an exactly representable root onto it.
  for (int i = 0; i < N; ++i) {
    Lanes derivative = {Splat(0), Splat(0)};
    Lanes v = d.coefficients[N];
    for (int k = N - 1; k >= 0; --k) {
      derivative = Mul(derivative, w[i]) + v;
      v = Mul(v, w[i]) + d.coefficients[k];
    }
    const Lanes newton = Div(AccurateValue<N>(d, w[i]), derivative);
    const Mask small = IsFinite(newton) & (Norm(newton) <= 0x1p-60 * Norm(w[i]));
    w[i] = Select(small, w[i] - newton, w[i]);
  }
  Real radii[N];
  ok &= ProveRadii<N>(d, w, radii);
  ok &= Disjoint<N>(w, radii);
  for (int i = 0; i < N; ++i) {
    d.w[i] = w[i];
    d.radii[i] = radii[i];
  }
  d.certified = ok;
}

}  // namespace

void KALVO_LANE_KERNEL(LaneData& d, int degree) {
  switch (degree) {
    case 2: SolveDegree<2>(d); break;
    case 3: SolveDegree<3>(d); break;
    default: SolveDegree<4>(d); break;
  }
}

}  // namespace kalvo::certified
