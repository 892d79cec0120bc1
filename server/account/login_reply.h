#pragma once

#include <json/value.h>

#include "server/frame/push.h"

namespace server {

class User;

/// The values of the replies to "login", "userinfo_refresh" and "user_energy_refresh".
[[nodiscard]] Json::Value loginReply(User& user, SessionId session);
[[nodiscard]] Json::Value refreshReply(User& user);
[[nodiscard]] Json::Value energyReply(User& user);

}  // namespace server
