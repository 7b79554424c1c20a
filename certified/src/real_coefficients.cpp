#include "real_coefficients.h"

#include <array>

#include "inclusion.h"

namespace kalvo::certified {
namespace {

bool IsolatedOnAxis(std::span<const Complex> w, std::span<const double> radii,
                    std::span<const int> exponents, std::size_t i, double radius) {
  for (std::size_t j = 0; j < w.size(); ++j) {
    if (j != i && MayMeet(w[i].real(), radius, exponents[i], w[j], radii[j], exponents[j])) {
      return false;
    }
  }
  return true;
}

}  // namespace

void SettleRealCoefficients(std::span<Complex> w, std::span<double> radii,
                            std::span<const int> exponents) {
  const std::size_t n = w.size();
  std::array<bool, 4> settled{};
  // The disc about Re w_i through the old one is symmetric about the axis; if it meets no
  // other disc its single root equals its own conjugate, so it is real.
  for (std::size_t i = 0; i < n; ++i) {
    const double radius = AxisRadius(radii[i], std::abs(w[i].imag()));
    if (IsolatedOnAxis(w, radii, exponents, i, radius)) {
      w[i] = w[i].real();
      radii[i] = radius;
      settled[i] = true;
    }
  }
  // The rest, cheapest move first: a conjugate pair about their mean, or one root onto the axis.
  for (;;) {
    double best = INFINITY;
    std::size_t best_i = n;
    std::size_t best_j = n;
    for (std::size_t i = 0; i < n; ++i) {
      if (settled[i]) continue;
      if (const double move = std::abs(w[i].imag()); move < best) {
        best = move;
        best_i = best_j = i;
      }
      for (std::size_t j = i + 1; j < n; ++j) {
        if (settled[j] || exponents[j] != exponents[i]) continue;
        if (const double move = 0.5 * Magnitude(w[i] - std::conj(w[j])); move < best) {
          best = move;
          best_i = i;
          best_j = j;
        }
      }
    }
    if (best_i == n) return;
    if (best_i == best_j) {
      radii[best_i] = AxisRadius(radii[best_i], std::abs(w[best_i].imag()));
      w[best_i] = w[best_i].real();
      settled[best_i] = true;
      continue;
    }
    const auto mean =
        ConjugateMean(w[best_i].real(), w[best_i].imag(), w[best_j].real(), w[best_j].imag());
    const Complex centre(mean.re, mean.im);
    radii[best_i] = GrownRadius(radii[best_i], Magnitude(w[best_i] - centre));
    radii[best_j] = GrownRadius(radii[best_j], Magnitude(w[best_j] - std::conj(centre)));
    w[best_i] = centre;
    w[best_j] = std::conj(centre);
    settled[best_i] = settled[best_j] = true;
  }
}

}  // namespace kalvo::certified
