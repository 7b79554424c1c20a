#include <algorithm>
#include <limits>

#include "errors/exceptions.h"
#include "numeric/array_lengths.h"
#include "numeric/complex_roots.h"
#include "numeric/horner.h"
#include "numeric/quartic_steps.h"
#include "numeric/solvers.h"
#include "numeric/thresholds.h"

// Ferrari's method, step by step:
//   a4 z^4 + a3 z^3 + a2 z^2 + a1 z + a0 = 0
// Normalise, b_k = a_k / a4:
//   z^4 + b3 z^3 + b2 z^2 + b1 z + b0 = 0
// Depress with z = y - b3/4, which removes the cubic term:
//   y^4 + p y^2 + q y + r = 0,  p = b2 - 3 b3^2/8,  q = b1 - b2 b3/2 + b3^3/8,
//                               r = b0 - b1 b3/4 + b2 b3^2/16 - 3 b3^4/256
// Factor into two quadratics with A = 2 s^2 + p/2 and B = q/(4s):
//   (y^2 - 2sy + A + B) (y^2 + 2sy + A - B) = y^4 + (2A - 4s^2) y^2 + 4sB y + A^2 - B^2,
// which matches for any s in the y^2 and y terms, and in the constant term when
// A^2 - B^2 = r. With u = s^2 that is the resolvent cubic
//   u^3 + (p/2) u^2 + ((p^2 - 4r)/16) u - q^2/64 = 0.
// Each of its three roots gives s = sqrt(u) and, with h = -s^2 - p/2 and t = q/(4s), the
// roots of the two quadratics
//   y = s +- sqrt(h - t),  y = -s +- sqrt(h + t),
// and z = y - b3/4. In exact arithmetic every resolvent root gives the same four roots; in
// floating point they differ, so the set that fits the equation best is kept.
// When b1 and b3 vanish the quartic is a quadratic in z^2 and is solved as one.

namespace kalvo {

MonicQuartic Normalise(std::span<const Complex> a) {
  MonicQuartic b;
  b.b0 = a[0] / a[4];
  b.b1 = a[1] / a[4];
  b.b2 = a[2] / a[4];
  b.b3 = a[3] / a[4];
  return b;
}

bool IsBiquadratic(const MonicQuartic& b) {
  return Norm(b.b1) <= kTinyNorm && Norm(b.b3) <= kTinyNorm;
}

QuarticRoots SolveBiquadratic(const MonicQuartic& b) {
  const std::array<Complex, 4> coefficients{b.b0, b.b2, Complex(1.0)};
  std::array<Complex, 3> m;
  SolveQuadratic(coefficients, m);
  QuarticRoots z;
  z[0] = ComplexSqrt(m[0]);
  z[1] = ComplexSqrt(m[1]);
  z[2] = -z[0];
  z[3] = -z[1];
  return z;
}

DepressedQuartic Depress(const MonicQuartic& b) {
  DepressedQuartic d;
  d.p = ((-3.0 * b.b3) * b.b3) / 8.0 + b.b2;
  // A quarter never faults, so computing it once leaves the first fault where it was.
  const Complex quarter_b3 = 0.25 * b.b3;
  d.q = (0.5 * b.b3) * (quarter_b3 * b.b3 - b.b2) + b.b1;
  d.r = quarter_b3 * (-b.b1 + quarter_b3 * (b.b2 - ((3.0 * b.b3) * b.b3) / 16.0)) + b.b0;
  return d;
}

std::array<Complex, 3> ResolventRoots(const DepressedQuartic& d) {
  std::array<Complex, 4> coefficients;
  coefficients[0] = ((-d.q) * d.q) / 64.0;
  coefficients[1] = (d.p * d.p - 4.0 * d.r) / 16.0;
  coefficients[2] = 0.5 * d.p;
  coefficients[3] = Complex(1.0);
  std::array<Complex, 3> u;
  SolveCubic(coefficients, u);
  return u;
}

FactorTerms SharedFactorTerms(const MonicQuartic& b, const DepressedQuartic& d) {
  return {0.25 * d.q, 0.5 * d.p, 0.25 * b.b3};
}

QuarticRoots CandidateSet(const FactorTerms& terms, Complex u) {
  const Complex s = ComplexSqrt(u);
  if (Norm(s) < kTinyNorm) {
    const Complex shift = -terms.quarter_b3;
    return {shift, shift, shift, shift};
  }
  // The two quadratic factors share h; it is computed once, as the same operation on the
  // same values gives the same result.
  const Complex t = terms.quarter_q / s;
  const Complex h = (-s) * s - terms.half_p;
  const Complex v = ComplexSqrt(h - t);
  const Complex w = ComplexSqrt(h + t);
  QuarticRoots x;
  x[0] = (s + v) - terms.quarter_b3;
  x[1] = (s - v) - terms.quarter_b3;
  x[2] = ((-s) + w) - terms.quarter_b3;
  x[3] = ((-s) - w) - terms.quarter_b3;
  return x;
}

Ext ResidualSum(std::span<const Complex> a, const QuarticRoots& x) {
  RequireLength(a, 5);
  const QuarticRoots f = EvaluateAt(a, x);
  Ext sum = Norm(f[0]);
  for (std::size_t k = 1; k < f.size(); ++k) sum = sum + Norm(f[k]);
  return sum;
}

namespace {

// A sum that only picks the best-fitting order of the same roots must not end the command:
// one that faults counts as worse than any other.
Dbl ResidualSumAbsorbingFaults(std::span<const Complex> a, const QuarticRoots& x) {
  try {
    return Store(ResidualSum(a, x));
  } catch (const EMathError&) {
    return std::numeric_limits<double>::infinity();
  }
}

}  // namespace

void SolveQuartic(std::span<const Complex> a, std::span<Complex> z) {
  RequireLength(a, 5);
  RequireLength(z, 4);
  const MonicQuartic b = Normalise(a);
  if (IsBiquadratic(b)) {
    const QuarticRoots roots = SolveBiquadratic(b);
    std::copy(roots.begin(), roots.end(), z.begin());
    return;
  }
  const DepressedQuartic d = Depress(b);
  const std::array<Complex, 3> u = ResolventRoots(d);
  const FactorTerms terms = SharedFactorTerms(b, d);
  // With b3 negligible (and b1 not, or the equation would be biquadratic) every factorised
  // set holds the same roots in another order.
  const bool sums_only_order_roots = Norm(b.b3) < kTinyNorm;

  // Each set is kept when its sum is not above that of the set kept last, so set 0 is
  // always kept first and of equal sums the later set wins.
  std::array<Dbl, 3> sums;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < u.size(); ++i) {
    const QuarticRoots x = CandidateSet(terms, u[i]);
    sums[i] = sums_only_order_roots ? ResidualSumAbsorbingFaults(a, x) : Store(ResidualSum(a, x));
    if (sums[i].value() <= sums[kept].value()) {
      std::copy(x.begin(), x.end(), z.begin());
      kept = i;
    }
  }
}

}  // namespace kalvo
