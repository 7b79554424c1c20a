// How many digits the certified radii prove, family by family: the median and 99th percentile of
// radius/|root|, also in units of 2^-52 (the spacing of doubles at 1, "ulps"), over the isolated
// discs (meeting no other disc) and over the rest (clusters). Needs no ground truth, so it takes
// many equations: kalvo-solve --certified and the Python module give these same radii.
#include <kalvo/certified_roots.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "families.h"

namespace {

constexpr int kEquations = 100000;
constexpr double kUlp = 0x1p-52;

using LongComplex = std::complex<long double>;

long double Quantile(std::vector<long double>& v, double q) {
  const auto k = static_cast<std::ptrdiff_t>(q * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), v.begin() + k, v.end());
  return v[k];
}

std::string Summary(std::vector<long double> ratios) {
  if (ratios.empty()) return "-";
  const long double median = Quantile(ratios, 0.5);
  const long double p99 = Quantile(ratios, 0.99);
  char text[120];
  std::snprintf(text, sizeof text,
                "%7zu discs  median %8.2Le (%6.2Lf ulp)  p99 %8.2Le (%8.2Lf ulp)", ratios.size(),
                median, median / kUlp, p99, p99 / kUlp);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  // An argument keeps the families whose names contain it.
  const std::string_view only = argc > 1 ? argv[1] : "";
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // a line per family as it is done
  std::printf("radius/|root|, %d equations a family\n", kEquations);
  for (const auto& family : kalvo::testing::Families()) {
    if (family.name.find(only) == std::string_view::npos) continue;
    const auto equations = kalvo::testing::MakeEquations(family, kEquations);
    std::vector<std::complex<double>> rows;
    const int length = static_cast<int>(equations.front().coefficients.size());
    for (const auto& e : equations) {
      rows.insert(rows.end(), e.coefficients.begin(), e.coefficients.end());
    }
    std::vector<kalvo::CertifiedRoots> answers(equations.size());
    kalvo::SolveCertifiedRows(rows, length, answers);
    std::vector<long double> isolated;
    std::vector<long double> grouped;
    for (const auto& answer : answers) {
      std::vector<LongComplex> value(answer.count);
      std::vector<long double> radius(answer.count);
      for (int i = 0; i < answer.count; ++i) {
        const kalvo::CertifiedRoot& r = answer.roots[i];
        value[i] = {std::ldexp(static_cast<long double>(r.value.real()), r.exponent),
                    std::ldexp(static_cast<long double>(r.value.imag()), r.exponent)};
        radius[i] = std::ldexp(static_cast<long double>(r.radius), r.exponent);
      }
      for (int i = 0; i < answer.count; ++i) {
        if (value[i] == LongComplex(0)) continue;  // an exact zero root
        bool alone = true;
        for (int j = 0; j < answer.count; ++j) {
          if (j != i && std::abs(value[i] - value[j]) <= radius[i] + radius[j]) alone = false;
        }
        (alone ? isolated : grouped).push_back(radius[i] / std::abs(value[i]));
      }
    }
    std::printf("%-34s isolated %s\n%-34s grouped  %s\n", std::string(family.name).c_str(),
                Summary(isolated).c_str(), "", Summary(grouped).c_str());
  }
}
