/*
 * Fills one row of the bag by building a card in the holder node of the given slot.
 * AllRemoveConsume empties both holders, so that a row can be filled anew.
 */
#include "shop/consumables/game_consume_list.h"

#include <fmt/format.h>

#include "shop/consumables/game_consume_list_card.h"

bool GameConsumeList::init() {
  addCSS("ui/Popup/Lobby_popup/Inventory/Inventory_list.csb");
  return true;
}

engine::Node* GameConsumeList::holder(int slot) {
  // Slots count from 0 but the layout's nodes from 1: slot 0 is node_consumeitem_1.
  return get(fmt::format("node_consumeitem_{}", slot + 1));
}

void GameConsumeList::SetConsumeItem(int slot, CConsumeItem* item) {
  if (auto* card = addUI<GameConsumeListCard>(holder(slot))) card->SetConsumeItem(item);
}

void GameConsumeList::SetDataConsume(int slot, const DataConsumeItem* row) {
  if (auto* card = addUI<GameConsumeListCard>(holder(slot))) card->SetDataConsume(row);
}

void GameConsumeList::AllRemoveConsume() {
  for (int slot = 0; slot < kCards; ++slot) {
    if (engine::Node* node = holder(slot)) node->removeAllChildren();
  }
}
