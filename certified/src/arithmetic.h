// Complex arithmetic with the rounding model the proofs rest on (proof.h).
#pragma once

#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>

#include "proof.h"

namespace kalvo::certified {

using Complex = std::complex<double>;

// Written out rather than std::complex's operators: the error bounds assume exactly these
// operations, and the library's checks for infinities cost time on every call.
inline Complex Mul(Complex a, Complex b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// NaN for a zero divisor (or one whose square underflows): callers test for a finite result.
inline Complex Div(Complex a, Complex b) {
  const double d = b.real() * b.real() + b.imag() * b.imag();
  if (d == 0) return {NAN, NAN};
  return {(a.real() * b.real() + a.imag() * b.imag()) / d,
          (a.imag() * b.real() - a.real() * b.imag()) / d};
}

inline bool IsFinite(Complex z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// |z| within 2.5 units of roundoff; hypot where the squares would leave the normal range.
inline double Magnitude(Complex z) {
  const double s = z.real() * z.real() + z.imag() * z.imag();
  if (InSquareRange(s)) return std::sqrt(s);
  if (z == Complex(0)) return 0;
  return std::hypot(z.real(), z.imag());
}

// x·2^k, exact unless the result leaves the normal range; a multiplication where 2^k is a
// normal double, as ldexp costs a library call.
inline double TimesPowerOfTwo(double x, int k) {
  if (k < -1022 || k > 1023) return std::ldexp(x, k);
  return x * std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52);
}

inline Complex TimesPowerOfTwo(Complex z, int k) {
  return {TimesPowerOfTwo(z.real(), k), TimesPowerOfTwo(z.imag(), k)};
}

// The exponent of a nonzero finite x, as std::ilogb, read from its bits where x is normal.
inline int BinaryExponent(double x) {
  const int biased = static_cast<int>((std::bit_cast<std::uint64_t>(x) >> 52) & 0x7ff);
  return biased != 0 ? biased - 1023 : std::ilogb(x);
}

}  // namespace kalvo::certified
