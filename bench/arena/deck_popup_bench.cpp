#include <benchmark/benchmark.h>

#include <vector>

#include "bench/lobby_rounds.h"
#include "player/item_manager.h"
#include "registry/popup_id.h"
#include "support/lobby_driver.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

/// A lobby whose player holds 500 characters of every type and grade.
class CrowdedArena : public CrowdedLobby {
 public:
  CrowdedArena() : CrowdedLobby{500} {}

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
