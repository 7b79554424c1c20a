#include "exact/root_discs.h"

#include <acb_poly.h>
#include <flint/fmpz.h>

#include <cmath>

#include "exact/flint_value.h"
#include "ladder_tuning.h"

namespace kalvo::certified::exact {
namespace {

class Balls {
 public:
  explicit Balls(int count) : count_(count), balls_(_acb_vec_init(count)) {}
  ~Balls() { _acb_vec_clear(balls_, count_); }
  Balls(const Balls&) = delete;
  Balls& operator=(const Balls&) = delete;
  acb_ptr get() const { return balls_; }
  acb_ptr operator[](int i) const { return balls_ + i; }

 private:
  int count_;
  acb_ptr balls_;
};

using Ball = FlintValue<acb_struct, acb_init, acb_clear>;
using Integer = FlintValue<fmpz, fmpz_init, fmpz_clear>;
using Magnitude = FlintValue<mag_struct, mag_init, mag_clear>;
using BallPolynomial = FlintValue<acb_poly_struct, acb_poly_init, acb_poly_clear>;

// The factor times the least common multiple of its denominators: integer coefficients,
// exact in Arb's balls.
void SetIntegerMultiple(BallPolynomial& poly, const GaussianPolynomial& factor) {
  const mpz_class scale = CommonDenominator(factor);
  Ball coefficient;
  Integer integer;
  for (std::size_t k = 0; k < factor.size(); ++k) {
    const mpq_class re = factor[k].re * scale;
    const mpq_class im = factor[k].im * scale;
    fmpz_set_mpz(integer.get(), re.get_num_mpz_t());
    arb_set_fmpz(acb_realref(coefficient.get()), integer.get());
    fmpz_set_mpz(integer.get(), im.get_num_mpz_t());
    arb_set_fmpz(acb_imagref(coefficient.get()), integer.get());
    acb_poly_set_coeff_acb(poly.get(), static_cast<slong>(k), coefficient.get());
  }
}

// The other ball that holds the conjugate of ball i's root, i itself for a real root, or -1
// while that is not yet told: every root lies in one of the disjoint balls, so when the mirror
// image of ball i meets only ball j, ball j holds the conjugate.
int ConjugateOf(const Balls& balls, int count, int i) {
  Ball mirror;
  acb_conj(mirror.get(), balls[i]);
  int found = -1;
  int met = 0;
  for (int j = 0; j < count; ++j) {
    if (acb_overlaps(mirror.get(), balls[j])) {
      found = j;
      ++met;
    }
  }
  return met == 1 ? found : -1;
}

// The double disc about a ball: centred on the doubles nearest the ball's centre, scaled so
// that the larger part lies in [1, 2), with a radius that covers the whole ball. The ball is
// accurate to kExactRelativeAccuracyBits, so its larger part's interval excludes 0.
ScaledRoot DiscAbout(const acb_t ball) {
  const slong top = std::max(arf_abs_bound_lt_2exp_si(arb_midref(acb_realref(ball))),
                             arf_abs_bound_lt_2exp_si(arb_midref(acb_imagref(ball))));
  const int exponent = static_cast<int>(top - 1);
  Ball scaled;
  acb_mul_2exp_si(scaled.get(), ball, -exponent);
  // A part whose interval holds 0 is taken as 0: what is left of it is noise below the ball's
  // accuracy, and an imaginary root should read as one.
  const auto centre_part = [](const arb_t part) {
    return arb_contains_zero(part) ? 0.0 : arf_get_d(arb_midref(part), ARF_RND_NEAR);
  };
  const double re = centre_part(acb_realref(scaled.get()));
  const double im = centre_part(acb_imagref(scaled.get()));
  // |ball - centre| from above: the centre's doubles subtracted exactly.
  Ball centre;
  acb_set_d_d(centre.get(), re, im);
  acb_sub(scaled.get(), scaled.get(), centre.get(), kExactConversionPrecision);
  Magnitude reach;
  acb_get_mag(reach.get(), scaled.get());
  double radius = mag_get_d(reach.get());
  // Below the subnormals a bound would read 0.
  if (radius == 0 && !mag_is_zero(reach.get())) radius = std::nextafter(0.0, 1.0);
  return {{re, im}, radius, exponent};
}

bool Accurate(const Balls& balls, int count) {
  for (int i = 0; i < count; ++i) {
    if (acb_rel_accuracy_bits(balls[i]) < kExactRelativeAccuracyBits) return false;
  }
  return true;
}

// Real factor: each ball's conjugate partner, or nothing while one is not yet told.
std::optional<std::vector<int>> Conjugates(const Balls& balls, int count) {
  std::vector<int> partner(count);
  for (int i = 0; i < count; ++i) {
    partner[i] = ConjugateOf(balls, count, i);
    if (partner[i] < 0) return std::nullopt;
  }
  for (int i = 0; i < count; ++i) {
    if (partner[partner[i]] != i) return std::nullopt;
  }
  return partner;
}

std::vector<ScaledRoot> Discs(const Balls& balls, int count, const std::vector<int>* partner) {
  std::vector<ScaledRoot> discs;
  for (int i = 0; i < count; ++i) {
    if (partner == nullptr) {
      discs.push_back(DiscAbout(balls[i]));
      continue;
    }
    const int j = (*partner)[i];
    if (j == i) {
      // The root is real and in the ball, so also in the ball's real part.
      Ball real;
      arb_set(acb_realref(real.get()), acb_realref(balls[i]));
      discs.push_back(DiscAbout(real.get()));
    } else if (i < j) {
      // One disc of the pair and its mirror image, which holds the other root.
      const bool i_upper =
          arf_cmp(arb_midref(acb_imagref(balls[i])), arb_midref(acb_imagref(balls[j]))) >= 0;
      const ScaledRoot upper = DiscAbout(balls[i_upper ? i : j]);
      discs.push_back(upper);
      discs.push_back({std::conj(upper.value), upper.radius, upper.exponent});
    }
  }
  return discs;
}

// The centres of the last balls, to start the next precision from.
void KeepCentres(const Balls& balls, int count) {
  for (int i = 0; i < count; ++i) {
    mag_zero(arb_radref(acb_realref(balls[i])));
    mag_zero(arb_radref(acb_imagref(balls[i])));
  }
}

}  // namespace

std::optional<std::vector<ScaledRoot>> RootDiscs(const GaussianPolynomial& factor,
                                                 std::span<const CertifiedRoot> approximations) {
  const int degree = Degree(factor);
  const bool real = IsReal(factor);
  BallPolynomial poly;
  SetIntegerMultiple(poly, factor);
  Balls balls(degree);
  // Equal points would stall the search (Weierstrass steps divide by their differences).
  bool started = static_cast<int>(approximations.size()) == degree;
  for (int i = 0; i < degree && started; ++i) {
    for (int j = 0; j < i; ++j) {
      const CertifiedRoot& a = approximations[i];
      const CertifiedRoot& b = approximations[j];
      if (a.value == b.value && a.exponent == b.exponent) started = false;
    }
  }
  if (started) {
    // Each turned a little off its place: from points on the axis or in exact conjugate pairs
    // the steps of a real polynomial never leave the axis, and a group's representatives
    // there may stand for roots off it.
    Ball turn;
    for (int i = 0; i < degree; ++i) {
      const CertifiedRoot& a = approximations[i];
      acb_set_d_d(turn.get(), 1, kStartTurn * (i + 1));
      acb_set_d_d(balls[i], a.value.real(), a.value.imag());
      acb_mul(balls[i], balls[i], turn.get(), kExactStartPrecision);
      acb_mul_2exp_si(balls[i], balls[i], a.exponent);
    }
  }
  for (slong precision = kExactStartPrecision; precision <= kExactPrecisionBudget; precision *= 2) {
    const bool first = precision == kExactStartPrecision;
    const slong isolated = acb_poly_find_roots(
        balls.get(), poly.get(), first && !started ? nullptr : balls.get(), precision, precision);
    if (isolated < degree || !Accurate(balls, degree)) {
      KeepCentres(balls, degree);
      continue;
    }
    if (!real) return Discs(balls, degree, nullptr);
    if (const auto partner = Conjugates(balls, degree)) return Discs(balls, degree, &*partner);
    KeepCentres(balls, degree);
  }
  return std::nullopt;
}

}  // namespace kalvo::certified::exact
