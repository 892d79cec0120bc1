#pragma once

#include <json/forwards.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/patch_folder.h"
#include "server/transport/socket_io_server.h"
#include "server/version_file.h"

namespace server {

class Game;
class GameData;

struct ServerOptions {
  /// Gets the database "server.db", a lock file and the folder "patch".
  std::filesystem::path dataDir;
  /// 0 takes any free port.
  uint16_t port = 0;
  /// Of the rules' chance, for repeatable runs; sessions are always unforeseeable.
  std::optional<uint32_t> seed = {};
  Heartbeat heartbeat = {};
  /// What may wait to be written to push sockets.
  BacklogBounds pushBacklog = {};
  /// Whether what closed sockets held goes back to the system soon after. A server inside the game leaves that to the
  /// game, which gives its heap back between scenes: the call walks the heaps of every thread, the game's too, and
  /// would hold up a frame of play.
  bool givesMemoryBack = true;
};

/// The whole server on a thread of its own: version file, patches, commands and push channel on one loopback port.
/// Control it from one thread.
class LocalServer {
 public:
  /// Sees each command's name and reply, on the server's thread, after the command was saved. Returning false cuts the
  /// connection in place of the reply.
  using CommandObserver = std::function<bool(std::string_view name, const Json::Value& reply)>;

  /// Starts serving. Throws `std::runtime_error`, with a message for the player, when the data folder or the port is in
  /// use or the saved data cannot be read.
  explicit LocalServer(ServerOptions options);
  ~LocalServer();

  /// Cuts every connection, and frees the port and the data folder.
  void stop();
  /// Serves again on the same port. Throws like the constructor.
  void start();

  [[nodiscard]] uint16_t port() const { return options_.port; }
  /// "http://127.0.0.1:port"
  [[nodiscard]] std::string origin() const;
  /// The one address that the game must be given; it learns the others from the version file.
  [[nodiscard]] std::string versionBase() const;

  /// Served as it is on disk at the time of each request.
  [[nodiscard]] PatchFolder patches() const { return PatchFolder{options_.dataDir / "patch"}; }
  void setVersionFile(VersionFile file);
  void observeCommands(CommandObserver observer);

  /// Runs `work` as one transaction on the running server and waits for it; what it throws passes on. This is how tests
  /// prepare and inspect accounts: no command leads here.
  void edit(const std::function<void(Game&)>& work);

 private:
  class Service;

  /// On the server's thread if there is one.
  void apply(const std::function<void()>& change);

  ServerOptions options_;
  std::unique_ptr<const GameData> data_;
  VersionFile versionFile_;
  CommandObserver observer_;
  std::unique_ptr<Service> service_;
};

}  // namespace server
