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
  const Split<double> x = Halves(a.high.real());
  const Split<double> y = Halves(a.high.imag());
  const Split<double> u = Halves(w.real());
  const Split<double> v = Halves(w.imag());
  const Exact<double> xu = TwoProduct(x, u);
  const Exact<double> yv = TwoProduct(y, v);
  const Exact<double> xv = TwoProduct(x, v);
  const Exact<double> yu = TwoProduct(y, u);
  const Exact<double> product_re = TwoSum(xu.value, -yv.value);
  const Exact<double> product_im = TwoSum(xv.value, yu.value);
  const Exact<double> sum_re = TwoSum(product_re.value, addend.high.real());
  const Exact<double> sum_im = TwoSum(product_im.value, addend.high.imag());
  const Complex errors(((xu.error - yv.error) + product_re.error) + sum_re.error,
                       ((xv.error + yu.error) + product_im.error) + sum_im.error);
  return {{sum_re.value, sum_im.value}, Mul(a.low, w) + addend.low + errors};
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

}  // namespace kalvo::certified
