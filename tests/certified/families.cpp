#include "families.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace kalvo::testing {
namespace {

using Complex = std::complex<double>;
using Random = std::mt19937_64;

double Uniform(Random& random, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random);
}

bool Coin(Random& random) { return std::bernoulli_distribution(0.5)(random); }

double Angle(Random& random) { return Uniform(random, 0, 2 * std::numbers::pi); }

// A modulus spread log-uniformly over 1e-6..1e6.
double Spread(Random& random) { return std::pow(10.0, Uniform(random, -6, 6)); }

// A multiple of 1/16 in [-4, 4]: products of four of them are exact in double.
double Dyadic(Random& random) { return std::uniform_int_distribution<int>(-64, 64)(random) / 16.0; }

// The same for real roots and conjugate pairs (a pair given by its member with Im > 0), in
// real arithmetic, so that the coefficients are exactly real.
std::vector<Complex> FromRealFactors(std::span<const double> reals,
                                     std::span<const Complex> pairs) {
  std::vector<double> c{1};
  const auto multiply = [&c](std::span<const double> factor) {  // factor lowest first
    std::vector<double> product(c.size() + factor.size() - 1, 0.0);
    for (std::size_t i = 0; i < c.size(); ++i) {
      for (std::size_t j = 0; j < factor.size(); ++j) product[i + j] += c[i] * factor[j];
    }
    c = product;
  };
  for (const double root : reals) multiply(std::array{-root, 1.0});
  for (const Complex root : pairs) multiply(std::array{std::norm(root), -2 * root.real(), 1.0});
  return {c.begin(), c.end()};
}

Equation RandomCoefficients(Random& random, int degree, bool real) {
  Equation e;
  for (int k = 0; k <= degree; ++k) {
    e.coefficients.emplace_back(Uniform(random, -100, 100), real ? 0 : Uniform(random, -100, 100));
  }
  return e;
}

Equation SpreadRealRoots(Random& random, int degree) {
  std::vector<double> roots;
  for (int k = 0; k < degree; ++k) roots.push_back(Coin(random) ? Spread(random) : -Spread(random));
  return {FromRealFactors(roots, {}), {}};
}

// Roots c, c + h, c + 2h, ... with h a thousandth of c, along a random direction for complex
// clusters; or exact double and triple roots among dyadic ones.
Equation Cluster(Random& random, int degree, bool real) {
  const auto dyadic = [&] { return Complex(Dyadic(random), real ? 0 : Dyadic(random)); };
  std::vector<Complex> roots;
  switch (std::uniform_int_distribution<int>(0, 2)(random)) {
    case 0: {
      const double size = Uniform(random, 0.5, 10) * (Coin(random) ? 1 : -1);
      const Complex direction = real ? 1 : std::polar(1.0, Angle(random));
      const Complex centre = real ? Complex(size) : size * std::polar(1.0, Angle(random));
      for (int k = 0; k < degree; ++k)
        roots.push_back(centre + 1e-3 * std::abs(size) * k * direction);
      std::vector<double> reals;
      for (const Complex root : roots) reals.push_back(root.real());
      return {real ? FromRealFactors(reals, {}) : FromRoots(roots), {}};
    }
    case 1: {
      const Complex multiple = dyadic();
      roots.assign(2, multiple);
      break;
    }
    default: {
      const Complex multiple = dyadic();
      roots.assign(3, multiple);
      break;
    }
  }
  while (static_cast<int>(roots.size()) < degree) roots.push_back(dyadic());
  return {FromRoots(roots), roots};
}

// Random coefficients with the polynomial scaled by 2^s and its roots by 2^t, s and t chosen
// so that the coefficients reach out to the ends of the double range.
Equation ExtremeScales(Random& random, bool real) {
  Equation e = RandomCoefficients(random, 4, real);
  const int t = std::uniform_int_distribution<int>(-250, 250)(random);
  const int s = std::uniform_int_distribution<int>(std::max(-1000, -1000 - 4 * t),
                                                   std::min(1000, 1000 - 4 * t))(random);
  for (int k = 0; k <= 4; ++k) {
    e.coefficients[k] = {std::ldexp(e.coefficients[k].real(), s + t * k),
                         std::ldexp(e.coefficients[k].imag(), s + t * k)};
  }
  return e;
}

