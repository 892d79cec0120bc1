/*
 * Small helpers that read the stage being played, check the inventories for room and send the
 * start request.
 */
#include "battle/screens/stage_start.h"

#include "fx/sound_mgr.h"
#include "net/requests/stages/network_stage.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"

StageId playedStage() {
  return NGameDbMgr::getInstancePtr()->chapter.playStage;
}

std::optional<MessageId> fullInventoryMessage() {
  // Characters are checked first, so when both inventories are full only their message is
  // returned.
  const ItemManager& items = *ItemManager::getInstancePtr();
  if (!items.CharInvenCheck()) return MessageId::CharInventoryFull;
  if (!items.EquipInvenCheck()) return MessageId::ItemInventoryFull;
  return std::nullopt;
}

void startStage(StageId stage) {
  NNetworkStage::getInstancePtr()->Stage_Start_Send(stage);
  NSoundMgr::getInstancePtr()->effectSound("Button_battle_start", true);
}
