/*
 * Translates between `SocketIoPacket` and its wire text: a numeric prefix from one table, an
 * optional number for events and acks, then optional JSON. `parse` strips the parts in that order
 * and rejects shapes that its callers could not index; `text` writes them in the same order
 * without checking them.
 */
#include "engine/net/socket_io_packet.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/net/json_text.h"

namespace engine {
namespace {

using Type = SocketIoPacket::Type;

struct Prefix {
  Type type;
  std::string_view text;
};

// The first digit is Engine.IO's packet type; its 4, a message, is followed by socket.io's.
constexpr std::array<Prefix, 10> kPrefixes{{
    {Type::Open, "0"},
    {Type::Close, "1"},
    {Type::Ping, "2"},
    {Type::Pong, "3"},
    {Type::Noop, "6"},
    {Type::Connect, "40"},
    {Type::Disconnect, "41"},
    {Type::Event, "42"},
    {Type::Ack, "43"},
    {Type::ConnectError, "44"},
}};

bool isWellFormed(const SocketIoPacket& packet) {
  const Json::Value& data = packet.data;
  switch (packet.type) {
    case Type::Open: return data.isObject();
    case Type::Connect: return data.isObject() || data.isNull();
    // On a constant empty array, jsoncpp gives null for index 0, so `[]` fails here.
    case Type::Event: return data.isArray() && data[0].isString();
    case Type::Ack: return data.isArray() && packet.ackId;
    default: return true;
  }
}

}  // namespace

SocketIoPacket SocketIoPacket::event(std::string_view name, Json::Value argument) {
  SocketIoPacket packet{Type::Event};
  packet.data.append(std::string{name});
  packet.data.append(std::move(argument));
  return packet;
}

std::optional<SocketIoPacket> SocketIoPacket::parse(std::string_view message) {
  // No prefix in the table begins another, so their order does not matter. A bare "4" or an
  // unlisted "45" matches none.
  const auto prefix = std::ranges::find_if(kPrefixes, [&](const Prefix& p) { return message.starts_with(p.text); });
  if (prefix == kPrefixes.end()) return std::nullopt;
  message.remove_prefix(prefix->text.size());

  SocketIoPacket packet{prefix->type};
  if (packet.type == Type::Event || packet.type == Type::Ack) {
    uint32_t id = 0;
    // `4213["a",1]` gives the number 13 and leaves `["a",1]`. Without digits, or with a number
    // beyond 32 bits, the message stays whole, and leftover digits then fail as JSON or as a
    // non-array.
    const auto [end, error] = std::from_chars(message.data(), message.data() + message.size(), id);
    if (error == std::errc{}) {
      packet.ackId = id;
      message.remove_prefix(static_cast<size_t>(end - message.data()));
    }
  }
  if (!message.empty()) {
    auto data = parseJsonText(message);
    if (!data) return std::nullopt;
    packet.data = std::move(*data);
  }
  if (!isWellFormed(packet)) return std::nullopt;
  return packet;
}

std::string SocketIoPacket::text() const {
  std::string message{std::ranges::find(kPrefixes, type, &Prefix::type)->text};
  if (ackId) message += std::to_string(*ackId);
  if (!data.isNull()) message += toJsonText(data);
  return message;
}

}  // namespace engine
