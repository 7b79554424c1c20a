// Complex arithmetic with a known rounding model (IEEE double, round to nearest, no FMA), and
// the outward rounding the proofs rest on.
#pragma once

#include <cmath>
#include <complex>

namespace kalvo::certified {

using Complex = std::complex<double>;

inline constexpr double kUnitRoundoff = 0x1p-53;

// Written out rather than std::complex's operators: the error bounds assume exactly these
// operations, and the library's checks for infinities cost time on every call.
inline Complex Mul(Complex a, Complex b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

inline Complex Div(Complex a, Complex b) {
  const double d = b.real() * b.real() + b.imag() * b.imag();
  return {(a.real() * b.real() + a.imag() * b.imag()) / d,
          (a.imag() * b.real() - a.real() * b.imag()) / d};
}

inline bool IsFinite(Complex z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// |z| within 2.5 units of roundoff; hypot where the squares would leave the normal range.
inline double Magnitude(Complex z) {
  const double s = z.real() * z.real() + z.imag() * z.imag();
  if (s > 0x1p-1000 && s < 0x1p1000) return std::sqrt(s);
  return std::hypot(z.real(), z.imag());
}

// Bounds on a non-negative quantity computed with at most 30 roundings of relative size
// kUnitRoundoff; the absolute term covers a result that fell below the normal range.
inline double RoundUp(double x) { return x * (1 + 0x1p-48) + 0x1p-1074; }
inline double RoundDown(double x) {
  const double y = x * (1 - 0x1p-48) - 0x1p-1074;
  return y > 0 ? y : 0;
}

// The radius of a disc that covers a disc of the given radius whose centre moved this far.
inline double GrownRadius(double radius, double move) { return RoundUp(radius + RoundUp(move)); }

}  // namespace kalvo::certified
