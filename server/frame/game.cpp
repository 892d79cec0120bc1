/*
 * Does the work of one transaction for the rules: finds users, queues pushes, keeps timers and
 * runs the rule book's handlers for commands, events and notices. Timers and profiles live in
 * `store`, while `users_` and `outbox_` last only as long as the `Game`. Pushes are only queued
 * here, so `attempt` can still take back those of refused work.
 */
#include "server/frame/game.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "server/account/user.h"
#include "server/frame/allowance.h"
#include "server/frame/given_text.h"
#include "server/frame/refusal.h"
#include "server/frame/session.h"
#include "server/frame/timer.h"

namespace server {

Game::Game(const RuleBook& rules, const GameData& data, Store& store, engine::Random& random, Time now)
    : store{store}, tables{data.tables()}, random{random}, now{now}, rules_{rules}, data_{data} {}

Game::~Game() = default;

Rate Game::rate(std::string_view path) const {
  return data_.rate(path);
}

Time Game::midnight(int daysAhead) const {
  const auto& clock = engine::Clock::instance();
  std::tm day = clock.localTime(now);
  day.tm_mday += daysAhead;
  day.tm_hour = day.tm_min = day.tm_sec = 0;
  return clock.fromLocalTime(day);
}

std::string Game::dateText() const {
  return engine::Clock::instance().format(now, "%Y-%m-%d %H:%M:%S");
}

User* Game::findUser(UserId id) {
  Profile* profile = store.find<Profile>(id);
  if (!profile) return nullptr;
  // Reached only once the profile is found, so an unknown id leaves no empty entry. Later calls
  // for the same id get the same `User`.
  auto& user = users_[id];
  if (!user) user = std::make_unique<User>(*this, *profile);
  return user.get();
}

User* Game::findUserNamed(std::string_view nickname) {
  // Two names from before they were kept apart may fold alike: the one spelt so goes first.
  const Profile* profile =
      store.first<Profile>("foldedName = ? ORDER BY nickname = ? DESC, id", foldedName(nickname), nickname);
  return profile ? findUser(profile->id) : nullptr;
}

User& Game::user(UserId id) {
  return require(findUser(id), ResultCode::NotFound);
}

std::vector<User*> Game::rivals() {
  std::vector<User*> rivals;
  for (const Profile* profile : store.where<Profile>("rival ORDER BY id")) rivals.push_back(findUser(profile->id));
  return rivals;
}

void Game::emit(UserId to, std::string event, Json::Value message) {
  const SessionId session = currentSession(store, to);
  if (session != 0) outbox_.push_back({to, session, std::move(event), std::move(message)});
}

void Game::emitToGuild(GuildId guild, const std::string& event, const Json::Value& message) {
  // Without this test a guild of 0 would match the profiles whose `guild` is 0.
  if (guild == 0) return;
  for (const Profile* member : store.where<Profile>("guild = ?", guild)) emit(member->id, event, message);
}

void Game::emitToEveryone(std::string event, Json::Value message) {
  outbox_.push_back({Push::kEveryone, 0, std::move(event), std::move(message)});
}

TimerId Game::schedule(Time due, std::string_view name, Json::Value event) {
  // A time already past becomes `now`: due 900 at 1000 is stored as 1000, so no event lands before
  // the transaction that made it.
  return store.add(Timer{store.nextId<Timer>(), std::max(due, now), std::string{name}, std::move(event)}).id;
}

void Game::reschedule(TimerId timer, Time due) {
  if (Timer* found = store.find<Timer>(timer)) found->due = std::max(due, now);
}

void Game::cancel(TimerId timer) {
  if (const Timer* found = store.find<Timer>(timer)) store.erase(*found);
}

void Game::runEvent(std::string_view name, const Json::Value& event) {
  const auto found = rules_.timers_.find(name);
  if (found == rules_.timers_.end()) throw std::logic_error{"The event has no handler"};
  found->second(*this, event);
}

// `type` must be that of the object behind `notice`, since listeners get a bare pointer. Each sees
// what those before it wrote.
void Game::tellListeners(std::type_index type, void* notice) {
  const auto found = rules_.listeners_.find(type);
  if (found == rules_.listeners_.end()) return;
  for (const auto& listener : found->second) listener(*this, notice);
}

bool Game::attempt(const std::function<void()>& work) {
  const size_t pushesBefore = outbox_.size();
  try {
    store.transaction(work);
    return true;
  } catch (const Refusal&) {
    // Work only appends pushes, so cutting 5 back to the 3 there before removes just its own.
    // Exceptions other than `Refusal` pass through.
    outbox_.resize(pushesBefore);
    return false;
  }
}

Json::Value Game::runAs(User& user, CommandId command, const Args& args) {
  // Opens no transaction, so a caller that goes on after a refusal needs `attempt` to undo what
  // the command had changed.
  const RuleBook::Command& rule = require(rules_.findCommand(command.name), ResultCode::NotFound);
  return rule.forUser ? rule.forUser(user, args) : rule.forAnyone(*this, args);
}

}  // namespace server
