#include <benchmark/benchmark.h>

#include <vector>

#include "battle/flow/model/lua_mgr.h"
#include "bench/lobby_rounds.h"
#include "player/item_manager.h"
#include "registry/popup_id.h"
#include "support/lobby_driver.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

/// A lobby whose player holds 500 characters of every type and grade.
class CrowdedArena : public LobbyDriver {
 public:
  CrowdedArena() {
    NLuaMgr::getInstancePtr()->InitLua();
    const std::vector<DataId> types = obtainableTypes(CardKind::Character);
    for (int id = 1; id <= 500; ++id) {
      ItemManager::getInstancePtr()->CreateItemReward(id, types[id % types.size()], 1 + id % 6, 1 + id % 5, false);
    }
  }

  void openTeam() {
    lobby().GetPopupUI(PopupId::ArenaDeck, false, false);
    step();
  }
};

/// Building the arena team popup anew, and its first frame.
void openArenaDeckPopupWith500Cards(benchmark::State& state) {
  CrowdedArena driver;
  timeOpenings(state, driver, [&] { driver.openTeam(); });
}
BENCHMARK(openArenaDeckPopupWith500Cards)->Unit(benchmark::kMillisecond)->Iterations(100);

/// One frame of a fast scroll.
void scrollArenaDeckPopupWith500Cards(benchmark::State& state) {
  CrowdedArena driver;
  driver.openTeam();
  driver.step(30);
  timeScrolling(state, driver, driver.get<GameTableViewUI>("arena_card_list"));
}
BENCHMARK(scrollArenaDeckPopupWith500Cards)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
