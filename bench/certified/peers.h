// Other root finders the certified solver is measured against, each behind the same call.
// Which of them exist depends on what was found when the benchmarks were configured.
#pragma once

#include <array>
#include <complex>
#include <span>
#include <string_view>

namespace kalvo::bench {

using Roots = std::array<std::complex<double>, 4>;

struct Peer {
  const char* name;
  bool real_only;  // takes real coefficients only
  // Families it is not run on: it does not finish them, or crashes.
  std::span<const std::string_view> skipped_families;
  // Roots of sum c[k] z^k (leading coefficient nonzero, degree 1..4) into roots[0..degree-1].
  void (*solve)(std::span<const std::complex<double>> c, Roots& roots);
  // The degrees it solves, bit k for degree k: closed forms take one or two.
  unsigned degrees = 0b11110;
};

std::span<const Peer> Peers();

// Whether the peer is run on a family, given whether its coefficients are real and the degree
// of its equations.
bool Runs(const Peer& peer, std::string_view family, bool real, int degree);

}  // namespace kalvo::bench
