#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>

#include "bench/app/fresh_process.h"
#include "engine/platform/offscreen_surface.h"
#include "support/battle_reports.h"
#include "support/city_map.h"
#include "support/player.h"

namespace {

using namespace std::chrono_literals;

constexpr int kRounds = 20;
/// One frame in so many is rasterised, so that the graphics driver holds the textures as it does for a window.
constexpr int kFramesPerPicture = 30;

/// The resident memory of this process, the game and its embedded server.
double residentMegabytes() {
  long pages = 0;
  long resident = 0;
  if (FILE* file = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(file);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// In megabytes, at the end of each round.
struct Figures {
  std::array<double, kRounds> rounds{};
  /// The same once the allocator has given back what it keeps free, which is what a leak would raise.
  std::array<double, kRounds> trimmed{};
  int played = 0;

  [[nodiscard]] double peak() const { return std::ranges::max(rounds); }
  /// The first round fills the caches; each end is the least of five rounds, which shrugs off a passing peak.
  [[nodiscard]] double growth() const {
    return *std::min_element(trimmed.end() - 5, trimmed.end()) -
           *std::min_element(trimmed.begin() + 1, trimmed.begin() + 6);
  }
};

class Rounds {
 public:
  Figures play() {
    Figures figures;
    for (int round = 0; round < kRounds; ++round) {
      battle();
      map();
      idle(2s);
      figures.rounds[round] = residentMegabytes();
      malloc_trim(0);
      figures.trimmed[round] = residentMegabytes();
      ++figures.played;
    }
    return figures;
  }

 private:
  /// The replay of a muster, which goes back to the lobby by itself.
  void battle() {
    replayBattle({.massBattle = true});
    playUntil([] { return false; }, 2s);
    playUntil([this] { return player_.sceneType() == SceneType::Lobby; }, 120s);
    idle(2s);
  }

  void map() {
    openCityMap(player_);
    idle(3s);
    player_.tap("button_lobby");
    idle(kViewChange);
    player_.settle();
  }

  void idle(Driver::Seconds duration) {
    playUntil([] { return false; }, duration);
  }

  /// Frames until the condition holds or the time is up, rasterising some.
  void playUntil(const std::function<bool()>& done, Driver::Seconds limit) {
    for (int frame = 0; frame < std::lround(limit.count() * 60) && !done(); ++frame) {
      player_.step();
      if (++frames_ % kFramesPerPicture == 0) surface_.draw(player_.drawList());
    }
  }

  Player player_{Account::afterTutorial()};
  engine::OffscreenSurface surface_;
  long frames_ = 0;
};

/// Twenty rounds of the lobby, a battle and the city map, in one game with its embedded server.
void TwentyRoundsOfMemory(benchmark::State& state) {
  for (auto _ : state) {
    const auto figures = inFreshProcess([] {
      static auto* rounds = new Rounds;  // The graphics driver stays loaded to the end, as in a screenshot.
      return rounds->play();
    });
    if (!figures || figures->played != kRounds) return state.SkipWithError("the rounds did not get to the end");
    state.counters["peak MB"] = figures->peak();
    state.counters["first MB"] = figures->rounds.front();
    state.counters["last MB"] = figures->rounds.back();
    state.counters["growth MB"] = figures->growth();
  }
  state.SetLabel("budget: 400 MB at the peak, growth under 16 MB from the first rounds to the last");
}
BENCHMARK(TwentyRoundsOfMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
