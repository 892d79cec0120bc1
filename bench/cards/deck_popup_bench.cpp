#include <benchmark/benchmark.h>

#include <vector>

#include "bench/lobby_rounds.h"
#include "cards/decks/game_deck_popup.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "player/item_manager.h"
#include "support/lobby_driver.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

/// A lobby whose player holds 500 characters of every type and grade.
class CrowdedDecks : public CrowdedLobby {
 public:
  CrowdedDecks() : CrowdedLobby{500} {}

  void openDeck() {
    GameDeckPopup::open(lobby(), eDeckSettingType::Stage, false);
    step();
  }
};

/// Building the popup anew, and its first frame.
void openDeckPopupWith500Cards(benchmark::State& state) {
  CrowdedDecks driver;
  timeOpenings(state, driver, [&] { driver.openDeck(); });
}
BENCHMARK(openDeckPopupWith500Cards)->Unit(benchmark::kMillisecond)->Iterations(100);

/// One frame of a fast scroll.
void scrollDeckPopupWith500Cards(benchmark::State& state) {
  CrowdedDecks driver;
  driver.openDeck();
  driver.step(30);
  timeScrolling(state, driver, driver.get<GameTableViewUI>("deck_card_list"));
}
BENCHMARK(scrollDeckPopupWith500Cards)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
