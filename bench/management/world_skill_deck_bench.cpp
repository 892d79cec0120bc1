#include <benchmark/benchmark.h>

#include <vector>

#include "bench/lobby_rounds.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "management/worldskill/game_player_info_world_skill.h"
#include "player/item_manager.h"
#include "support/lobby_driver.h"

namespace {

/// A lobby whose player holds the largest inventory of characters, 200, of every type and grade.
class FullInventory : public CrowdedLobby {
 public:
  FullInventory() : CrowdedLobby{200} {}

  void openDeck() {
    auto* popup = dynamic_cast<GamePlayerInfoWorldSkill*>(lobby().GetPopupUI(PopupId::PlayerWorldSkill, true, false));
    popup->SetSlot();
    popup->ReLoadData(true);
    step();
  }
};

/// Building the world-skill deck popup anew with its list, and its first frame.
void openWorldSkillDeckWith200Characters(benchmark::State& state) {
  FullInventory driver;
  timeOpenings(state, driver, [&] { driver.openDeck(); });
}
BENCHMARK(openWorldSkillDeckWith200Characters)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
