#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// One WebSocket text message of socket.io 4 on Engine.IO 4, in the default namespace and without attachments.
struct SocketIoPacket {
  enum class Type { Open, Close, Ping, Pong, Noop, Connect, Disconnect, Event, Ack, ConnectError };

  Type type = Type::Noop;
  /// An object for `Open` and the connect packets, [name, arguments...] for an event, the arguments for an `Ack`.
  Json::Value data = {};
  /// On an event, asks for the `Ack` of the same number.
  std::optional<uint32_t> ackId = {};

  [[nodiscard]] static SocketIoPacket event(std::string_view name, Json::Value argument);
  /// Nothing for a message that is malformed or uses what is not supported.
  [[nodiscard]] static std::optional<SocketIoPacket> parse(std::string_view message);
  [[nodiscard]] std::string text() const;
};

}  // namespace engine
