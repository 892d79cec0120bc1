#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "battle/flow/model/lua_mgr.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "player/item_manager.h"
#include "support/lobby_driver.h"
#include "ui/framework/lists/game_table_view_ui.h"

// What the lobby's benchmarks of big lists share.

/// The card types of a kind that a player can hold, in table order.
inline std::vector<DataId> obtainableTypes(CardKind kind) {
  std::vector<DataId> types;
  for (const DataItem& item : gameTables().all<DataItem>()) {
    if (item.kind == kind && item.isObtainable()) types.push_back(static_cast<DataId>(item.id));
  }
  return types;
}

/// A lobby whose player holds that many characters, of every type, grade and level in turn.
class CrowdedLobby : public LobbyDriver {
 public:
  explicit CrowdedLobby(int characters) {
    NLuaMgr::getInstancePtr()->InitLua();
    const std::vector<DataId> types = obtainableTypes(CardKind::Character);
    for (int id = 1; id <= characters; ++id) {
      ItemManager::getInstancePtr()->CreateItemReward(id, types[id % types.size()], 1 + id % 6, 1 + id % 5, false);
    }
  }
};

/// Times `open`, which builds a screen anew and draws its first frame. Between rounds, untimed, the lobby hides and
/// drops every screen.
template <class Open>
void timeOpenings(benchmark::State& state, LobbyDriver& driver, Open open) {
  for (auto _ : state) {
    open();
    state.PauseTiming();
    driver.lobby().ALLHideUI();
    driver.lobby().unVisibleRemoveUI();
    driver.step();
    state.ResumeTiming();
  }
  state.SetLabel("budget: 16 ms");
}

/// Times one frame of a fast scroll of `list`, 40 points a frame.
inline void timeScrolling(benchmark::State& state, LobbyDriver& driver, GameTableViewUI& list) {
  constexpr float kPixelsPerFrame = 40;
  for (auto _ : state) {
    list.SetOffset(list.GetOffset() + engine::Vec2{0, kPixelsPerFrame});
    driver.step();
  }
  if (list.IsUsedIndex(0)) return state.SkipWithError("the list did not scroll");
  state.SetLabel("budget: 2 ms");
}
