#include "lane_solver.h"

#include <cmath>
#include <numbers>
#include <vector>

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
using Kernel = void (*)(std::span<LaneData>, int);
Kernel ChooseKernel() {
  __builtin_cpu_init();
  if (__builtin_cpu_supports("x86-64-v4")) return SolveLaneDataV4;
  if (__builtin_cpu_supports("x86-64-v3")) return SolveLaneDataV3;
  return SolveLaneDataBaseline;
}

const Kernel kSolveLaneData = ChooseKernel();

void Pack(const LaneProblem& problem, LaneData& d, int lane) {
  const int n = static_cast<int>(problem.coefficients.size()) - 1;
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

}  // namespace

void SolveLanes(std::span<const LaneProblem> problems, std::span<LaneRoots> roots) {
  const int count = static_cast<int>(problems.size());
  const int n = static_cast<int>(problems.front().coefficients.size()) - 1;
  std::vector<LaneData> blocks((count + kLanes - 1) / kLanes);
  // Lanes past the last problem repeat the first: every lane stays an ordinary problem.
  for (int q = 0; q < static_cast<int>(blocks.size()) * kLanes; ++q) {
    Pack(problems[q < count ? q : 0], blocks[q / kLanes], q % kLanes);
  }
  kSolveLaneData(blocks, n);
  for (int q = 0; q < count; ++q) {
    const LaneData& d = blocks[q / kLanes];
    const int lane = q % kLanes;
    LaneRoots& out = roots[q];
    out.certified = d.certified[lane] != 0;
    out.unscaled = d.unscaled[lane] != 0;
    out.scale_exponent = static_cast<int>(d.scale_exponent[lane]);
    for (int i = 0; i < n; ++i) {
      out.w[i] = {d.w[i].re[lane], d.w[i].im[lane]};
      out.radii[i] = d.radii[i][lane];
    }
  }
}

}  // namespace kalvo::certified
