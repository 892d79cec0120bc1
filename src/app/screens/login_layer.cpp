/*
 * Holds the screens of the login scene and shows one at a time. Events are bound to handlers, each
 * of which shows its screen through showOnly, and some then update stored data. Start also reads
 * the server file into the shared list that the start popup and the server list use for names.
 */
#include "app/screens/login_layer.h"

#include "app/screens/game_start_popup.h"
#include "app/screens/game_title_serverlist.h"
#include "app/screens/server_list_file.h"
#include "app/screens/sign_in_screens.h"
#include "common/game_share.h"
#include "data/json_file.h"
#include "engine/storage/key_value_store.h"
#include "events/layer_event_mgr.h"
#include "net/connection/network_login.h"
#include "player/game_db_mgr.h"

using engine::KeyValueStore;

namespace {

void markFirstLogin() {
  KeyValueStore::instance().setString("FirstLogin", "1");
}

}  // namespace

void LoginLayer::LoadJson() {
  Json::Value json;
  // If the file cannot be parsed, the shared list stays as it was.
  if (!NJsonParse(json, ServerListFile::kPath)) return;
  const Reply file{json};
  // The whole list is replaced, so loading again when the scene starts anew does not double the
  // names.
  serverListFile() = {.busyThresholds = file["ServerBusy"].list<int>(), .names = {}};
  for (const Reply row : file["ServerList"]) serverListFile().names.emplace_back().Passing(row);
}

void LoginLayer::Start() {
  BaseLayer::Start();
  LayerEventMgr::RunBgm("bgm_world");
  LoadJson();
}

void LoginLayer::LayerEvent() {
  BaseLayer::LayerEvent();
  const auto on = [this](EventId event, void (LoginLayer::*handler)()) {
    LayerEventMgr::AddLayerEventFun(this, event, eventHandler(this, handler));
  };
  on(EventId::ShowTouchToStart, &LoginLayer::onGameAccess);
  on(EventId::ShowFirstJoin, &LoginLayer::onGoolgleJoin);
  on(EventId::ShowNickname, &LoginLayer::onNameSetting);
  on(EventId::ShowGameStart, &LoginLayer::onGameStart);
  on(EventId::ShowServerList, &LoginLayer::onSelectServer);
}

void LoginLayer::AppBack() {
  // The back key closes an open message first, and asks about leaving only when there was none to
  // close.
  if (!CloseMsgPopup()) onExitPopup(MessageId::AskExit);
}

void LoginLayer::SetLayerPos() {
  BaseLayer::SetLayerPos();
  if (join_) join_->clearPressed();
}

// Screens are built hidden and kept in screens_, which is what lets AllHidePopup reach them. A
// screen added in another way would stay visible beside the chosen one.
template <class Screen>
Screen* LoginLayer::addScreen() {
  const auto screen = CGameUI::CreateUI<Screen>(this);
  screen->Start();
  screen->setVisible(false);
  screen->setScale(CGameShare::getInstancePtr()->GetLayerUIScale());
  AddUIMsgPopup(screen);
  screens_.emplace_back(screen);
  return screen;
}

void LoginLayer::onLoginScene() {
  access_ = addScreen<GameTitleAccess>();
  join_ = addScreen<GameFirstJoinPopup>();
  nickname_ = addScreen<GameSetUserPopup>();
  start_ = addScreen<GameStartPopup>();
  serverList_ = addScreen<GameTitleServerlist>();
}

void LoginLayer::AllHidePopup() {
  for (const auto& screen : screens_) {
    // An entry may have gone by now, so each is tested before use.
    if (screen) screen->setVisible(false);
  }
}

// A missing screen returns false before anything is hidden, so the current one stays up. Callers
// use the result to leave stored data alone when their screen was not shown.
bool LoginLayer::showOnly(CGameUI* screen) {
  if (!screen) return false;
  AllHidePopup();
  screen->setVisible(true);
  return true;
}

void LoginLayer::onGameAccess() {
  showOnly(access_);
}

void LoginLayer::onGoolgleJoin() {
  if (!showOnly(join_)) return;
  // The stored user data is removed as soon as the join screen shows, before the player has chosen
  // anything on it.
  NGameDbMgr::getInstancePtr()->RemoveUserDefault();
  markFirstLogin();
}

void LoginLayer::onNameSetting() {
  if (!showOnly(nickname_)) return;
  KeyValueStore::instance().setString("Login_DB_ID", NNetworkLogin::accountId());
  markFirstLogin();
}

void LoginLayer::onGameStart() {
  if (showOnly(start_)) markFirstLogin();
}

void LoginLayer::onSelectServer() {
  showOnly(serverList_);
}
