/*
 * Plain functions without shared state; the step between the values of RoundTicks decides how many
 * digits TickText writes.
 */
#include "toolkit/plot_scale.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace kalvo {

std::vector<double> RoundTicks(double low, double high, int wanted) {
  std::vector<double> ticks;
  // The negated test also turns away NaN bounds.
  if (!(high > low) || !std::isfinite(high - low) || wanted < 1) return ticks;
  const double rough = (high - low) / wanted;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  // From 0 to 10 with 6 wanted, rough is 1.67 and power 1, so the step is 2; a rough of 7 matches
  // no factor and keeps 10.
  double step = 10 * power;
  for (double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= rough) {
      step = factor * power;
      break;
    }
  }
  if (!(step > 0)) return ticks;
  for (double k = std::ceil(low / step); k * step <= high; ++k) {
    // std::ceil can give -0.0; this stores a plain 0.
    ticks.push_back(k == 0 ? 0.0 : k * step);
  }
  return ticks;
}

std::string TickText(double value, double step, char decimal_separator) {
  if (value == 0 || !(step > 0)) return "0";
  // Counts digits from the value's leading place to the step's: 12.5 on 0.5 has exponents 1 and
  // -1, so 3 digits.
  const int digits = std::clamp(
      static_cast<int>(std::floor(std::log10(std::abs(value))) - std::floor(std::log10(step))) + 1,
      1, 17);
  std::array<char, 40> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                 std::chars_format::general, digits)
                       .ptr;
  std::string text(buffer.data(), end);
  std::replace(text.begin(), text.end(), '.', decimal_separator);
  return text;
}

double LogRadius(std::complex<long double> z, double floor_log) {
  const long double modulus = std::abs(z);
  if (modulus == 0) return 0;
  return std::max(0.0, static_cast<double>(std::log10(modulus)) - floor_log);
}

}  // namespace kalvo
