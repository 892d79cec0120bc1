/*
 * Runs the opening of the app as a chain of steps, one call of runStep at a time. A step either
 * counts frames until something is ready, or starts work that answers later and parks the scene in
 * Idle. The answer, whether a callback here or a popup elsewhere, sets the next step and so wakes
 * the chain. The version file fetched near the start is used again at the end, where it decides
 * between maintenance, the shop and the update scene.
 */
#include "app/scenes/scene_title.h"

#include "app/application.h"
#include "app/scenes/game_data.h"
#include "app/screens/game_agree_popup_ui.h"
#include "app/screens/title_layer.h"
#include "common/scene_control.h"
#include "data/packer.h"
#include "data/string_table.h"
#include "engine/core/log.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/storage/files.h"
#include "events/layer_event_mgr.h"
#include "net/connection/network_login.h"
#include "platform/google_service.h"
#include "ui/framework/messages/outside_link.h"

using namespace engine;

namespace {

constexpr int kSettleFrames = 5;
constexpr int kMaxUserWaitFrames = 100;
constexpr int kMaxInitWaitFrames = 300;

/// Sheets that the screens may use before the loading scene has brought the rest.
constexpr std::string_view kEarlySheets[] = {"Ready/Popup.plist", "Ready/Popup2.plist"};

NNetworkLogin& login() {
  return *NNetworkLogin::getInstancePtr();
}

CAppVersion& appVersion() {
  return *CAppVersion::getInstancePtr();
}

void loadEarlySheets() {
  auto& frames = SpriteFrameCache::instance();
  frames.setSheetFlag(true);
  for (const std::string_view sheet : kEarlySheets) {
    // A sheet that is not on the device is passed over, so the early list may name files that a
    // build lacks.
    if (Files::instance().exists(sheet)) frames.addSheet(sheet);
  }
  frames.setSheetFlag(false);
}

}  // namespace

bool SceneTitle::init() {
  NPackerMgr::getInstancePtr()->loadPackages();
  NStringTable::getInstance()->reload();
  loadTables();
  layer_ = addLayer<TitleLayer>();
  CGoogleService::getInstancePtr()->initialize();
  return layer_ != nullptr;
}

void SceneTitle::Start() {
  static bool contentBuilt = false;
  SetSceneStep(TitleStep::Settle);
  loadEarlySheets();
  if (std::exchange(contentBuilt, true)) return;
  layer_->Start();
  layer_->onTitleScene();
  layer_->SetTitleBackGround();
}

// The steps that wait for an outside answer set Idle before they make the call. Otherwise the next
// frame would make the call again, and an answer that came at once would have its new step
// overwritten by Idle.
void SceneTitle::runStep() {
  switch (toEnum<TitleStep>(GetSceneStep())) {
    case TitleStep::Settle:
      // The old count is compared, so calls with 0 to 4 return and the sixth call goes on.
      if (settledFrames_++ < kSettleFrames) return;
      login().IgawSetUser();
      return SetSceneStep(TitleStep::RequestVersion);
    case TitleStep::RequestVersion:
      SetSceneStep(TitleStep::Idle);
      // The reply may come after the scene has gone, so the callback holds it weakly and drops the
      // result in that case.
      return appVersion().request(Application::versionBase(), [self = Weak{this}](CAppVersion::Result result) {
        if (self) self->onResponseResult(result);
      });
    case TitleStep::AskPermissions: SetSceneStep(TitleStep::Idle); return appVersion().permission(onPermisionResult);
    case TitleStep::ShowLogos:
      SetSceneStep(TitleStep::Idle);
      return LayerEventMgr::RunLayerEvent(EventId::ShowGameLogo);
    case TitleStep::AwaitAnalyticsUser: return awaitAnalyticsUser();
    case TitleStep::ShowTerms: return showTerms();
    case TitleStep::AwaitAnalyticsInit: return awaitAnalyticsInit();
    case TitleStep::ApplyVersion: SetSceneStep(TitleStep::Idle); return onVersionCheck();
    case TitleStep::Idle: return;
  }
}

