#pragma once

#include <memory>
#include <string>

#include "registry/command_id.h"
#include "registry/ids.h"
#include "server/frame/args.h"
#include "support/account.h"
#include "support/answer.h"

namespace engine {
class CookieJar;
}
namespace server {
class LocalServer;
}

/// A second account, played straight against the server over HTTP: a guild mate, an attacker, a pen friend.
class OtherPlayer {
 public:
  /// Creates the account, signs in on a device of its own and logs in.
  OtherPlayer(server::LocalServer& server, const Account& account);

  [[nodiscard]] UserId id() const { return id_; }

  /// Sends a command with the session keys added, and waits for its reply. Throws when none comes.
  Answer send(CommandId command, const server::Args& args = {}) const;
  /// Changes or inspects the account on the server.
  void edit(const Account::Edit& work) const;

 private:
  server::LocalServer& server_;
  /// Its device keeps the sign-in ticket; copies share it.
  std::shared_ptr<engine::CookieJar> cookies_;
  UserId id_ = 0;
  uint32_t session_ = 0;
};
