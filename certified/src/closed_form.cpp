#include "closed_form.h"

#include <algorithm>
#include <numbers>

#include "depressed.h"

namespace kalvo::certified {
namespace {

Complex CubeRoot(Complex z) { return std::polar(std::cbrt(std::abs(z)), std::arg(z) / 3); }

// Roots of w^2 + b w + c, the larger from the sum without cancellation, the other from Vieta.
std::array<Complex, 2> Quadratic(Complex b, Complex c) {
  const Complex s = std::sqrt(Mul(b, b) - 4.0 * c);
  const Complex q =
      (b.real() * s.real() + b.imag() * s.imag() >= 0) ? -0.5 * (b + s) : -0.5 * (b - s);
  if (q == Complex(0)) return {0, 0};
  return {q, Div(c, q)};
}

// Roots of w^3 + a w^2 + b w + c by Cardano, the cube root taken of the larger of the two.
std::array<Complex, 3> Cubic(Complex a, Complex b, Complex c) {
  const Complex shift = a / 3.0;
  const Complex p = b - Mul(a, shift);
  const Complex q = c - Mul(shift, b) + 2.0 * Mul(shift, Mul(shift, shift));
  const Complex half_q = 0.5 * q;
  const Complex root = std::sqrt(Mul(half_q, half_q) + Mul(p, Mul(p, p)) / 27.0);
  const Complex u3 = (half_q.real() * root.real() + half_q.imag() * root.imag() >= 0)
                         ? -(half_q + root)
                         : -(half_q - root);
  if (u3 == Complex(0)) return {-shift, -shift, -shift};
  const Complex u = CubeRoot(u3);
  const Complex v = Div(-p / 3.0, u);
  const Complex omega{-0.5, std::numbers::sqrt3 / 2};
  const Complex omega_u = Mul(omega, u);
  const Complex omega_v = Mul(std::conj(omega), v);
  return {u + v - shift, omega_u + omega_v - shift, std::conj(omega) * u + omega * v - shift};
}

// Roots of w^4 + a w^3 + b w^2 + c w + d by Ferrari, with the resolvent's largest root.
std::array<Complex, 4> Quartic(Complex a, Complex b, Complex c, Complex d) {
  const Complex shift = 0.25 * a;
  const Complex shift2 = Mul(shift, shift);
  const Complex p = b - 6.0 * shift2;
  const Complex q = c - 2.0 * Mul(b, shift) + 8.0 * Mul(shift, shift2);
  const Complex r = d - Mul(c, shift) + Mul(b, shift2) - 3.0 * Mul(shift2, shift2);
  // y^4 + p y^2 + q y + r = (y^2 + p/2 + m)^2 - (s y - q/(2s))^2 with s^2 = 2m, where m solves
  // m^3 + p m^2 + (p^2/4 - r) m - q^2/8 = 0.
  const auto resolvent = Cubic(p, 0.25 * Mul(p, p) - r, -0.125 * Mul(q, q));
  Complex m = resolvent[0];
  for (const Complex candidate : resolvent) {
    if (std::norm(candidate) > std::norm(m)) m = candidate;
  }
  std::array<Complex, 2> first;
  std::array<Complex, 2> second;
  if (m == Complex(0)) {
    const auto squares = Quadratic(p, r);
    first = {std::sqrt(squares[0]), -std::sqrt(squares[0])};
    second = {std::sqrt(squares[1]), -std::sqrt(squares[1])};
  } else {
    const Complex s = std::sqrt(2.0 * m);
    const Complex t = Div(q, 2.0 * s);
    const Complex base = 0.5 * p + m;
    first = Quadratic(-s, base + t);
    second = Quadratic(s, base - t);
  }
  return {first[0] - shift, first[1] - shift, second[0] - shift, second[1] - shift};
}

// The same formulas in real arithmetic for real coefficients: square and cube roots of reals
// cost a fraction of complex ones.

// Roots of w^2 + b w + c: real, or a conjugate pair.
std::array<Complex, 2> RealQuadratic(double b, double c) {
  const double discriminant = b * b - 4 * c;
  if (discriminant < 0) {
    const double im = 0.5 * std::sqrt(-discriminant);
    return {Complex(-0.5 * b, im), Complex(-0.5 * b, -im)};
  }
  const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
  if (q == 0) return {0, 0};
  return {q, c / q};
}

// Roots of w^3 + a w^2 + b w + c, the largest real one first.
std::array<Complex, 3> RealCubic(double a, double b, double c) {
  const auto [shift, third, half_q, discriminant] = Depress(a, b, c);
  if (discriminant > 0) {
    const double u = std::cbrt(-half_q - std::copysign(std::sqrt(discriminant), half_q));
    const double v = u == 0 ? 0 : -third / u;
    const double re = -0.5 * (u + v) - shift;
    const double im = 0.5 * std::numbers::sqrt3 * (u - v);
    return {u + v - shift, Complex(re, im), Complex(re, -im)};
  }
  if (third >= 0) return {-shift, -shift, -shift};
  // Three real roots r·cos(theta - 2πk/3) with cos(3·theta) = -q/2 / (-p/3)^(3/2).
  const double root = std::sqrt(-third);
  const double scale = -third * root;
  if (!(scale > 0)) return {-shift, -shift, -shift};
  const double cosine = std::clamp(-half_q / scale, -1.0, 1.0);
  const double theta = std::acos(cosine) / 3;
  const double x = std::cos(theta);
  const double y = std::sin(theta) * std::numbers::sqrt3;
  return {2 * root * x - shift, root * (-x + y) - shift, root * (-x - y) - shift};
}

// Roots of w^4 + a w^3 + b w^2 + c w + d by Ferrari, with the resolvent's largest real root.
// Where that root is small beside the quartic's scale, it comes out of cancellation and the
// complex formulas, with the resolvent's largest root of all, take over.
std::array<Complex, 4> RealQuartic(double a, double b, double c, double d) {
  const auto [shift, p, q, r, resolvent_linear, resolvent_constant] = Depress(a, b, c, d);
  const double m = RealCubic(p, resolvent_linear, resolvent_constant)[0].real();
  if (!(m > 0x1p-20 * (std::abs(p) + std::sqrt(std::abs(r))))) return Quartic(a, b, c, d);
  const double s = std::sqrt(2 * m);
  const double t = q / (2 * s);
  const double base = 0.5 * p + m;
  const auto first = RealQuadratic(-s, base + t);
  const auto second = RealQuadratic(s, base - t);
  return {first[0] - shift, first[1] - shift, second[0] - shift, second[1] - shift};
}

}  // namespace

std::array<Complex, 4> MonicClosedFormRoots(int n, const std::array<Complex, 4>& c) {
  switch (n) {
    case 1: return {-c[0]};
    case 2: {
      const auto w = Quadratic(c[1], c[0]);
      return {w[0], w[1]};
    }
    case 3: {
      const auto w = Cubic(c[2], c[1], c[0]);
      return {w[0], w[1], w[2]};
    }
    default: return Quartic(c[3], c[2], c[1], c[0]);
  }
}

std::array<Complex, 4> MonicRealClosedFormRoots(int n, const std::array<double, 4>& c) {
  switch (n) {
    case 1: return {-c[0]};
    case 2: {
      const auto w = RealQuadratic(c[1], c[0]);
      return {w[0], w[1]};
    }
    case 3: {
      const auto w = RealCubic(c[2], c[1], c[0]);
      return {w[0], w[1], w[2]};
    }
    default: return RealQuartic(c[3], c[2], c[1], c[0]);
  }
}

std::array<Complex, 4> ClosedFormRoots(const Polynomial& p) {
  if (p.real) {
    std::array<double, 4> monic{};
    const double lead = p.coefficients[p.degree].real();
    for (int k = 0; k < p.degree; ++k) monic[k] = p.coefficients[k].real() / lead;
    return MonicRealClosedFormRoots(p.degree, monic);
  }
  std::array<Complex, 4> monic{};
  const Complex lead = p.coefficients[p.degree];
  for (int k = 0; k < p.degree; ++k) monic[k] = Div(p.coefficients[k], lead);
  return MonicClosedFormRoots(p.degree, monic);
}

}  // namespace kalvo::certified
