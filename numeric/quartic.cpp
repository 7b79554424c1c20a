#include <algorithm>
#include <limits>

#include "numeric/array_lengths.h"
#include "numeric/complex_roots.h"
#include "numeric/deferred_checks.h"
#include "numeric/horner.h"
#include "numeric/quartic_steps.h"
#include "numeric/solvers.h"
#include "numeric/thresholds.h"

namespace kalvo {

MonicQuartic Normalise(std::span<const Complex> a) {
  const auto [b0, b1, b2, b3] = CheckedAtEnd(
      [a4 = Divisor(a[4])](auto a0, auto a1, auto a2, auto a3) {
        return std::array{a0 / a4, a1 / a4, a2 / a4, a3 / a4};
      },
      a[0], a[1], a[2], a[3]);
  return {b0, b1, b2, b3};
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
  const auto [p, q, r] = CheckedAtEnd(
      [](auto b0, auto b1, auto b2, auto b3) {
        const auto p = ((-3.0 * b3) * b3) / 8.0 + b2;
        // A quarter never faults, so computing it once leaves the first fault where it was.
        const auto quarter_b3 = 0.25 * b3;
        const auto q = (0.5 * b3) * (quarter_b3 * b3 - b2) + b1;
        const auto r = quarter_b3 * (-b1 + quarter_b3 * (b2 - ((3.0 * b3) * b3) / 16.0)) + b0;
        return std::array{p, q, r};
      },
      b.b0, b.b1, b.b2, b.b3);
  return {p, q, r};
}

std::array<Complex, 3> ResolventRoots(const DepressedQuartic& d) {
  const auto [c0, c1, c2] = CheckedAtEnd(
      [](auto p, auto q, auto r) {
        return std::array{((-q) * q) / 64.0, (p * p - 4.0 * r) / 16.0, 0.5 * p};
      },
      d.p, d.q, d.r);
  const std::array<Complex, 4> coefficients{c0, c1, c2, Complex(1.0)};
  std::array<Complex, 3> u;
  SolveCubic(coefficients, u);
  return u;
}

FactorTerms SharedFactorTerms(const MonicQuartic& b, const DepressedQuartic& d) {
  const auto [quarter_q, half_p, quarter_b3] = CheckedAtEnd(
      [](auto q, auto p, auto b3) { return std::array{0.25 * q, 0.5 * p, 0.25 * b3}; }, d.q,
      d.p, b.b3);
  return {quarter_q, half_p, quarter_b3};
}

QuarticRoots CandidateSet(const FactorTerms& terms, Complex u) {
  const Complex s = ComplexSqrt(u);
  if (Norm(s) < kTinyNorm) {
    const Complex shift = -terms.quarter_b3;
    return {shift, shift, shift, shift};
  }
  // y^2 - 2sy + (2s^2 + p/2 + q/(4s)) and y^2 + 2sy + (2s^2 + p/2 - q/(4s)); the term they
  // share is computed once, as the same operation on the same values gives the same result.
  const auto [t, h, v_radicand] = CheckedAtEnd(
      [divisor = Divisor(s)](auto quarter_q, auto half_p, auto s) {
        const auto t = quarter_q / divisor;
        const auto h = (-s) * s - half_p;
        return std::array{t, h, h - t};
      },
      terms.quarter_q, terms.half_p, s);
  const Complex v = ComplexSqrt(v_radicand);
  const Complex w = ComplexSqrt(h + t);
  return CheckedAtEnd(
      [](auto s, auto v, auto w, auto quarter_b3) {
        return std::array{(s + v) - quarter_b3, (s - v) - quarter_b3, ((-s) + w) - quarter_b3,
                          ((-s) - w) - quarter_b3};
      },
      s, v, w, terms.quarter_b3);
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
