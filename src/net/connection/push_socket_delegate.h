#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/net/socket_io_client.h"

class NSocketIoMgr;

/// Owns the socket of the push channel, and knows how far its connection has come.
class PushSocketDelegate final : public engine::SocketIoDelegate {
 public:
  explicit PushSocketDelegate(NSocketIoMgr& channel) : channel_{channel} {}

  /// Starts a new connection; the old one is dropped.
  void InitConnect(std::string_view address);
  /// Closes the connection; nothing more is heard of it, not even `onClose`.
  void dropClient();

  /// Null before the connect and after a close.
  [[nodiscard]] engine::SocketIoClient* client() const { return client_.get(); }
  [[nodiscard]] bool isConnected() const { return connected_; }
  [[nodiscard]] bool isLoggedIn() const { return loggedIn_; }
  void setLoggedIn() { loggedIn_ = true; }

  void onConnect(engine::SocketIoClient& client) override;
  void onClose(engine::SocketIoClient& client) override;
  void onError(engine::SocketIoClient& client, const std::string& error) override;

 private:
  NSocketIoMgr& channel_;
  bool connected_ = false;
  bool loggedIn_ = false;
  std::unique_ptr<engine::SocketIoClient> client_;
};
