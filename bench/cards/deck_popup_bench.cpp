#include <benchmark/benchmark.h>

#include <vector>

#include "battle/flow/model/lua_mgr.h"
#include "bench/lobby_rounds.h"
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
    const std::vector<DataId> types = obtainableTypes(CardKind::Character);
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
  timeOpenings(state, driver, [&] { driver.openDeck(); });
}
BENCHMARK(openDeckPopupWith500Cards)->Unit(benchmark::kMillisecond)->Iterations(100);

/// One frame of a fast scroll.
void scrollDeckPopupWith500Cards(benchmark::State& state) {
  CrowdedLobby driver;
  driver.openDeck();
  driver.step(30);
  timeScrolling(state, driver, driver.get<GameTableViewUI>("deck_card_list"));
}
BENCHMARK(scrollDeckPopupWith500Cards)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
