#pragma once

#include <chrono>
#include <map>
#include <string>
#include <unordered_map>

#include "server/frame/allowance.h"
#include "server/frame/push.h"
#include "server/transport/socket_io_server.h"

namespace server {

class Args;
class Realm;

/// The game's events on socket.io: a client logs in with its session, and may then ping, chat and be pushed to. As for
/// a command of the session, the login needs the sign-in ticket of the session's user too, which the request that
/// opened the socket carries. A user has one socket, that of the latest session: a later login on the channel cuts the
/// earlier socket, whatever its session, and so does a new session. A socket that does not log in soon is closed.
class PushChannel final : public SocketIoServer::Listener {
 public:
  using SocketId = SocketIoServer::SocketId;

  /// Lines that one player may chat at once, and then one more each half second.
  static constexpr Rate kChatRate{5, std::chrono::milliseconds{500}};

  /// It does not use `realm` before the first event, so the realm may be constructed later.
  PushChannel(WebServer& web, Realm& realm, Heartbeat heartbeat);

  [[nodiscard]] SocketIoServer& sockets() { return sockets_; }
  /// Before the socket's first event: the ticket that came with the request that opened it, or "".
  void onOpen(SocketId socket, std::string ticket);
  void deliver(const Push& push);
  /// The user has a new session: the socket of an earlier one is cut.
  void onSessionOpened(UserId user, SessionId session);
  /// Whether the player has logged in on a socket that is still open.
  [[nodiscard]] bool isOnline(UserId user) const;

 private:
  struct Login {
    UserId user;
    SessionId session;
  };
  void onEvent(SocketId socket, const std::string& name, const Json::Value& argument) override;
  void onDisconnect(SocketId socket) override;
  void logIn(SocketId socket, const Json::Value& argument);
  void logOut(SocketId socket);
  /// Closes the user's socket, if any.
  void cut(UserId user);
  void chat(SocketId socket, const Json::Value& argument);
  bool mayChat(UserId user);

  Realm& realm_;
  WebServer& web_;
  SocketIoServer sockets_;
  std::map<SocketId, Login> logins_;
  /// The one socket on which each user is logged in, so that a push finds it without a walk over all of them.
  std::unordered_map<UserId, SocketId> userSockets_;
  std::map<SocketId, std::string> tickets_;
  /// On the steady clock, which a change of the time of day leaves alone.
  std::map<UserId, Allowance> chatAllowances_;
};

}  // namespace server
