// Prints the roots of z^2 - 2 as "real imag radius exponent", one a line.
#include <kalvo/certified_roots.h>

#include <cstdio>
#include <vector>

int main() {
  const std::vector<std::complex<double>> coefficients{-2, 0, 1};
  const kalvo::CertifiedRoots roots = kalvo::SolveCertified(coefficients);
  for (int i = 0; i < roots.count; ++i) {
    const kalvo::CertifiedRoot& r = roots.roots[i];
    std::printf("%.17g %.17g %g %d\n", r.value.real(), r.value.imag(), r.radius, r.exponent);
  }
}
