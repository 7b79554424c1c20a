#pragma once
// Fault checks deferred to the end of a chain of operations.
//
// Sums, differences and products carry an infinite or NaN part of an operand into their
// result (an infinite part times zero is NaN, never finite), and so does a quotient by a
// finite divisor. In a chain of such operations on finite values, a step that would fault
// therefore leaves a non-finite part at the chain's end, and a finite end means that no
// step faulted. So a chain first runs with its roundings unchecked and only its end is
// checked; when that fails it runs again with every check, which raises the first fault
// exactly as the checked chain alone would. The unchecked run computes with infinities
// and NaN, so floating-point traps must stay masked, as they are by default.
//
// A chain is a generic callable over its operands (Complex values or arrays of them). It
// computes an array of values from them, without branching on what it computes and
// without side effects. It divides only by nonzero constants and by Divisors it captures,
// made ahead of it, so nothing in it raises.

#include <array>
#include <cmath>
#include <cstddef>

#include "numeric/complex.h"

namespace kalvo {

namespace deferred {

// The same parts as the other kind of value: deferred for the unchecked run, checked
// (only for values whose chain ended finite) for its result.
template <Rounding To, Rounding From>
BasicComplex<To> As(BasicComplex<From> x) {
  return {x.re, x.im};
}

template <Rounding To, Rounding From, std::size_t N>
std::array<BasicComplex<To>, N> As(const std::array<BasicComplex<From>, N>& x) {
  std::array<BasicComplex<To>, N> result;
  for (std::size_t k = 0; k < N; ++k) result[k] = As<To>(x[k]);
  return result;
}

// x - x is zero for a finite x and NaN otherwise, and a sum with a NaN term is NaN, so one
// comparison tests both parts.
inline double NonFiniteSignal(DeferredComplex x) {
  return (x.re.value() - x.re.value()) + (x.im.value() - x.im.value());
}

inline bool IsFinite(DeferredComplex x) { return !std::isnan(NonFiniteSignal(x)); }

template <std::size_t N>
bool IsFinite(const std::array<DeferredComplex, N>& x) {
  bool finite = true;
  for (const DeferredComplex& part : x) finite &= IsFinite(part);
  return finite;
}

}  // namespace deferred

template <class Chain, class... Operands>
auto CheckedAtEnd(Chain chain, const Operands&... operands) {
#ifdef KALVO_FP_UNCHECKED
  return chain(operands...);
#else
  const auto end = chain(deferred::As<Rounding::kDeferred>(operands)...);
  if (deferred::IsFinite(end)) return deferred::As<Rounding::kChecked>(end);
  return chain(operands...);
#endif
}

}  // namespace kalvo
