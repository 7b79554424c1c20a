#pragma once
// Complex numbers as two stored doubles. Each operation forms its products and sums in
// extended precision from the stored parts and rounds every component to double once;
// the shown digits depend on exactly this, so no operation is rearranged.
//
// Only the mixed forms the solvers need exist: a real times a Complex (real on the left)
// and a Complex divided by a real. A single real never becomes a Complex implicitly.

#include "numeric/fp.h"

namespace kalvo {

struct Complex {
  Dbl re;
  Dbl im;

  constexpr Complex() = default;
  constexpr Complex(Dbl real, Dbl imag) : re(real), im(imag) {}
  constexpr explicit Complex(Dbl real) : re(real), im(0.0) {}
};

// Both parts rounded to double, the real part's fault first.
inline Complex StoreComplex(Ext re, Ext im) {
  const StoredPair parts = StoreBoth(re, im);
  return {parts.first, parts.second};
}

// The squared modulus, deliberately left in extended precision for the comparison or
// expression that uses it.
inline Ext Norm(Complex z) { return z.re * z.re + z.im * z.im; }

inline Complex operator+(Complex a, Complex b) { return StoreComplex(a.re + b.re, a.im + b.im); }
inline Complex operator-(Complex a, Complex b) { return StoreComplex(a.re - b.re, a.im - b.im); }

inline Complex operator*(Complex a, Complex b) {
  return StoreComplex(a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re);
}

inline Complex operator*(Dbl x, Complex a) { return StoreComplex(x * a.re, x * a.im); }

// The reciprocal of the divisor's squared modulus is rounded to double before it is used:
// a divisor of modulus below about 7.5e-155 overflows here although the quotient may not.
inline Complex operator/(Complex a, Complex b) {
  const Dbl g = Store(Ext(1) / Norm(b));
  return StoreComplex((a.re * b.re + a.im * b.im) * g, (a.im * b.re - a.re * b.im) * g);
}

// The real part's division first: of 0 / 0 and 1 / 0 the first decides the fault.
inline Complex operator/(Complex a, Dbl x) {
  const Ext re = a.re / x;
  return StoreComplex(re, a.im / x);
}

// Exact: -(0 + 0i) has negative zeros in both parts.
inline Complex operator-(Complex a) { return {-a.re, -a.im}; }

// Both parts compared exactly; -0 equals 0.
inline bool operator==(Complex a, Dbl x) { return a.re.value() == x.value() && a.im.value() == 0; }
// A real on the left is not one of the forms; without this C++20 would reverse the above.
bool operator==(Dbl x, Complex a) = delete;

}  // namespace kalvo
