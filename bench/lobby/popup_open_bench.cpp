#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include <fmt/format.h>

#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/lobby/lobby_screens.h"

namespace {

/// The processor time of the game thread, which neither the server nor other programs stretch.
double threadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Every popup that the lobby can open, opened for the first time: made, laid out, shown and drawn once. The figure
/// is the slowest of them; the label names it.
void FirstOpeningOfEveryPopup(benchmark::State& state) {
  Player player{Account::afterTutorial()};
  auto& lobby = dynamic_cast<LobbyLayer&>(player.layer());
  std::vector<PopupId> ids;
  for (const auto& [id, factory] : lobbyScreens().popups) ids.push_back(id);

  double slowest = 0;
  PopupId slowestId = PopupId::None;
  for (auto _ : state) {
    for (const PopupId id : ids) {
      const double start = threadMilliseconds();
      lobby.GetPopupUI(id);
      player.step();
      const double spent = threadMilliseconds() - start;
      if (spent > slowest) slowest = spent, slowestId = id;
      for (int tries = 0; tries < 4 && !lobby.history().empty(); ++tries) player.back();
      player.run(std::chrono::seconds(1));
    }
  }
  state.counters["popups"] = static_cast<double>(ids.size());
  state.counters["slowest ms"] = slowest;
  state.SetLabel(fmt::format("slowest: popup {}; budget: 16 ms each", static_cast<int>(slowestId)));
}
BENCHMARK(FirstOpeningOfEveryPopup)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
