/*
 * Fills one alert cell from an arrival and opens its details or its place on the map. SetRokArrive
 * stores the arrival's id and the information level, then fills either the friendly or the enemy
 * panel. The buttons work later from that id, looking the arrival up again because it may have
 * gone by then. At information level 0 both buttons only report an error.
 */
#include "school/services/security/game_rok_arrive.h"

#include "engine/core/clock.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "net/requests/guild/network_community.h"
#include "registry/result_code.h"
#include "school/services/security/game_rok_arrive_popup.h"
#include "school/services/security/rok_info_level.h"
#include "ui/framework/layer/base_layer.h"
#include "world/map/model/arrive_list_mgr.h"
#include "world/map/model/world_obj_mgr.h"

RokArriveKind rokArriveKind(eWorld_Move kind) {
  switch (kind) {
    case eWorld_Move::Attack: return {"ui_icon_alarm_invade.png", PopupId::RokArriveAtk};
    case eWorld_Move::CollectMove: return {"ui_icon_alarm_resourcesinvade.png", PopupId::RokArriveAtk};
    case eWorld_Move::MusterAttackMove: return {"ui_icon_alarm_groupinvade.png", PopupId::RokArriveGatherAtk};
    case eWorld_Move::TransportMove: return {"ui_icon_alarm_resourceshelp.png", PopupId::RokArriveRss};
    default: return {};
  }
}

bool GameRokArrive::init() {
  if (!CGameUI::init()) return false;
  addCSS("ui/Popup/Npc_popup/Npc_rokbabies/Npc_rokbabies_alert.csb");
  friendly_ = get("node_type_0");
  enemy_ = get("node_type_1");
  icon_ = get("node_icon");
  lv4Not_ = get("node_lv4_not", enemy_);
  lv7Not_ = get("node_lv7_not", enemy_);
  lv4_ = get("node_lv4", enemy_);
  lv7_ = get("node_lv7", enemy_);
  addBtnFunc("button_link", &GameRokArrive::onButtonLink);
  addBtnFunc("button_info", &GameRokArrive::onButtoninfo);
  return true;
}

// The present level is passed in along with the keeper's, so the result can depend on what the
// cell had before.
void GameRokArrive::SetArriveLevel(int keeperLevel) {
  infoLevel_ = rokInfoLevel(keeperLevel, infoLevel_);
}

// The level is set first because SetEnemy reads it. Hiding both panels lets a cell be filled again
// with the other sort of arrival. A null arrival returns early and leaves arrivalId_ unchanged.
void GameRokArrive::SetRokArrive(const WorldArriveData* arrival, int keeperLevel) {
  SetArriveLevel(keeperLevel);
  if (friendly_) friendly_->setVisible(false);
  if (enemy_) enemy_->setVisible(false);
  if (!arrival) return;
  arrivalId_ = arrival->id;
  if (arrival->kind == eWorld_Move::TransportMove) {
    SetTeam(*arrival);
  } else {
    SetEnemy(*arrival);
  }
  SetIcon(*arrival);
}

// Turns the absolute arrival time into seconds left: arrival at 1000 with the clock at 940 gives
// 60. The bar also needs the march's total time to show its share.
void GameRokArrive::setCountdown(const WorldArriveData& arrival, engine::Node* panel) {
  const int64_t remaining = arrival.arrivalTime - engine::Clock::instance().now();
  RemainTimeAction(get<engine::Text>("num_time", panel), remaining);
  RemainTimeProgress(get<engine::LoadingBar>("progress_time", panel), remaining, arrival.totalSeconds);
}

void GameRokArrive::SetTeam(const WorldArriveData& arrival) {
  if (!friendly_) return;
  friendly_->setVisible(true);
  setText("text_player_name", arrival.name, friendly_);
  // An arrival without a guild name is shown under the player's own guild.
  const std::string& guild =
      arrival.guildName.empty() ? NNetworkCommunity::getInstancePtr()->guildInfo().strGuildName : arrival.guildName;
  setText("text_player_guild", guild, friendly_);
  setCountdown(arrival, friendly_);
}

void GameRokArrive::SetEnemy(const WorldArriveData& arrival) {
  if (!enemy_) return;
  enemy_->setVisible(true);
  // The levels run from 0 to 2. At level 1 the lv4 details replace their placeholder, while
  // lv7Not_ still stands in for the lv7 ones; at level 2 both placeholders are hidden.
  if (lv4Not_) lv4Not_->setVisible(infoLevel_ == 0);
  if (lv7Not_) lv7Not_->setVisible(infoLevel_ <= 1);
  if (lv4_) lv4_->setVisible(infoLevel_ >= 1);
  if (lv7_) lv7_->setVisible(infoLevel_ == 2);
  setText("text_player_name", arrival.name, enemy_);
  setText("text_player_guild", arrival.guildName, enemy_);
  setCountdown(arrival, enemy_);
}

void GameRokArrive::SetIcon(const WorldArriveData& arrival) {
  if (!icon_) return;
  // Clears the former icon, which would otherwise remain under the new one when the cell is
  // refilled.
  icon_->removeAllChildren();
  setAddNodeSpriteFrame(rokArriveKind(arrival.kind).icon, icon_);
}

void GameRokArrive::showPopup() {
  BaseLayer* layer = ownerLayer();
  if (!layer) return;
  const WorldArriveData* arrival = NArriveListMgr::getInstancePtr()->FindArriveData(arrivalId_);
  if (!arrival) {
    layer->BackClinkUI();
    return;
  }
  const PopupId id = rokArriveKind(arrival->kind).popup;
  if (id == PopupId::None) return;
  if (auto* popup = layer->open<GameRokArrivePopup>(id)) popup->SetArriveData(*arrival);
}

void GameRokArrive::onButtonLink() {
  if (infoLevel_ == 0) {
    LayerEventMgr::RunErrorMsg(ResultCode::NotRokLevelUnderFour);
    return;
  }
  if (const WorldArriveData* arrival = NArriveListMgr::getInstancePtr()->FindArriveData(arrivalId_)) {
    // The selected march is reset before the jump to the arrival's tile. The top popup is closed
    // afterwards even if the arrival has gone.
    NWorldObjMgr::getInstancePtr()->selectedMarchId = 0;
    LayerEventMgr::RunLayerEvent(EventId::GoToWorldLink, arrival->tile, false);
  }
  if (ownerLayer()) ownerLayer()->BackClinkUI();
}

void GameRokArrive::onButtoninfo() {
  if (infoLevel_ == 0) {
    LayerEventMgr::RunErrorMsg(ResultCode::NotRokLevelUnderFour);
    return;
  }
  showPopup();
}
