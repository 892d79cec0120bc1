#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "guild/popup/game_guild_popup.h"
#include "guild/popup/guild_pages.h"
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

/// Every popup that the lobby can open, opened for the first time: made, laid out, shown and drawn once, and then each
/// page of the guild popup, which it makes when it first shows it. The figure is the slowest of them; the label names
/// it.
void FirstOpeningOfEveryPopup(benchmark::State& state) {
  Player player{Account::afterTutorial()};
  auto& lobby = dynamic_cast<LobbyLayer&>(player.layer());
  std::vector<PopupId> ids;
  for (const auto& [id, factory] : lobbyScreens().popups) ids.push_back(id);

  double slowest = 0;
  std::string slowestName = "none";
  int guildPages = 0;
  const auto timed = [&](const std::string& name, const auto& open) {
    const double start = threadMilliseconds();
    open();
    player.step();
    const double spent = threadMilliseconds() - start;
    if (spent > slowest) slowest = spent, slowestName = name;
  };
  const auto closeAll = [&] {
    for (int tries = 0; tries < 4 && !lobby.history().empty(); ++tries) player.back();
    player.run(std::chrono::seconds(1));
  };
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    for (const PopupId id : ids) {
      timed(fmt::format("popup {}", static_cast<int>(id)), [&] { lobby.GetPopupUI(id); });
      closeAll();
    }
    lobby.GetPopupUI(PopupId::Guild);
    player.step();
    auto* guild = dynamic_cast<GameGuildPopup*>(lobby.FindPopupUI(PopupId::Guild));
    for (int page = 0; guild && page < GuildPageMakers::kPageCount; ++page) {
      if (guild->page(page)) continue;  // The one that the popup opened on.
      timed(fmt::format("guild page {}", page), [&] { guild->ChildShow(page); });
      guildPages += guild->page(page) != nullptr;
    }
    closeAll();
  }
  state.counters["popups"] = static_cast<double>(ids.size());
  state.counters["guild pages"] = guildPages;
  state.counters["slowest ms"] = slowest;
  state.SetLabel(fmt::format("slowest: {}; budget: 16 ms each", slowestName));
}
BENCHMARK(FirstOpeningOfEveryPopup)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
