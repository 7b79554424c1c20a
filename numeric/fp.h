#pragma once
// The floating-point model: every intermediate is computed in x87 extended precision
// (Ext) and becomes a stored double (Dbl) only through Store(), which raises the fault
// an overflowing or invalid result would. Division checks its divisor. With these two
// checks every fault is caught, and a forgotten one does not compile: nothing converts
// an Ext to a Dbl implicitly, and -Werror=float-conversion forbids the raw long double
// to double narrowing.

#include <cfloat>
#include <cmath>
#include <compare>
#include <concepts>

#include "numeric/fault_checks.h"

static_assert(LDBL_MANT_DIG == 64, "Kalvo computes in the x87 80-bit extended format");

namespace kalvo {

class Ext {
 public:
  // Widening is exact, so it may happen implicitly.
  constexpr Ext(long double value) : value_(value) {}  // NOLINT(google-explicit-constructor)
  constexpr long double value() const { return value_; }

 private:
  long double value_;
};

class Dbl {
 public:
  constexpr Dbl() = default;
  constexpr Dbl(double value) : value_(value) {}  // NOLINT(google-explicit-constructor)
  // An extended value becomes a Dbl only through Store(), even without -Werror=float-conversion.
  template <class T>
  requires std::same_as<T, long double> Dbl(T)
  = delete;
  constexpr double value() const { return value_; }
  constexpr operator Ext() const { return Ext(value_); }  // NOLINT(google-explicit-constructor)

 private:
  double value_ = 0.0;
};

// Free functions, so that Dbl operands find them through their conversion to Ext.
constexpr Ext operator+(Ext a, Ext b) { return a.value() + b.value(); }
constexpr Ext operator-(Ext a, Ext b) { return a.value() - b.value(); }
constexpr Ext operator*(Ext a, Ext b) { return a.value() * b.value(); }
constexpr Ext operator-(Ext a) { return -a.value(); }
constexpr bool operator==(Ext a, Ext b) { return a.value() == b.value(); }
constexpr std::partial_ordering operator<=>(Ext a, Ext b) { return a.value() <=> b.value(); }
constexpr Ext Abs(Ext a) { return a.value() < 0 ? -a.value() : a.value(); }
// Negation is exact, so a stored value negated is still stored and needs no check.
constexpr Dbl operator-(Dbl a) { return -a.value(); }

// x / 0 raises EZeroDivide, 0 / 0 raises EInvalidOp.
inline Ext operator/(Ext a, Ext b) {
  CheckDivisor(a.value(), b.value());
  return a.value() / b.value();
}

// Rounds to the nearest double; an infinite result raises EOverflow, a NaN EInvalidOp.
inline Dbl Store(Ext x) {
  const double stored = static_cast<double>(x.value());
  CheckStored(stored);
  return stored;
}

// Rounds a value that is finite and within the double range by construction (an angle, or
// a bounded modulus times a sine), where Store()'s check could never fire.
inline Dbl StoreInRange(Ext x) { return static_cast<double>(x.value()); }

// Two results rounded as by Store() one after the other, the first fault being the first
// value's.
struct StoredPair {
  Dbl first;
  Dbl second;
};

inline StoredPair StoreBoth(Ext first, Ext second) {
  const double a = static_cast<double>(first.value());
  const double b = static_cast<double>(second.value());
  CheckStoredPair(a, b);
  return {a, b};
}

// The C library's functions on doubles. Stored values are finite, and on finite arguments
// these give finite results (the solvers take powers of non-negative bases only), so unlike
// a store they need no check. Inline, so that Sin and Cos of one argument become one sincos
// call (glibc gives the same bits).
inline Dbl Pow(Dbl x, Dbl y) { return std::pow(x.value(), y.value()); }
inline Dbl Atan2(Dbl y, Dbl x) { return std::atan2(y.value(), x.value()); }
inline Dbl Sin(Dbl x) { return std::sin(x.value()); }
inline Dbl Cos(Dbl x) { return std::cos(x.value()); }
inline Dbl Sqrt(Dbl x) { return std::sqrt(x.value()); }

}  // namespace kalvo
