/*
 * Lets the player choose the defending soldiers in an embedded chooser and sends them together
 * with the defence deck. Start creates the chooser, and each showing reads the deck anew for its
 * card ids and the sum of its grades, which goes to the chooser. On save, defenceRecord joins
 * those ids with the chooser's current choice.
 */
#include "school/services/security/game_rokbabies_def_soldier.h"

#include "engine/widgets/text.h"
#include "net/requests/items/network_item.h"
#include "net/requests/world_move_soldier.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "registry/deck_type.h"
#include "registry/world_affect.h"
#include "world/popups/commands/game_world_soldier_ready.h"

namespace {

constexpr int kDeckSlots = 5;

}  // namespace

bool GameRokbabiesDefSoldier::init() {
  if (!InsideBgPopup::init()) return false;
  addCSS("ui/Popup/Npc_popup/Npc_rokbabies/Npc_rokbabies_soldier_set_popup.csb");
  addBtnClosePopup("button_exit");
  addBtnFunc("button_reset", &GameRokbabiesDefSoldier::onInitSoldier);
  addBtnFunc("button_set_complete", &GameRokbabiesDefSoldier::onComplete);
  return true;
}

void GameRokbabiesDefSoldier::Start() {
  setSoldierReady();
}

void GameRokbabiesDefSoldier::setSoldierReady() {
  engine::Node* place = get("list_view");
  if (!place) return;
  place->setVisible(false);
  auto* chooser = addUI<GameWorldSoldierReady>();
  chooser->SetListView(get<engine::Text>("num_soldier"), get<engine::Text>("num_battle_point"), nullptr, *place);
  // The chooser's table lies in the hidden place holder, which showing the chooser shows again.
  chooser->setVisible(true);
  soldiers_ = chooser;
}

void GameRokbabiesDefSoldier::setVisible(bool visible) {
  InsideBgPopup::setVisible(visible);
  // The deck may have changed while the popup was hidden, so the ids and the grade sum are taken
  // again on each showing.
  if (visible) setTableView();
}

void GameRokbabiesDefSoldier::setTableView() {
  cardIds_.clear();
  int grades = 0;
  const CardList& deck = ItemManager::getInstancePtr()->inventory().deck(eDeckSettingType::WorldDefence);
  for (std::size_t slot = 0; slot < std::min<std::size_t>(deck.size(), kDeckSlots); ++slot) {
    const GameItem* card = deck[slot];
    if (card) grades += card->m_nGrade;
    // An empty slot is kept as id 0 so that later cards hold their positions: a card, a gap and a
    // card give three ids with 0 in the middle. Its grade adds nothing to the sum.
    cardIds_.push_back(card ? card->m_nSvIndex : CardId{0});
  }
  if (soldiers_) soldiers_->SetParentInfo(grades, 0.0, WorldAffectType::SoldierDefNumPlus);
}

void GameRokbabiesDefSoldier::onInitSoldier() {
  if (!soldiers_) return;
  soldiers_->GetSoldierInit();
}

sWorldMoveSoldier GameRokbabiesDefSoldier::defenceRecord() const {
  sWorldMoveSoldier record;
  record.vecCard = cardIds_;
  // Without a chooser the record still carries the card ids, and its soldier part stays as
  // constructed.
  if (soldiers_) soldiers_->GetSoldierInfo(record);
  return record;
}

void GameRokbabiesDefSoldier::onComplete() {
  NNetworkItem::CharCard_Deck_Send(eDeckSettingType::WorldDefence, {defenceRecord()});
}
