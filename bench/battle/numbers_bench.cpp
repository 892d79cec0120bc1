/*
 * Times the making of fifty floating numbers of mixed kinds, with their removal kept off the
 * clock.
 */
#include <benchmark/benchmark.h>

#include "battle/screens/widgets/game_upper_number.h"
#include "support/screen_driver.h"

namespace {

void FiftyFloatingNumbers(benchmark::State& state) {
  constexpr int kCount = 50;
  ScreenDriver driver;
  auto& numbers = driver.open<GameUpperNumberU>();
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    for (int index = 0; index < kCount; ++index) {
      numbers.ShowNumber(index % GameUpperNumber::kKindCount, 1000 + index, {});
    }
    // Without the removal, the numbers of earlier passes would pile up; the frame stepped here is
    // not timed either.
    state.PauseTiming();
    numbers.removeAllChildren();
    driver.step();
    state.ResumeTiming();
  }
  state.SetLabel("budget: 2 ms");
}
BENCHMARK(FiftyFloatingNumbers)->Unit(benchmark::kMillisecond);

}  // namespace
