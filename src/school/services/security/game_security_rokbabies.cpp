/*
 * Runs the gatehouse screen, which joins the defence deck, its soldiers and the list of arrivals.
 * Start creates the card cells and the two tables inside nodes of the layout that init loads, and
 * showing the screen fills them. Two events refresh parts of it while it is open: one for the
 * defence, one for the arrivals. The cards come from the inventory's world defence deck, the
 * soldiers from the lists kept by the network object.
 */
#include "school/services/security/game_security_rokbabies.h"

#include <fmt/format.h>

#include "cards/widgets/square/game_deck_setting_cell.h"
#include "engine/widgets/text.h"
#include "net/requests/world/network_world.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "school/services/game_def_soldier_asset.h"
#include "school/services/security/game_rok_arrive_list_asset.h"
#include "ui/framework/layer/base_layer.h"

// The addition is done in double and only the result is narrowed to float, so the soldiers' share
// is not rounded before it is added.
float defenceBattlePoint(float cards, double soldiers) {
  return static_cast<float>(static_cast<double>(cards) + soldiers);
}

bool GameSecurityRokbabies::init() {
  if (!GameSchoolPopup::init()) return false;
  addCSS("ui/Popup/Npc_popup/Npc_rokbabies/Npc_rokbabies_function_defence.csb");
  // The holders are looked up here because createHaveCardBtn, called from Start, uses them as the
  // parents of the cells. Slot 0 belongs to node_char_1.
  for (int slot = 0; slot < kDeckSlots; ++slot) holders_[slot] = get(fmt::format("node_char_{}", slot + 1));
  total_ = get<engine::Text>("num_battle_point");
  addBtnFunc("button_set", &GameSecurityRokbabies::onButtonDeckSetting);
  addBtnFunc("button_set_soldier", &GameSecurityRokbabies::onButtonSoldierSetting);
  return true;
}

void GameSecurityRokbabies::Start() {
  GameSchoolPopup::Start();
  createHaveCardBtn();
  setDefSoldier();
  setRokArriveList();
}

void GameSecurityRokbabies::createHaveCardBtn() {
  for (int slot = 0; slot < kDeckSlots; ++slot) {
    auto* cell = addUI<GameDeckSettingCell>(holders_[slot]);
    if (!cell) continue;
    // The cells only display the deck; changing it goes through button_set.
    cell->ButtonEnable(false);
    cells_[slot] = cell;
  }
}

void GameSecurityRokbabies::setDefSoldier() {
  engine::Node* place = get("listview_soldier");
  if (!place) return;
  auto* table = addUI<GameDefSoldierAsset>();
  // The fields soldiers_ and alerts_ stay empty when their place is not in the layout, which is
  // why the refresh methods test them first.
  table->SetDefSoldier(get("text_notice_empty"), *place);
  soldiers_ = table;
}

void GameSecurityRokbabies::setRokArriveList() {
  engine::Node* place = get("listview");
  if (!place) return;
  auto* list = addUI<GameRokArriveListAsset>();
  list->SetRokArriveList(get("bg_notice"), *place);
  alerts_ = list;
}

void GameSecurityRokbabies::UiEvent() {
  onEvent(EventId::DefenceSoldiersChanged, &GameSecurityRokbabies::DefSoldierRefresh);
  onEvent(EventId::ArrivalsChanged, &GameSecurityRokbabies::RokArriveListRefresh);
}

void GameSecurityRokbabies::setVisible(bool visible) {
  GameSchoolPopup::setVisible(visible);
  if (visible) {
    // Filling waits until the screen is shown, so changes made while it was hidden are picked up
    // here.
    initDefanceCard();
    reflashDefSoldier();
    reflashRokArriveList();
  }
  setAddNodeBackSprite("ui_board_alarmbg_0.png", "node_bg_img");
}

void GameSecurityRokbabies::initDefanceCard() {
  const CardList& deck = ItemManager::getInstancePtr()->inventory().deck(eDeckSettingType::WorldDefence);
  for (int slot = 0; slot < kDeckSlots; ++slot) {
    if (!cells_[slot]) continue;
    // Slots past the end of the deck are given null, so a deck that has become shorter does not
    // leave old cards in the cells.
    cells_[slot]->setGameItem(slot < std::ssize(deck) ? deck[static_cast<std::size_t>(slot)] : nullptr);
  }
}

void GameSecurityRokbabies::reflashDefSoldier() {
  if (soldiers_) {
    const NNetworkWorld& world = *NNetworkWorld::getInstancePtr();
    // The soldiers are loaded before the total is computed, since setTotalBattlePoint asks this
    // table for their battle point. In the other order the total would lag one refresh behind.
    soldiers_->LoadSoldierData(world.m_vecDefSoldierId, world.m_vecDefSoldierCount);
    soldiers_->ReLoadData(true);
  }
  setTotalBattlePoint();
}

void GameSecurityRokbabies::setTotalBattlePoint() {
  float cards = 0;
  const CardList& deck = ItemManager::getInstancePtr()->inventory().deck(eDeckSettingType::WorldDefence);
  for (int slot = 0; slot < std::min<int>(kDeckSlots, static_cast<int>(deck.size())); ++slot) {
    // Empty slots add nothing. With cards of 100 and 250 and soldiers worth 50, the total shown is
    // 400.
    if (const GameItem* card = deck[static_cast<std::size_t>(slot)]) cards += card->m_fBattlePoint;
  }
  setTextMoney(total_, defenceBattlePoint(cards, soldiers_ ? soldiers_->totalBattlePoint() : 0));
}

void GameSecurityRokbabies::reflashRokArriveList() {
  if (alerts_) alerts_->ReLoadData(true);
}

// A save of the defence closes its popup; the table and total under it are drawn anew at once, rather than when the
// gatehouse is next shown.
void GameSecurityRokbabies::DefSoldierRefresh() {
  initDefanceCard();
  reflashDefSoldier();
  BaseLayer* layer = ownerLayer();
  if (!layer) return;
  const CGameUI* popup = layer->FindPopupUI(PopupId::RokSoldier);
  // The step back is taken only while the soldier popup is showing. The event can also arrive
  // without it, and going back then would act on whatever else is open.
  if (popup && popup->isVisible()) layer->BackClinkUI();
}

void GameSecurityRokbabies::onButtonDeckSetting() {
  if (ownerLayer()) ownerLayer()->GetDeckPopupUI(eDeckSettingType::WorldDefence, true);
}

void GameSecurityRokbabies::onButtonSoldierSetting() {
  if (ownerLayer()) ownerLayer()->GetPopupUI(PopupId::RokSoldier, false, false);
}
