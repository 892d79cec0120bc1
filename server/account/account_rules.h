#pragma once

#include <string>

#include "registry/ids.h"

namespace server {

class RuleBook;

/// There is one world.
inline constexpr ServerId kServerId = 1;

/// Where clients find the server, as the sign-in tells them.
struct Addresses {
  /// A command's name and ".php" are appended to this.
  std::string commands;
  std::string pushChannel;
};

/// Signing in, joining and logging in, the other account commands, and the creation of the rivals.
void addAccountRules(RuleBook& rules, const Addresses& addresses);

}  // namespace server
