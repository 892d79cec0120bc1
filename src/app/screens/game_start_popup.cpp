/*
 * Picks the server to enter and turns the start button into a login or a new player. Each showing
 * chooses the server afresh, shows its state and keeps its id, which the start button looks up
 * again. The outcome is passed on as a step of the login scene, which decides the next screen.
 */
#include "app/screens/game_start_popup.h"

#include "app/screens/server_list_file.h"
#include "common/game_share.h"
#include "common/scene_control.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "net/connection/network_login.h"
#include "net/connection/network_mgr.h"
#include "platform/google_service.h"
#include "player/game_db_mgr.h"
#include "ui/framework/layer/base_layer.h"

namespace {

NNetworkMgr& network() {
  return *NNetworkMgr::getInstancePtr();
}

}  // namespace

bool GameStartPopup::Sort(const sServerLinkInfo& a, const sServerLinkInfo& b) {
  // Pairs compare the busy state first and the id only on a tie, so calm server 3 comes before
  // busy server 1.
  return std::pair{GetServerBusyState(a.load), a.id} < std::pair{GetServerBusyState(b.load), b.id};
}

const sServerLinkInfo* GameStartPopup::GetServerLinkInfo() {
  const ServerId lastChosen = NGameDbMgr::getIntegerForKey(NGameDbMgr::kLoginServerKey);
  if (const sServerLinkInfo* server = network().FindServerLinkInfo(lastChosen)) return server;

  // A copy is sorted, which leaves the network manager's own order alone. The result is looked up
  // again by id, since a pointer into the copy would dangle after the return.
  std::vector<sServerLinkInfo> servers = network().serverLinks();
  if (servers.empty()) return nullptr;
  std::ranges::stable_sort(servers, Sort);
  // The search runs over the sorted list. If servers 1 and 2 are calm and the account has a player
  // only on 2, then 2 is chosen.
  const auto played = std::ranges::find_if(servers, [](const sServerLinkInfo& server) { return server.userId != 0; });
  return network().FindServerLinkInfo(played != servers.end() ? played->id : servers.front().id);
}

bool GameStartPopup::init() {
  addCSS("ui/Public/Title_start_button.csb");
  addBtnFunc("button_server_select", [] { LayerEventMgr::RunLayerEvent(EventId::ShowServerList); });
  start_ = addBtnFunc("button_start", &GameStartPopup::onStart);
  if (engine::Button* logout = addBtnFunc("button_logout", &GameStartPopup::onLogout)) {
    logout->setPositionY(logout->position().y + CGameShare::getInstancePtr()->GetLayerUIAdd_Y_Position());
  }
  return true;
}

void GameStartPopup::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (visible) SetLinkBtn();
}

void GameStartPopup::SetLinkBtn() {
  const sServerLinkInfo* server = GetServerLinkInfo();
  if (start_) start_->setEnabled(server != nullptr);
  const bool busy = server && GetServerBusyState(server->load);
  setNodeVisible("text_server_state", busy);
  setNodeVisible("text_server_state_1", server && !busy);
  setNodeVisible("text_server_state_2", server && server->userId == 0);
  // Without a server, the start button is disabled and the three state texts are hidden, while the
  // number and name are left as they were.
  if (!server) return;

  server_ = server->id;
  network().SetServerMatch(server_);
  if (const sServerListJson* row = serverListFile().find(server_)) {
    setTextMoney("text_server_number", row->id);
    setText("text_server_name", row->name);
  }
}

void GameStartPopup::onStart() {
  const sServerLinkInfo* server = network().FindServerLinkInfo(server_);
  if (!server) return;
  setVisible(false);
  // A user id of 0 means no player on this server yet, so the nickname screen comes before any
  // login.
  if (server->userId == 0) return SceneControl::setStep(LoginStep::ShowNickname);
  network().SetServerMatch(server_);
  // The popup is already hidden, so a login that could not be sent must bring it back through the
  // step.
  if (!NNetworkLogin::getInstancePtr()->Login_Send(server->userId)) SceneControl::setStep(LoginStep::ShowStart);
}

void GameStartPopup::onLogout() {
  // A player who is not signed in goes straight to the join screen. One who is signed in must
  // confirm first, and the stored user data is removed only then.
  if (!CGoogleService::getInstancePtr()->isSignedIn()) {
    NGameDbMgr::getInstancePtr()->RemoveUserDefault();
    return SceneControl::setStep(LoginStep::ShowJoin);
  }
  ownerLayer()->SetMsgPopup(MessageId::AskSignOut, [] {
    NGameDbMgr::getInstancePtr()->RemoveUserDefault();
    NNetworkLogin::getInstancePtr()->Logout(NNetworkLogin::LogoutCallback);
  });
}
