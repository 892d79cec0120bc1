#pragma once

#include "registry/ids.h"
#include "server/frame/push.h"
#include "server/store/store.h"

namespace server {

/// Starts a session with an id that cannot be foreseen, which ends the user's earlier one. It survives a restart.
[[nodiscard]] SessionId openSession(Store& store, UserId user);

/// 0 for a user who has never logged in.
[[nodiscard]] SessionId currentSession(Store& store, UserId user);

/// Whether `session` is the user's current one.
[[nodiscard]] bool isCurrentSession(Store& store, UserId user, SessionId session);
/// Refuses unless it is.
void requireSession(Store& store, UserId user, SessionId session);

}  // namespace server
