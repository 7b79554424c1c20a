/*
 * Evaluates a quartic at one point by Horner's rule, first checking the length EvaluateAt relies
 * on.
 */
#include "numeric/array_lengths.h"
#include "numeric/horner.h"
#include "numeric/solvers.h"

namespace kalvo {

Complex EvaluatePolynomial(std::span<const Complex> a, Complex z) {
  RequireLength(a, 5);
  return EvaluateAt<1>(a, {z})[0];
}

}  // namespace kalvo
