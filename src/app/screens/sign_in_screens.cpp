/*
 * Runs the sign-in in three screens: a pulsing touch prompt, the choice of account and the entry
 * of a nickname. None of them opens another directly: each sets a LoginStep through SceneControl
 * or sends a request through NNetworkLogin. When a guest login or a join cannot be sent, the
 * screen, already hidden by then, sets the step that belongs to it.
 */
#include "app/screens/sign_in_screens.h"

#include "common/game_share.h"
#include "common/scene_control.h"
#include "engine/actions/actions.h"
#include "engine/core/clock.h"
#include "engine/widgets/text_field.h"
#include "events/layer_event_mgr.h"
#include "guild/model/chat_slang_filter.h"
#include "net/connection/network_login.h"
#include "net/connection/network_mgr.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

constexpr float kPromptFadeSeconds = 1;
constexpr int kSecondsBetweenTouches = 5;

}  // namespace

// Touch to start

bool GameTitleAccess::init() {
  layout_ = addCSS("ui/Public/Title_access.csb");
  layout_->setPositionY(layout_->position().y + CGameShare::getInstancePtr()->GetLayerUIAdd_Y_Position());
  return true;
}

void GameTitleAccess::Start() {
  layout_->runAction(act::forever(act::sequence({act::fadeOut(kPromptFadeSeconds), act::fadeIn(kPromptFadeSeconds)})));
}

void GameTitleAccess::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  // Forgets the last touch, so that the first one after the prompt appears counts at once.
  if (visible) lastTouchTime_ = 0;
  TouchInit(visible);
}

bool GameTitleAccess::onTouchBegan(const Touch&) {
  const int64_t now = Clock::instance().now();
  // After a touch at second 100, the touches up to second 105 are swallowed and one at 106 starts
  // the sign-in again.
  if (lastTouchTime_ == 0 || now > lastTouchTime_ + kSecondsBetweenTouches) {
    SceneControl::setStep(LoginStep::SignIn);
    lastTouchTime_ = now;
  }
  return true;
}

// First join

bool GameFirstJoinPopup::init() {
  addCSS("ui/Public/Title_account_button.csb");
  addBtnFunc("button_google", &GameFirstJoinPopup::onSignIn);
  addBtnFunc("button_guest", &GameFirstJoinPopup::onGuest);
  addBtnFunc("button_exit", [] { SceneControl::setStep(LoginStep::ShowTouchToStart); });
  return true;
}

void GameFirstJoinPopup::Start() {
  setNodeVisible("bg_ios", false);
  setNodeVisible("bg_aos", true);
}

void GameFirstJoinPopup::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (visible) clearPressed();
  // A notice waits while the choice shows, from the frame that it opens in.
  if (BaseLayer* layer = ownerLayer()) layer->holdPassing();
}

void GameFirstJoinPopup::onSignIn() {
  // Both sign-in buttons share this flag, so one press blocks the two of them until the popup is
  // shown again.
  if (std::exchange(pressed_, true)) return;
  NNetworkLogin::getInstancePtr()->LoginGoogleAndroid();
  setVisible(false);
}

void GameFirstJoinPopup::onGuest() {
  if (std::exchange(pressed_, true)) return;
  // Hiding comes before the send, so that the step set on a failure is not undone by it.
  setVisible(false);
  if (!NNetworkLogin::getInstancePtr()->Account_Login_Send(userInfo().deviceId)) {
    SceneControl::setStep(LoginStep::ShowJoin);
  }
}

// Nickname

bool GameSetUserPopup::init() {
  addCSS("ui/Public/Popup_username_input.csb");
  field_ = get<TextField>("textfield_name");
  if (field_) {
    field_->setCallback([this](TextField*, TextFieldEvent event) {
      if (event == TextFieldEvent::Submitted) onComplete();
    });
  }
  addBtnFunc("button_complete", &GameSetUserPopup::onComplete);
  addBtnFunc("button_exit", [] { SceneControl::setStep(LoginStep::ShowStart); });
  return true;
}

void GameSetUserPopup::onComplete() {
  const std::string name = field_ ? field_->text() : "";
  if (name.empty()) return LayerEventMgr::RunErrorMsg(ResultCode::EmptyNickName);
  // Here true lets the name through and false ends in the message, whatever the function's name
  // suggests.
  if (!ChatSlangFilter::getInstancePtr()->IsNickSlang(name)) return LayerEventMgr::RunErrorMsg(ResultCode::BadWords);

  setVisible(false);
  userInfo().nickname = name;
  // Without server links the name is only stored: no join is sent, and the field keeps its text.
  if (NNetworkMgr::getInstancePtr()->serverLinks().empty()) return;
  if (!NNetworkLogin::getInstancePtr()->Join_Send(name)) SceneControl::setStep(LoginStep::ShowNickname);
  if (field_) field_->setText({});
}
