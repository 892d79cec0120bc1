/*
 * Prepares a march on a school or a resource field and sends it. setWorldPos finds the target,
 * remembers its type in kind_, fills the matching half of the layout and then asks for an
 * automatic deck, which makeAutoDeckList supplies. deckChanged follows each change of cards and,
 * for a free field, works out how much they would gather. onMoveButton uses kind_ again to check
 * the target and choose the request.
 */
#include "world/popups/commands/game_world_ready_popup.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/records/world.h"
#include "data/string_table.h"
#include "net/requests/world/network_world.h"
#include "player/cards/card_sort.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "ui/framework/layer/base_layer.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_char.h"
#include "world/map/objects/world_resource.h"
#include "world/popups/commands/game_world_soldier_ready.h"
#include "world/popups/commands/march_numbers.h"

namespace {

constexpr MarchPopupShape kShape{
    .layout = "ui/Popup/World_popup/World_popup_move_ready.csb",
    .blocker = "bg",
    .deckNode = "node_deck_{}",
    .slots = 5,
    .deckMode = eDeckSettingType::WorldAttack,
    .deckPicked = EventId::AttackDeckPicked,
    .battlePointText = "num_battle_point",
    .wholeCardPoints = true,
};

std::string tileText(engine::Vec2 tile) {
  return fmt::format("X:{} / Y:{}", static_cast<int>(tile.x), static_cast<int>(tile.y));
}

}  // namespace

GameWorldReadyPopup::GameWorldReadyPopup() : WorldMarchPopup{kShape} {}

bool GameWorldReadyPopup::init() {
  if (!WorldMarchPopup::init()) return false;
  addBtnFunc("Button_off", [this] { closePopup(); });
  addBtnFunc("button_auto_select", [this] {
    // When setAutoDeck reports false, the figures that depend on the deck are refreshed here
    // instead.
    if (!setAutoDeck()) deckChanged();
  });
  addBtnFunc("button_deck_set", [this] { openDeckPopup(eDeckSettingType::WorldAttack); });
  addBtnFunc("button_start", &GameWorldReadyPopup::onMoveButton);
  setText("num_battle_point", "0");
  setNodeVisible("node_attack", false);
  setNodeVisible("node_resource", false);
  return true;
}

void GameWorldReadyPopup::Start() {
  WorldMarchPopup::Start();
  setSoldierReady("num_battle_point");
}

void GameWorldReadyPopup::setWorldPos(engine::Vec2 tile) {
  if (!isVisible()) setVisible(true);
  tile_ = tile;
  march_.vecSoldierId.clear();
  march_.vecSoldierCount.clear();
  // This must precede the automatic choice below. makeAutoDeckList lets a stage card through if it
  // is already in this deck, so cards left from the last opening could be picked again.
  emptyDeck();
  const WorldObject* target = targetOf({WorldObjectType::School, WorldObjectType::Resource});
  if (!target) return;
  // Set before the deck is filled, since deckChanged reads kind_ to decide whether there is a
  // gathering estimate to show.
  kind_ = target->GetObjectType();
  tile_ = target->GetWorldPosition();
  setText("text_pos_x", tileText(tile_));
  showTravelTime(tile_, "time_num", "time_bonus_num");

  const bool field = kind_ == WorldObjectType::Resource;
  if (field) {
    setResourcesUI(*target);
  } else {
    setAvataUI(*target);
  }
  const std::string& title = localText(field ? "STRING_WORLD_DECK_RESOURCE" : "STRING_WORLD_DECK_ATTACK");
  setText("text_move_start", title);
  setText("text_deck_title", title);
  // The deck comes last because deckChanged overwrites the "0 / reserve" text that setResourcesUI
  // puts down.
  if (!setAutoDeck()) deckChanged();
}

void GameWorldReadyPopup::setAvataUI(const WorldObject& school) {
  const CAvataData& avatar = static_cast<const WorldChar&>(school).data();
  setNodeVisible("node_attack", true);
  setNodeVisible("node_resource", false);
  setText("text_target", avatar.name);
  setText("num_level", avatar.level);
  setText("num_ability", avatar.battlePower);
  const bool guild = !avatar.guildName.empty();
  setNodeVisible("title_guild", guild);
  setNodeVisible("text_guild", guild);
  if (guild) setText("text_guild", avatar.guildName);
}

