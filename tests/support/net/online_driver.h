#pragma once

#include <string>

#include "server/local_server.h"
#include "support/net/network_driver.h"

/// The game's managers and the real server, without any screens: for the round trips of commands and pushes.
///
///     OnlineDriver game;
///     game.join("Ann");
///     ASSERT_TRUE(NNetworkLogin::getInstancePtr()->Server_List_Send());
///     game.settle();
class OnlineDriver : public NetworkDriver {
 public:
  OnlineDriver();

  [[nodiscard]] server::LocalServer& server() { return server_; }

  /// Makes a player, on a device of that name, and logs in as it.
  void join(const std::string& nickname);
  /// Logs in as a player that `join` has made. The start-up waves are not sent.
  void logIn(const std::string& nickname);

 private:
  void signIn(const std::string& deviceId);
  void awaitPushChannel();

  server::LocalServer server_;
};
