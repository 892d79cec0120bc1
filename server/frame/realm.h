#pragma once

#include <json/value.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/random.h"
#include "server/frame/game.h"

namespace server {

/// The game world without its sockets: runs commands and timed events against the store. For one thread at a time.
///
/// Anything that rules throw, other than a command's refusal, is a fault of the server: the transaction is undone,
/// the engine's diagnostics hear of it, and the world goes on.
class Realm {
 public:
  using PushSink = std::function<void(const Push&)>;
  using Presence = std::function<bool(UserId)>;

  /// Opens the database, which gets its rivals when it is new. `data` must outlive the realm.
  Realm(const std::filesystem::path& database, const GameData& data, RuleBook rules, uint32_t seed, PushSink sink);

  /// Answers a command, given the JSON text of its body, with [status, code, values...]. Never throws. A ticket that
  /// the command issues is left in `caller`.
  [[nodiscard]] Json::Value execute(std::string_view name, std::string_view body, Caller& caller);
  /// For a caller without a ticket.
  [[nodiscard]] Json::Value execute(std::string_view name, std::string_view body);

  /// What the answer to a command will rest on that anyone may guess, as the request alone tells before it runs: for a
  /// command by a sign-in id (`Access::SignIn`, `Access::Link`), the id's `signInGuess`, unless the caller brings a
  /// live ticket of the very user whom the id signs in. The transport waits that turn before `execute`, which leaves
  /// in `Caller::guessed` only what it finds while it runs.
  [[nodiscard]] std::optional<uint64_t> guessBefore(std::string_view name, std::string_view body, const Caller& caller);

  /// Runs the events that are due, then `work` as one transaction. What `work` throws passes on.
  void transact(const std::function<void(Game&)>& work);

  /// Runs the events that are due at the clock's present time.
  void runDueEvents();

  /// Tells the rules who is connected (`Game::online`).
  void setPresence(Presence presence) { presence_ = std::move(presence); }

 private:
  Json::Value dispatch(std::string_view name, std::string_view body, Caller& caller);
  void reportUnknown(std::string_view name);
  void keepTicket(const Caller& caller);
  void runEventsUntil(Time time);
  void transactAt(Time time, const std::function<void(Game&)>& work);

  const GameData& data_;
  RuleBook rules_;
  Store store_;
  engine::Random random_;
  PushSink sink_;
  Presence presence_;
  /// Unknown commands refused since the last report of one.
  int unknownRefused_ = 0;
  std::chrono::steady_clock::time_point unknownReported_;
};

}  // namespace server
