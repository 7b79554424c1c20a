// Kalvo's start-up beside a minimal Qt Widgets program that shows one empty window: the time
// from spawning the process to its first painted frame, and its peak memory, on a private
// X server. Targets: at most 1.5 times the minimal program's time, 1.3 times its memory.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "bench/startup/first_paint.h"
#include "bench/startup/x_server.h"

namespace kalvo {
namespace {

const XServer* server = nullptr;

struct Program {
  const char* path;
  const char* name;
};

// Kalvo, the yardstick of the targets, and a window with one line of text for reference.
constexpr Program kPrograms[] = {
    {KALVO_PROGRAM, "kalvo"},
    {MINIMAL_WINDOW_PROGRAM, "minimal"},
    {LABEL_WINDOW_PROGRAM, "one_label"},
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Each iteration starts every program in turn, so all see the same machine load; the
// iteration time is Kalvo's.
void BM_StartupBesideMinimalQtWindow(benchmark::State& state) {
  for (const Program& program : kPrograms) {
    MeasureFirstPaint(server->Display(), program.path);  // fills the file and font caches
  }
  std::vector<double> ms[std::size(kPrograms)];
  std::vector<double> mib[std::size(kPrograms)];
  for (auto _ : state) {
    for (std::size_t i = 0; i < std::size(kPrograms); ++i) {
      const StartupMeasurement measured = MeasureFirstPaint(server->Display(), kPrograms[i].path);
      if (!measured.ok) {
        state.SkipWithError("a program showed no painted window");
        return;
      }
      ms[i].push_back(measured.seconds_to_first_paint * 1e3);
      mib[i].push_back(measured.peak_rss_mib);
    }
    state.SetIterationTime(ms[0].back() / 1e3);
  }
  for (std::size_t i = 0; i < std::size(kPrograms); ++i) {
    state.counters[std::string(kPrograms[i].name) + "_ms"] = Median(ms[i]);
    state.counters[std::string(kPrograms[i].name) + "_MiB"] = Median(mib[i]);
  }
  state.counters["time_ratio"] = Median(ms[0]) / Median(ms[1]);
  state.counters["memory_ratio"] = Median(mib[0]) / Median(mib[1]);
  state.SetLabel("medians; targets time_ratio <= 1.5, memory_ratio <= 1.3 (kalvo / minimal)");
}
BENCHMARK(BM_StartupBesideMinimalQtWindow)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvo

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const kalvo::XServer x_server;
  if (x_server.Display().empty()) {
    std::fputs("bench_startup: Xvfb did not start\n", stderr);
    return 1;
  }
  kalvo::server = &x_server;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
