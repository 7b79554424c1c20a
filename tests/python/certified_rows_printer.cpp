// Prints the certified solver's answer for each row of a table, for the Python module's tests
// to compare with. Input lines: real and imaginary part of each coefficient, lowest power
// first; '#' starts a comment. Output lines: the root count, then real part, imaginary part,
// radius and exponent of each root, numbers in hexadecimal so that they read back exactly.
#include <kalvo/certified_roots.h>

#include <complex>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::complex<double>> ParseRow(const std::string& line) {
  std::istringstream fields(line.substr(0, line.find('#')));
  std::vector<std::complex<double>> coefficients;
  std::string real;
  std::string imaginary;
  // strtod, unlike std::stod, keeps a subnormal result.
  while (fields >> real >> imaginary)
    coefficients.emplace_back(std::strtod(real.c_str(), nullptr),
                              std::strtod(imaginary.c_str(), nullptr));
  return coefficients;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: certified_rows_printer TABLE\n";
    return 2;
  }
  std::ifstream table(argv[1]);
  std::string line;
  while (std::getline(table, line)) {
    const std::vector<std::complex<double>> coefficients = ParseRow(line);
    if (coefficients.empty()) continue;
    const kalvo::CertifiedRoots solved = kalvo::SolveCertified(coefficients);
    std::printf("%d", solved.count);
    for (int i = 0; i < solved.count; ++i) {
      const kalvo::CertifiedRoot& root = solved.roots[i];
      std::printf(" %a %a %a %d", root.value.real(), root.value.imag(), root.radius, root.exponent);
    }
    std::printf("\n");
  }
  return table.eof() ? 0 : 1;
}
