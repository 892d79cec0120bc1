/*
 * Logs players in to a local server, which the driver owns, through the game's own managers. Both
 * ways in first sign the device in and choose a server, then send their own command and wait until
 * the push channel is logged in too.
 */
#include "support/net/online_driver.h"

#include "net/connection/network_login.h"
#include "net/connection/network_mgr.h"
#include "net/connection/socket_io_mgr.h"

namespace {

/// Long enough for another login to be allowed.
constexpr Driver::Seconds kLoginPause{5};

}  // namespace

// The base is built before `server_`, so `dataDir()` can be used here, and the server exists
// before its origin is read.
OnlineDriver::OnlineDriver() : server_{{.dataDir = dataDir().path() / "server", .seed = 1}} {
  loadGame();
  NNetworkMgr::getInstancePtr()->setAccountBase(server_.origin() + "/ls/");
}

void OnlineDriver::join(const std::string& nickname) {
  signIn(nickname);
  NNetworkLogin::getInstancePtr()->Join_Send(nickname);
  awaitPushChannel();
}

void OnlineDriver::logIn(const std::string& nickname) {
  signIn(nickname);
  // The user id is read only after `signIn` has settled.
  NNetworkLogin::getInstancePtr()->Login_Send(userInfo().userId);
  awaitPushChannel();
}

void OnlineDriver::signIn(const std::string& deviceId) {
  moveClock(kLoginPause);
  NSocketIoMgr::getInstancePtr()->Clear();
  userInfo().deviceId = deviceId;
  NNetworkLogin::getInstancePtr()->Account_Login_Send(deviceId);
  settle();

  auto& network = *NNetworkMgr::getInstancePtr();
  // Checked first, because `front()` needs a list that is not empty.
  if (network.serverLinks().empty()) fail("the sign-in brought no server");
  network.SetServerMatch(network.serverLinks().front().id);
}

void OnlineDriver::awaitPushChannel() {
  settle();
  waitUntil([] { return NSocketIoMgr::getInstancePtr()->isLoggedIn(); }, kPatience, "the login of the push channel");
}
