/*
 * Holds one entry per row of the jewel table, including jewels the player has none of, so replies
 * only change counts. `Init` builds the map and a grid of pointers into it; `LoadJewel` and
 * `AddJewel` then find entries by id, and the recipe checks compare their counts with the
 * materials needed.
 */
#include "player/items/jewel_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/supplies.h"
#include "data/string_table.h"
#include "events/layer_event_mgr.h"
#include "player/cards/game_deck_manager.h"
#include "player/quests/achieve_quest_mgr.h"

namespace {

constexpr int kIdsPerKind = 1000;
constexpr int kRowSize = 2;

}  // namespace

// The deck lists a jewel once for each copy set. With 5 held and 2 set the result is 3; with 1
// held and 2 set it is 0, not negative.
int JewelItem::GetCheckCount() const {
  const auto& deck = GameDeckManager::getInstancePtr()->getDeckList(eDeckType::Jewel);
  const int64_t inDeck = std::ranges::count(deck, static_cast<uint32_t>(id));
  return static_cast<int>(std::max<int64_t>(count - inDeck, 0));
}

void JewelManager::Init() {
  m_bCombineResult = false;
  // The grid points into the map, so both are emptied together, and pointers handed out earlier
  // end here.
  m_JewelGrid = {};
  m_JewelMap.clear();
  MakeJewel();
}

void JewelManager::MakeJewel() {
  for (const DataJewelTable& row : gameTables().all<DataJewelTable>()) {
    const auto id = static_cast<DataId>(row.id);
    JewelItem& jewel = m_JewelMap[id] = {&row, id};
    const int kind = id / kIdsPerKind;
    const int level = id % kIdsPerKind;
    // Id 3004 is kind 3, level 4, and goes to [2][3]; id 7001 stays in the map only. The pointer
    // lasts because `std::map` does not move its entries.
    if (kind >= 1 && kind <= kKindCount && level >= 1 && level <= kLevelCount)
      m_JewelGrid[kind - 1][level - 1] = &jewel;
  }
}

bool JewelManager::LoadJewel(Reply row) {
  if (row.size() < kRowSize) return false;
  const auto [id, count] = row.as<DataId, int>();
  if (JewelItem* jewel = FindJewelItem(id)) jewel->count = count;
  return true;
}

bool JewelManager::AddJewel(Reply row) {
  // Cleared even when the row is short or the jewel unknown, so it cannot mark a later reply.
  const bool combined = std::exchange(m_bCombineResult, false);
  if (row.size() < kRowSize) return false;
  const auto [id, count] = row.as<DataId, int>();
  JewelItem* jewel = FindJewelItem(id);
  if (!jewel) return true;

  // Summed in 64 bits to avoid overflow, then kept from 0 up: 3 held and -5 added gives 0.
  jewel->count =
      static_cast<int>(std::clamp<int64_t>(int64_t{jewel->count} + count, 0, std::numeric_limits<int>::max()));
  if (combined) {
    LayerEventMgr::RunSystemMsg(fillText(localText("STRING_COMBiNE_COMPLETE"), jewel->data->jewelName));
    NAchieveQuestMgr::getInstancePtr()->AddQuestType(QuestType::JewelCombine, count);
  }
  return true;
}

JewelItem* JewelManager::FindJewelItem(DataId id) {
  // `std::as_const` picks the const overload; without it this would call itself without end.
  return const_cast<JewelItem*>(std::as_const(*this).FindJewelItem(id));
}

const JewelItem* JewelManager::FindJewelItem(DataId id) const {
  const auto entry = m_JewelMap.find(id);
  return entry == m_JewelMap.end() ? nullptr : &entry->second;
}

bool JewelManager::IsMaterial(const DataJewelTable& recipe) const {
  return std::ranges::all_of(recipe.materials, [this](const DataJewelTable::Material& material) {
    if (material.materialId == DataJewelTable::kNoMaterial) return true;
    const JewelItem* jewel = FindJewelItem(material.materialId);
    return jewel && jewel->count >= material.materialCount;
  });
}

const DataJewelTable* JewelManager::FindUseCombine() const {
  for (const DataJewelTable& recipe : gameTables().all<DataJewelTable>()) {
    if (recipe.canBeCombined() && IsMaterial(recipe)) return &recipe;
  }
  return nullptr;
}
