#include "lobby/guide/game_lobby_hud_guide.h"

#include <algorithm>
#include <string>

#include "battle/flow/events/game_action_manager.h"
#include "data/records/quests.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "lobby/model/guide_manager.h"
#include "net/requests/account/network_common.h"
#include "player/rewards/reward_mgr.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;

namespace {

bool isAtSchool() {
  return BaseLayer::m_LayerState == LobbyView::School;
}

}  // namespace

void GameLobbyHudGuide::UiEvent() {
  onEvent(EventId::GuideChanged, &GameLobbyHudGuide::guideRefresh);
  onEvent(EventId::ShowGuideBanner, &GameLobbyHudGuide::guideShow);
  onEvent(EventId::GuideStartEffect, &GameLobbyHudGuide::guideStartEffect);
}

void GameLobbyHudGuide::clear() {
  if (rewardGlow_) rewardGlow_->removeFromParent();
  HudPiece::clear();
}

void GameLobbyHudGuide::SetParentNode(Node* root) {
  root_ = root;
  reward_ = addBtnFunc("button_reward", &GameLobbyHudGuide::onReward, root);
  link_ = addBtnFunc("button_link", &GameLobbyHudGuide::guideLink, root);
  reward_->setVisible(false);
  link_->setVisible(false);
  rewardGlow_ = NEffectMgr::getInstancePtr()->CreateUIEffect("gqfx_rebutton_idle", get("node_button_effect", root));
  if (rewardGlow_) rewardGlow_->setVisible(false);
}

void GameLobbyHudGuide::setGuideUI(bool completed) {
  const DataGuide* row = guideManager().currentRow();
  root_->setVisible(row && isAtSchool() && !lobby().IsLobbyPopup());
  if (!row || !root_->isVisible()) return;
  setGrideCondition(completed);
  setText("text_notice", row->guideText, root_);
}

void GameLobbyHudGuide::setGrideCondition(bool completed) {
  if (rewardGlow_) rewardGlow_->setVisible(completed);
  reward_->setVisible(completed);
  link_->setVisible(!completed);
  if (!completed) {
    LayerEventMgr::RunLayerEvent(EventId::GuideStartEffect);
  } else if (guideManager().clearsFocus()) {
    LayerEventMgr::DirectEvent(EventId::GuideBlackLayer, false);
  }
}

void GameLobbyHudGuide::guideRefresh(bool completed) {
  if (isAtSchool() && show_) setGuideUI(completed);
}

void GameLobbyHudGuide::guideShow(bool show) {
  if (!isAtSchool()) return;
  show_ = show;
  if (show) {
    setGuideUI(guideManager().isGuideDone());
  } else {
    root_->setVisible(false);
  }
}

void GameLobbyHudGuide::guideStartEffect() {
  const GuideManager& guide = guideManager();
  if (guide.currentGuide() > guide.locks().linkFinger || guide.isGuideDone() || guide.step() != 0) return;
  lobby().CreateGuideEffect(link_, link_->contentSize().center());
}

void GameLobbyHudGuide::onReward() {
  if (!guideManager().isGuideDone()) return;
  NNetworkCommon::Guide_reward_Send(guideManager().currentGuide());
  NRewardMgr& rewards = *NRewardMgr::getInstancePtr();
  rewards.m_RewardPos = LayerPos(reward_);
  rewards.ClearReward();
  LayerEventMgr::RunLayerEvent(EventId::GuideStepAdvanced);
}

void GameLobbyHudGuide::guideLink() {
  if (isShown(PopupId::SchoolNpcButton)) lobby().FindPopupUI(PopupId::SchoolNpcButton)->setVisible(false);
  GuideManager& guide = guideManager();
  const DataGuide* row = guide.currentRow();
  if (!row) return;
  if (row->guideScript.empty()) {
    if (row->linkAction.empty()) return;
    // What is no event command is a screen that the top bar opens, as for a guide's step.
    if (!GameActionManager::RunGameAction(lobby().gameMode(), row->linkAction)) {
      std::string action = row->linkAction;
      std::ranges::replace(action, '\'', '"');
      LayerEventMgr::RunLayerEvent(EventId::GuideRunAction, action);
    }
    return;
  }
  // The first guide's script is the world tutorial's to start.
  if (guide.currentGuide() != 1) {
    guide.initGuideProcess();
    guide.startRunning();
  }
  guide.RunGuideProcess(lobby().gameMode());
}
