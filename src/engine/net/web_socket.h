#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/url.h"

namespace engine {

/// The client end of a WebSocket, on a thread of its own. Its operations may be called from any thread.
class WebSocket {
 public:
  /// Called on the socket's thread, and no longer once the socket is destroyed.
  class Listener {
   public:
    virtual void onMessage(std::string_view text) = 0;
    /// The last call. `error` is empty for an orderly close.
    virtual void onEnd(const std::string& error) = 0;

   protected:
    ~Listener() = default;
  };

  WebSocket(Listener& listener, std::size_t maxMessageSize);
  ~WebSocket();

  /// Call once. "wss" and "https" mean TLS, with the certificate verified against the host. A `cookie` that is not
  /// empty goes with the upgrade request as its "Cookie" header.
  void open(Url url, std::string target, std::string cookie = {});
  void send(std::string text);
  /// Ends the connection, with `error` as the reason, once everything sent has been written.
  void close(std::string error = {});
  /// Ends the connection as timed out after `time`, unless this is called again before.
  void expireAfter(std::chrono::milliseconds time);

 private:
  class Link;
  std::unique_ptr<Link> link_;
};

}  // namespace engine
