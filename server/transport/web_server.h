#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/transport/guess_pace.h"

namespace server {

/// What may wait to be written to one WebSocket before it is cut, and to all of them together. Past the second, the
/// socket with the most waiting is cut, and the next, until they are back within it.
struct BacklogBounds {
  std::size_t perSocket = std::size_t{1} << 20;
  std::size_t allSockets = std::size_t{64} << 20;
};

/// HTTP and WebSockets on a loopback port, served by one thread of its own.
class WebServer {
 public:
  using SocketId = uint64_t;

  /// For the body of a request and for a WebSocket message.
  static constexpr std::size_t kMaxMessageSize = std::size_t{64} * 1024;
  static constexpr std::chrono::milliseconds kTickInterval{50};
  /// How long a write to a WebSocket may make no progress before the socket is cut.
  static constexpr std::chrono::seconds kStallLimit{30};
  /// A connection has this long for a whole request, from its start or from its last answer, or it is closed. Those
  /// that wait for one are at most this many, and at most a quarter of the files that the process may open: past that,
  /// the one that has waited longest is closed, so that a new connection always finds a place.
  static constexpr std::chrono::seconds kRequestLimit{10};
  static constexpr std::size_t kMostAwaitingRequest = 1024;

  struct Request {
    bool isPost = false;
    /// Percent-decoded.
    std::string path;
    /// What follows the "?".
    std::string query;
    std::string body;
    /// The "Host" header as sent, and whether there was an "Origin" header at all.
    std::string host;
    bool hasOrigin = false;
    /// The "Cookie" header as sent.
    std::string cookies;
    /// The address that the connection comes from.
    std::string peer = {};
  };

  struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    /// A "Set-Cookie" value, when not empty.
    std::string cookie = {};
    /// The answer was found, as it was made, to rest on a guess at this, such as a user's session: such answers are
    /// spaced out (`GuessPace`), and one that would wait too long is not given at all. A request that waited its turn
    /// before it ran (`Pacing::guessed`) is not paced again.
    std::optional<GuessPace::Target> guessed = {};
  };

  /// How a request waits before it runs, as the request alone tells.
  struct Pacing {
    /// Its answer will rest on a guess at this, such as a sign-in id: it waits its turn among such answers before
    /// anything runs, and one whose turn is too far off is not run at all: the connection is cut.
    std::optional<GuessPace::Target> guessed = {};
    /// Heavy work that may wait: such requests are served one at a time, each after what the other connections have
    /// sent meanwhile, so that they hold up the others for one of them at most. It waits for the guess's turn first.
    bool heavy = false;
  };

  /// Called on the server's thread.
  class Handler {
   public:
    /// Nothing cuts the connection without an answer.
    virtual std::optional<Response> onRequest(const Request& request) = 0;
    /// Whether this request may become a WebSocket.
    virtual bool acceptsSocket(const Request& request) = 0;
    /// Before `onRequest`, for a request that is not to become a WebSocket.
    virtual Pacing pacingOf(const Request& request) = 0;
    /// With the request that opened the socket.
    virtual void onSocketOpen(SocketId socket, const Request& upgrade) = 0;
    virtual void onSocketMessage(SocketId socket, std::string_view text) = 0;
    /// Never from inside `send` or `close`.
    virtual void onSocketClose(SocketId socket) = 0;
    virtual void onTick() = 0;

   protected:
    ~Handler() = default;
  };

  /// Takes the port, or any free one for 0. Throws `std::runtime_error` with a message for the player when it cannot.
  /// Raises the process's limit of open files to the most that it may have, as each connection takes one.
  /// With `givesMemoryBack`, what closed sockets held goes back to the system at the next tick.
  explicit WebServer(uint16_t port, BacklogBounds backlog = {}, bool givesMemoryBack = true);
  ~WebServer();

  [[nodiscard]] uint16_t port() const;
  void start(Handler& handler);
  /// Waits for the thread to end; the handler is not called afterwards. Connections are cut on destruction.
  void stop();

  /// Runs `work` on the server's thread and waits for it; what it throws passes on. From other threads only.
  void run(const std::function<void()>& work);

  /// On the server's thread only. Both ignore a socket that is gone; `close` lets what was sent go out first.
  void send(SocketId socket, std::string text);
  void close(SocketId socket);
  /// From inside `Handler::onSocketMessage`, before answering: the message was a guess at `target` that missed. What
  /// is sent to the socket from then on, and its next message, wait for the turn that a command's answer to such a
  /// guess would wait for; the socket is cut if that is too far off.
  void deny(SocketId socket, GuessPace::Target target);

 private:
  class Loop;
  std::unique_ptr<Loop> loop_;
};

}  // namespace server
