#include "server/push_channel.h"

#include <vector>

#include "engine/core/diagnostics.h"
#include "engine/net/json_text.h"
#include "server/account/chat.h"
#include "server/frame/realm.h"
#include "server/frame/refusal.h"
#include "server/frame/session.h"
#include "server/frame/ticket.h"

namespace server {
namespace {

constexpr int kMaxChatLength = 400;
/// As the status of a chat message: the client drops the connection and logs in again.
constexpr int kNotLoggedIn = 5;

/// The payload may be an object, or a string that holds one.
Args argsOf(const Json::Value& argument) {
  if (!argument.isString()) return Args::fromJson(argument);
  return Args::fromJson(engine::parseJsonText(argument.asString()).value_or(Json::Value{}));
}

}  // namespace

PushChannel::PushChannel(WebServer& web, Realm& realm, Heartbeat heartbeat)
    : realm_{realm}, web_{web}, sockets_{web, *this, heartbeat} {}

void PushChannel::deliver(const Push& push) {
  if (push.user == Push::kEveryone) {
    std::vector<SocketId> everyone;
    everyone.reserve(userSockets_.size());
    for (const auto& [user, socket] : userSockets_) everyone.push_back(socket);
    return sockets_.emit(everyone, push.event, push.message);
  }
  const auto found = userSockets_.find(push.user);
  if (found != userSockets_.end() && logins_.at(found->second).session == push.session) {
    sockets_.emit(found->second, push.event, push.message);
  }
}

void PushChannel::onSessionOpened(UserId user, SessionId session) {
  const auto found = userSockets_.find(user);
  if (found != userSockets_.end() && logins_.at(found->second).session != session) cut(user);
}

bool PushChannel::isOnline(UserId user) const {
  return userSockets_.contains(user);
}

void PushChannel::onEvent(SocketId socket, const std::string& name, const Json::Value& argument) {
  // Whatever the event, so that its acknowledgement follows every push that is due.
  realm_.runDueEvents();
  try {
    if (name == "req_login") logIn(socket, argument);
    if (name == "req_chat") chat(socket, argument);
    if (name == "req_ping" && logins_.contains(socket)) sockets_.emit(socket, "res_pong", row(Status::Ok));
  } catch (const std::exception& fault) {
    engine::diagnostics::report(engine::diagnostics::Kind::Data, "server: " + name, fault.what());
  }
}

void PushChannel::onOpen(SocketId socket, std::string ticket) {
  tickets_[socket] = std::move(ticket);
  sockets_.onOpen(socket);
}

void PushChannel::onDisconnect(SocketId socket) {
  logOut(socket);
  tickets_.erase(socket);
}

void PushChannel::logOut(SocketId socket) {
  const auto found = logins_.find(socket);
  if (found == logins_.end()) return;
  if (const auto own = userSockets_.find(found->second.user); own != userSockets_.end() && own->second == socket) {
    userSockets_.erase(own);
  }
  logins_.erase(found);
}

void PushChannel::cut(UserId user) {
  const auto found = userSockets_.find(user);
  if (found == userSockets_.end()) return;
  const SocketId socket = found->second;
  logOut(socket);
  web_.close(socket);
}

void PushChannel::logIn(SocketId socket, const Json::Value& argument) {
  logOut(socket);
  UserId named = 0;
  try {
    const Args args = argsOf(argument);
    named = args.id("uid");
    const Login login{named, args.id("sessionid")};
    realm_.transact([&](Game& game) {
      require(login.user != 0 && ticketOwner(game.store, tickets_[socket]) == login.user, ResultCode::DuplicateUser);
      requireSession(game.store, login.user, login.session);
    });
    // The session is the user's latest, so any other socket of the user is of this one or of an earlier one.
    cut(login.user);
    logins_.emplace(socket, login);
    userSockets_.emplace(login.user, socket);
    sockets_.admit(socket);
    sockets_.emit(socket, "res_login", row(Status::Ok));
  } catch (const Refusal& refusal) {
    // Else one session could keep any number of sockets open, each logged in once and then refused.
    sockets_.withdraw(socket);
    web_.deny(socket, named);
    sockets_.emit(socket, "res_login", row(refusal.status, refusal.code));
  }
}

// The sender is whoever logged in on the socket, whatever the payload claims. A line that is refused, also one past the
// player's rate, is dropped without a word, since the client answers any error with a disconnect.
void PushChannel::chat(SocketId socket, const Json::Value& argument) {
  const auto login = logins_.find(socket);
  realm_.transact([&](Game& game) {
    if (login == logins_.end() || login->second.session != currentSession(game.store, login->second.user)) {
      return sockets_.emit(socket, kChatEvent, row(kNotLoggedIn));
    }
    if (!mayChat(login->second.user)) return;
    game.attempt([&] {
      const Args args = argsOf(argument);
      postChat(game.user(login->second.user), args.choice("type", ChatChannel::Everyone, ChatChannel::Guild),
               args.text("chat", kMaxChatLength), args.has("link") ? args.text("link", kMaxChatLength) : "");
    });
  });
}

bool PushChannel::mayChat(UserId user) {
  const auto now =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  return chatAllowances_[user].take(kChatRate, now.count());
}

}  // namespace server
