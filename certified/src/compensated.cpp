#include "compensated.h"

#include <type_traits>

#include "proof.h"

namespace kalvo::certified {
namespace {

// high + low, with low carrying the errors of high's roundings; Number is double or Complex.
template <typename Number>
struct Compensated {
  Number high;
  Number low;
};

// a·x + addend, the new roundings added to the low part.
Compensated<double> MulAdd(const Compensated<double>& a, double x,
                           const Compensated<double>& addend) {
  const Exact<double> product = TwoProduct(Halves(a.high), Halves(x));
  const Exact<double> sum = TwoSum(product.value, addend.high);
  return {sum.value, a.low * x + addend.low + (product.error + sum.error)};
}

Compensated<Complex> MulAdd(const Compensated<Complex>& a, Complex w,
                            const Compensated<Complex>& addend) {
  const CompensatedStep<double> step =
      StepExactly<double>({a.high.real(), a.high.imag()}, Halves(w.real()), Halves(w.imag()),
                          {addend.high.real(), addend.high.imag()});
  return {{step.value.re, step.value.im},
          Mul(a.low, w) + addend.low + Complex(step.error.re, step.error.im)};
}

// Horner's scheme on Number (double for real coefficients at a real point: a quarter of the
// work, the same result).
template <typename Number>
AccurateEvaluation Horner(const Polynomial& p, Number w, bool with_derivative) {
  const auto coefficient = [&p](int k) {
    if constexpr (std::is_same_v<Number, double>) {
      return p.coefficients[k].real();
    } else {
      return p.coefficients[k];
    }
  };
  Compensated<Number> value{coefficient(p.degree), 0};
  Compensated<Number> derivative{0, 0};
  for (int k = p.degree - 1; k >= 0; --k) {
    if (with_derivative) derivative = MulAdd(derivative, w, value);
    value = MulAdd(value, w, {coefficient(k), 0});
  }
  return {value.high + value.low, derivative.high + derivative.low};
}

}  // namespace

AccurateEvaluation EvaluateAccurately(const Polynomial& p, Complex w, bool with_derivative) {
  if (p.real && w.imag() == 0) return Horner(p, w.real(), with_derivative);
  return Horner(p, w, with_derivative);
}

Complex AccurateAberthStep(const Polynomial& p, std::span<const Complex> w, std::size_t i) {
  const AccurateEvaluation e = EvaluateAccurately(p, w[i]);
  Complex sum = 0;
  for (std::size_t j = 0; j < w.size(); ++j) {
    if (j != i) sum += Div(1.0, w[i] - w[j]);
  }
  const Complex newton = Div(e.value, e.derivative);
  return Div(newton, 1.0 - Mul(newton, sum));
}

}  // namespace kalvo::certified
