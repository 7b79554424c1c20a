// Median and largest relative error of every root, family by family, for the certified solver
// and its peers against Arb's roots; for the certified solver also the equations whose discs
// break the promise (there should be none) and the median ratio of radius to actual error.
#include <kalvo/certified_roots.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "families.h"
#include "ground_truth.h"
#include "guarantee.h"
#include "peers.h"

namespace {

using kalvo::testing::LongComplex;

constexpr int kEquations = 10000;

long double Median(std::vector<long double> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  // An argument keeps the families whose names contain it.
  const std::string_view only = argc > 1 ? argv[1] : "";
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // a line per family as it is done
  std::printf("%-34s %-15s %10s %10s %s\n", "family", "solver", "median", "max", "notes");
  for (const auto& family : kalvo::testing::Families()) {
    if (family.name.find(only) == std::string_view::npos) continue;
    std::map<std::string, std::vector<long double>> errors;
    std::vector<long double> radius_ratios;
    int broken = 0;
    const auto equations = kalvo::testing::MakeEquations(family, kEquations);
    const int degree = static_cast<int>(equations.front().coefficients.size()) - 1;
    for (const auto& equation : equations) {
      const auto truth = kalvo::testing::TrueRoots(equation.coefficients, equation.exact_roots);
      const auto certified = kalvo::SolveCertified(equation.coefficients);
      if (!kalvo::testing::GuaranteeViolation(certified, truth).empty()) ++broken;
      const auto values = kalvo::testing::Values(certified);
      const auto own = kalvo::testing::RelativeErrors(values, truth);
      auto& kalvo_errors = errors["Kalvo certified"];
      kalvo_errors.insert(kalvo_errors.end(), own.begin(), own.end());
      for (int i = 0; i < certified.count; ++i) {
        const long double error = std::abs(values[i]) * own[i];
        if (error > 0) radius_ratios.push_back(certified.roots[i].radius / error);
      }
      for (const auto& peer : kalvo::bench::Peers()) {
        if (!kalvo::bench::Runs(peer, family.name, family.real, degree)) continue;
        kalvo::bench::Roots roots{};
        peer.solve(equation.coefficients, roots);
        std::vector<LongComplex> approximations(roots.begin(), roots.begin() + certified.count);
        auto e = kalvo::testing::RelativeErrors(approximations, truth);
        // A root a solver did not return, or returned as NaN, counts as infinitely wrong.
        for (auto& error : e) error = std::isnan(error) ? INFINITY : error;
        auto& peer_errors = errors[peer.name];
        peer_errors.insert(peer_errors.end(), e.begin(), e.end());
      }
    }
    for (const auto& [solver, e] : errors) {
      std::string notes;
      if (solver == "Kalvo certified") {
        notes = "broken discs " + std::to_string(broken);
        if (!radius_ratios.empty()) {
          notes +=
              ", median radius/error " + std::to_string(static_cast<double>(Median(radius_ratios)));
        }
      }
      std::printf("%-34s %-15s %10.2Le %10.2Le %s\n", std::string(family.name).c_str(),
                  solver.c_str(), Median(e), *std::max_element(e.begin(), e.end()), notes.c_str());
    }
  }
}
