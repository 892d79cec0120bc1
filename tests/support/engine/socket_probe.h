#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/socket_io_client.h"

/// A socket.io client that writes down what it hears: "connect", "error", "close", and "<event> <text>".
class SocketProbe final : public engine::SocketIoDelegate {
 public:
  SocketProbe(std::string_view url, std::initializer_list<const char*> events, engine::SocketIoOptions options = {});

  /// Runs the game thread's tasks until there is something new, and gives it; "nothing" after ten seconds.
  std::string next();
  /// Settles the network as the driver does for one frame, and gives all that is new.
  std::vector<std::string> settle();

  engine::SocketIoClient client;

 private:
  void onConnect(engine::SocketIoClient&) override { heard_.emplace_back("connect"); }
  void onClose(engine::SocketIoClient&) override { heard_.emplace_back("close"); }
  void onError(engine::SocketIoClient&, const std::string&) override { heard_.emplace_back("error"); }

  std::vector<std::string> heard_;
};
