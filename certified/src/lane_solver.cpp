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
  const int n = static_cast<int>(problems.front().coefficients.size()) - 1;
  for (int lane = 0; lane < kLanes; ++lane) {
    // Unused lanes repeat the first problem: every lane stays an ordinary one.
    const LaneProblem& problem = problems[lane < static_cast<int>(problems.size()) ? lane : 0];
    for (int k = 0; k <= n; ++k) {
      d.coefficients[k].re[lane] = problem.coefficients[k].real();
      d.coefficients[k].im[lane] = problem.coefficients[k].imag();
    }
    int next = 0;
    for (int e = 0; e < problem.polygon.count; ++e) {
      const PolygonEdge& edge = problem.polygon.edges[e];
      const int m = edge.to - edge.from;
      for (int j = 0; j < m; ++j, ++next) {
        d.start_exponent[next][lane] = std::floor(edge.slope + 0.5);
        d.start_unit[next].re[lane] = kStartingPoints.unit[e][m - 1][j].real();
        d.start_unit[next].im[lane] = kStartingPoints.unit[e][m - 1][j].imag();
      }
    }
  }
  kSolveLaneData(d, n);
  std::array<LaneRoots, kLanes> roots{};
  for (int lane = 0; lane < static_cast<int>(problems.size()); ++lane) {
    roots[lane].certified = d.certified[lane] != 0;
    roots[lane].unscaled = d.unscaled[lane] != 0;
    roots[lane].scale_exponent = static_cast<int>(d.scale_exponent[lane]);
    for (int i = 0; i < n; ++i) {
      roots[lane].w[i] = {d.w[i].re[lane], d.w[i].im[lane]};
      roots[lane].radii[i] = d.radii[i][lane];
    }
  }
  return roots;
}

}  // namespace kalvo::certified
