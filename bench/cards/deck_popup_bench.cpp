#include <benchmark/benchmark.h>

#include <vector>

#include "battle/flow/model/lua_mgr.h"
#include "cards/decks/game_deck_popup.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "player/item_manager.h"
#include "support/lobby_driver.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

/// A lobby whose player holds 500 characters of every type and grade.
class CrowdedLobby : public LobbyDriver {
 public:
  CrowdedLobby() {
    NLuaMgr::getInstancePtr()->InitLua();
    std::vector<DataId> types;
    for (const DataItem& item : gameTables().all<DataItem>()) {
      if (item.kind == CardKind::Character && item.isObtainable()) types.push_back(static_cast<DataId>(item.id));
    }
    for (int id = 1; id <= 500; ++id) {
      ItemManager::getInstancePtr()->CreateItemReward(id, types[id % types.size()], 1 + id % 6, 1 + id % 5, false);
    }
  }

  void openDeck() {
    GameDeckPopup::open(lobby(), eDeckSettingType::Stage, false);
    step();
  }
};

/// Building the popup anew, and its first frame.
void openDeckPopupWith500Cards(benchmark::State& state) {
  CrowdedLobby driver;
  for (auto _ : state) {
    driver.openDeck();
    state.PauseTiming();
    driver.lobby().ALLHideUI();
    driver.lobby().unVisibleRemoveUI();
    driver.step();
    state.ResumeTiming();
  }
  state.SetLabel("budget: 16 ms");
}
BENCHMARK(openDeckPopupWith500Cards)->Unit(benchmark::kMillisecond)->Iterations(100);

/// One frame of a fast scroll.
void scrollDeckPopupWith500Cards(benchmark::State& state) {
  constexpr float kPixelsPerFrame = 40;
  CrowdedLobby driver;
  driver.openDeck();
  driver.step(30);
  auto& list = driver.get<GameTableViewUI>("deck_card_list");
  for (auto _ : state) {
    list.SetOffset(list.GetOffset() + engine::Vec2{0, kPixelsPerFrame});
    driver.step();
  }
  if (list.IsUsedIndex(0)) return state.SkipWithError("the list did not scroll");
  state.SetLabel("budget: 2 ms");
}
BENCHMARK(scrollDeckPopupWith500Cards)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
