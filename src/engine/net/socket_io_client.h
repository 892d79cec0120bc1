#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class CookieJar;
class SocketIoClient;

/// Hears, on the game thread, what becomes of a `SocketIoClient`.
class SocketIoDelegate {
 public:
  virtual ~SocketIoDelegate() = default;

  virtual void onConnect(SocketIoClient& client) = 0;
  /// The last call, made exactly once however the connection ends, also when it failed or timed out connecting.
  virtual void onClose(SocketIoClient& client) = 0;
  /// Comes just before `onClose` when the end was a failure.
  virtual void onError(SocketIoClient& client, const std::string& error) = 0;
};

struct SocketIoOptions {
  /// Real time, for everything up to `onConnect`.
  std::chrono::milliseconds connectTimeout = std::chrono::seconds{10};
  /// A longer message from the server ends the connection.
  std::size_t maxMessageSize = 1 << 20;
  /// Those of the jar that apply to the address go with the upgrade request; the jar is read once, on connecting.
  const CookieJar* cookies = nullptr;
};

/// One socket.io 4 connection (default namespace, Engine.IO 4 over WebSocket) that answers heartbeats by itself and
/// does not reconnect. Use it on the game thread, where its callbacks run too. Destroying it closes the connection
/// and silences it at once; that is allowed from inside its own callbacks.
class SocketIoClient {
 public:
  /// Gets the event's first argument: a string as it stands, any other value as JSON text, none as "".
  using Handler = std::function<void(const std::string& text)>;

  /// Starts connecting to "ws://host:port" or "wss://host:port"; "http", "https" and a bare "host:port" serve too.
  /// The delegate must outlive the client.
  SocketIoClient(std::string_view url, SocketIoDelegate& delegate, SocketIoOptions options = {});
  ~SocketIoClient();
  SocketIoClient(const SocketIoClient&) = delete;
  SocketIoClient& operator=(const SocketIoClient&) = delete;

  /// Sets the one handler of an event. That of "connect" runs right after the delegate's `onConnect`.
  void on(std::string event, Handler handler);
  /// Sends an event with `text` as its one string argument. Dropped unless the client is connected.
  void emit(std::string_view event, std::string_view text);
  /// Ends the connection after what was emitted; `onClose` follows in a later frame.
  void disconnect();

 private:
  class Connection;
  std::shared_ptr<Connection> connection_;
};

}  // namespace engine
