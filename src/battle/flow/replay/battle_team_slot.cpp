/*
 * Takes each slot's card out of the inventory before dropping the slot, so a repeated call removes
 * nothing more.
 */
#include "battle/flow/replay/battle_team_slot.h"

#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"

void BattleTeamSlot::Clear() {
  for (auto& row : rows) {
    for (const sBattleModeSlot& slot : row) ItemManager::getInstancePtr()->inventory().RemoveItem(slot.card);
    row.clear();
  }
}
