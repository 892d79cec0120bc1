/*
 * Picks up the target of a muster and sends the muster to it. setWorldPos resolves the tile to a
 * school, fort or back street, resets the soldiers and the deck, and fills in the details of a
 * school or a back street. onGethering looks the target up again and chooses the request by its
 * type. Both work on the inherited tile_ and march_, so setWorldPos has to run before a muster can
 * go.
 */
#include "world/popups/commands/game_world_gethering_popup.h"

#include <fmt/format.h>

#include "data/string_table.h"
#include "net/requests/world/network_world.h"
#include "registry/world_affect.h"
#include "world/map/model/world_affect_manager.h"
#include "world/map/objects/world_char.h"
#include "world/popups/commands/game_world_soldier_ready.h"
#include "world/popups/commands/march_numbers.h"

namespace {

constexpr MarchPopupShape kShape{
    .layout = "ui/Popup/World_popup/World_popup_gethering.csb",
    .blocker = "bg",
    .deckNode = "node_char_{}",
    .slots = 5,
    .deckMode = eDeckSettingType::WorldGathering,
    .deckPicked = EventId::MusterDeckPicked,
    .battlePointText = "num_battlepoint",
    .darkens = true,
};

}  // namespace

GameWorldGetheringPopup::GameWorldGetheringPopup() : WorldMarchPopup{kShape} {}

bool GameWorldGetheringPopup::init() {
  if (!WorldMarchPopup::init()) return false;
  addBtnClosePopup("button_exit");
  addBtnFunc("button_setting", [this] { openDeckPopup(eDeckSettingType::WorldGathering); });
  addBtnFunc("button_auto", [this] {
    setAutoDeck();
    deckChanged();
  });
  addBtnFunc("button_gethering", &GameWorldGetheringPopup::onGethering);
  wait_.bind(*this);
  return true;
}

void GameWorldGetheringPopup::Start() {
  WorldMarchPopup::Start();
  setSoldierReady("num_battlepoint");
}

void GameWorldGetheringPopup::setWorldPos(engine::Vec2 tile) {
  tile_ = tile;
  const WorldObject* target = targetOf({WorldObjectType::School, WorldObjectType::Fort, WorldObjectType::BackStreet});
  if (!target) return;
  // The object's own position replaces the tile passed in, so the travel time and the request both
  // refer to the object.
  tile_ = target->GetWorldPosition();
  march_.vecSoldierId.clear();
  march_.vecSoldierCount.clear();
  wait_.onCheckBox(1);

  const bool backStreet = target->GetObjectType() == WorldObjectType::BackStreet;
  // The soldier panel is hidden for a back street, because that request carries just the cards and
  // the wait.
  if (soldiers_) soldiers_->setVisible(!backStreet);
  setNodeVisible("node_status_back_street", backStreet);
  if (target->GetObjectType() == WorldObjectType::School) showSchool(*target);
  if (backStreet) showBackStreet();
  emptyDeck();
}

void GameWorldGetheringPopup::showSchool(const WorldObject& school) {
  // The cast is unchecked and relies on setWorldPos calling this for an object of type School.
  const CAvataData& avatar = static_cast<const WorldChar&>(school).data();
  setText("text_enermy_name", avatar.name);
  setNodeVisible("text_enermy_guild", !avatar.guildName.empty());
  if (!avatar.guildName.empty()) setGuildName("text_enermy_guild", avatar.guildName);
  setTextPos("text_enermy_pos", tile_, true);
  setTextMoney("num_enermy_ability", avatar.battlePower);
  setRepresent(get("node_enermy_card"), static_cast<int>(avatar.characterId), false);
  showTravelTime(tile_, "time_num", "time_bonus_num");
}

void GameWorldGetheringPopup::showBackStreet() {
  setText("text_enermy_name", localText("STRING_TILE_BACK_STREET"));
  setNodeVisible("text_enermy_guild", false);
  setTextPos("text_enermy_pos", tile_, true);
  setText("num_enermy_ability", "???");
  setAddNodeSpriteFrame("worldmap_icon_alley.png", get("node_enermy_card"));
  showTravelTime(tile_, "time_num", "time_bonus_num");
}

void GameWorldGetheringPopup::onGethering() {
  if (!hasCards()) return refuse(MessageId::DeckEmpty);
  // The map may have changed since the popup opened. If the tile no longer holds a suitable
  // target, nothing is sent and finishSending is not reached.
  const WorldObject* target = targetOf({WorldObjectType::School, WorldObjectType::Fort, WorldObjectType::BackStreet});
  if (!target) return;
  NNetworkWorld& world = *NNetworkWorld::getInstancePtr();
  if (target->GetObjectType() == WorldObjectType::BackStreet) {
    world.World_BackStreet_Muster_Send(tile_, cards(), wait_.option());
  } else {
    // The panel keeps the chosen counts to itself; they must be copied into march_ before the
    // request reads it.
    if (soldiers_) soldiers_->GetSoldierInfo(march_);
    world.World_Muster_Attack_Send(tile_, march_, wait_.option());
  }
  finishSending();
}
