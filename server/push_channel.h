#pragma once

#include <map>

#include "server/frame/push.h"
#include "server/transport/socket_io_server.h"

namespace server {

class Args;
class Realm;

/// The game's events on socket.io: a client logs in with its session, and may then ping, chat and be pushed to.
class PushChannel final : public SocketIoServer::Listener {
 public:
  /// It does not use `realm` before the first event, so the realm may be constructed later.
  PushChannel(WebServer& web, Realm& realm, Heartbeat heartbeat);

  [[nodiscard]] SocketIoServer& sockets() { return sockets_; }
  void deliver(const Push& push);

 private:
  using SocketId = SocketIoServer::SocketId;
  struct Login {
    UserId user;
    SessionId session;
  };

  void onEvent(SocketId socket, const std::string& name, const Json::Value& argument) override;
  void onDisconnect(SocketId socket) override;
  void logIn(SocketId socket, const Json::Value& argument);
  void chat(SocketId socket, const Json::Value& argument);

  Realm& realm_;
  SocketIoServer sockets_;
  std::map<SocketId, Login> logins_;
};

}  // namespace server
