// The hidden test run, 10000 equations, on the offscreen platform: where its time goes.
//   CalculationOnly     the commands on plain texts, no window at all
//   WindowNoRepaint     the real form's edits, but no painting
//   Window              Button4Click as the program runs it
//   WindowFullRepaint   painting the whole form after every equation

#include <benchmark/benchmark.h>

#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/form/unit1.h"
#include "core/commands/commands.h"
#include "core/commands/text_form_view.h"
#include "toolkit/application.h"

namespace kalvo {
namespace {

// Only scales the per_equation counter and is not passed to RunTestRun, so it has to agree with
// the number of equations a run really solves.
constexpr int kEquations = 10000;

// The form's edits and commands, with painting replaced.
class RepaintReplaced final : public FormView {
 public:
  // The form is held by reference and must outlive this view.
  RepaintReplaced(TForm1& form, std::function<void()> repaint)
      : form_(form), repaint_(std::move(repaint)) {}
  std::string CoefText(int i) const override { return form_.CoefText(i); }
  void SetCoefText(int i, const std::string& t) override { form_.SetCoefText(i, t); }
  std::string RootText(int i) const override { return form_.RootText(i); }
  void SetRootText(int i, const std::string& t) override { form_.SetRootText(i, t); }
  std::string ResidualText(int i) const override { return form_.ResidualText(i); }
  void SetResidualText(int i, const std::string& t) override { form_.SetResidualText(i, t); }
  bool OnlyRealCoef() const override { return form_.OnlyRealCoef(); }
  void ClearResults() override { form_.ClearResults(); }
  void ShowAlert(const std::string& text) override { form_.ShowAlert(text); }
  // Runs on the form itself, so whatever the form calls on itself there does not come back through
  // this view.
  void ClickCalculation() override { form_.ClickCalculation(); }
  // The one call that does not reach the form; the given function decides what painting costs.
  void RepaintNow() override { repaint_(); }

 private:
  TForm1& form_;
  std::function<void()> repaint_;
};

// A rate divides the count by the elapsed time, and inverting it gives time per equation: 3
// iterations in 6 s are 6 / 30000 s, or 200 microseconds each.
void PerEquation(benchmark::State& state) {
  state.counters["per_equation"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kEquations,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One form serves all the window benchmarks. It is created and shown on first use, which needs
// Application to be set up already; each benchmark calls this before its timed loop, so creation
// is not measured.
TForm1& ShownForm() {
  static TForm1* form = [] {
    auto& created = Application->CreateForm<TForm1>('.');
    created.Show();
    return &created;
  }();
  return *form;
}

void BM_CalculationOnly(benchmark::State& state) {
  TextFormView view('.');
  RandomDraws draws(1);
  for (auto _ : state) RunTestRun(view, '.', draws, "test.txt");
  PerEquation(state);
}

void BM_WindowNoRepaint(benchmark::State& state) {
  RepaintReplaced view(ShownForm(), [] {});
  RandomDraws draws(1);
  for (auto _ : state) RunTestRun(view, '.', draws, "test.txt");
  PerEquation(state);
}

// Goes through the button's own handler, so it takes neither a replaced view nor draws from here.
void BM_Window(benchmark::State& state) {
  TForm1& form = ShownForm();
  for (auto _ : state) form.Button4Click();
  PerEquation(state);
}

void BM_WindowFullRepaint(benchmark::State& state) {
  TForm1& form = ShownForm();
  // QWidget::repaint paints at once, whereas update would only queue the work, so the cost falls
  // inside the timed loop.
  RepaintReplaced view(form, [&form] { form.Widget()->repaint(); });
  RandomDraws draws(1);
  for (auto _ : state) RunTestRun(view, '.', draws, "test.txt");
  PerEquation(state);
}

// Fixed iteration counts keep the library from repeating such long runs to settle its timing. Real
// time is also what the per_equation rate is then based on.
BENCHMARK(BM_CalculationOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_WindowNoRepaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Window)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_WindowFullRepaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace kalvo

int main(int argc, char** argv) {
  // Set before the application object is created, because Qt picks its platform plugin at that
  // point. A value already in the environment wins, so the benchmark can also run on a real
  // display.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The run writes test.txt into the current folder.
  const auto folder = std::filesystem::temp_directory_path() / "kalvo-bench-testrun";
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  // Must exist before the benchmarks run, since ShownForm creates its form through Application.
  kalvo::TApplication application(argc, argv);
  application.Initialize();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
