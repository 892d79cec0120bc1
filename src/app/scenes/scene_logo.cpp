/*
 * Shows the title picture while the app's version information is fetched, then passes two gates on
 * the way to the title scene: a store update first, maintenance second. Each gate either lets the
 * player through at once or puts up a popup whose buttons decide how it goes on. The answers come
 * from `CAppVersion`, which both gates read after the request has succeeded.
 */
#include "app/scenes/scene_logo.h"

#include "app/application.h"
#include "app/screens/title_background.h"
#include "common/scene_control.h"
#include "data/packer.h"
#include "data/string_table.h"
#include "engine/platform/desktop.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/storage/files.h"
#include "engine/widgets/button.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/messages/outside_link.h"

using namespace engine;

namespace {

constexpr std::string_view kPopupSheet = "Img/ui/Popup.plist";

// A name that the layout lacks is skipped.
void show(Node& popup, std::string_view name, bool visible) {
  if (Node* node = popup.findByName(name)) node->setVisible(visible);
}

void bind(Node& popup, std::string_view name, ButtonHandler handler) {
  if (auto* button = popup.find<Button>(name)) button->setTouchCallback(std::move(handler));
}

}  // namespace

bool SceneLogo::init() {
  layer_ = create<BaseLayer>();
  addChild(layer_);
  NPackerMgr::getInstancePtr()->loadPackages();
  NStringTable::getInstance()->reload();
  return layer_ != nullptr;
}

void SceneLogo::Start() {
  layer_->Start();
  addTitleBackground(*layer_);
  if (Files::instance().exists(kPopupSheet)) SpriteFrameCache::instance().addSheet(kPopupSheet);
  // The answer may arrive after the scene is gone, so the callback holds it weakly and checks
  // first.
  CAppVersion::getInstancePtr()->request(Application::versionBase(), [self = Weak{this}](CAppVersion::Result result) {
    if (self) self->onResponseResult(result);
  });
}

void SceneLogo::onResponseResult(CAppVersion::Result result) {
  // Only `Ok` leads on. After any of the failures the scene stays on the logo behind the message.
  switch (result) {
    case CAppVersion::Result::Ok: return step_1();
    case CAppVersion::Result::TransferFailed: return desktop::showMessageBox("error", "version file error");
    case CAppVersion::Result::Unreadable: return desktop::showMessageBox("error", "version read error");
    case CAppVersion::Result::PermissionRefused: return desktop::showMessageBox("error", "permission error");
  }
}

void SceneLogo::step_1() {
  const auto check = CAppVersion::getInstancePtr()->file().storeCheck;
  if (check == CAppVersion::StoreCheck::UpToDate) return step_2();

  Node& popup = showPopup("ui/Public/popup_update_app.csb");
  // One layout serves both cases. An offered update shows "later" and "yes"; every other state
  // that gets here counts as required and shows just the store button, which leaves no way into
  // the game.
  const bool offered = check == CAppVersion::StoreCheck::UpdateOffered;
  for (const char* name : {"msg_recommend", "btn_later", "btn_yes"}) show(popup, name, offered);
  for (const char* name : {"msg_must", "btn_store"}) show(popup, name, !offered);
  // "Later" takes the same path as an app that is up to date, so maintenance is still checked.
  bind(popup, "btn_later", {this, &SceneLogo::step_2});
  bind(popup, "btn_yes", [] { gotoStore(); });
  bind(popup, "btn_store", [] { gotoStore(); });
}

void SceneLogo::step_2() {
  const CAppVersion& version = *CAppVersion::getInstancePtr();
  // A QA device enters even during maintenance. For others the popup's close button ends the app.
  if (!version.file().maintenance.running || version.isQADevice()) return startGame();

  Node& popup = showPopup("ui/Public/popup_undercont.csb");
  if (auto* message = popup.find<Text>("msg")) message->setText(version.file().maintenance.text);
  bind(popup, "btn_close", [] { Director::instance().end(); });
}

void SceneLogo::startGame() {
  // The change replaces this scene, so it is left to the scheduler and not made inside the button
  // handler or version answer that led here.
  scheduleOnce("leave", 0, [](float) { SceneControl::ChangeScene(SceneType::Title); });
}

void SceneLogo::gotoStore() {
  openOutsideLink(CAppVersion::getInstancePtr()->file().googlePlayAddress);
}

Node& SceneLogo::showPopup(std::string_view layout) {
  // One popup at a time: the maintenance notice takes the place of the update offer.
  if (popup_) popup_->removeFromParent();
  const Ref<Node> popup = CGameUI::getCSS(layout);
  layer_->AddUIPopup(popup);
  popup_ = popup;
  return *popup;
}
