#pragma once

#include <string>
#include <string_view>
#include <thread>
#include <vector>

/// A loopback server that answers each connection in turn with fixed bytes, however wrong they are.
class ScriptedPeer {
 public:
  enum class Afterwards { HangUp, StaySilent };

  /// A request for a WebSocket is granted before the script's bytes go out.
  explicit ScriptedPeer(std::vector<std::string> scripts, Afterwards afterwards = Afterwards::HangUp);
  ~ScriptedPeer();

  [[nodiscard]] std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  /// Stops serving, and gives the requests that came.
  std::vector<std::string> finish();

  /// A WebSocket text frame of less than 126 bytes.
  [[nodiscard]] static std::string frame(std::string_view text);

 private:
  void serve(int connection, const std::string& script, Afterwards afterwards);

  int listener_;
  int port_ = 0;
  std::vector<std::string> requests_;
  std::thread thread_;
};
