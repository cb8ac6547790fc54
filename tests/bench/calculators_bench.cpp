// The peripheral calculators answer as the user types: each must stay well
// under a millisecond, the worst wanted value of its range included.
#include <benchmark/benchmark.h>

#include "rules/peripheralcalculators.h"

namespace tavrune {
namespace {

// Times each calculator on fixed inputs, one function per benchmark. Google Benchmark picks the
// number of rounds of each state loop, and DoNotOptimize keeps the compiler from dropping a call
// whose result is unused. BENCHMARK registers a function, so one without it would not run.
void BM_BaudRateAutomatic(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(baudRate(20e6, 9600, usart::Asynchronous, brgh::Automatic));
}
BENCHMARK(BM_BaudRateAutomatic);

void BM_NearestGoodRates(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(nearestGoodRates(4e6, 9600, usart::Asynchronous, brgh::Low));
}
BENCHMARK(BM_NearestGoodRates);

void BM_Timer1Period(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(timer1Period(5e6, 0.1));
}
BENCHMARK(BM_Timer1Period);

void BM_Timer2Period(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(timer2Period(20e6, 0.0163));
}
BENCHMARK(BM_Timer2Period);

void BM_Pwm(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(pwm(20e6, 1220, 37.5));
}
BENCHMARK(BM_Pwm);

void BM_Vref(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(vref(2.2, 3.3));
}
BENCHMARK(BM_Vref);

void BM_ParseAndFormatPeriod(benchmark::State& state) {
  for (auto _ : state) {
    // Uses the decimal comma. Parsing may give no value, in which case 0 is formatted, so the loop
    // needs no branch of its own.
    const std::optional<double> s = parsePeriod("1,5 ms");
    benchmark::DoNotOptimize(formatPeriod(s.value_or(0), UiLanguage::French));
  }
}
BENCHMARK(BM_ParseAndFormatPeriod);

}  // namespace
}  // namespace tavrune
