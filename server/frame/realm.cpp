#include "server/frame/realm.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/diagnostics.h"
#include "engine/net/json_text.h"
#include "server/account/notices.h"
#include "server/account/sign_in.h"
#include "server/frame/refusal.h"
#include "server/frame/session.h"
#include "server/frame/ticket.h"
#include "server/frame/timer.h"

namespace server {
namespace {

Args argsOf(std::string_view body) {
  return Args::fromJson(engine::parseJsonText(body).value_or(Json::Value{}));
}

void reportFault(std::string_view name, std::string_view detail) {
  engine::diagnostics::report(engine::diagnostics::Kind::Data, "server: " + std::string{name}, detail);
}

/// A command of a session needs both the session and a ticket that was issued to its user: a session number alone
/// opens nothing. The ticket may have lapsed while the game stood open with nothing to send, since the session is still
/// the user's latest; it is then not renewed, so that the reads without a session stay closed until the next login.
/// One without a session may name only the user of the caller's live ticket; one that only reads may also name the
/// user of a session. A caller who fails, or whom only a session proves, is marked, so that the transport can slow
/// down one who guesses.
User& senderOf(Game& game, Access access, const Args& args, Caller& caller) {
  const UserId named = args.id("uid");
  const bool holdsTicket = named != 0 && ticketHolder(game.store, game.caller.ticket, game.now) == named;
  const auto holdsSession = [&] {
    return isCurrentSession(game.store, named, args.has("sessionid") ? args.id("sessionid") : 0);
  };
  const auto prove = [&](bool proven, ResultCode code) {
    if (!proven) caller.guessed = named;
    require(proven, code);
  };
  switch (access) {
    case Access::Session:
      prove(named != 0 && ticketOwner(game.store, game.caller.ticket) == named && holdsSession(),
            ResultCode::DuplicateUser);
      break;
    case Access::UserIdOnly:
      if (!holdsTicket) caller.guessed = named;
      prove(holdsTicket || holdsSession(), ResultCode::DuplicateUser);
      break;
    case Access::Ticket:
    case Access::Link: prove(holdsTicket, ResultCode::NotFound); break;
    case Access::Open:
    case Access::SignIn: break;
  }
  return game.user(named);
}

}  // namespace

Realm::Realm(const std::filesystem::path& database, const GameData& data, RuleBook rules, uint32_t seed, PushSink sink)
    : data_{data}, rules_{std::move(rules)}, store_{database}, random_{seed}, sink_{std::move(sink)} {
  transact([](Game& game) { game.notify(ServerStarted{}); });
}

Json::Value Realm::execute(std::string_view name, std::string_view body) {
  Caller nobody;
  return execute(name, body, nobody);
}

Json::Value Realm::execute(std::string_view name, std::string_view body, Caller& caller) {
  caller.issued.clear();
  caller.guessed.reset();
  try {
    return joined(row(Status::Ok, ResultCode::Ok), dispatch(name, body, caller));
  } catch (const Refusal& refusal) {
    return joined(row(refusal.status, refusal.code), refusal.values);
  } catch (const std::exception& fault) {
    reportFault(name, fault.what());
    return row(Status::Shown, ResultCode::DBFailed);
  }
}

Json::Value Realm::dispatch(std::string_view name, std::string_view body, Caller& caller) {
  const RuleBook::Command* command = rules_.findCommand(name);
  if (!command) {
    reportUnknown(name);
    refuse(ResultCode::NotFound);
  }
  const Args args = argsOf(body);
  Json::Value values;
  std::string issued;
  transact([&](Game& game) {
    game.caller = caller;
    values = command->forUser ? command->forUser(senderOf(game, command->access, args, caller), args)
                              : command->forAnyone(game, args);
    issued = game.caller.issued;
  });
  caller.issued = std::move(issued);
  if (command->access == Access::Session) keepTicket(caller);
  return values;
}

std::optional<uint64_t> Realm::guessBefore(std::string_view name, std::string_view body, const Caller& caller) {
  const RuleBook::Command* command = rules_.findCommand(name);
  if (!command || (command->access != Access::SignIn && command->access != Access::Link)) return std::nullopt;
  const std::string id = argsOf(body).raw("id").valueOr("");
  const std::optional<uint64_t> guess = signInGuess(id);
  if (!guess || caller.ticket.empty()) return guess;
  // The player's own sign-in, with her live ticket, is no guess, so it does not wait behind those who guess.
  bool own = false;
  store_.transaction([&] {
    const SignIn* known = store_.find<SignIn>(id);
    own = known && known->user != 0 &&
          ticketHolder(store_, caller.ticket, engine::Clock::instance().now()) == known->user;
  });
  return own ? std::nullopt : guess;
}

// A game that is played keeps its ticket, or its reads without a session would lapse a day into play. This is saved on
// its own, after the command: a renewal that cannot be written, as on a full disk, must not refuse a command that has
// been done, nor undo it.
void Realm::keepTicket(const Caller& caller) {
  try {
    transact([&](Game& game) { renewTicket(game.store, caller.ticket, game.now); });
  } catch (const std::exception& fault) {
    reportFault("ticket", fault.what());
  }
}

// Anyone can send any name, so these are reported at most once a second, with how many there were.
void Realm::reportUnknown(std::string_view name) {
  constexpr std::chrono::seconds kReportInterval{1};
  ++unknownRefused_;
  const auto now = std::chrono::steady_clock::now();
  if (now - unknownReported_ < kReportInterval) return;
  reportFault(name, unknownRefused_ == 1 ? std::string{"no such command"}
                                         : fmt::format("no such command, one of {} refused", unknownRefused_));
  unknownRefused_ = 0;
  unknownReported_ = now;
}

void Realm::transact(const std::function<void(Game&)>& work) {
  const Time now = engine::Clock::instance().now();
  runEventsUntil(now);
  transactAt(now, work);
}

void Realm::runDueEvents() {
  try {
    runEventsUntil(engine::Clock::instance().now());
  } catch (const std::exception& fault) {
    reportFault("timed events", fault.what());
  }
}

void Realm::runEventsUntil(Time time) {
  while (true) {
    std::vector<Timer> next;
    store_.transaction([&] { next = store_.copies<Timer>("due <= ? ORDER BY due, id LIMIT 1", time); });
    if (next.empty()) return;

    const Timer& timer = next.front();
    try {
      transactAt(timer.due, [&](Game& game) {
        store_.erase(timer);
        game.runEvent(timer.name, timer.event);
      });
    } catch (const std::exception& fault) {
      reportFault(timer.name, fault.what());
      store_.transaction([&] { store_.erase(timer); });  // Or it would hold up every later one.
    }
  }
}

void Realm::transactAt(Time time, const std::function<void(Game&)>& work) {
  Game game{rules_, data_, store_, random_, time};
  game.online = presence_;
  store_.transaction([&] { work(game); });
  for (const Push& push : game.outbox_) sink_(push);
}

}  // namespace server
