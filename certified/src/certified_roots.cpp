#include "kalvo/certified_roots.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "aberth.h"
#include "caller_roots.h"
#include "closed_form.h"
#include "clusters.h"
#include "compensated_stage.h"
#include "exact/exact_roots.h"
#include "exact/square_free_test.h"
#include "frames.h"
#include "inclusion.h"
#include "lanes/lane_solver.h"
#include "multiplicities.h"
#include "nearest_rounding.h"
#include "polynomial.h"
#include "real_coefficients.h"

namespace kalvo {
namespace {

using certified::Complex;
using Roots = certified::ScaledRoots;

bool IsReal(std::span<const Complex> c) {
  return std::all_of(c.begin(), c.end(), [](Complex z) { return z.imag() == 0; });
}

// All roots in one scaling: the closed form, polishing, radii, clusters, real roots.
Roots SolveInOneFrame(std::span<const Complex> c) {
  const auto scaled = certified::Scale(c);
  const certified::Polynomial& p = scaled.polynomial;
  const int n = p.degree;
  std::array<Complex, 4> w = certified::ClosedFormRoots(p);
  const std::span<Complex> approximations(w.data(), n);
  std::array<double, 4> radii = certified::PolishWithRadii(p, approximations);
  const std::span<double> radii_span(radii.data(), n);
  // From here on the centres only move with their discs growing to cover the old ones.
  certified::SettleClusters(p, approximations, radii_span);
  if (p.real) {
    std::array<int, 4> exponents;
    exponents.fill(scaled.scale_exponent);
    certified::SettleRealCoefficients(approximations, radii_span, std::span(exponents.data(), n));
  }
  Roots roots{};
  for (int i = 0; i < n; ++i) roots[i] = {w[i], radii[i], scaled.scale_exponent};
  return roots;
}

// Roots too far apart for one scaling: each frame's roots from the closed form of its part of
// the polynomial, polished in a scaling of its own; the radii from all of them together.
Roots SolveInFrames(std::span<const Complex> c, const certified::Frames& frames) {
  const int n = static_cast<int>(c.size()) - 1;
  std::array<Complex, 4> w{};
  std::array<certified::FramedApproximation, 4> evaluated{};
  std::array<int, 4> exponents{};
  int next = 0;
  for (int g = 0; g < frames.count; ++g) {
    const certified::Frame& frame = frames.frames[g];
    const auto scaled = certified::ScaleRootsBy(c, frame.scale_exponent);
    const auto& b = scaled.polynomial.coefficients;
    std::array<Complex, 4> monic{};
    for (int k = 0; k < frame.count; ++k) {
      monic[k] = certified::Div(b[frame.lowest + k], b[frame.lowest + frame.count]);
    }
    const auto start = certified::MonicClosedFormRoots(frame.count, monic);
    const std::span<Complex> part(w.data() + next, frame.count);
    std::copy_n(start.begin(), frame.count, part.begin());
    const auto polished = certified::Polish(scaled.polynomial, part, frame.lowest);
    for (int i = 0; i < frame.count; ++i) {
      evaluated[next + i] = {polished.at[i], scaled.scale_exponent, scaled.value_exponent,
                             polished.value_bound[i]};
      exponents[next + i] = scaled.scale_exponent;
    }
    next += frame.count;
  }
  std::array<double, 4> radii = certified::InclusionRadii(c[n], n, std::span(evaluated.data(), n));
  for (int i = 0; i < n; ++i) {
    radii[i] = certified::GrownRadius(radii[i], certified::Magnitude(w[i] - evaluated[i].w));
  }
  if (IsReal(c)) {
    certified::SettleRealCoefficients(std::span(w.data(), n), std::span(radii.data(), n),
                                      std::span(exponents.data(), n));
  }
  Roots roots{};
  for (int i = 0; i < n; ++i) roots[i] = {w[i], radii[i], exponents[i]};
  return roots;
}

// The degree once zero leading coefficients are dropped.
int DegreeOf(std::span<const Complex> c) {
  int top = static_cast<int>(c.size()) - 1;
  while (top > 0 && c[top] == Complex(0)) --top;
  return top;
}

// Any finite row, by the closed form, polishing, clusters and frames.
CertifiedRoots SolveGeneral(std::span<const Complex> coefficients) {
  const int top = DegreeOf(coefficients);
  if (top == 0) return {};
  // Zero constant terms give exact roots 0 with radius 0, at any scale.
  int zeros = 0;
  while (coefficients[zeros] == Complex(0)) ++zeros;
  Roots roots{};
  if (zeros < top) {
    const auto c = coefficients.subspan(zeros, top - zeros + 1);
    const certified::Frames frames = certified::SplitIntoFrames(c);
    const Roots found = frames.count == 1 ? SolveInOneFrame(c) : SolveInFrames(c, frames);
    std::copy_n(found.begin(), top - zeros, roots.begin() + zeros);
  }
  CertifiedRoots answer = certified::Finished(roots, top);
  certified::MarkSimpleRoots(answer);
  return answer;
}

// For a root that both answers isolate, the tighter disc: the double stage's where it meets
// only the exact disc of one simple root (that disc holds the same root, as every root lies in
// one of the exact discs) and is smaller.
void KeepTighterDiscs(const CertifiedRoots& doubles, CertifiedRoots& exact) {
  certified::ScaledRoots chosen{};
  for (int i = 0; i < exact.count; ++i) {
    const CertifiedRoot& e = exact.roots[i];
    chosen[i] = {e.value, e.radius, e.exponent, e.multiplicity};
    if (e.multiplicity != 1) continue;
    for (int d = 0; d < doubles.count; ++d) {
      const CertifiedRoot& candidate = doubles.roots[d];
      if (candidate.multiplicity != 1 || !(candidate.radius < e.radius) ||
          !certified::MayMeet(candidate, e)) {
        continue;
      }
      bool meets_only_e = true;
      for (int j = 0; j < exact.count && meets_only_e; ++j) {
        if (j != i && certified::MayMeet(candidate, exact.roots[j])) meets_only_e = false;
      }
      if (meets_only_e) {
        chosen[i] = {candidate.value, candidate.radius, candidate.exponent, 1};
        break;
      }
    }
  }
  exact = certified::Finished(chosen, exact.count);
}

// Up the precision ladder from the double answer: rows left in groups or with loose discs are
// refined on the compensated evaluation, or failing that solved again in exact arithmetic,
// which keeps the double answer where it runs out of budget.
inline void Climb(std::span<const Complex> row, CertifiedRoots& answer) {
  if (!certified::WorthClimbing(answer)) return;
  const std::span<const Complex> c = row.first(answer.count + 1);
  // Only distinct roots come apart in floating point, and the modular test costs far less
  // than sweeps that cannot succeed.
  if (certified::exact::ProvedSquareFree(c)) {
    if (auto refined = certified::CompensatedRoots(c, answer)) {
      KeepTighterDiscs(answer, *refined);
      answer = *refined;
      return;
    }
  }
  auto exact = certified::exact::ExactRoots(certified::exact::FromDoubles(c),
                                            std::span(answer.roots.data(), answer.count));
  if (!exact) return;
  KeepTighterDiscs(answer, *exact);
  answer = *exact;
}

// Rows of one degree waiting for the quick path, solved many at a time; the rows it cannot
// certify go to the general solver.
class QuickPath {
 public:
  explicit QuickPath(int degree) : degree_(degree) {}

