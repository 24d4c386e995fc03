// Cost of each handler beside the cost of the transcendental calls it cannot
// avoid, so the overhead of everything else can be read off as the ratio.
#include <benchmark/benchmark.h>

#include <cmath>

#include "chart_layout.h"
#include "replay_session.h"

namespace carrierstats {
namespace {

// A press as the window sees it: the handler, then every chart's points read
// for drawing.
void Press(ReplaySession& session, std::string_view button) {
  session.Click(button);
  for (const ChartLayout& layout : MainWindowCharts()) {
    const ChartModel& chart = session.Model().Chart(layout.id);
    for (int series = 0; series < chart.SeriesCount(); ++series)
      benchmark::DoNotOptimize(chart.Series(series).Points().data());
  }
}

void FermiDiracRun(benchmark::State& state) {
  ReplaySession session;
  for (auto _ : state) Press(session, "ButtonFermiDiracDistributionSimulation");
}
BENCHMARK(FermiDiracRun);

// The 801 exponentials of one Fermi–Dirac run at 300 K, alone.
void FermiDiracExponentialsOnly(benchmark::State& state) {
  const long double perSample = 0.005L * 1.602e-19 / 1.381e-23 / 300;
  for (auto _ : state) {
    long double sum = 0;
    for (int i = 0; i < 801; ++i) sum += std::exp((i - 200) * perSample);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(FermiDiracExponentialsOnly);

void ElectronRun(benchmark::State& state) {
  ReplaySession session;
  for (auto _ : state) Press(session, "ButtonElectronConcentrationDistributionSimulation");
}
BENCHMARK(ElectronRun);

void HoleRun(benchmark::State& state) {
  ReplaySession session;
  for (auto _ : state) Press(session, "ButtonHoleConcentrationDistributionSimulation");
}
BENCHMARK(HoleRun);

// What a concentration run cannot avoid: 1401 exponentials and square roots
// and the two powers of the band prefactors.
void ConcentrationTranscendentalsOnly(benchmark::State& state) {
  const long double perSample = 0.005L * 1.602e-19 / 1.381e-23 / 300;
  for (auto _ : state) {
    long double sum = std::pow(1.5e65L, 1.5L) + std::pow(2.5e65L, 1.5L);
    for (int i = 0; i < 1401; ++i) sum += std::exp((i - 500) * perSample) + std::sqrt(i * 8.01e-22L);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(ConcentrationTranscendentalsOnly);

void ElectronTogglePress(benchmark::State& state) {
  ReplaySession session;
  session.Click("ButtonElectronConcentrationDistributionSimulation");
  for (auto _ : state) Press(session, "ButtonShowElectronConcentrationInEC");
}
BENCHMARK(ElectronTogglePress);

}  // namespace
}  // namespace carrierstats

BENCHMARK_MAIN();
