#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/transport/socket_io_server.h"
#include "server/transport/web_server.h"

/// A loopback server that says only what a test tells it to, over HTTP and socket.io.
class StubWebServer final : private server::WebServer::Handler, private server::SocketIoServer::Listener {
 public:
  using Request = server::WebServer::Request;
  using Response = server::WebServer::Response;
  /// Runs on the server's thread. Nothing cuts the connection.
  using Responder = std::function<std::optional<Response>(const Request&)>;

  struct Event {
    std::string name;
    std::string payload;
    bool operator==(const Event&) const = default;
  };

  StubWebServer();
  ~StubWebServer();

  /// Ends in a slash.
  [[nodiscard]] std::string base() const;
  void respondWith(Responder responder);

  /// To every socket.
  void emit(const std::string& event, const std::string& text);
  void closeSockets();
  [[nodiscard]] int socketsOpened();
  /// The "Cookie" header of each request that opened a socket, in order.
  [[nodiscard]] std::vector<std::string> socketCookies();
  /// The events whose names start with "req_" that have come since the last call.
  std::vector<Event> takeEvents();

 private:
  using SocketId = server::WebServer::SocketId;

  std::optional<Response> onRequest(const Request& request) override { return responder_(request); }
  bool acceptsSocket(const Request& request) override { return server::SocketIoServer::isHandshake(request); }
  server::WebServer::Pacing pacingOf(const Request& /*request*/) override { return {}; }
  void onSocketOpen(SocketId socket, const Request& upgrade) override;
  void onSocketMessage(SocketId socket, std::string_view text) override { sockets_.onMessage(socket, text); }
  void onSocketClose(SocketId socket) override { sockets_.onClose(socket); }
  void onTick() override { sockets_.onTick(); }
  void onEvent(SocketId socket, const std::string& name, const Json::Value& argument) override;
  void onDisconnect(SocketId) override {}

  server::WebServer web_{0};
  server::SocketIoServer sockets_{web_, *this, {}};
  Responder responder_ = [](const Request&) { return std::nullopt; };
  std::vector<SocketId> opened_;
  std::vector<std::string> cookies_;
  std::vector<Event> events_;
};