  void Add(const Complex* row, CertifiedRoots& answer) {
    answers_[count_] = &answer;
    problems_[count_++] = row;
    if (count_ == kCapacity) Flush();
  }

  void Flush() {
    if (count_ == 0) return;
    certified::SolveLanes(degree_, std::span(problems_.data(), count_),
                          std::span(answers_.data(), count_), std::span(answered_.data(), count_));
    for (int q = 0; q < count_; ++q) {
      const std::span<const Complex> row(problems_[q], degree_ + 1);
      if (!answered_[q]) *answers_[q] = SolveGeneral(row);
      // While the answer is still in the cache.
      Climb(row, *answers_[q]);
    }
    count_ = 0;
  }

 private:
  // Enough that lanes seldom wait for work at the end.
  static constexpr int kCapacity = 16 * certified::kLanes;
  int degree_;
  // Not initialised: a call with one row should not pay for clearing them.
  std::array<const Complex*, kCapacity> problems_;
  std::array<CertifiedRoots*, kCapacity> answers_;
  std::array<bool, kCapacity> answered_;
  int count_ = 0;
};

void CheckRows(std::span<const Complex> coefficients, int row_length, std::size_t rows) {
  if (row_length < 2 || row_length > 5) {
    throw std::invalid_argument("SolveCertified takes 2 to 5 coefficients");
  }
  if (coefficients.size() != rows * static_cast<std::size_t>(row_length)) {
    throw std::invalid_argument("SolveCertifiedRows: coefficients do not fill the rows");
  }
  for (const Complex c : coefficients) {
    if (!certified::IsFinite(c))
      throw std::invalid_argument("SolveCertified: non-finite coefficient");
  }
}

// SolveCertifiedRows in the environment the proofs need.
void SolveRows(std::span<const Complex> coefficients, int row_length,
               std::span<CertifiedRoots> roots) {
  CheckRows(coefficients, row_length, roots.size());
  // One queue for each degree 2, 3 and 4, as the lanes share a degree.
  std::array<QuickPath, 3> quick{QuickPath(2), QuickPath(3), QuickPath(4)};
  for (std::size_t r = 0; r < roots.size(); ++r) {
    const auto row = coefficients.subspan(r * row_length, row_length);
    // The quick path takes degree 2 to 4 with every root nonzero.
    const int n = DegreeOf(row);
    if (n >= 2 && row[0] != Complex(0)) {
      quick[n - 2].Add(row.data(), roots[r]);
    } else {
      roots[r] = SolveGeneral(row);
      Climb(row, roots[r]);
    }
  }
  for (QuickPath& queue : quick) queue.Flush();
}

}  // namespace

void SolveCertifiedRows(std::span<const std::complex<double>> coefficients, int row_length,
                        std::span<CertifiedRoots> roots) {
  const certified::NearestRounding environment;
  SolveRows(coefficients, row_length, roots);
}

CertifiedRoots SolveCertified(std::span<const std::complex<double>> coefficients) {
  const certified::NearestRounding environment;
  CertifiedRoots roots{};
  SolveRows(coefficients, static_cast<int>(coefficients.size()), std::span(&roots, 1));
  return roots;
}

}  // namespace kalvo
