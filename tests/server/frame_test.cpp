/*
 * Drives the request handling and event queue of a `TestRealm` through a made-up command and
 * event, then checks reply building, argument reading and the join-rate limits on their own. The
 * fixture builds a rule book with both additions and hands it to the realm; commands go in through
 * `send`, and the tests judge the outcome by reply text, wallet, pushes and the list of bells
 * rung. Realm time moves only when a test calls `advance` or gives `restart` a duration, so the
 * event times can be exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/diagnostics.h"
#include "engine/net/json_text.h"
#include "server/frame/allowance.h"
#include "server/frame/game_data.h"
#include "tests/server/test_realm.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr CommandId kBuy{0, "test_buy"};

/// Pushes before it charges, so that a refusal has something to take back.
Json::Value buy(User& user, const Args& args) {
  user.game.push(user.id, PushType::Attack, "bought");
  user.bag.add(Pocket::Consumable, 101, 1);
  user.wallet.pay(eCashType::Gold, args.count("price"));
  // Thrown after the payment, so a fault has the push, the item and the charge to undo, and it is
  // not a `Refusal`.
  if (args.has("crash")) throw std::out_of_range{"a bug"};
  return row(user.bag.count(Pocket::Consumable, 101));
}

// An event whose handler records its ring. A `ringAgainAfter` above zero schedules one further
// bell that many seconds after this one's own time; zero ends the chain.
struct Bell {
  static constexpr auto kEventName = "test bell";
  std::string name;
  int ringAgainAfter = 0;
  SERVER_FIELDS(name, ringAgainAfter);
};

struct FrameTest : testing::Test {
  RuleBook rules() {
    RuleBook book;
    addAccountRules(book, {});
    book.command(kBuy, buy);
    book.whenDue<Bell>([this](Game& game, const Bell& bell) {
      // Throws before anything is recorded, so a broken bell shows up only as a diagnostic and
      // never in `rung`.
      if (bell.name == "broken") throw std::out_of_range{"a bug"};
      rung.push_back(fmt::format("{} at {}", bell.name, game.now - TestRealm::kStartTime));
      if (bell.ringAgainAfter) game.schedule(game.now + bell.ringAgainAfter, Bell{"echo"});
    });
    return book;
  }

  // Has to stay above `realm`: the bell handler writes here through `this`, and members are built
  // in the order of declaration and destroyed in reverse, so the list outlives the realm.
  std::vector<std::string> rung;
  TestRealm realm{rules()};
  TestRealm::Client ann = realm.join("Ann");
};

TEST_F(FrameTest, ARefusalOrAFaultTakesBackChangesAndPushes) {
  const auto gold = realm.cash(ann, eCashType::Gold);
  EXPECT_EQ(textOf(realm.send(ann, kBuy, {{"price", gold + 1}}).json), "[1,8]");
  EXPECT_EQ(textOf(realm.send(ann, kBuy, {{"price", 1}, {"crash", 1}}).json), "[1,1]");
  // Two commands failed but one diagnostic is expected: a refusal is an ordinary answer, while the
  // escaped exception counts as a fault.
  EXPECT_EQ(engine::diagnostics::take().size(), 1U);
  EXPECT_TRUE(realm.takePushes(ann).empty());

  // Paying the whole starting sum works only if the crashed purchase gave its 1 gold back, and the
  // item count of 1 in the reply shows that neither failed purchase left its item behind.
  EXPECT_EQ(textOf(realm.send(ann, kBuy, {{"price", gold}}).json), "[0,0,1]");
  const auto pushes = realm.takePushes(ann);
  ASSERT_EQ(pushes.size(), 1U);
  EXPECT_EQ(textOf(pushes[0]), R"([0,[1,"bought"]])");
}

TEST_F(FrameTest, OnlyTheLatestSessionCountsAndItSurvivesARestart) {
  const auto later = realm.logIn(ann.id);
  const auto bob = realm.join("Bob");
  realm.restart();
  UserId rival = 0;
  realm.edit([&](Game& game) { rival = game.rivals().front()->id; });
  // In turn: Ann's session from before her second login, Bob's session under her id, no session, a
  // rival's id with no session, and a valid session under another id. All are tried after the
  // restart, so the answers rest on what was saved.
  for (const TestRealm::Client& wrong : {ann, {ann.id, bob.session}, {ann.id, 0}, {rival, 0}, {9999, later.session}}) {
    EXPECT_EQ(realm.send(wrong, kBuy, {{"price", 1}}).code(), ResultCode::DuplicateUser);
  }
  EXPECT_EQ(realm.send(later, kBuy, {{"price", 1}}).code(), ResultCode::Ok);
}

TEST_F(FrameTest, EventsRunInOrderAtTheirOwnTimesAcrossARestart) {
  realm.edit([](Game& game) {
    game.schedule(game.now + 30, Bell{"last"});
    game.schedule(game.now + 10, Bell{"first", 15});
    game.schedule(game.now + 10, Bell{"broken"});
    // Three bells are due at +10 and run in the order they were scheduled; the broken one between
    // them must not stop this one.
    game.schedule(game.now + 10, Bell{"second"});
    game.cancel(game.schedule(game.now + 5, Bell{"cancelled"}));
    game.reschedule(game.schedule(game.now + 5, Bell{"moved"}), game.now + 101);
  });
  realm.advance(9s);
  EXPECT_TRUE(rung.empty());
  // Nine seconds have passed, so this brings the clock to +100, one short of the moved bell. The
  // overdue bells see their own due times as `game.now`, not +100: "first" at 10 sets its echo for
  // 10 + 15 = 25, which still comes before "last" at 30.
  realm.restart(91s);
  EXPECT_THAT(rung, ElementsAre("first at 10", "second at 10", "echo at 25", "last at 30"));
  EXPECT_EQ(engine::diagnostics::take().size(), 1U);
  rung.clear();
  realm.advance(1s);
  EXPECT_THAT(rung, ElementsAre("moved at 101"));
}

TEST_F(FrameTest, ARefusedAttemptLeavesTheRestOfTheTransactionStanding) {
  realm.edit(ann, [](User& user) {
    user.wallet.set(eCashType::Gold, 10);
    for (const bool affordable : {true, false}) {
      // With 10 gold and a price of 6, the first purchase leaves 4 and the second is refused. Only
      // that attempt is undone: the item, push and payment of the first stay, as does the wallet
      // setting made before both.
      EXPECT_EQ(user.game.attempt([&] { user.game.runAs(user, kBuy, {{"price", 6}}); }), affordable);
    }
    EXPECT_EQ(user.bag.count(Pocket::Consumable, 101), 1);
  });
  EXPECT_EQ(realm.cash(ann, eCashType::Gold), 4);
  EXPECT_EQ(realm.takePushes(ann).size(), 1U);
}

TEST(Wire, CollectionsBecomeArraysEvenWhenEmptyAndFlagsBecomeNumbers) {
  const std::map<int, std::vector<bool>> flags{{1, {true, false}}, {2, {}}};
  // A map turns into an array of key and value pairs, an empty row into `[]`, and 1LL << 40 checks
  // that numbers past 32 bits come out whole.
  EXPECT_EQ(textOf(row(flags, row(), PushType::Defence, 1LL << 40)), "[[[1,[1,0]],[2,[]]],[],2,1099511627776]");
  EXPECT_EQ(textOf(row(std::vector{true})), "[[1]]");
}

TEST(Args, ValuesOfTheWrongKindOrRangeAreRefused) {
  using Reader = std::function<void(const Args&)>;
  // The samples mark the edges: a count runs from 1 to its limit, a text's limit is in characters
  // (two Korean ones take six bytes), ids may repeat 0 but no other, and counts may be 0 but not
  // name the same id twice.
  const struct {
    Reader read;
    const char* good;
    std::vector<const char*> bad;
  } cases[] = {
      {[](auto& a) { (void)a.count("k", 5); }, "5", {"0", "6", "-1", "1.5", "\"1\"", "true", "null", "[]", "1e30"}},
      {[](auto& a) { (void)a.id("k"); }, "4294967295", {"-1", "4294967296", "{}"}},
      {[](auto& a) { (void)a.text("k", 2); }, "\"학교\"", {"\"abc\"", "\"\xff\"", R"("\u0000")", "1"}},
      {[](auto& a) { (void)a.ids("k"); }, "[0,1,0,2]", {"[1,1]", "[-1]", "1", "[[1]]"}},
      {[](auto& a) { (void)a.counts("k"); }, "[[1,0],[2,5]]", {"[[1,-1]]", "[[1]]", "[1]", "[[1,1],[1,1]]"}},
  };
  const auto argsOf = [](const char* value) { return Args{{"k", engine::parseJsonText(value).value()}}; };
  for (const auto& [read, good, bad] : cases) {
    EXPECT_NO_THROW(read(argsOf(good))) << good;
    for (const char* value : bad) EXPECT_THROW(read(argsOf(value)), Refusal) << value;
  }
}

/// The game's data, with its balance file's rate of new accounts given as the JSON text `joinRate`.
DataFileReader withJoinRate(std::string_view joinRate) {
  return [section = engine::parseJsonText(joinRate).value(),
          files = openDataFiles()](std::string_view path) -> std::optional<std::string> {
    std::optional<std::string> text = files(path);
    // Other files, and a balance file that cannot be read, pass through unchanged.
    if (path != "server/balance.json" || !text) return text;
    Json::Value balance = engine::parseJsonText(*text).value_or(Json::Value{});
    // Replaces the whole section, so a key left out of `joinRate` is truly missing from the data.
    balance["account"]["joinRate"] = section;
    return engine::toJsonText(balance);
  };
}

// An allowance counts whole ones in milliseconds, in 64 bits: a rate that it cannot count keeps the server from
// starting, and what it says names the rate, its value and what is wrong with it.
TEST(Balance, ARateThatNoAllowanceCountsKeepsTheServerFromStarting) {
  // The burst limit is half the signed 64-bit range divided by the period: at 30 a minute the
  // period is 2000 ms, and 4611686018427387903 / 2000 gives 2305843009213693. A rate above 60000 a
  // minute would need a period shorter than 1 ms.
  const struct {
    const char* joinRate;
    const char* says;
  } cases[] = {
      {R"({"burst": 30, "perMinute": 60001})", "60001 a minute, more than the 60000 that an allowance can count"},
      {R"({"burst": 30, "perMinute": 9223372036854775808})", "9223372036854775808 a minute, more than the 60000"},
      {R"({"burst": 30, "perMinute": 1e30})", "1e+30 a minute, more than the 60000"},
      {R"({"burst": 30, "perMinute": -5})", "-5 a minute, fewer than one"},
      {R"({"burst": 30, "perMinute": 0})", "0 a minute, fewer than one"},
      {R"({"burst": 30, "perMinute": "60001"})", R"("60001" a minute, not a whole number)"},
      {R"({"burst": 30, "perMinute": 1.5})", "1.5 a minute, not a whole number"},
      {R"({"burst": 30, "perMinute": true})", "true a minute, not a whole number"},
      {R"({"burst": 30})", "no perMinute"},
      {R"({"burst": -1, "perMinute": 30})", "a burst of -1, fewer than one"},
      {R"({"burst": 0, "perMinute": 30})", "a burst of 0, fewer than one"},
      // Times its period of 2 s, past 64 bits.
      {R"({"burst": 4611686018427388, "perMinute": 30})",
       "a burst of 4611686018427388, more than the 2305843009213693 that an allowance of 30 a minute can count"},
      {R"({"burst": 2.5, "perMinute": 30})", "a burst of 2.5, not a whole number"},
      {R"({"perMinute": 30})", "no burst"},
  };
  for (const auto& [joinRate, says] : cases) {
    EXPECT_THAT([&] { const GameData data{withJoinRate(joinRate)}; },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::HasSubstr(fmt::format("server/balance.json is damaged: account.joinRate gives {}", says))))
        << joinRate;
  }
}

TEST(Balance, TheFastestAndTheLongestRatesThatAnAllowanceCountsAreKept) {
  const GameData fastest{withJoinRate(R"({"burst": 30, "perMinute": 60000})")};
  const Rate rate = Rate::of(fastest.balance("account.joinRate"));
  EXPECT_EQ(rate.period, 1ms);
  Allowance allowance;
  // Every take happens at time 0, so nothing comes back in between; the burst runs out exactly,
  // and 1 ms later one is left again.
  for (int64_t taken = 0; taken < rate.burst; ++taken) ASSERT_TRUE(allowance.take(rate, 0));
  EXPECT_FALSE(allowance.take(rate, 0));
  EXPECT_EQ(allowance.left(rate, 1), 1);

  // Whole again some 146 million years on, counted from a day of this century.
  const GameData longest{withJoinRate(R"({"burst": 76861433640456, "perMinute": 1})")};
  // One a minute is a period of 60000 ms, and 76861433640456 of them come to about 4.6e18 ms, just
  // within half the 64-bit range, which leaves room to add today's time.
  const Rate slow = Rate::of(longest.balance("account.joinRate"));
  constexpr int64_t kToday = 1'800'000'000'000;
  Allowance spent;
  ASSERT_TRUE(spent.take(slow, kToday));
  EXPECT_EQ(spent.left(slow, kToday), slow.burst - 1);
  EXPECT_EQ(spent.left(slow, kToday + slow.period.count()), slow.burst);
}

}  // namespace
}  // namespace server
