/*
 * Keeps one session row per user, so that opening a session overwrites the earlier id and thereby
 * ends it.
 */
#include "server/frame/session.h"

#include <random>

#include "server/frame/refusal.h"

namespace server {
namespace {

struct Session {
  UserId user = 0;
  SessionId id = 0;

  SERVER_TABLE("sessions", user);
  SERVER_FIELDS(id);
};

}  // namespace

SessionId openSession(Store& store, UserId user) {
  std::random_device entropy;
  // Drawn from 1 up, since 0 stands for no session.
  return store.get<Session>(user).id = std::uniform_int_distribution<SessionId>{1}(entropy);
}

SessionId currentSession(Store& store, UserId user) {
  const Session* session = store.find<Session>(user);
  return session ? session->id : 0;
}

bool isCurrentSession(Store& store, UserId user, SessionId session) {
  // Without the test for 0, a missing session id would match a user who has no row.
  return session != 0 && session == currentSession(store, user);
}

void requireSession(Store& store, UserId user, SessionId session) {
  require(isCurrentSession(store, user, session), ResultCode::DuplicateUser);
}

}  // namespace server
