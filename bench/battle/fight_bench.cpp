/*
 * Times single frames of a battle of thirty heroes against thirty enemies, with health refilled
 * between frames, and reports the 99th percentile from its own clock.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "support/fight_driver.h"

namespace {

/// One frame, stepped and walked, of a fight in which nobody falls.
void fight30Against30(benchmark::State& state) {
  constexpr std::array<uint32_t, 6> kHeroes{10101, 10201, 10301, 10401, 10501, 11201};
  constexpr std::array<uint32_t, 6> kEnemies{20101, 20201, 20301, 20401, 20501, 20601};
  FightDriver driver;
  driver.manager.stageDamageScale = 0.001F;
  for (int index = 0; index < 30; ++index) {
    // Five ranks of six, with the heroes mirrored across x = 0: index 13 gives rank 2 and file 1,
    // so the enemy stands at (340, 0) and the hero at (-340, 0).
    const int rank = index / 6;
    const int file = index % 6;
    const engine::Vec2 at{200.0F + static_cast<float>(rank * 70), 60.0F - static_cast<float>(file * 60)};
    driver.hero(kHeroes[index % kHeroes.size()], {-at.x, at.y});
    driver.enemy(kEnemies[index % kEnemies.size()], at, "melee");
  }
  driver.step(120);

  std::vector<double> frames;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    // The refill comes before `start`, so the p99 leaves it out, while the benchmark's own time
    // includes it.
    for (const auto& [id, fighter] : driver.manager.battleMap())
      fighter->SetAbility(AbilityType::ThisHp, fighter->maxHp());
    const auto start = std::chrono::steady_clock::now();
    driver.step();
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(frames);
  // With 1800 frames this is sorted index 1782, which leaves 17 entries above it.
  state.counters["p99 ms"] = frames[frames.size() * 99 / 100];
  state.counters["fighters"] = static_cast<double>(driver.manager.battleMap().size());
  state.SetLabel("budget: 2 ms at the 99th percentile");
}
BENCHMARK(fight30Against30)->Unit(benchmark::kMillisecond)->Iterations(1800);

}  // namespace
