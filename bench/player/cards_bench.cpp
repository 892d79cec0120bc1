/*
 * Times loading a thousand character cards into the item manager and sorting them by battle
 * points. The rows are built once from the loaded tables; each round resets the manager, loads the
 * rows, sorts the active list and checks that its first card was rated.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "battle/flow/model/lua_mgr.h"
#include "data/normal_data_mgr.h"
#include "data/packer.h"
#include "events/layer_event_mgr.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"

namespace {

/// A character list as the server sends it, over every type of character.
Json::Value characterRows(int count) {
  std::vector<int> types;
  for (const DataItem& item : gameTables().all<DataItem>()) {
    if (item.kind == CardKind::Character) types.push_back(static_cast<int>(item.id));
  }
  Json::Value rows{Json::arrayValue};
  // An empty type list gives no rows, which also keeps the modulo below from dividing by zero.
  for (int id = 1; id <= count && !types.empty(); ++id) {
    Json::Value& row = rows.append(Json::arrayValue);
    // For id 7 the third and fourth cells are 1 + 7 % 6 = 2 and 1 + 7 % 5 = 3; that pair repeats
    // every 30 ids.
    for (const int cell : {id, types[id % types.size()], 1 + id % 6, 1 + id % 5, id, 1, 0, 1, 0, id % 4, 0}) {
      row.append(cell);
    }
  }
  return rows;
}

void LoadAndSortAThousandCards(benchmark::State& state) {
  if (!NPackerMgr::getInstancePtr()->loadPackages()) return state.SkipWithError("table.pkg is not built");
  NNormalDataMgr::getInstancePtr()->LoadData();
  NLuaMgr::getInstancePtr()->InitLua();
  const Json::Value rows = characterRows(1000);
  auto& items = *ItemManager::getInstancePtr();

  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    items.Init();
    for (const Reply row : Reply{rows}) items.LoadCharCard(row);
    CardList cards = items.inventory().GetCharActiveList();
    GameInventory::SortItemList(cards, Char_CardSlot_Sort::SortBattlePointDesc, true);
    if (cards.empty() || cards.front()->m_fBattlePoint <= 0) return state.SkipWithError("the cards were not rated");
    // Keeps the events and unreferenced objects of one round from piling up into the next.
    LayerEventMgr::ClearEvent();
    engine::Object::freeUnreferenced();
  }
  state.SetLabel("budget: 30 ms");
}
BENCHMARK(LoadAndSortAThousandCards)->Unit(benchmark::kMillisecond);

}  // namespace
