/*
 * Draws the jewel list, one row for a type and one card for a jewel. SetType takes the jewels from
 * the player's grid and the placed ones from the edited deck, so cards follow unsaved changes once
 * their row is drawn again.
 */
#include "management/jewels/game_player_info_jewel_cell.h"

#include <fmt/format.h>

#include "data/records/supplies.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "player/item_manager.h"
#include "player/items/jewel_manager.h"

namespace {

constexpr std::array<std::string_view, JewelDeckEdit::kSlotCount> kTypeNames{
    "STRING_Jewel_Diamond", "STRING_Jewel_Ruby",    "STRING_Jewel_Sapphire",
    "STRING_Jewel_Topaz",   "STRING_Jewel_Emerald", "STRING_Jewel_Amethyst",
};

}  // namespace

std::string jewelTypeName(int type) {
  return type >= 0 && type < std::ssize(kTypeNames) ? localText(kTypeNames[type]) : std::string{};
}

bool GamePlayerInfoJewel::init() {
  addCSS("ui/Popup/Lobby_popup/Playerinfo/Playerinfo_juwel_right_list_card.csb");
  if (engine::Button* button = addBtnFunc("bg_jewel_card", &GamePlayerInfoJewel::onTap)) {
    // Touches pass on through the card, so that a drag that starts on it can still scroll the
    // list.
    button->setSwallowTouches(false);
  }
  return true;
}

void GamePlayerInfoJewel::setJewel(uint32_t jewel, int held, int inUse) {
  jewelId_ = jewel;
  const JewelItem* item = ItemManager::getInstancePtr()->jewels().FindJewelItem(jewel);
  const DataJewelTable* row = item ? item->data : nullptr;
  // A jewel that the player lacks, or one without a table row, hides the card; a known one brings
  // a reused card back.
  setVisible(row != nullptr);
  if (!row) return;
  setAddNodeSpriteFrame(fmt::format("{}.png", row->jewelImage), get("node_juwel_icon"));
  setText("text_juwel_name", row->jewelName);
  // Held 3 with 1 placed writes 2; held 1 with 1 placed darkens the card and writes no number.
  const bool allPlaced = held == inUse;
  setText("num_juwel", allPlaced ? std::string{} : std::to_string(held - inUse));
  setNodeVisible("black_layer", allPlaced);
}

void GamePlayerInfoJewel::onTap() {
  if (jewelId_ != 0) LayerEventMgr::RunLayerEvent(EventId::JewelTapped, jewelId_);
}

bool GamePlayerInfoJewelCell::init() {
  addCSS("ui/Popup/Lobby_popup/Playerinfo/Playerinfo_juwel_right_list.csb");
  return true;
}

void GamePlayerInfoJewelCell::Start() {
  for (int index = 0; index < std::ssize(cards_); ++index) {
    cards_[index] = addUI<GamePlayerInfoJewel>(get(fmt::format("node_{}", index + 1)));
  }
}

void GamePlayerInfoJewelCell::SetType(const JewelDeckEdit& deck, int row) {
  setText("title_category", jewelTypeName(row));
  const auto& grid = ItemManager::getInstancePtr()->jewels().grid();
  for (int index = 0; index < std::ssize(cards_); ++index) {
    GamePlayerInfoJewel* card = cards_[index];
    if (!card) continue;
    // A row outside the grid yields no jewels, so its cards are all hidden.
    const JewelItem* item = row >= 0 && row < std::ssize(grid) ? grid[row][index] : nullptr;
    if (!item) {
      card->setVisible(false);
      continue;
    }
    // Placement counts at most once for a jewel, whatever number the deck reports.
    const int inUse = deck.inUse(item->id) > 0 ? 1 : 0;
    card->setJewel(item->id, item->count, inUse);
  }
}
