#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "engine/render/draw_list.h"
#include "server/rules.h"
#include "server/school/school.h"
#include "support/player.h"

namespace {

/// The processor time of the game thread, which neither the server nor other programs stretch.
double threadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// One frame, stepped and walked, of the school with its whole staff and the HUD, while the player walks to and fro.
void lobbyFrame(benchmark::State& state) {
  constexpr size_t kFramesPerWalk = 120;
  Player player{Account::afterTutorial().with([](server::User& user) {
    for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 1);
  })};

  std::vector<double> frames;
  size_t drawCalls = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    if (frames.size() % kFramesPerWalk == 0) player.tapAt({frames.size() / kFramesPerWalk % 2 ? 500.f : 900.f, 160});
    const double start = threadMilliseconds();
    player.step();
    frames.push_back(threadMilliseconds() - start);
    drawCalls = std::max(drawCalls, player.drawList().calls().size());
  }
  std::ranges::sort(frames);
  state.counters["p99 ms"] = frames[frames.size() * 99 / 100];
  state.counters["draw calls"] = static_cast<double>(drawCalls);
  state.SetLabel("budget: 1 ms at the 99th percentile, 60 draw calls");
}
BENCHMARK(lobbyFrame)->Unit(benchmark::kMillisecond)->Iterations(1800);

}  // namespace