// Each coefficient at a scale of its own, anywhere in 1e-300..1e300: roots hundreds of orders
// of magnitude apart, some beyond the double range.
Equation ScatteredScales(Random& random, bool real) {
  Equation e;
  for (int k = 0; k <= 4; ++k) {
    const double scale = std::pow(10.0, Uniform(random, -300, 300));
    e.coefficients.emplace_back(Uniform(random, -1, 1) * scale,
                                real ? 0 : Uniform(random, -1, 1) * scale);
  }
  return e;
}

const std::array kFamilies{
    Family{"random real", true, true, [](Random& r) { return RandomCoefficients(r, 4, true); }},
    Family{"random complex", false, true,
           [](Random& r) { return RandomCoefficients(r, 4, false); }},
    Family{"spread real", true, true, [](Random& r) { return SpreadRealRoots(r, 4); }},
    Family{"spread complex", false, true,
           [](Random& r) {
             std::vector<Complex> roots;
             for (int k = 0; k < 4; ++k) roots.push_back(std::polar(Spread(r), Angle(r)));
             return Equation{FromRoots(roots), {}};
           }},
    Family{"four small real", true, true,
           [](Random& r) {
             std::vector<double> roots;
             for (int k = 0; k < 4; ++k) roots.push_back(Uniform(r, -0.5, 0.5));
             return Equation{FromRealFactors(roots, {}), {}};
           }},
    Family{"two small real and a pair", true, true,
           [](Random& r) {
             const std::array reals{Uniform(r, -0.5, 0.5), Uniform(r, -0.5, 0.5)};
             const std::array pair{Complex(Uniform(r, -0.5, 0.5), Uniform(r, 0, 0.5))};
             return Equation{FromRealFactors(reals, pair), {}};
           }},
    Family{"large pair beside two small real", true, true,
           [](Random& r) {
             const std::array reals{Uniform(r, -0.5, 0.5), Uniform(r, -0.5, 0.5)};
             const std::array pair{Complex(Uniform(r, -5e5, 5e5), Uniform(r, 0, 5e5))};
             return Equation{FromRealFactors(reals, pair), {}};
           }},
    Family{"real clusters", true, false, [](Random& r) { return Cluster(r, 4, true); }},
    Family{"complex clusters", false, false, [](Random& r) { return Cluster(r, 4, false); }},
    Family{"extreme scales real", true, true, [](Random& r) { return ExtremeScales(r, true); }},
    Family{"extreme scales complex", false, true,
           [](Random& r) { return ExtremeScales(r, false); }},
    Family{"scattered scales real", true, true, [](Random& r) { return ScatteredScales(r, true); },
           500},
    Family{"scattered scales complex", false, true,
           [](Random& r) { return ScatteredScales(r, false); }, 500},
    Family{"cubic random", true, true, [](Random& r) { return RandomCoefficients(r, 3, true); }},
    Family{"cubic spread", true, true, [](Random& r) { return SpreadRealRoots(r, 3); }},
    Family{"cubic clusters", true, false, [](Random& r) { return Cluster(r, 3, true); }},
    Family{"quadratic random", true, true,
           [](Random& r) { return RandomCoefficients(r, 2, true); }},
    Family{"quadratic spread", true, true, [](Random& r) { return SpreadRealRoots(r, 2); }},
};

}  // namespace

std::vector<Complex> FromRoots(std::span<const Complex> roots) {
  std::vector<Complex> c{1};
  for (const Complex root : roots) {
    c.push_back(0);
    for (std::size_t k = c.size() - 1; k > 0; --k) c[k] = c[k - 1] - root * c[k];
    c[0] = -root * c[0];
  }
  return c;
}

std::span<const Family> Families() { return kFamilies; }

std::vector<Equation> MakeEquations(const Family& family, int count) {
  // FNV-1a of the name: a seed of its own for each family, the same with every library.
  std::uint64_t seed = 14695981039346656037u;
  for (const char c : family.name) seed = (seed ^ static_cast<unsigned char>(c)) * 1099511628211u;
  Random random(seed);
  std::vector<Equation> equations;
  for (int i = 0; i < count; ++i) equations.push_back(family.make(random));
  return equations;
}

}  // namespace kalvo::testing
