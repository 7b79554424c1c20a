// p and p' to about twice the working precision, for placing approximations of clustered roots:
// there plain Horner's rounding noise is far larger than the roots' spacing.
#pragma once

#include <cstddef>
#include <span>

#include "polynomial.h"

namespace kalvo::certified {

struct AccurateEvaluation {
  Complex value;       // p(w), with error about u·|p(w)| + u²·sum |b_k| |w|^k
  Complex derivative;  // p'(w), likewise; 0 where only the value was asked for
};

// Compensated Horner's scheme: every rounding error of the products and sums is kept exactly
// and summed apart. An estimate, no bound: the proofs never rest on it.
AccurateEvaluation EvaluateAccurately(const Polynomial& p, Complex w, bool with_derivative = true);

// The Aberth–Ehrlich step for w[i] on that evaluation, the others held; not finite where p' or
// a distance vanishes.
Complex AccurateAberthStep(const Polynomial& p, std::span<const Complex> w, std::size_t i);

}  // namespace kalvo::certified
