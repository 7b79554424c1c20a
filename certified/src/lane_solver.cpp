#include "lane_solver.h"

#include <cmath>
#include <numbers>

#include "lane_kernel.h"
#include "newton_polygon.h"

namespace kalvo::certified {
namespace {

// Starting points on circles of the polygon's radii, each circle's points turned by an angle of
// its own that no symmetry of the problem shares: points of a real polynomial mirrored about
// the axis would stay mirrored under every step.
struct StartingPoints {
  // unit[e][m - 1][j]: point j of m on circle e.
  std::array<std::array<std::array<Complex, 4>, 4>, 4> unit;
  StartingPoints() {
    for (int e = 0; e < 4; ++e) {
      for (int m = 1; m <= 4; ++m) {
        for (int j = 0; j < m; ++j) {
          unit[e][m - 1][j] = std::polar(1.0, 2 * std::numbers::pi * j / m + 0.7 + 1.3 * e);
        }
      }
    }
  }
};

const StartingPoints kStartingPoints;

// The polygon's slopes, less the scale exponent, are those of the scaled polynomial.
std::array<Complex, 4> StartFor(const LaneProblem& problem) {
  const NewtonPolygon& polygon = problem.polygon;
  std::array<Complex, 4> start{};
  int next = 0;
  for (int e = 0; e < polygon.count; ++e) {
    const PolygonEdge& edge = polygon.edges[e];
    const int m = edge.to - edge.from;
    const double slope = edge.slope - problem.scaled.scale_exponent;
    const double radius = TimesPowerOfTwo(1.0, static_cast<int>(std::floor(slope + 0.5)));
    for (int j = 0; j < m; ++j) start[next++] = radius * kStartingPoints.unit[e][m - 1][j];
  }
  return start;
}

// The widest variant this processor runs.
using Kernel = void (*)(LaneData&, int);
Kernel ChooseKernel() {
  __builtin_cpu_init();
  if (__builtin_cpu_supports("x86-64-v4")) return SolveLaneDataV4;
  if (__builtin_cpu_supports("x86-64-v3")) return SolveLaneDataV3;
  return SolveLaneDataBaseline;
}

const Kernel kSolveLaneData = ChooseKernel();

}  // namespace

std::array<LaneRoots, kLanes> SolveLanes(std::span<const LaneProblem> problems) {
  LaneData d{};
  const int n = problems.front().scaled.polynomial.degree;
  for (int lane = 0; lane < kLanes; ++lane) {
    // Unused lanes repeat the first polynomial: every lane stays an ordinary problem.
    const LaneProblem& problem = problems[lane < static_cast<int>(problems.size()) ? lane : 0];
    const ScaledPolynomial& scaled = problem.scaled;
    const Polynomial& p = scaled.polynomial;
    for (int k = 0; k <= n; ++k) {
      d.coefficients[k].re[lane] = p.coefficients[k].real();
      d.coefficients[k].im[lane] = p.coefficients[k].imag();
      d.magnitudes[k][lane] = p.magnitudes[k];
    }
    d.coefficient_error[lane] = p.coefficient_error;
    const bool normal = std::abs(scaled.scale_exponent) <= 1022;
    d.scale[lane] = normal ? TimesPowerOfTwo(1.0, scaled.scale_exponent) : 0;
    d.unscale[lane] = normal ? TimesPowerOfTwo(1.0, -scaled.scale_exponent) : 0;
    const std::array<Complex, 4> start = StartFor(problem);
    for (int i = 0; i < n; ++i) {
      d.w[i].re[lane] = start[i].real();
      d.w[i].im[lane] = start[i].imag();
    }
  }
  kSolveLaneData(d, n);
  std::array<LaneRoots, kLanes> roots{};
  for (int lane = 0; lane < static_cast<int>(problems.size()); ++lane) {
    roots[lane].certified = d.certified[lane] != 0;
    roots[lane].unscaled = d.unscaled[lane] != 0;
    for (int i = 0; i < n; ++i) {
      roots[lane].w[i] = {d.w[i].re[lane], d.w[i].im[lane]};
      roots[lane].radii[i] = d.radii[i][lane];
    }
  }
  return roots;
}

}  // namespace kalvo::certified
