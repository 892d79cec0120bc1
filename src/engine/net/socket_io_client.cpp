/*
 * Runs a socket.io session over a `WebSocket`, split between two threads. Messages are parsed on
 * the socket's thread, which answers pings itself and posts the rest as closures to the game
 * thread, where handlers and delegate run. The mutex guards only what both threads touch: the
 * exchange that `settleNetwork` waits for, and whether the connection has ended.
 */
#include "engine/net/socket_io_client.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "engine/core/game_thread.h"
#include "engine/net/cookie_jar.h"
#include "engine/net/json_text.h"
#include "engine/net/network_activity.h"
#include "engine/net/socket_io_packet.h"
#include "engine/net/web_socket.h"

namespace engine {
namespace {

using Type = SocketIoPacket::Type;
using std::chrono::milliseconds;

constexpr const char* kTarget = "/socket.io/?EIO=4&transport=websocket";

// Index 0 holds the name, so `["score",7,8]` yields "7" and the 8 is not passed on.
std::string argumentText(const Json::Value& event) {
  if (event.size() < 2) return {};
  return event[1].isString() ? event[1].asString() : toJsonText(event[1]);
}

}  // namespace

/// Speaks the protocol on the socket's thread, and hands what the game must hear to the game thread.
class SocketIoClient::Connection final : public WebSocket::Listener, public std::enable_shared_from_this<Connection> {
 public:
  Connection(SocketIoClient& client, SocketIoDelegate& delegate, size_t maxMessageSize)
      : client_{&client}, delegate_{delegate}, socket_{*this, maxMessageSize} {}

  void open(std::string_view address, milliseconds timeout, const CookieJar* cookies) {
    // No lock yet: the socket's thread has nothing to report until the calls below give it work.
    awaited_.emplace();
    socket_.expireAfter(timeout);
    if (const auto url = Url::parse(address)) {
      return socket_.open(*url, kTarget, cookies ? cookies->headerFor(address, kTarget) : std::string{});
    }
    socket_.close("Malformed address");
  }

  void on(std::string event, Handler handler) { handlers_[std::move(event)] = std::move(handler); }

  void send(const SocketIoPacket& packet) {
    if (connected_) socket_.send(packet.text());
  }

  void disconnect() {
    // Sent while `connected_` still holds, because `send` drops packets without it.
    send({Type::Disconnect});
    connected_ = false;
    // Stops an `onConnect` that is already posted but has not run.
    leaving_ = true;
    expectAnswer();
    socket_.close();
  }

  void forgetClient() { client_ = nullptr; }

 private:
  void onMessage(std::string_view text) override {
    const auto packet = SocketIoPacket::parse(text);
    if (!packet) return socket_.close("Malformed packet");
    switch (packet->type) {
      case Type::Open: return onOpen(packet->data);
      case Type::Connect: return onConnect();
      case Type::Ping: return onPing();
      case Type::Event: return onEvent(packet->data);
      case Type::Ack: return answerArrived();
      case Type::ConnectError: return socket_.close("Refused: " + toJsonText(packet->data));
      case Type::Close:
      case Type::Disconnect: return socket_.close();
      case Type::Pong:
      case Type::Noop: return;
    }
  }

  void onOpen(const Json::Value& handshake) {
    const Json::Value& interval = handshake["pingInterval"];
    const Json::Value& timeout = handshake["pingTimeout"];
    if (!interval.isUInt() || !timeout.isUInt()) return socket_.close("Malformed handshake");
    // A handshake with 25000 and 20000 allows 45 seconds between pings before the connection times
    // out.
    silenceLimit_ = milliseconds{interval.asUInt()} + milliseconds{timeout.asUInt()};
    socket_.send(SocketIoPacket{Type::Connect}.text());
  }

  void onConnect() {
    // Set on the socket's thread at once, whereas `connected_` follows when the posted news runs;
    // a repeated connect packet is ignored.
    if (std::exchange(accepted_, true)) return;
    socket_.expireAfter(silenceLimit_);
    deliver([this] {
      if (leaving_) return;
      connected_ = true;
      delegate_.onConnect(*client_);
      dispatch("connect", {});
    });
    // After `deliver`, so that the news is already posted when `settleNetwork` sees the count
    // drop.
    answerArrived();
  }

