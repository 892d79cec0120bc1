#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/families.h"
#include "server/frame/realm.h"
#include "server/rules.h"
#include "server/store/database.h"
#include "support/answer.h"
#include "support/engine/temp_dir.h"

/// The server's rules on a new database and a frozen clock, without sockets. When it goes, each fault that the server
/// reported to the diagnostics fails the test.
///
///     TestRealm realm;
///     const auto ann = realm.join("Ann");
///     realm.edit(ann, [](User& user) { user.wallet.set(eCashType::Gold, 0); });
///     EXPECT_EQ(realm.send(ann, CommandId::ChrCardSell, {{"cards", ids}}).code(), ResultCode::Ok);
class TestRealm {
 public:
  /// Wednesday 4 June 2025, 12:00; the zone is UTC.
  static constexpr server::Time kStartTime = 1749038400;

  struct Client {
    UserId id = 0;
    server::SessionId session = 0;
    /// The reply to its latest login.
    Answer login;
  };

  explicit TestRealm(server::RuleBook rules = server::allRules());
  ~TestRealm();

  /// Joins and logs in.
  Client join(const std::string& nickname);
  Client logIn(UserId id);
  /// With the client's session keys added, and its ticket.
  Answer send(const Client& client, CommandId command, const server::Args& args = {});
  /// With the ticket of the body's "uid", if one was issued, or else the latest ticket issued.
  Answer send(CommandId command, const server::Args& args);
  /// With exactly this ticket, which may be empty.
  Answer sendWithTicket(const std::string& ticket, CommandId command, const server::Args& args);
  /// The latest ticket issued, as a device keeps it.
  [[nodiscard]] const std::string& latestTicket() const { return latestTicket_; }

  void edit(const std::function<void(server::Game&)>& work);
  void edit(const Client& client, const std::function<void(server::User&)>& work);
  [[nodiscard]] int64_t cash(const Client& client, eCashType type);

  /// Moves the clock and runs the events that have come due.
  void advance(std::chrono::seconds time);
  /// Closes the database, lets `downtime` pass and opens it again. `meanwhile` may change the closed file, as a world
  /// written by an earlier version would have it.
  void restart(std::chrono::seconds downtime = {}, const std::function<void(server::Database&)>& meanwhile = {});

  /// The players connected for pushes, as the rules see them.
  std::set<UserId> online;

  /// Takes the messages that were pushed to this client or to everyone: [0, [type, values...]], or a chat message.
  std::vector<Json::Value> takePushes(const Client& client);

 private:
  TempDir folder_;
  server::RuleBook rules_;
  std::optional<server::Realm> realm_;
  std::vector<server::Push> pushes_;
  std::map<UserId, size_t> pushesTaken_;
  std::map<UserId, std::string> tickets_;
  std::string latestTicket_;
};

/// Compact JSON text, for comparing with what a test expects.
[[nodiscard]] std::string textOf(Reply json);
[[nodiscard]] std::string textOf(const Json::Value& json);
