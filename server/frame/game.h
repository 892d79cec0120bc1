#pragma once

#include <json/value.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "registry/ids.h"
#include "registry/push_type.h"
#include "server/frame/args.h"
#include "server/frame/game_data.h"
#include "server/frame/game_time.h"
#include "server/frame/push.h"
#include "server/frame/rule_book.h"
#include "server/frame/ticket.h"
#include "server/frame/wire.h"
#include "server/store/store.h"

namespace server {

class User;

/// Identifies a scheduled event; never 0.
using TimerId = int;

/// Everything that rules can reach, for the length of one transaction: one command, or one timed event.
class Game {
 public:
  Game(const RuleBook& rules, const GameData& data, Store& store, engine::Random& random, Time now);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Store& store;
  const TableSet& tables;
  engine::Random& random;
  /// It stands still during a transaction. In a timed event it is the time when the event was due, however late it
  /// runs, so that a chain of events comes out the same whether or not the server was up.
  const Time now;
  /// Who sent the command; empty in timed events and for commands that rules run themselves.
  Caller caller;
  /// Whether a player is connected now, to be pushed to; null where nobody can be, as in tests without sockets.
  std::function<bool(UserId)> online;

  [[nodiscard]] Reply balance(std::string_view path) const { return data_.balance(path); }
  [[nodiscard]] Rate rate(std::string_view path) const;
  [[nodiscard]] Reply constant(std::string_view key) const { return data_.constant(key); }
  [[nodiscard]] Reply levelOffers() const { return data_.levelOffers(); }
  [[nodiscard]] const CityGround& city() const { return data_.city(); }
  [[nodiscard]] const std::vector<std::string>& nameWords() const { return data_.nameWords(); }

  /// Local midnight before and after `now`.
  [[nodiscard]] Time dayStart() const { return midnight(0); }
  [[nodiscard]] Time dayEnd() const { return midnight(1); }
  /// 0 for a time that has passed.
  [[nodiscard]] int secondsUntil(Time time) const { return time > now ? static_cast<int>(time - now) : 0; }
  /// `now` in the form that posts and chat lines carry: "2024-03-01 09:30:00".
  [[nodiscard]] std::string dateText() const;
  /// True `percent` times in a hundred.
  [[nodiscard]] bool chance(double percent) { return random.unitDouble() * 100 < percent; }

  [[nodiscard]] User* findUser(UserId id);
  /// The user whose nickname folds as this one does (`foldedName`), in any case and spelling.
  [[nodiscard]] User* findUserNamed(std::string_view nickname);
  /// Refuses with `NotFound` when there is none.
  [[nodiscard]] User& user(UserId id);
  /// The schools that the server plays itself.
  [[nodiscard]] std::vector<User*> rivals();

  /// Pushes go out in order, after the transaction has been saved, to those who are connected at that moment.
  /// The client gets the payload [type, values...].
  template <class... Values>
  void push(UserId to, PushType type, Values&&... values) {
    emit(to, kPushEvent, row(0, row(type, std::forward<Values>(values)...)));
  }
  /// To every member of a guild.
  template <class... Values>
  void pushGuild(GuildId guild, PushType type, Values&&... values) {
    emitToGuild(guild, kPushEvent, row(0, row(type, std::forward<Values>(values)...)));
  }
  /// To everyone, for changes of the map.
  template <class... Values>
  void pushWorld(PushType type, Values&&... values) {
    emitToEveryone(kWorldEvent, row(0, row(type, std::forward<Values>(values)...)));
  }
  /// Any event with its whole message, as a guild notice on `kChatEvent`.
  void emit(UserId to, std::string event, Json::Value message);
  void emitToGuild(GuildId guild, const std::string& event, const Json::Value& message);
  void emitToEveryone(std::string event, Json::Value message);

  /// Stores an event for `RuleBook::whenDue`. Events run in the order of their times, each in a transaction of its
  /// own, and always before a command that arrives at or after that time.
  template <TimedEvent Event>
  TimerId schedule(Time due, const Event& event) {
    return schedule(due, Event::kEventName, encode(event));
  }
  /// Both do nothing for an event that has run or was cancelled.
  void reschedule(TimerId timer, Time due);
  void cancel(TimerId timer);

  /// Tells the listeners of `RuleBook::on`, and gives the notice back with whatever they wrote into it.
  template <class Notice>
  Notice notify(Notice notice) {
    tellListeners(typeid(Notice), &notice);
    return notice;
  }

  /// Runs `work`; when that is refused, undoes just its changes and pushes, and returns false.
  bool attempt(const std::function<void()>& work);

  /// Runs a command in the name of `user`, as rivals do, and returns its values. A refusal passes on to the caller.
  Json::Value runAs(User& user, CommandId command, const Args& args = {});

 private:
  friend class Realm;

  [[nodiscard]] Time midnight(int daysAhead) const;
  TimerId schedule(Time due, std::string_view name, Json::Value event);
  void runEvent(std::string_view name, const Json::Value& event);
  void tellListeners(std::type_index type, void* notice);

  const RuleBook& rules_;
  const GameData& data_;
  std::map<UserId, std::unique_ptr<User>> users_;
  std::vector<Push> outbox_;
};

}  // namespace server
