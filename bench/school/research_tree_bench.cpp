#include <benchmark/benchmark.h>

#include "school/facilities/research/game_zel_president.h"
#include "support/screen_driver.h"

namespace {

/// A touch on a tab of the research screen: the page of that tree is built anew and drawn, with the detail of its
/// first research. The trees take turns, from the largest.
void drawResearchTreeAfterATabTouch(benchmark::State& state) {
  ScreenDriver driver;
  driver.open<GameZelPresident>();
  int tab = 5;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    driver.tap("button_tap_" + std::to_string(tab));
    driver.step();
    tab = tab == 1 ? 5 : tab - 1;
  }
  state.SetLabel("budget: 8 ms");
}
BENCHMARK(drawResearchTreeAfterATabTouch)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
