#include "kalvo/certified_roots.h"

#include <algorithm>
#include <stdexcept>

#include "aberth.h"
#include "closed_form.h"
#include "clusters.h"
#include "inclusion.h"
#include "polynomial.h"
#include "real_coefficients.h"

namespace kalvo {
namespace {

using certified::Complex;

struct ScaledRoot {
  Complex value;
  double radius;
};

// The roots of the scaled polynomial with their proved radii.
std::array<ScaledRoot, 4> SolveScaled(const certified::Polynomial& p) {
  const int n = p.degree;
  std::array<Complex, 4> w = certified::ClosedFormRoots(p);
  const std::span<Complex> approximations(w.data(), n);
  std::array<double, 4> radii = certified::PolishWithRadii(p, approximations);
  const std::span<double> radii_span(radii.data(), n);
  // From here on the centres only move with their discs growing to cover the old ones.
  certified::SettleClusters(p, approximations, radii_span);
  if (p.real) certified::SettleRealCoefficients(approximations, radii_span);
  std::array<ScaledRoot, 4> roots{};
  for (int i = 0; i < n; ++i) roots[i] = {w[i], radii[i]};
  return roots;
}

// radius·2^exponent, rounded up where that leaves the normal range.
double ScaledRadius(double radius, int exponent) {
  const double scaled = certified::TimesPowerOfTwo(radius, exponent);
  return certified::TimesPowerOfTwo(scaled, -exponent) == radius ? scaled : certified::RoundUp(scaled);
}

// value·2^exponent as the caller sees it: exponent 0 when that is an exact normal double.
CertifiedRoot Unscaled(const ScaledRoot& root, int exponent) {
  // Adding 0 turns a negative zero positive.
  const Complex value = certified::TimesPowerOfTwo(root.value, exponent) + Complex(0, 0);
  const double larger = std::max(std::abs(value.real()), std::abs(value.imag()));
  const bool exact = std::isfinite(larger) && (larger == 0 || larger >= 0x1p-1022) &&
                     certified::TimesPowerOfTwo(value, -exponent) == root.value;
  if (exact) return {value, ScaledRadius(root.radius, exponent), 0};
  const int own = certified::BinaryExponent(std::max(std::abs(root.value.real()), std::abs(root.value.imag())));
  return {certified::TimesPowerOfTwo(root.value, -own) + Complex(0, 0),
          ScaledRadius(root.radius, -own), exponent + own};
}

bool Before(const ScaledRoot& a, const ScaledRoot& b) {
  if (a.value.real() != b.value.real()) return a.value.real() < b.value.real();
  return a.value.imag() < b.value.imag();
}

}  // namespace

CertifiedRoots SolveCertified(std::span<const std::complex<double>> coefficients) {
  if (coefficients.size() < 2 || coefficients.size() > 5) {
    throw std::invalid_argument("SolveCertified takes 2 to 5 coefficients");
  }
  for (const Complex c : coefficients) {
    if (!certified::IsFinite(c)) throw std::invalid_argument("SolveCertified: non-finite coefficient");
  }
  CertifiedRoots result{};
  int top = static_cast<int>(coefficients.size()) - 1;
  while (top > 0 && coefficients[top] == Complex(0)) --top;
  if (top == 0) return result;
  result.count = top;
  // Zero constant terms give exact roots 0 with radius 0, at any scale.
  int zeros = 0;
  while (coefficients[zeros] == Complex(0)) ++zeros;
  std::array<ScaledRoot, 4> roots{};
  int exponent = 0;
  if (zeros < top) {
    const auto scaled = certified::Scale(coefficients.subspan(zeros, top - zeros + 1));
    const auto found = SolveScaled(scaled.polynomial);
    std::copy_n(found.begin(), top - zeros, roots.begin() + zeros);
    exponent = scaled.scale_exponent;
  }
  // All share one scale here, so their order is that of the caller's roots. Insertion sort:
  // at most four, and std::sort's bounds confuse GCC's array-bounds warning.
  for (int i = 1; i < top; ++i) {
    for (int j = i; j > 0 && Before(roots[j], roots[j - 1]); --j) std::swap(roots[j], roots[j - 1]);
  }
  for (int i = 0; i < top; ++i) result.roots[i] = Unscaled(roots[i], exponent);
  return result;
}

}  // namespace kalvo
