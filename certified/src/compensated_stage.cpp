#include "compensated_stage.h"

#include <array>
#include <cmath>

#include "caller_roots.h"
#include "compensated.h"
#include "frames.h"
#include "inclusion.h"
#include "ladder_tuning.h"
#include "multiplicities.h"
#include "polynomial.h"
#include "real_coefficients.h"

namespace kalvo::certified {
namespace {

// Gauss–Seidel Aberth–Ehrlich sweeps until every step is below the last bit, or the cap.
// False where a point stops being finite.
bool Sweep(const Polynomial& p, std::span<Complex> w) {
  const int n = static_cast<int>(w.size());
  for (int sweep = 0; sweep < kCompensatedSweeps; ++sweep) {
    bool moved = false;
    for (int i = 0; i < n; ++i) {
      const Complex step = AccurateAberthStep(p, w, i);
      if (!IsFinite(step)) return false;
      w[i] -= step;
      moved = moved || Magnitude(step) > kCompensatedStepFloor * Magnitude(w[i]);
    }
    if (!moved) break;
  }
  return true;
}

}  // namespace

std::optional<CertifiedRoots> CompensatedRoots(std::span<const Complex> c,
                                               const CertifiedRoots& start) {
  const int n = static_cast<int>(c.size()) - 1;
  if (n < 2 || start.count != n || c[0] == Complex(0) || SplitIntoFrames(c).count != 1) {
    return std::nullopt;
  }
  const ScaledPolynomial scaled = Scale(c);
  const Polynomial& p = scaled.polynomial;
  const int e = scaled.scale_exponent;
  std::array<Complex, 4> w{};
  for (int i = 0; i < n; ++i) {
    const CertifiedRoot& r = start.roots[i];
    // Turned apart: a group's roots may share one value, and points on the axis would keep
    // a real polynomial's steps there.
    const Complex turn(1, kStartTurn * (i + 1));
    w[i] = Mul(TimesPowerOfTwo(r.value, r.exponent - e), turn);
    if (!IsFinite(w[i])) return std::nullopt;
  }
  const std::span<Complex> points(w.data(), n);
  if (!Sweep(p, points)) return std::nullopt;
  std::array<double, 4> radii = InclusionRadii(p, points);
  if (p.real) {
    std::array<int, 4> exponents;
    exponents.fill(e);
    SettleRealCoefficients(points, std::span(radii.data(), n), std::span(exponents.data(), n));
  }
  ScaledRoots roots{};
  for (int i = 0; i < n; ++i) roots[i] = {w[i], radii[i], e};
  CertifiedRoots answer = Finished(roots, n);
  MarkSimpleRoots(answer);
  if (WorthClimbing(answer)) return std::nullopt;
  return answer;
}

}  // namespace kalvo::certified
