#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "common/game_static.h"
#include "registry/popup_id.h"
#include "server/account/user.h"
#include "server/school/school.h"
#include "support/engine/process_memory.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"

// What the school's memory benchmarks share.

/// Closes every screen that is open, and lets the closing play out.
inline void closeAll(Player& player) {
  using namespace std::chrono_literals;
  dynamic_cast<LobbyLayer&>(player.layer()).ALLHideUI();
  player.run(0.5s);
}

/// Opens a screen by its id and closes it again.
inline void openAndClose(Player& player, PopupId id) {
  player.open(id);
  player.settle();
  closeAll(player);
}

/// Plays `round` twenty times and reports how far the live heap grew. The first round fills the caches; each end is
/// the least of five rounds.
template <class Round>
void reportHeapGrowth(benchmark::State& state, Round round) {
  constexpr int kRounds = 20;
  constexpr int kEnd = 5;
  std::array<double, kRounds> live{};
  for (double& reading : live) {
    round();
    GameStatic::RemoveNoPackerSprite();
    reading = liveHeapMegabytes();
  }
  state.counters["growth MB"] =
      *std::min_element(live.end() - kEnd, live.end()) - *std::min_element(live.begin() + 1, live.begin() + 1 + kEnd);
  state.SetLabel("budget: live heap growth under 1 MB");
}

/// Each run: a player who has met every member of staff, changed further by `more`, plays `round` twenty times while
/// the live heap is watched.
template <class Round>
void measureWithEveryStaffMet(benchmark::State& state, const Account::Edit& more, Round round) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    Player player{Account::afterTutorial().with([&more](server::User& user) {
      for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 1);
      more(user);
    })};
    reportHeapGrowth(state, [&] { round(player); });
  }
}
