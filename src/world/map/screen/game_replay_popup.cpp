/*
 * Turns a touch on a button into a battle replay, and takes itself away after a while. A battle
 * detail that is already cached starts the replay scene at once. Otherwise the detail is
 * requested, and `m_bReplay` and `m_nCurrentPost` in the mail manager carry the wish over to the
 * reply.
 */
#include "world/map/screen/game_replay_popup.h"

#include "battle/flow/model/battle_replay.h"
#include "battle/flow/replay/battle_mode_manager.h"
#include "events/layer_event_mgr.h"
#include "mail/model/game_post_manager.h"
#include "mail/model/post_detail.h"
#include "net/requests/account/network_msg.h"
#include "registry/popup_id.h"
#include "ui/framework/layer/base_layer.h"

bool GameReplayPopup::init() {
  if (!CGameUI::init()) return false;
  addCSS("ui/WorldMap/world_battle_replay.csb", SCREEN_RANGE::Center);
  addBtnFunc("button_replay", &GameReplayPopup::onReplay);
  scheduleUpdate();
  return true;
}

void GameReplayPopup::update(float dt) {
  CGameUI::update(dt);
  shownSeconds_ += dt;
  // In the world tutorial the time still counts, so a popup older than 10 s goes at the first
  // update after that state ends.
  if (shownSeconds_ > kShownSeconds && BaseLayer::m_LayerState != LobbyView::TutoWorld) removeFromParent();
}

void GameReplayPopup::setOpacity(uint8_t opacity) {
  CGameUI::setOpacity(opacity);
  for (const auto& child : children()) child->setOpacity(opacity);
}

void GameReplayPopup::onReplay() {
  auto& mail = *GamePostManager::getInstancePtr();
  BattleReplay::getInstancePtr()->fromMailBox = false;
  const auto detail = mail.cachedDetail(reportId_);
  // A missing detail and one of another kind both fail this cast and take the request path.
  if (dynamic_cast<const PostDetailBattle*>(detail.get())) {
    // The battle scene replays the current post.
    mail.m_nCurrentPost = reportId_;
    BattleModeManager::getInstancePtr()->isFiveOnFive = true;
    LayerEventMgr::RunLayerEvent(EventId::GoToBattleReplay);
    return;
  }
  // A detail that is on its way for another reason would otherwise start this replay with the wrong report.
  if (mail.m_bReplay || !NNetworkMsg::Msg_Detail_Send(reportId_)) return;
  // Set after the send has succeeded, so a refused request leaves the button usable.
  mail.m_bReplay = true;
  mail.m_nCurrentPost = reportId_;
  setVisible(false);
}
