/*
 * Runs the server's rules in-process on a temporary database and the process-wide clock, which it
 * freezes. Commands go through sendWithTicket(), which hands over a sign-in ticket and remembers a
 * newly issued one, while edit() reaches the same world directly in a transaction. Pushes gather
 * in one list, and each client has its own mark of how far it has read.
 */
#include "tests/server/test_realm.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/diagnostics.h"
#include "engine/net/json_text.h"

using namespace server;

namespace {

constexpr uint32_t kSeed = 1;

const GameData& gameData() {
  // Built once and shared by the realms of all tests in the program.
  static const GameData data;
  return data;
}

}  // namespace

TestRealm::TestRealm(RuleBook rules) : rules_{std::move(rules)} {
  engine::Clock::instance().freezeAt(kStartTime);
  engine::Clock::instance().setUtcOffset({});
  restart();
}

TestRealm::~TestRealm() {
  for (const auto& miss : engine::diagnostics::take()) ADD_FAILURE() << miss.describe();
  // The clock outlives this object, so a later test would otherwise start with it frozen.
  engine::Clock::instance().reset();
}

TestRealm::Client TestRealm::join(const std::string& nickname) {
  const Answer joined = send(CommandId::Join, {{"serveruid", 1}, {"nick", nickname}, {"id", "device of " + nickname}});
  EXPECT_EQ(joined.code(), ResultCode::Ok);
  // Kept for each player, so that a later join, which replaces the latest ticket, does not change
  // the one this player sends.
  tickets_[joined[2].as<UserId>()] = latestTicket_;
  return logIn(joined[2].as<UserId>());
}

TestRealm::Client TestRealm::logIn(UserId id) {
  const Answer login = send(CommandId::Login, {{"uid", id}});
  EXPECT_EQ(login.code(), ResultCode::Ok);
  // Pushes up to and including the login count as taken.
  pushesTaken_[id] = pushes_.size();
  return {id, login[2][0].as<SessionId>(), login};
}

Answer TestRealm::send(const Client& client, CommandId command, const Args& args) {
  Json::Value body = args.json();
  body["uid"] = client.id;
  body["sessionid"] = client.session;
  return send(command, Args::fromJson(body));
}

Answer TestRealm::send(CommandId command, const Args& args) {
  const auto ticket = tickets_.find(args.raw("uid").as<UserId>());
  return sendWithTicket(ticket == tickets_.end() ? latestTicket_ : ticket->second, command, args);
}

Answer TestRealm::sendWithTicket(const std::string& ticket, CommandId command, const Args& args) {
  Caller caller{ticket};
  Answer answer{realm_->execute(command.name, engine::toJsonText(args.json()), caller)};
  if (!caller.issued.empty()) latestTicket_ = caller.issued;
  return answer;
}

void TestRealm::edit(const std::function<void(Game&)>& work) {
  realm_->transact(work);
}

void TestRealm::edit(const Client& client, const std::function<void(User&)>& work) {
  edit([&](Game& game) { work(game.user(client.id)); });
}

int64_t TestRealm::cash(const Client& client, eCashType type) {
  int64_t amount = 0;
  edit(client, [&](User& user) { amount = user.wallet.amount(type); });
  return amount;
}

void TestRealm::advance(std::chrono::seconds time) {
  // The clock moves first, as the events are judged due by the new time.
  engine::Clock::instance().advance(time);
  realm_->runDueEvents();
}

void TestRealm::restart(std::chrono::seconds downtime, const std::function<void(Database&)>& meanwhile) {
  // The file must be closed before `meanwhile` opens it.
  realm_.reset();
  if (meanwhile) {
    Database file{folder_.path() / "server.db"};
    meanwhile(file);
  }
  engine::Clock::instance().advance(downtime);
  realm_.emplace(folder_.path() / "server.db", gameData(), rules_, kSeed,
                 [this](const Push& push) { pushes_.push_back(push); });
  // Each new realm has to be given this again. It reads `online` when asked, so a test may change
  // the set at any time.
  realm_->setPresence([this](UserId user) { return online.contains(user); });
}

std::vector<Json::Value> TestRealm::takePushes(const Client& client) {
  std::vector<Json::Value> messages;
  // With 5 taken and 8 gathered, exchange() gives 5 and stores 8: this call looks at the last
  // three, and the next at none of them.
  for (const Push& push : std::span{pushes_}.subspan(std::exchange(pushesTaken_[client.id], pushes_.size()))) {
    if (push.user == client.id || push.user == Push::kEveryone) messages.push_back(push.message);
  }
  return messages;
}

std::string textOf(Reply json) {
  return engine::toJsonText(json.json());
}

std::string textOf(const Json::Value& json) {
  return engine::toJsonText(json);
}
