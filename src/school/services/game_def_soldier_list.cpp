/*
 * Draws a soldier's card from the soldier table, and a row that holds three of them. The row
 * creates its cards in `Start`, so hiding or filling them before that would go through null
 * pointers. A row is filled by hiding all its cards first and then inserting, which shows again
 * each card whose soldier exists.
 */
#include "school/services/game_def_soldier_list.h"

#include "data/normal_data_mgr.h"
#include "data/records/school.h"

bool GameDefSoldier::init() {
  addCSS("ui/Popup/Npc_popup/Npc_rokbabies/Npc_rokbabies_soldier_list_card.csb");
  return true;
}

void GameDefSoldier::SetDefSoldier(const sListSoldier& entry) {
  const auto* soldier = gameTables().probe<DataSolder>(entry.id);
  setVisible(soldier != nullptr);
  if (!soldier) return;
  setAddNodeSpriteFrame(soldier->soldierIcon + ".png", get("node_soldier_img"));
  setText("text_soldier_name", soldier->soldierName);
  setTextMoney("num_soldier_num", entry.count);
  SetBattlePoint(entry);
}

void GameDefSoldier::SetBattlePoint(const sListSoldier& entry) {
  // The cast drops the fraction: 1234.9 shows as 1234.
  setTextMoney("num_soldier_bp", static_cast<int64_t>(entry.battlePoint));
}

bool GameDefSoldierList::init() {
  addCSS("ui/Popup/Npc_popup/Npc_rokbabies/Npc_rokbabies_soldier_list.csb");
  return true;
}

void GameDefSoldierList::Start() {
  for (int column = 0; column < kColumns; ++column) {
    // The layout numbers its nodes from 1, the array from 0.
    cards_[column] = addUI<GameDefSoldier>(get(fmt::format("node_soldier_card_{}", column + 1)));
  }
}

void GameDefSoldierList::SlotAllHide() {
  for (GameDefSoldier* card : cards_) card->setVisible(false);
}

void GameDefSoldierList::InsertDefSoldier(int column, const sListSoldier& entry) {
  cards_[column]->SetDefSoldier(entry);
}