void SceneTitle::onResponseResult(CAppVersion::Result result) {
  // The step stays Idle after a failure, so the chain goes no further behind the popup.
  if (result != CAppVersion::Result::Ok) return layer_->onExitPopup(MessageId::VersionCheckFailed);
  SetSceneStep(TitleStep::AskPermissions);
}

// Static, because it needs nothing from the scene: a refusal ends the app, and consent goes on to
// the login object.
void SceneTitle::onPermisionResult(CAppVersion::Result result) {
  log::debug("onPermisionResult : {}", toInt(result));
  if (result != CAppVersion::Result::Ok) return onGameExit();
  login().getFlotform();
}

// Waits for the analytics user, but not for ever: when the count has reached 100 the terms follow
// anyway. The link call is made only if the user was set in time.
void SceneTitle::awaitAnalyticsUser() {
  if (login().sdkState() == SdkState::UserSet) {
    SetSceneStep(TitleStep::ShowTerms);
    login().IgawFcmLink();
  }
  if (userWaitFrames_++ >= kMaxUserWaitFrames) SetSceneStep(TitleStep::ShowTerms);
}

void SceneTitle::showTerms() {
  // Terms accepted earlier are skipped. Otherwise the scene idles until the popup's confirm button
  // sets AwaitAnalyticsInit itself.
  if (GameAgreePopupUI::wasAgreed()) return SetSceneStep(TitleStep::AwaitAnalyticsInit);
  SetSceneStep(TitleStep::Idle);
  LayerEventMgr::RunLayerEvent(EventId::ShowTerms);
}

void SceneTitle::awaitAnalyticsInit() {
  // The counter rises only while the SDK is not initialised. The 300th such call falls through, so
  // a silent SDK delays the start but cannot block it.
  if (login().sdkState() != SdkState::Initialised && ++initWaitFrames_ < kMaxInitWaitFrames) return;
  login().IgawRequestPopup();
  SetSceneStep(TitleStep::ApplyVersion);
}

void SceneTitle::onVersionCheck() {
  const CAppVersion::File& file = appVersion().file();
  // Maintenance is tested before the store version, so nobody is sent to the shop while the
  // servers are down. QA devices pass this test and go on to the store check.
  if (file.maintenance.running && !appVersion().isQADevice()) {
    layer_->SetMsgPopup(MessageId::Maintenance, file.maintenance.text, {}, &onGameExit, {});
    return;
  }
  log::debug("SceneTitle::onVersionCheck : {}", toInt(file.storeCheck));
  // An offered update may be declined, which leads on to the update scene. A required one has the
  // shop as its only callback, so the chain ends there.
  switch (file.storeCheck) {
    case CAppVersion::StoreCheck::UpToDate: onGotoUpdateScene(); break;
    case CAppVersion::StoreCheck::UpdateOffered:
      LayerEventMgr::RunLayerEvent(EventId::RemoveTerms);
      layer_->SetMsgPopup(MessageId::UpdateOffered, {}, &onGotoAppShop, &onGotoUpdateScene);
      break;
    case CAppVersion::StoreCheck::UpdateRequired:
      LayerEventMgr::RunLayerEvent(EventId::RemoveTerms);
      layer_->SetMsgPopup(MessageId::UpdateRequired, &onGotoAppShop);
      break;
  }
}

void SceneTitle::onGameExit() {
  Director::instance().end();
}

void SceneTitle::onGotoAppShop() {
  const CAppVersion::File& file = appVersion().file();
  const bool fromOneStore = login().storeCode() == StoreCode::OneStore;
  openOutsideLink(fromOneStore ? file.oneStoreAddress : file.googlePlayAddress);
}

void SceneTitle::onGotoUpdateScene() {
  SceneControl::NextChangeScene(SceneType::Update);
}
