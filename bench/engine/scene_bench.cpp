/*
 * Measures what plain nodes cost the engine: one benchmark steps 5000 that move without end, the
 * other makes and removes 1000 in each pass.
 */
#include <benchmark/benchmark.h>

#include "engine/actions/actions.h"
#include "support/engine/driver.h"

namespace engine {
namespace {

void StepAndWalk5000NodesWithActions(benchmark::State& state) {
  Driver driver;
  for (int index = 0; index < 5000; ++index) {
    // The two moves cancel out, so the nodes do not drift however many frames are run.
    const auto thereAndBack = act::sequence({act::moveBy(1, {100, 50}), act::moveBy(1, {-100, -50})});
    driver.add<Node>()->runAction(act::forever(thereAndBack));
  }
  for (auto _ : state) driver.step();  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
  state.SetLabel("budget: 1 ms");
}
BENCHMARK(StepAndWalk5000NodesWithActions)->Unit(benchmark::kMillisecond);

void BuildAndDrop1000Nodes(benchmark::State& state) {
  Driver driver;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    for (int index = 0; index < 1000; ++index) driver.add<Node>()->scheduleUpdate();
    // Emptying the scene before the step keeps the count from growing by 1000 with each pass.
    driver.scene().removeAllChildren();
    driver.step();
  }
  state.SetLabel("budget: 1 ms");
}
BENCHMARK(BuildAndDrop1000Nodes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
