/*
 * Fills the bottom bar of a stage from the game mode's card slots and the player's stocks. Start()
 * creates the buttons, so SetPlayer() has to come after it to have something to fill.
 */
#include "battle/screens/hud/game_in_game_control.h"

#include <fmt/format.h>

#include "battle/actors/manager/character_manager.h"
#include "battle/flow/stage/game_default_mode.h"
#include "battle/screens/hud/game_in_game_stage_btn.h"
#include "common/game_share.h"
#include "data/normal_data_mgr.h"
#include "data/records/grades.h"
#include "net/connection/net_user_info.h"
#include "player/cards/game_inventory.h"
#include "player/item_manager.h"
#include "ui/framework/layer/base_layer.h"

bool GameInGameControl::init() {
  setScale(CGameShare::getInstancePtr()->GetLayerUIScale());
  addCSS("ui/Stage/Stage_bottom.csb", SCREEN_RANGE::InsetCenterBottom);
  return true;
}

void GameInGameControl::Start() {
  buttons_ = FighterButton::createAll<GameInGameStageBtn>(*this);
}

void GameInGameControl::SetPlayer() {
  // In a mode of another type the buttons stay without fighters.
  const auto* stage = dynamic_cast<GameDefaultMode*>(ownerLayer()->gameMode());
  if (!stage) return;
  const std::vector<sCardSlotInfo>& slots = stage->cardSlots();
  // Slot and button share an index, and the shorter list sets the end. A slot whose fighter is not
  // found leaves its button as it was and does not move the later ones up.
  for (size_t index = 0; index < std::min(slots.size(), buttons_.size()); ++index) {
    Character* fighter = CharacterManager::getInstancePtr()->GetPlayer(slots[index].fighter);
    if (fighter) buttons_[index]->SetPlayer(*fighter);
  }
}

void GameInGameControl::SetInfo(bool shown) {
  setNodeVisible("node_info", shown);
  if (!shown) return;

  // Generic parameters let one helper take the differing number types of cash, list sizes and
  // limits.
  const auto showShare = [this](std::string_view name, auto held, auto most) {
    setText(name, fmt::format("{}/{}", held, most));
  };
  const ItemManager& items = *ItemManager::getInstancePtr();
  // Without a row for the player's level, the energy text keeps its old value while the two
  // inventories are still refreshed.
  if (const auto* level = gameTables().probe<DataPlayerLevel>(userInfo().level)) {
    showShare("num_energy", items.GetCash(eCashType::Energy), level->maxEnergy);
  }
  showShare("num_char_inven", items.inventory().characters().size(), items.m_nCharInvenMax);
  showShare("num_item_inven", items.inventory().equipment().size(), items.m_nEquipInvenMax);
}
