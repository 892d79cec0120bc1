#include <benchmark/benchmark.h>

#include <vector>

#include "battle/flow/model/lua_mgr.h"
#include "bench/lobby_rounds.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "management/list/game_management_list.h"
#include "management/popup/game_management_popup.h"
#include "net/connection/net_user_info.h"
#include "player/cards/game_inventory.h"
#include "player/game_db/data_default.h"
#include "player/item_manager.h"
#include "support/lobby_driver.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

/// A lobby whose player holds the largest inventory: as many characters and pieces as it can take, of every type
/// and grade, a quarter of them in decks.
class FullInventory : public LobbyDriver {
 public:
  FullInventory() {
    NLuaMgr::getInstancePtr()->InitLua();
    const int most = gameConstants().inventorySizeMax;
    ItemManager& items = *ItemManager::getInstancePtr();
    items.m_nCharInvenMax = items.m_nEquipInvenMax = most;
    const std::vector<DataId> characters = obtainableTypes(CardKind::Character);
    const std::vector<DataId> pieces = obtainableTypes(CardKind::Equipment);
    CardList deck;
    for (int id = 1; id <= most; ++id) {
      GameItem* card = items.CreateItemReward(id, characters[id % characters.size()], 1 + id % 6, 1 + id % 5, false);
      if (id % 4 == 0 && deck.size() < GameInventory::kSavedDeckSlots) deck.push_back(card);
      items.CreateItemReward(10000 + id, pieces[id % pieces.size()], 1 + id % 6, 1 + id % 5, false);
    }
    items.inventory().setDeck(eDeckSettingType::Stage, deck);
    userInfo().mainCardId = most / 2;
  }

  GameManagementPopup& open() {
    auto* popup = dynamic_cast<GameManagementPopup*>(lobby().CreateAndFindPopupUI(PopupId::Management));
    popup->list()->setFirstOpen();
    lobby().ShowLayerPopupUI(PopupId::Management);
    step();
    return *popup;
  }
};

/// Building the popup anew on the largest inventory, and its first frame.
void OpeningPopup1010OnTheLargestInventory(benchmark::State& state) {
  FullInventory driver;
  timeOpenings(state, driver, [&] { driver.open(); });
}
BENCHMARK(OpeningPopup1010OnTheLargestInventory)->Unit(benchmark::kMillisecond)->Iterations(50);

/// A change of order or of tab: the list is sorted and filtered again, each character tested against the decks.
void ResortingTheLargestInventory(benchmark::State& state) {
  FullInventory driver;
  GameManagementList& list = *driver.open().list();
  int turn = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    list.setManagementType(turn++ % 2, false);
    driver.step();
  }
  state.SetLabel("budget: 8 ms");
}
BENCHMARK(ResortingTheLargestInventory)->Unit(benchmark::kMillisecond)->Iterations(100);

/// One frame of a fast scroll.
void ScrollingTheLargestInventory(benchmark::State& state) {
  FullInventory driver;
  driver.open();
  driver.step(30);
  timeScrolling(state, driver, driver.get<GameTableViewUI>("management_card_list"));
}
BENCHMARK(ScrollingTheLargestInventory)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
