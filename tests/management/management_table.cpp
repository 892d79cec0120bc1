/*
 * Lays out cards and food straight through the shared item manager; each card takes the next id,
 * so the first gets 701.
 */
#include "management_table.h"

#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"

GameItem& ManagementTable::card(DataId type, int grade, int level) {
  GameItem& made = *ItemManager::getInstancePtr()->CreateItemReward(++lastId_, type, grade, level, false);
  made.m_bNew = false;
  return made;
}

void ManagementTable::holdFood(DataId food, int count) {
  ItemManager::getInstancePtr()->consumeBag().UpdateConsumeItem(food, count);
}
