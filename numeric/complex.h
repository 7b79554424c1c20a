#pragma once
// Complex numbers as two stored doubles. Each operation forms its products and sums in
// extended precision from the stored parts and rounds every component to double once;
// the shown digits depend on exactly this, so no operation is rearranged.
//
// Only the mixed forms the solvers need exist: a real times a Complex (real on the left)
// and a Complex divided by a real. A single real never becomes a Complex implicitly.
// The same operations serve values whose fault checks are deferred to the end of a chain
// (DeferredComplex); the two kinds never mix.

#include "numeric/fp.h"

namespace kalvo {

// How an operation's result is rounded. Checked raises the fault of an infinite or NaN
// part at once. Deferred keeps such a part in the value, for a chain of operations whose
// end alone is checked (see deferred_checks.h).
enum class Rounding { kChecked, kDeferred };

template <Rounding R>
struct BasicComplex {
  Dbl re;
  Dbl im;

  constexpr BasicComplex() = default;
  constexpr BasicComplex(Dbl re, Dbl im) : re(re), im(im) {}
  constexpr explicit BasicComplex(Dbl re) : re(re), im(0.0) {}
};

using Complex = BasicComplex<Rounding::kChecked>;
using DeferredComplex = BasicComplex<Rounding::kDeferred>;

// Both parts rounded to double, the real part's fault first.
inline Complex StoreComplex(Ext re, Ext im) {
  const StoredPair parts = StoreBoth(re, im);
  return {parts.first, parts.second};
}

template <Rounding R>
BasicComplex<R> Round(Ext re, Ext im) {
  if constexpr (R == Rounding::kChecked) {
    return StoreComplex(re, im);
  } else {
    return {static_cast<double>(re.value()), static_cast<double>(im.value())};
  }
}

// The squared modulus, deliberately left in extended precision for the comparison or
// expression that uses it.
inline Ext Norm(Complex z) { return z.re * z.re + z.im * z.im; }

template <Rounding R>
BasicComplex<R> operator+(BasicComplex<R> a, BasicComplex<R> b) {
  return Round<R>(a.re + b.re, a.im + b.im);
}

template <Rounding R>
BasicComplex<R> operator-(BasicComplex<R> a, BasicComplex<R> b) {
  return Round<R>(a.re - b.re, a.im - b.im);
}

template <Rounding R>
BasicComplex<R> operator*(BasicComplex<R> a, BasicComplex<R> b) {
  return Round<R>(a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re);
}

template <Rounding R>
BasicComplex<R> operator*(Dbl x, BasicComplex<R> a) {
  return Round<R>(x * a.re, x * a.im);
}

// A complex divisor with the reciprocal of its squared modulus, which is rounded to double
// before it is used: 0 + 0i raises EZeroDivide here, and a divisor of modulus below about
// 7.5e-155 EOverflow, although the quotient may not overflow. Faults thus come with the
// divisor, so a deferred chain divides by one made ahead of it and never raises itself.
struct Divisor {
  explicit Divisor(Complex b) : value(b), reciprocal_norm(Store(Ext(1) / Norm(b))) {}
  Complex value;
  Dbl reciprocal_norm;
};

template <Rounding R>
BasicComplex<R> operator/(BasicComplex<R> a, const Divisor& divisor) {
  const Complex b = divisor.value;
  const Dbl g = divisor.reciprocal_norm;
  return Round<R>((a.re * b.re + a.im * b.im) * g, (a.im * b.re - a.re * b.im) * g);
}

inline Complex operator/(Complex a, Complex b) { return a / Divisor(b); }

// The real part's division first: of 0 / 0 and 1 / 0 the first decides the fault. In a
// deferred chain x is a nonzero constant, so the divisions cannot raise.
template <Rounding R>
BasicComplex<R> operator/(BasicComplex<R> a, Dbl x) {
  const Ext re = a.re / x;
  return Round<R>(re, a.im / x);
}

// Exact: -(0 + 0i) has negative zeros in both parts.
template <Rounding R>
BasicComplex<R> operator-(BasicComplex<R> a) {
  return {-a.re, -a.im};
}

// Both parts compared exactly; -0 equals 0.
inline bool operator==(Complex a, Dbl x) { return a.re.value() == x.value() && a.im.value() == 0; }
// A real on the left is not one of the forms; without this C++20 would reverse the above.
bool operator==(Dbl x, Complex a) = delete;

}  // namespace kalvo
