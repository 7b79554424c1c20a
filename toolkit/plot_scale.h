#pragma once
// The arithmetic of a plot's axes, apart from any drawing: round tick values, their texts,
// and the log-modulus view's radius.

#include <complex>
#include <string>
#include <vector>

namespace kalvo {

// Multiples of a round step (1, 2 or 5 times a power of ten) within [low, high], about
// `wanted` of them.
std::vector<double> RoundTicks(double low, double high, int wanted);

// A tick value with as many digits as its step needs, and the given decimal separator:
// 0.30000000000000004 on a step of 0.1 reads "0.3".
std::string TickText(double value, double step, char decimal_separator);

// The distance from the centre at which the log-modulus view draws z: log10 |z| - floor_log,
// 0 for z = 0 and never less.
double LogRadius(std::complex<long double> z, double floor_log);

}  // namespace kalvo
