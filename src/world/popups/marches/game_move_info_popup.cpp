/*
 * Fills a popup with one march's details, taken from a row of the march list. The row already
 * holds the found characters and their battle points, the inventory supplies the cards to draw,
 * and the soldiers come from the march's job, looked up by the row's march id. Start creates the
 * soldier table that SetListCell later fills; until then a call shows the characters alone and a
 * total without soldiers.
 */
#include "world/popups/marches/game_move_info_popup.h"

#include <span>
#include <string>

#include "cards/widgets/square/game_card_char_frame_square.h"
#include "engine/widgets/text.h"
#include "player/cards/game_inventory.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "registry/card_state.h"
#include "school/services/game_def_soldier_asset.h"
#include "world/map/model/arrow_data.h"
#include "world/popups/marches/game_move_list_cell.h"
#include "world/popups/marches/march_look.h"

namespace {

constexpr float kSoldierRowScale = 0.88F;

}  // namespace

bool GameMoveInfoPopup::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Public/Move_status/Move_status_info_popup.csb");
  addBtnClosePopup("button_exit");
  for (int slot = 0; slot < kSlots; ++slot) {
    const std::string number = std::to_string(slot + 1);
    holders_[slot] = get("node_char_" + number);
    battlePoints_[slot] = setText("char_battle_point_" + number, "");
  }
  return true;
}

void GameMoveInfoPopup::Start() {
  SetMoveSoldier();
}

void GameMoveInfoPopup::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  TouchInit(visible);
}

// Without the list node no table is made and soldiers_ stays null, which ReflashMoveSoldier and
// the total both allow for.
void GameMoveInfoPopup::SetMoveSoldier() {
  engine::Node* place = get("ListView_1");
  if (!place) return;
  auto* table = addUI<GameDefSoldierAsset>();
  table->setRowScale(kSoldierRowScale);
  table->SetDefSoldier(get("bg_notice_empty"), *place);
  soldiers_ = table;
}

void GameMoveInfoPopup::SetListCell(const GameMoveListCell& row) {
  SetCharCard(row);
  SetTitle(row);
  ReflashMoveSoldier(row);
  // The total is read from the table, so the march's soldiers have to be loaded first. With 1200
  // from the row and 350.5 from the table, the cast cuts the sum to 1550.
  const double soldiers = soldiers_ ? soldiers_->totalBattlePoint() : 0;
  setTextMoney("num_battle_point", static_cast<int64_t>(row.battlePointSum() + soldiers));
}

void GameMoveInfoPopup::SetCharCard(const GameMoveListCell& row) {
  for (int slot = 0; slot < kSlots; ++slot) {
    // All slots are cleared first, or a march of two characters would keep the faces and numbers
    // of a fuller one in slots three to five.
    if (holders_[slot]) holders_[slot]->removeAllChildren();
    if (battlePoints_[slot]) battlePoints_[slot]->setText("");
  }
  const GameInventory& inventory = ItemManager::getInstancePtr()->inventory();
  const auto& characters = row.characters();
  for (std::size_t slot = 0; slot < std::min<std::size_t>(characters.size(), kSlots); ++slot) {
    // The number comes from the row, so it appears even when the card is no longer in the
    // inventory and the holder stays empty.
    setTextMoney(battlePoints_[slot], characters[slot].battlePoint);
    GameItem* card = inventory.FindItem(characters[slot].localId);
    if (!card || !holders_[slot]) continue;
    auto* square = addUI<GameCardCharFrameSquare>(holders_[slot]);
    if (!square) continue;
    square->ButtonEnable(false);
    square->setGameItem(card);
    square->SetCardState(CardState::Ready);
  }
}

void GameMoveInfoPopup::SetTitle(const GameMoveListCell& row) {
  setText("title", marchKindName(row.kind()));
}

void GameMoveInfoPopup::ReflashMoveSoldier(const GameMoveListCell& row) {
  if (!soldiers_) return;
  const WorldMoveEvent* job = GlobalGameEventMgr::getInstancePtr()->findMarch(row.marchId());
  if (job) {
    soldiers_->LoadSoldierData(job->arrow->soldierIds, job->arrow->soldierCounts);
  } else {
    // Empty lists replace the soldiers of whichever march was loaded before.
    soldiers_->LoadSoldierData({}, {});
  }
  soldiers_->ReLoadData(true);
}
