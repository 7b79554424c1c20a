// Number text against the C library, side by side on the same values and texts:
// DoubleToText vs snprintf("%.15G"), TextToDouble vs strtod (in the "C" locale).

#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/text/number_text.h"

namespace {

// A power of two, so the modulo in the timed loops reduces to a cheap bit mask.
constexpr std::size_t kCount = 4096;

// Magnitudes a window typically shows: 1e-20 to 1e20, either sign.
std::vector<double> TypicalValues() {
  // The fixed seed gives the same values on every run, which keeps results comparable.
  std::mt19937_64 random(1);
  std::uniform_real_distribution<double> decade(-20, 20);
  // The exponent is drawn uniformly, not the value, so small and large magnitudes are equally
  // frequent. Signs alternate, starting with a positive value.
  std::vector<double> values;
  for (std::size_t i = 0; i < kCount; ++i)
    values.push_back((i % 2 ? -1 : 1) * std::pow(10.0, decade(random)));
  return values;
}

// Any finite double: random bit patterns.
std::vector<double> AnyValues() {
  std::mt19937_64 random(2);
  std::vector<double> values;
  // Patterns with all exponent bits set are infinities or NaNs, about 1 in 2048, and are drawn
  // again until the table is full.
  while (values.size() < kCount) {
    const double x = std::bit_cast<double>(random());
    if (std::isfinite(x)) values.push_back(x);
  }
  return values;
}

// Both parsers read what DoubleToText writes, so their input has its digits and format, not those
// of snprintf.
std::vector<std::string> TextsOf(const std::vector<double>& values) {
  std::vector<std::string> texts;
  for (double x : values) texts.push_back(kalvo::DoubleToText(x, '.'));
  return texts;
}

// Both tables are built on the first call, whichever is asked for. The benchmarks call this before
// their timed loop, so only the lookup is measured.
const std::vector<double>& Values(bool any) {
  static const std::vector<double> typical = TypicalValues();
  static const std::vector<double> all = AnyValues();
  return any ? all : typical;
}

const std::vector<std::string>& Texts(bool any) {
  static const std::vector<std::string> typical = TextsOf(Values(false));
  static const std::vector<std::string> all = TextsOf(Values(true));
  return any ? all : typical;
}

void BM_DoubleToText(benchmark::State& state, bool any) {
  const std::vector<double>& values = Values(any);
  std::size_t i = 0;
  for (auto _ : state) {
    // The index wraps round the table: iteration 4096 uses the first value again.
    benchmark::DoNotOptimize(kalvo::DoubleToText(values[i++ % kCount], '.'));
  }
}

void BM_Snprintf15G(benchmark::State& state, bool any) {
  const std::vector<double>& values = Values(any);
  // Large enough for the longest result: -1.23456789012345E-308 takes 22 characters and the
  // terminator.
  char buffer[32];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.15G", values[i++ % kCount]));
    // DoNotOptimize covers only the returned length; this makes the compiler treat the text in
    // buffer as read, so its writes must happen.
    benchmark::ClobberMemory();
  }
}

void BM_TextToDouble(benchmark::State& state, bool any) {
  const std::vector<std::string>& texts = Texts(any);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kalvo::TextToDouble(texts[i++ % kCount], '.'));
  }
}

void BM_Strtod(benchmark::State& state, bool any) {
  const std::vector<std::string>& texts = Texts(any);
  std::size_t i = 0;
  for (auto _ : state) {
    // strtod takes its decimal sign from the C locale setting, which stays "C" unless a program
    // calls setlocale.
    benchmark::DoNotOptimize(std::strtod(texts[i++ % kCount].c_str(), nullptr));
  }
}

// The middle argument becomes the name suffix, as in BM_DoubleToText/typical, and the last is
// passed as any. Registration order is run order, so each function is reported next to its C
// library counterpart.
BENCHMARK_CAPTURE(BM_DoubleToText, typical, false);
BENCHMARK_CAPTURE(BM_Snprintf15G, typical, false);
BENCHMARK_CAPTURE(BM_DoubleToText, any, true);
BENCHMARK_CAPTURE(BM_Snprintf15G, any, true);
BENCHMARK_CAPTURE(BM_TextToDouble, typical, false);
BENCHMARK_CAPTURE(BM_Strtod, typical, false);
BENCHMARK_CAPTURE(BM_TextToDouble, any, true);
BENCHMARK_CAPTURE(BM_Strtod, any, true);

}  // namespace

BENCHMARK_MAIN();
