#pragma once

#include <json/value.h>

#include <chrono>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "server/transport/web_server.h"

namespace engine {
struct SocketIoPacket;
}

namespace server {

/// In real time, not on the game's clock.
struct Heartbeat {
  std::chrono::milliseconds interval = std::chrono::seconds{25};
  std::chrono::milliseconds timeout = std::chrono::seconds{20};
};

/// The server side of socket.io 4 over the WebSockets of a `WebServer`, on whose thread it lives. It has the default
/// namespace only, and no long polling. An event that asks for an acknowledgement gets an empty one once it is handled.
///
/// A socket must be admitted by its listener, as when it has logged in, soon after it opens, or it is closed. Those not
/// yet admitted are few at most: past that, the one that has waited longest is closed.
class SocketIoServer {
 public:
  using SocketId = WebServer::SocketId;

  static constexpr std::chrono::seconds kAdmissionLimit{10};
  static constexpr std::size_t kMostAwaitingAdmission = 256;

  class Listener {
   public:
    virtual void onEvent(SocketId socket, const std::string& name, const Json::Value& argument) = 0;
    virtual void onDisconnect(SocketId socket) = 0;

   protected:
    ~Listener() = default;
  };

  SocketIoServer(WebServer& web, Listener& listener, Heartbeat heartbeat);

  [[nodiscard]] static bool isHandshake(const WebServer::Request& request);
  void emit(SocketId socket, std::string_view name, Json::Value argument);
  /// The same event to each of `sockets`, written once.
  void emit(std::span<const SocketId> sockets, std::string_view name, Json::Value argument);
  /// Lets the socket stay open for as long as it answers heartbeats.
  void admit(SocketId socket);
  /// Takes an admission back, as when the socket's later login is refused: it must be admitted again as soon as a new
  /// socket must be, or it is closed. A socket that was never admitted keeps its first limit.
  void withdraw(SocketId socket);

  // For the `WebServer`'s handler to pass on.
  void onOpen(SocketId socket);
  void onMessage(SocketId socket, std::string_view text);
  void onClose(SocketId socket);
  void onTick();

 private:
  struct Client {
    /// When to ping, or to give up while an answer is awaited.
    std::chrono::steady_clock::time_point deadline;
    /// At first the connect packet, later a pong.
    bool awaitingAnswer = true;
    bool connected = false;
    bool admitted = false;
    /// Closed for want of admission, and waiting to hear that it is gone.
    bool dismissed = false;
    /// When it is closed if it has not been admitted.
    std::chrono::steady_clock::time_point admitBy;
  };

  void send(SocketId socket, const engine::SocketIoPacket& packet);
  void rest(Client& client) const;
  void dismiss(SocketId socket, Client& client);

  WebServer& web_;
  Listener& listener_;
  Heartbeat heartbeat_;
  std::map<SocketId, Client> clients_;
};

}  // namespace server
