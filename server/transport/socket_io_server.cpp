/*
 * Speaks socket.io over the sockets of a `WebServer`, and passes events on to a listener. `onOpen`
 * must come first for a socket, as it makes the `Client` that the later calls rely on. Two limits
 * then run side by side, one for admission and one for the heartbeat, and `onTick` enforces both.
 * A client is forgotten only in `onClose`, not when its closing is asked for.
 */
#include "server/transport/socket_io_server.h"

#include "engine/net/socket_io_packet.h"

#include <algorithm>

namespace server {
namespace {

using engine::SocketIoPacket;
using std::chrono::steady_clock;
using Type = SocketIoPacket::Type;

constexpr std::chrono::seconds kConnectLimit{20};

/// The protocol wants a name for each connection. It grants nothing here, since no other request can refer to it.
Json::Value identity(WebServer::SocketId socket) {
  Json::Value data;
  data["sid"] = std::to_string(socket);
  return data;
}

}  // namespace

SocketIoServer::SocketIoServer(WebServer& web, Listener& listener, Heartbeat heartbeat)
    : web_{web}, listener_{listener}, heartbeat_{heartbeat} {}

bool SocketIoServer::isHandshake(const WebServer::Request& request) {
  // The added ampersands let the parameter match at either end of the query, while `EIO=40` or
  // `XEIO=4` does not.
  return request.path == "/socket.io/" && ("&" + request.query + "&").find("&EIO=4&") != std::string::npos;
}

void SocketIoServer::emit(SocketId socket, std::string_view name, Json::Value argument) {
  send(socket, SocketIoPacket::event(name, std::move(argument)));
}

void SocketIoServer::emit(std::span<const SocketId> sockets, std::string_view name, Json::Value argument) {
  const std::string text = SocketIoPacket::event(name, std::move(argument)).text();
  for (const SocketId socket : sockets) web_.send(socket, text);
}

void SocketIoServer::admit(SocketId socket) {
  if (const auto found = clients_.find(socket); found != clients_.end()) found->second.admitted = true;
}

void SocketIoServer::withdraw(SocketId socket) {
  const auto found = clients_.find(socket);
  // Withdrawing twice does not restart the limit that the first withdrawal set.
  if (found == clients_.end() || !found->second.admitted) return;
  found->second.admitted = false;
  found->second.admitBy = steady_clock::now() + kAdmissionLimit;
}

// Sockets are numbered in the order they opened, so the first that awaits admission has waited longest.
void SocketIoServer::onOpen(SocketId socket) {
  const auto awaits = [](const auto& entry) { return !entry.second.admitted && !entry.second.dismissed; };
  // Counted before the new socket joins: with 256 waiting, one is dismissed, and the new one makes
  // it 256 again. Dismissed sockets may still be in the map, but no longer count.
  if (static_cast<std::size_t>(std::ranges::count_if(clients_, awaits)) >= kMostAwaitingAdmission) {
    const auto longest = std::ranges::find_if(clients_, awaits);
    dismiss(longest->first, longest->second);
  }
  const auto now = steady_clock::now();
  // `awaitingAnswer` starts out true, so a socket that sends no connect packet by `deadline` is
  // closed, not pinged.
  clients_[socket] = {.deadline = now + kConnectLimit, .admitBy = now + kAdmissionLimit};
  SocketIoPacket open{Type::Open, identity(socket)};
  open.data["upgrades"] = Json::arrayValue;
  open.data["pingInterval"] = Json::Int64{heartbeat_.interval.count()};
  open.data["pingTimeout"] = Json::Int64{heartbeat_.timeout.count()};
  open.data["maxPayload"] = Json::UInt64{WebServer::kMaxMessageSize};
  send(socket, open);
}

void SocketIoServer::onMessage(SocketId socket, std::string_view text) {
  Client& client = clients_.at(socket);
  const auto packet = SocketIoPacket::parse(text);
  // Text that cannot be parsed is treated as a request to close.
  const Type type = packet ? packet->type : Type::Close;
  if (type == Type::Connect && !client.connected) {
    client.connected = true;
    rest(client);
    send(socket, {Type::Connect, identity(socket)});
  } else if (type == Type::Pong && client.connected) {
    rest(client);
  } else if (type == Type::Event && client.connected) {
    // The listener may admit or withdraw this socket during the call.
    listener_.onEvent(socket, packet->data[0].asString(), packet->data[1]);
    if (packet->ackId) send(socket, {Type::Ack, Json::arrayValue, packet->ackId});
  } else if (type != Type::Noop) {
    // Also reached by a second connect packet, and by a pong or an event that comes before the
    // first.
    web_.close(socket);
  }
}

void SocketIoServer::onClose(SocketId socket) {
  clients_.erase(socket);
  listener_.onDisconnect(socket);
}

void SocketIoServer::onTick() {
  const auto now = steady_clock::now();
  for (auto& [socket, client] : clients_) {
    // Admission is checked before the heartbeat, so a socket past this limit gets no more pings.
    if (!client.admitted && now >= client.admitBy) {
      if (!client.dismissed) dismiss(socket, client);
      continue;
    }
    if (now < client.deadline) continue;
    // With the default heartbeat, a silent client is pinged after 25 seconds and closed about 20
    // seconds later.
    if (client.awaitingAnswer) {
      web_.close(socket);
    } else {
      client.awaitingAnswer = true;
      client.deadline = now + heartbeat_.timeout;
      send(socket, {Type::Ping});
    }
  }
}

void SocketIoServer::dismiss(SocketId socket, Client& client) {
  // The mark keeps `onTick` from closing the socket again on each tick until `onClose` arrives.
  client.dismissed = true;
  web_.close(socket);
}

void SocketIoServer::send(SocketId socket, const SocketIoPacket& packet) {
  web_.send(socket, packet.text());
}

void SocketIoServer::rest(Client& client) const {
  client.awaitingAnswer = false;
  // Counted from the client's answer, not from the ping that asked for it.
  client.deadline = steady_clock::now() + heartbeat_.interval;
}

}  // namespace server
