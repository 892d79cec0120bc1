#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "bench/app/fresh_process.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "support/player.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

/// Each measurement gets a process of its own. `measure` gives the seconds that count.
void measureInChildren(benchmark::State& state, double (*measure)()) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    const auto seconds = inFreshProcess(measure);
    if (!seconds) return state.SkipWithError("the game did not get there");
    state.SetIterationTime(*seconds);
  }
}

double secondsSince(Stopwatch::time_point start) {
  return Driver::Seconds{Stopwatch::now() - start}.count();
}

/// A first start: the server makes its world, and the graphics driver is loaded for the frame.
void StartToFirstTitleFrame(benchmark::State& state) {
  measureInChildren(state, [] {
    const auto start = Stopwatch::now();
    Player player{Player::Launch{}};
    benchmark::DoNotOptimize(player.capture());
    return secondsSince(start);
  });
  state.SetLabel("budget: 500 ms");
}
BENCHMARK(StartToFirstTitleFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

/// At 60 frames a second, with the sheets decoded as they are for a window.
void LoginToLobby(benchmark::State& state) {
  measureInChildren(state, [] {
    const auto frameTime = std::chrono::round<Stopwatch::duration>(Driver::Seconds{engine::Director::kFixedStep});
    Player player{Player::Launch{}};
    player.install(Account::afterTutorial());
    player.goToStartButton();
    engine::TextureCache::instance().setDecodesAhead(true);

    const auto start = Stopwatch::now();
    player.tap("button_start");
    while (player.sceneType() != SceneType::Lobby && secondsSince(start) < 60) {
      const auto due = Stopwatch::now() + frameTime;
      player.step();
      std::this_thread::sleep_until(due);
    }
    return secondsSince(start);
  });
  state.SetLabel("budget: 2 s");
}
BENCHMARK(LoginToLobby)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