void GameWorldReadyPopup::setResourcesUI(const WorldObject& object) {
  const auto& field = static_cast<const WorldResource&>(object);
  // A marchId of 0 means that nobody gathers on the field.
  if (field.gathering.marchId != 0) {
    // Those who gather there are shown as the target, of whom only the name and the guild are known.
    setNodeVisible("node_attack", true);
    setNodeVisible("node_resource", false);
    setText("text_target", field.gathering.name);
    setText("num_level", "");
    setText("num_ability", "");
    setNodeVisible("title_guild", false);
    setNodeVisible("text_guild", false);
    return;
  }
  setNodeVisible("node_attack", false);
  setNodeVisible("node_resource", true);
  const DataCollectResource* row = field.row();
  // Without a table row the name is left empty and just the level shows, as in "Lv.3".
  setText("text_arbeit", fmt::format("{}Lv.{}", row ? row->resourceName : std::string{}, field.data().level));
  setText("text_pos", tileText(field.GetWorldPosition()));
  setText("num_reserve", fmt::format("0 / {}", field.GetReserve()));
  setText("num_bonus", "11%");
}

CardList GameWorldReadyPopup::makeAutoDeckList() const {
  const GameInventory& inventory = ItemManager::getInstancePtr()->inventory();
  CardList candidates = inventory.GetCharActiveList();
  GameInventory::SortItemList(candidates, Char_CardSlot_Sort::SortBattlePointDesc);
  // The later sort takes precedence, so state comes before battle points. The order by points can
  // survive only among cards of equal state, and only if SortItemList keeps ties in order.
  GameInventory::SortItemList(candidates, Char_CardSlot_Sort::SortPublicStateDesc);
  const bool tutorial = BaseLayer::m_LayerState == LobbyView::TutoWorld;
  const CardList& stageDeck = inventory.deck(eDeckSettingType::Stage);

  CardList deck;
  for (GameItem* card : candidates) {
    if (std::ssize(deck) >= slotCount()) break;
    if (card->m_nState != CardState::Ready) continue;
    // A card is a repeat if it is the same card or shares its dataId with one already taken. As
    // the candidates are sorted, the first of such a group wins.
    const bool twice = std::ranges::any_of(deck, [card](const GameItem* taken) {
      return taken->m_nSvIndex == card->m_nSvIndex || taken->dataId() == card->dataId();
    });
    // A stage card is held back unless this deck has it already: with A and B on the stage and A
    // in cards(), A may be chosen again and B may not. The tutorial lifts this limit.
    const bool onStage = std::ranges::count(stageDeck, card) > 0 && std::ranges::count(cards(), card->m_nSvIndex) == 0;
    if (!twice && (tutorial || !onStage)) deck.push_back(card);
  }
  return deck;
}

void GameWorldReadyPopup::deckChanged() {
  WorldMarchPopup::deckChanged();
  if (kind_ != WorldObjectType::Resource) return;
  const auto* field = NWorldObjMgr::getInstancePtr()->find<WorldResource>(tile_);
  // A field where someone gathers is shown as an attack target, so there is no reserve line to
  // update.
  if (!field || field->gathering.marchId != 0) return;
  std::vector<int> grades;
  const GameInventory& inventory = ItemManager::getInstancePtr()->inventory();
  for (const CardId id : cards()) {
    // Empty places and ids no longer in the inventory add no grade to the estimate.
    if (const GameItem* card = id ? inventory.FindCharSvIndex(id) : nullptr) grades.push_back(card->m_nGrade);
  }
  const int reserve = field->GetReserve();
  // The estimate is capped by what the field still holds: with a reserve of 1000, an estimate of
  // 300 shows "300 / 1000" and one of 1200 shows "1000 / 1000".
  setText("num_reserve",
          fmt::format("{} / {}", std::min(gatheringEstimate(field->data().kind, grades), reserve), reserve));
}

void GameWorldReadyPopup::onMoveButton() {
  if (!hasCards()) return refuse(MessageId::DeckEmpty);
  // The tile must still hold the type of target the popup was opened for; otherwise the request
  // chosen by kind_ would not fit it.
  if (!targetOf({kind_})) return;
  const bool field = kind_ == WorldObjectType::Resource;
  if (!marchOnTutorialMap(field ? eWorld_Move::CollectMove : eWorld_Move::Attack)) {
    if (soldiers_) soldiers_->GetSoldierInfo(march_);
    NNetworkWorld& world = *NNetworkWorld::getInstancePtr();
    if (kind_ == WorldObjectType::School) {
      world.World_Start_Move_Send(eWorld_Move::Attack, tile_, march_);
    } else {
      world.World_Collect_Start_Move_Send(tile_, march_);
    }
  }
  finishSending();
}
