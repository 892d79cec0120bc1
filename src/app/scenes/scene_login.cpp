/*
 * Runs the login as a step machine: it settles, loads the game data, waits a while for a
 * promotion, and then shows one screen after another. A step that shows a screen goes idle, and
 * the scene stays there until something outside it sets the next step. Signing in loads the common
 * managers before the player.
 */
#include "app/scenes/scene_login.h"

#include "app/scenes/game_data.h"
#include "app/screens/login_layer.h"
#include "data/packer.h"
#include "engine/platform/desktop.h"
#include "engine/storage/key_value_store.h"
#include "events/layer_event_mgr.h"
#include "fx/sound_mgr.h"
#include "net/connection/network_login.h"
#include "player/game_db_mgr.h"
#include "player/options/game_option_mgr.h"

namespace {

constexpr int kSettleFrames = 3;
constexpr int kMaxPromotionWaitFrames = 300;
constexpr const char* kSettingsDamaged = "Some settings could not be read, so those are back to their defaults.";

}  // namespace

void SceneLogin::CreateCommonMgr() {
  loadCommonManagers();
}

bool SceneLogin::init() {
  // The logo scene has loaded the packages before, so the old ones are cleared first.
  NPackerMgr::getInstancePtr()->clearPackages();
  NPackerMgr::getInstancePtr()->loadPackages();
  layer_ = addLayer<LoginLayer>();
  SetSceneStep(NNetworkLogin::g_LoginFirstState);
  return layer_ != nullptr;
}

void SceneLogin::Start() {
  engine::desktop::setKeepsScreenOn(true);
  // The layer starts its music before the common managers exist.
  NSoundMgr::getInstancePtr()->LoadData();
  // The options set the volumes, so they follow the sound data and precede the layer's start,
  // which begins the music.
  NGameOptionMgr::getInstancePtr()->LoadData();
  layer_->Start();
  layer_->onLoginScene();
  layer_->SetTitleBackGround();
  if (engine::KeyValueStore::instance().takeDamageNotice()) LayerEventMgr::RunSystemMsg(kSettingsDamaged);
}

void SceneLogin::runStep() {
  switch (toEnum<LoginStep>(GetSceneStep())) {
    case LoginStep::Settle:
      // Three frames wait with counts 0 to 2; the fourth moves on.
      if (settledFrames_++ >= kSettleFrames) SetSceneStep(LoginStep::LoadGameData);
      return;
    case LoginStep::LoadGameData:
      NGameDbMgr::getInstancePtr()->LoadData();
      return SetSceneStep(LoginStep::AwaitPromotion);
    case LoginStep::AwaitPromotion: return onIgawPopup();
    case LoginStep::ShowTouchToStart: return show(EventId::ShowTouchToStart);
    case LoginStep::SignIn: return signIn();
    case LoginStep::ShowJoin: return show(EventId::ShowFirstJoin);
    case LoginStep::ShowNickname: return show(EventId::ShowNickname);
    case LoginStep::ShowStart: return show(EventId::ShowGameStart);
    case LoginStep::Idle: return;
  }
}

void SceneLogin::show(EventId screen) {
  // Idle comes first: the screen is shown once, not every frame, and a step set while it opens is
  // kept.
  SetSceneStep(LoginStep::Idle);
  LayerEventMgr::RunLayerEvent(screen);
}

void SceneLogin::onIgawPopup() {
  auto& login = *NNetworkLogin::getInstancePtr();
  if (login.isPromotionLoaded()) {
    login.onIgawShowPopup();
  } else if (++promotionWaitFrames_ < kMaxPromotionWaitFrames) {
    // Stays in this step and asks again next frame. After 299 such waits the 300th frame goes on
    // without the promotion.
    return;
  }
  SetSceneStep(LoginStep::ShowTouchToStart);
}

void SceneLogin::signIn() {
  SetSceneStep(LoginStep::Idle);
  NNetworkLogin::getInstancePtr()->getDeviceID();
  CreateCommonMgr();
  // Comes last, because loading the common managers fills the tables and clears the previous
  // account's data.
  NGameDbMgr::getInstancePtr()->player.LoadPlayer();
}
