#pragma once

#include <json/value.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "registry/command_id.h"
#include "server/store/record.h"

namespace server {

class Args;
class Game;
class User;

/// Who may send a command.
enum class Access {
  /// The body's "sessionid" must be that of the latest login of its "uid".
  Session,
  /// The body has only a "uid", which must be the user of the caller's ticket or of the body's "sessionid". Such a
  /// command should only read.
  UserIdOnly,
  /// The body names a user without a session: the caller's ticket must be for that user. For logging in.
  Ticket,
  /// No user at all.
  Open,
  /// No user, but the body holds a sign-in id, and the answer tells whether it has an account. An id of a form that
  /// can be guessed makes the command wait its turn before it runs, hit or miss (`signInGuess`).
  SignIn,
  /// As `Ticket`, and the body's "id" is a sign-in id that the user is given, whose answer tells whether another has
  /// it: it waits its turn as a sign-in by that id does, taken or not.
  Link,
};

/// Something that is to happen at a set time: a struct with `SERVER_FIELDS` and a `kEventName` that never changes.
template <class T>
concept TimedEvent = HasFields<T> && requires {
  T::kEventName;
};

/// Every command, timed event and listener of the server. Each family of rules enters its own; see docs/server.md.
class RuleBook {
 public:
  /// They return the reply from position 2 on, as a `row(...)`.
  using UserHandler = std::function<Json::Value(User&, const Args&)>;
  using OpenHandler = std::function<Json::Value(Game&, const Args&)>;

  struct Command {
    Access access;
    UserHandler forUser;
    OpenHandler forAnyone;
  };

  void command(CommandId id, UserHandler handler, Access access = Access::Session);
  void openCommand(CommandId id, OpenHandler handler, Access access = Access::Open);

  /// Says what an event does when its time has come (`Game::schedule`).
  template <TimedEvent Event>
  void whenDue(std::function<void(Game&, const Event&)> handler) {
    addTimer(Event::kEventName, [handler](Game& game, const Json::Value& stored) {
      Event event{};
      decode(stored, event);
      handler(game, event);
    });
  }

  /// Listens to `Game::notify`. Listeners run in the order of their entry, in the notifier's transaction.
  template <class Notice>
  void on(std::function<void(Game&, Notice&)> listener) {
    listeners_[typeid(Notice)].push_back(
        [listener](Game& game, void* notice) { listener(game, *static_cast<Notice*>(notice)); });
  }

  /// Null for an unknown name.
  [[nodiscard]] const Command* findCommand(std::string_view name) const;

 private:
  friend class Game;
  using TimerHandler = std::function<void(Game&, const Json::Value&)>;

  void addCommand(std::string_view name, Command command);
  void addTimer(std::string_view name, TimerHandler handler);

  std::map<std::string, Command, std::less<>> commands_;
  std::map<std::string, TimerHandler, std::less<>> timers_;
  std::map<std::type_index, std::vector<std::function<void(Game&, void*)>>> listeners_;
};

}  // namespace server
