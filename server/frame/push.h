#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

#include "registry/ids.h"

namespace server {

using SessionId = uint32_t;

inline constexpr const char* kPushEvent = "server_msg";
inline constexpr const char* kWorldEvent = "world_msg";
inline constexpr const char* kChatEvent = "res_chat";

/// One event for the push channel.
struct Push {
  static constexpr UserId kEveryone = 0;

  UserId user = kEveryone;
  /// The user's latest session: a channel that logged in with an older one is not told.
  SessionId session = 0;
  std::string event;
  Json::Value message;
};

}  // namespace server
