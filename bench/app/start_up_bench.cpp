#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "support/player.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

/// The game starts once in a process, so each measurement gets a fresh one. `measure` gives the seconds that count.
void measureInChildren(benchmark::State& state, double (*measure)()) {
  for (auto _ : state) {
    int ends[2];
    if (pipe(ends) != 0) return state.SkipWithError("no pipe");
    const pid_t child = fork();
    if (child == 0) {
      const double seconds = measure();
      std::_Exit(write(ends[1], &seconds, sizeof seconds) != sizeof seconds);
    }
    close(ends[1]);
    double seconds = 0;
    const bool measured = read(ends[0], &seconds, sizeof seconds) == sizeof seconds;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!measured) return state.SkipWithError("the game did not get there");
    state.SetIterationTime(seconds);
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