  void onPing() {
    socket_.send(SocketIoPacket{Type::Pong}.text());
    // Before acceptance a ping must not extend the connect timeout.
    if (accepted_) socket_.expireAfter(silenceLimit_);
  }

  void onEvent(const Json::Value& event) {
    // Turned into strings here, because the packet is gone by the time the closure runs.
    deliver([this, name = event[0].asString(), text = argumentText(event)] { dispatch(name, text); });
  }

  void onEnd(const std::string& error) override {
    deliver([this, error] {
      connected_ = false;
      if (!error.empty()) delegate_.onError(*client_, error);
      // Tested again, since `onError` may have destroyed the client.
      if (client_) delegate_.onClose(*client_);
    });
    const std::lock_guard lock{mutex_};
    // Set under the lock: `connected_` can stay true until the posted news runs, and a round trip
    // begun in between would wait for an answer that cannot come.
    ended_ = true;
    awaited_.reset();
  }

  /// Runs `news` on the game thread, unless the client is gone by then.
  void deliver(std::function<void()> news) {
    game_thread::post([weak = weak_from_this(), news = std::move(news)] {
      // The locked pointer keeps the connection alive while `news` runs, even if a callback
      // destroys the client.
      if (const auto self = weak.lock(); self && self->client_) news();
    });
  }

  void dispatch(const std::string& event, const std::string& text) {
    const auto found = handlers_.find(event);
    // The client may have gone during the delegate's `onConnect`, and events posted before a
    // `disconnect` can still turn up here.
    if (!client_ || !connected_ || found == handlers_.end()) return;
    const Handler handler = found->second;  // It may replace itself.
    handler(text);
  }

  void startRoundTrip() {
    if (!connected_) return;
    auto packet = SocketIoPacket::event("sync", {});
    // Goes out as `420["sync",null]`: event 42, number 0, then the data. The number is not
    // compared on return, so whichever `Ack` comes first ends the wait.
    packet.ackId = 0;
    expectAnswer();
    send(packet);
  }

  void expectAnswer() {
    const std::lock_guard lock{mutex_};
    // One slot serves overlapping waits, and none is opened once the connection has ended.
    if (!ended_ && !awaited_) awaited_.emplace();
  }

  void answerArrived() {
    const std::lock_guard lock{mutex_};
    awaited_.reset();
  }

  // The game thread's.
  SocketIoClient* client_;
  SocketIoDelegate& delegate_;
  std::map<std::string, Handler> handlers_;
  bool connected_ = false;
  bool leaving_ = false;
  RoundTripSource roundTrips_{[this] { startRoundTrip(); }};

  // The socket thread's.
  milliseconds silenceLimit_{};
  bool accepted_ = false;

  std::mutex mutex_;
  std::optional<ExchangeInFlight> awaited_;
  bool ended_ = false;

  WebSocket socket_;  // Last, so that its thread ends before the rest is destroyed.
};

SocketIoClient::SocketIoClient(std::string_view url, SocketIoDelegate& delegate, SocketIoOptions options)
    : connection_{std::make_shared<Connection>(*this, delegate, options.maxMessageSize)} {
  // Not done in the `Connection` constructor, where `weak_from_this` is still empty and `deliver`
  // would lose its news.
  connection_->open(url, options.connectTimeout, options.cookies);
}

SocketIoClient::~SocketIoClient() {
  // A callback in progress may hold the connection beyond this point; without a client it delivers
  // nothing more.
  connection_->forgetClient();
}

void SocketIoClient::on(std::string event, Handler handler) {
  connection_->on(std::move(event), std::move(handler));
}

void SocketIoClient::emit(std::string_view event, std::string_view text) {
  connection_->send(SocketIoPacket::event(event, std::string{text}));
}

void SocketIoClient::disconnect() {
  connection_->disconnect();
}

}  // namespace engine
