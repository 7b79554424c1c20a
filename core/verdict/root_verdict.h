#pragma once
// How good the window's shown roots are, judged against the certified roots of the same
// coefficients: for each shown root, the true root it stands for, how many of its significant
// digits are proved right, or that it is proved wrong.

#include <kalvo/certified_roots.h>

#include <array>
#include <complex>
#include <span>

namespace kalvo {

// The window shows 15 significant digits; no more can be proved right.
inline constexpr int kShownDigits = 15;
// A shown root farther than this fraction of its modulus from every true root is wrong.
inline constexpr double kWrongFraction = 1e-6;

enum class RootStanding {
  kProved,    // `digits` significant digits proved right
  kWrong,     // farther than kWrongFraction of its modulus from every true root
  kUnproved,  // the certified library proved no bound for the root it stands for
};

struct RootVerdict {
  RootStanding standing = RootStanding::kUnproved;
  int certified = 0;     // the certified root (index into CertifiedRoots::roots) it stands for
  int digits = 0;        // significant digits proved right, 0..kShownDigits
  int cluster_size = 1;  // discs in the group of that certified root; 1: its disc meets no other
  // The true root may be 0, or the shown one is 0: digits count against the roots' scale, not
  // against the shown root's own modulus.
  bool near_zero = false;
  long double error_at_most = 0;      // |shown - the true root it stands for| at most
  long double distance_at_least = 0;  // |shown - every true root| at least
};

struct RootsVerdict {
  int count = 0;  // shown roots judged; 0: nothing to show
  std::array<std::complex<double>, 4> shown{};
  CertifiedRoots certified{};
  std::array<RootVerdict, 4> roots{};
};

// The value of a certified root, value·2^exponent, and its radius, in extended range.
std::complex<long double> CertifiedValue(const CertifiedRoot& root);
long double CertifiedRadius(const CertifiedRoot& root);

// Judges the `shown` roots of the polynomial with `coefficients[k]` multiplying z^k (the
// doubles the window read). A count of shown roots other than the certified degree, or
// coefficients the certified library refuses, leave nothing to show. The verdict is the same
// whatever floating-point settings the caller has; so are the texts of verdict_text.h.
RootsVerdict JudgeShownRoots(std::span<const std::complex<double>, 5> coefficients,
                             std::span<const std::complex<double>> shown);

}  // namespace kalvo
