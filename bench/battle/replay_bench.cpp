#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/app/fresh_process.h"
#include "engine/render/draw_list.h"
#include "support/battle_reports.h"
#include "support/battle_view.h"

namespace {

struct Figures {
  double frameSeconds = 0;  ///< The 99th percentile.
  int drawCalls = 0;        ///< The most.
};

Figures watchMuster() {
  Player player{Account::afterTutorial()};
  replayBattle({.massBattle = true});
  player.waitForScene(SceneType::BattlePlay);
  waitForState(player, eGame_Play_Type::Progress);

  Figures figures;
  std::vector<double> frames;
  while (!GamePlayManager::isDecided()) {
    player.step();
    frames.push_back(player.lastFrameWork().count());
    figures.drawCalls = std::max(figures.drawCalls, static_cast<int>(player.drawList().drawCallCount()));
  }
  std::ranges::sort(frames);
  figures.frameSeconds = frames[frames.size() * 99 / 100];
  return figures;
}

/// Sixty fighters and their soldiers, stepped and walked; the driver's round trip to the server in each frame is
/// not counted, since the game makes none. The game starts once in a process, so it gets a fresh one.
void MusterReplayFrame(benchmark::State& state) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    const auto figures = inFreshProcess(watchMuster);
    if (!figures) return state.SkipWithError("the replay did not run");
    state.SetIterationTime(figures->frameSeconds);
    state.counters["draw calls"] = figures->drawCalls;
  }
  state.SetLabel("budget: 3 ms at the 99th percentile, 100 draw calls");
}
BENCHMARK(MusterReplayFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
