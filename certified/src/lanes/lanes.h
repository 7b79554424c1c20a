// Several polynomials' worth of doubles side by side: GCC vector types as wide as the registers
// of the instruction set the file is built for (KALVO_LANE_WIDTH doubles), as GCC turns wider
// ones' comparisons into scalar code. Every operation is the IEEE one
// of each lane alone, so a lane's result never depends on the others or on the variant.
//
// The helpers are static: each variant's object gets its own copies, never a shared one that
// the linker might take from a variant the processor cannot run.
#pragma once

#include <cstdint>

#include "proof.h"

namespace kalvo::certified::lanes {

inline constexpr int kWidth = KALVO_LANE_WIDTH;

using Real = double __attribute__((vector_size(kWidth * sizeof(double))));
using Mask = std::int64_t __attribute__((vector_size(kWidth * sizeof(double))));  // -1 or 0

#define KALVO_LANES [[gnu::always_inline]] static inline

struct Lanes {
  Real re;
  Real im;
};

// x - 0 rather than 0 + x, which would turn -0 into +0 (the sign a lane's results may show).
KALVO_LANES Real Splat(double x) { return x - Real{}; }

// a where m is set, else b: by bits, as GCC lowers a vector ?: lane by lane with branches.
KALVO_LANES Real Select(Mask m, Real a, Real b) {
  return reinterpret_cast<Real>((m & reinterpret_cast<Mask>(a)) | (~m & reinterpret_cast<Mask>(b)));
}

KALVO_LANES Lanes operator+(Lanes a, Lanes b) { return {a.re + b.re, a.im + b.im}; }
KALVO_LANES Lanes operator-(Lanes a, Lanes b) { return {a.re - b.re, a.im - b.im}; }
KALVO_LANES Lanes Mul(Lanes a, Lanes b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
// As certified::Div where the divisor's squared modulus is nonzero; not finite where it is 0,
// where certified::Div gives NaN: the kernel takes no quotient that is not finite.
KALVO_LANES Lanes Div(Lanes a, Lanes b) {
  const Real d = b.re * b.re + b.im * b.im;
  return {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
}
KALVO_LANES Lanes Select(Mask m, Lanes a, Lanes b) {
  return {Select(m, a.re, b.re), Select(m, a.im, b.im)};
}

KALVO_LANES Real Abs(Real x) {
  return reinterpret_cast<Real>(reinterpret_cast<Mask>(x) & INT64_MAX);
}
KALVO_LANES Real Sqrt(Real x) {
  Real r;
  for (int k = 0; k < kWidth; ++k) r[k] = __builtin_sqrt(x[k]);
  return r;
}
KALVO_LANES Real Norm(Lanes z) { return z.re * z.re + z.im * z.im; }

// A square root of z = x + iy where |z|² is in the normal range: t = sqrt((|z| + |x|)/2) and
// y/(2t) as its parts, t the real one where x >= 0 and the imaginary one elsewhere. Not finite
// where z is 0.
KALVO_LANES Lanes SquareRoot(Lanes z) {
  const Real t = Sqrt((Sqrt(Norm(z)) + Abs(z.re)) * 0.5);
  const Real other = z.im / (t + t);
  const Mask real_larger = z.re >= 0;
  return {Select(real_larger, t, other), Select(real_larger, other, t)};
}
KALVO_LANES Mask IsFinite(Real x) { return Abs(x) <= Splat(0x1.fffffffffffffp1023); }
KALVO_LANES Mask IsFinite(Lanes z) { return IsFinite(z.re) & IsFinite(z.im); }

// By halving shuffles: reading the lanes one by one costs as much as a sweep's arithmetic.
KALVO_LANES bool Any(Mask m) {
#if KALVO_LANE_WIDTH == 8
  m |= __builtin_shufflevector(m, m, 4, 5, 6, 7, 0, 1, 2, 3);
  m |= __builtin_shufflevector(m, m, 2, 3, 0, 1, 6, 7, 4, 5);
  m |= __builtin_shufflevector(m, m, 1, 0, 3, 2, 5, 4, 7, 6);
#elif KALVO_LANE_WIDTH == 4
  m |= __builtin_shufflevector(m, m, 2, 3, 0, 1);
  m |= __builtin_shufflevector(m, m, 1, 0, 3, 2);
#else
  static_assert(kWidth == 2);
  m |= __builtin_shufflevector(m, m, 1, 0);
#endif
  return m[0] != 0;
}

// |z| as certified::Magnitude where its square stays in the normal range; elsewhere
// |Re z| + |Im z|, still an upper bound within a factor sqrt(2). For bounds from above only.
KALVO_LANES Real MagnitudeAbove(Lanes z) {
  const Real s = Norm(z);
  return Select(InSquareRange(s), Sqrt(s), Abs(z.re) + Abs(z.im));
}

// certified::Magnitude where the square is normal; the mask tells where it was.
KALVO_LANES Real Magnitude(Lanes z, Mask& in_range) {
  const Real s = Norm(z);
  in_range = InSquareRange(s) | ((z.re == 0) & (z.im == 0));
  return Sqrt(s);
}

KALVO_LANES Real Max(Real a, Real b) { return Select(a > b, a, b); }

// x rounded to an integer, then up where that fell below: exact for |x| < 2^51.
KALVO_LANES Real Ceil(Real x) {
  const Real nearest = (x + 0x1.8p52) - 0x1.8p52;
  return Select(nearest < x, nearest + 1, nearest);
}

// The binary exponent of a positive normal x, as a double; -1023 for 0 and subnormals.
KALVO_LANES Real ExponentOf(Real x) {
  const Mask biased = (reinterpret_cast<Mask>(x) >> 52) & 0x7ff;
  return reinterpret_cast<Real>(biased | 0x4330000000000000) - (0x1p52 + 1023);
}

// 2^k for integral k in [-1022, 1023].
KALVO_LANES Real PowerOfTwo(Real k) {
  const Mask biased = reinterpret_cast<Mask>(k + (0x1p52 + 1023)) & 0x7ff;
  return reinterpret_cast<Real>(biased << 52);
}

}  // namespace kalvo::certified::lanes
