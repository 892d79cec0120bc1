#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/ranges.h>

#include "engine/core/clock.h"
#include "server/account/profile.h"
#include "server/frame/game.h"
#include "server/frame/given_text.h"
#include "server/local_server.h"
#include "server/school/school.h"
#include "server/store/database.h"
#include "server/world/city.h"
#include "support/engine/socket_probe.h"
#include "support/engine/temp_dir.h"
#include "tests/server/raw_connection.h"
#include "tests/server/test_realm.h"
#include "tests/server/wire_client.h"

// What the running server lets players write to one another, and how it keeps one player from crowding out the others.
namespace server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr int kBattleTab = 1;
constexpr int kMailTab = 3;
/// The research that sends scouts.
constexpr int kScouting = 4004;

struct CrowdingTest : testing::Test {
  CrowdingTest() {
    engine::Clock::instance().freezeAt(TestRealm::kStartTime);
    engine::Clock::instance().setUtcOffset({});
  }
  ~CrowdingTest() override { engine::Clock::instance().reset(); }

  /// A new player, joined past the rate at which the server takes new accounts.
  WireClient player(const std::string& name) {
    WireClient client{server.origin()};
    EXPECT_TRUE(client.join(name)) << name;
    engine::Clock::instance().advance(2s);
    return client;
  }

  static int letter(const WireClient& from, std::string_view to, std::string_view text, std::string_view title = "Hi") {
    const std::string letter = fmt::format(R"(,"category":0,"nick":"{}","title":"{}","msg":"{}")", to, title, text);
    const Json::Value reply = from.post("msg_send", from.keys(letter));
    return reply.isArray() ? reply[1].asInt() : -1;
  }

  /// The texts of the letters in the player's mail tab, newest first.
  static std::vector<std::string> letters(const WireClient& client) {
    std::vector<std::string> texts;
    const Json::Value list = client.post("msg_list", client.keys());
    for (const Json::Value& post : list[4]) {
      if (post[1].asInt() == kMailTab) texts.push_back(post[3][1].asString());
    }
    return texts;
  }

  std::unique_ptr<SocketProbe> channelOf(const WireClient& client) {
    auto probe = std::make_unique<SocketProbe>(
        server.origin(), std::initializer_list<const char*>{"res_login", "res_chat"}, client.socketOptions());
    EXPECT_THAT(probe->settle(), ElementsAre("connect"));
    probe->client.emit("req_login", client.keys());
    EXPECT_THAT(probe->settle(), ElementsAre("res_login [0]"));
    return probe;
  }

  TempDir folder;
  LocalServer server{{folder.path() / "data"}};
};

TEST_F(CrowdingTest, AFloodOfManySendersLeavesAnotherSendersLetterInTheTab) {
  const WireClient ann = player("Ann");
  const WireClient bob = player("Bob");
  ASSERT_EQ(letter(bob, "Ann", "from Bob"), 0);
  for (int number = 0; number < 30; ++number) {
    const WireClient sender = player(fmt::format("S{}", number));
    for (int line = 0; line < 5; ++line) EXPECT_EQ(letter(sender, "Ann", fmt::format("S{} {}", number, line)), 0);
  }
  const std::vector<std::string> kept = letters(ann);
  EXPECT_EQ(kept.size(), 50U);
  EXPECT_EQ(std::ranges::count(kept, "from Bob"), 1);
  // Each of the flood keeps its newest.
  for (int number = 0; number < 30; ++number) EXPECT_EQ(std::ranges::count(kept, fmt::format("S{} 4", number)), 1);
}

// Two senders that hold half of the tab each: the one who writes again lets go of its own oldest letter.
TEST_F(CrowdingTest, ASenderThatHoldsAsManyAsAnotherPushesOutItsOwnLetter) {
  const WireClient ann = player("Ann");
  const WireClient bob = player("Bob");
  const WireClient mal = player("Mal");
  for (const WireClient* sender : {&bob, &mal}) {
    for (int number = 0; number < 25; ++number) {
      ASSERT_EQ(letter(*sender, "Ann", sender == &bob ? "from Bob" : "from Mal"), 0);
      engine::Clock::instance().advance(20s);
    }
  }
  ASSERT_EQ(letter(mal, "Ann", "one more"), 0);
  const std::vector<std::string> kept = letters(ann);
  EXPECT_EQ(kept.size(), 50U);
  EXPECT_EQ(std::ranges::count(kept, "from Bob"), 25);
  EXPECT_EQ(std::ranges::count(kept, "one more"), 1);
}

// Reports alike: sixty scouts of one player leave the earlier report of another's scout in the battle tab.
TEST_F(CrowdingTest, AFloodOfScoutsLeavesAnotherScoutsReportInTheTab) {
  const WireClient bob = player("Bob");
  const WireClient ann = player("Ann");
  const WireClient cat = player("Cat");
  Tile target;
  server.edit([&](Game& game) {
    target = homeOf(game.user(bob.id));
    for (const UserId scout : {ann.id, cat.id}) {
      setResearchLevel(game.user(scout), kScouting, 1);
      game.user(scout).wallet.set(eCashType::Gold, 1'000'000);
    }
  });
  const auto scout = [&](const WireClient& from) {
    return from.post("world_recon_user", from.keys(fmt::format(R"(,"destx":{},"desty":{})", target.x, target.y)))[1];
  };
  ASSERT_EQ(scout(cat), 0);
  for (int number = 0; number < 60; ++number) ASSERT_EQ(scout(ann), 0) << number;

  std::vector<std::string> scouts;
  const Json::Value posts = bob.post("msg_list", bob.keys())[4];
  for (const Json::Value& post : posts) {
    if (post[1].asInt() == kBattleTab) scouts.push_back(post[3][0].asString());
  }
  EXPECT_EQ(scouts.size(), 50U);
  EXPECT_EQ(std::ranges::count(scouts, "Cat"), 1);
}

TEST_F(CrowdingTest, LettersFindTheirReceiverInAnyCaseAndSpellingButNotALookAlike) {
  const WireClient jose = player("Jose");
  const WireClient ann = player("Ann");
  // A new name keeps to the letters that the game takes; a world of before holds names of every script.
  server.stop();
  {
    Database world{folder.path() / "data" / "server.db"};
    world.run(fmt::format("UPDATE profiles SET nickname = 'Jos\u00E9' WHERE id = {}", jose.id));
    world.run("UPDATE name_keys_made SET version = 'unicode 1.1'");
  }
  server.start();
  for (const std::string_view name : {"jos\u00E9", "JOS\u00C9", "Jose\u0301", "\uFF2A\uFF4F\uFF53\u00E9"}) {
    EXPECT_EQ(letter(ann, name, "found"), 0) << name;
    engine::Clock::instance().advance(20s);
  }
  EXPECT_EQ(letters(jose).size(), 4U);
  // A Cyrillic o reads like the Latin one, but is another letter: it names nobody.
  EXPECT_EQ(letter(ann, "J\u043Es\u00E9", "lost"), toInt(ResultCode::NotFoundUserMsg));
}

TEST_F(CrowdingTest, ASpentAllowanceWaitsNoLongerThanItsPeriodWhenTheClockGoesBack) {
  const WireClient ann = player("Ann");
  const WireClient cid = player("Cid");
  for (int number = 0; number < 5; ++number) ASSERT_EQ(letter(cid, "Ann", "early"), 0);
  EXPECT_EQ(letter(cid, "Ann", "too many"), toInt(ResultCode::DBFailed));
  // Three a minute: one comes back every 20 s, whatever the clock did.
  engine::Clock::instance().advance(-1h);
  EXPECT_EQ(letter(cid, "Ann", "after the change"), 0);
  EXPECT_EQ(letter(cid, "Ann", "too soon"), toInt(ResultCode::DBFailed));
  engine::Clock::instance().advance(19s);
  EXPECT_EQ(letter(cid, "Ann", "still too soon"), toInt(ResultCode::DBFailed));
  engine::Clock::instance().advance(1s);
  EXPECT_EQ(letter(cid, "Ann", "on time"), 0);
  EXPECT_EQ(letter(cid, "Ann", "too soon again"), toInt(ResultCode::DBFailed));
  EXPECT_THAT(letters(ann),
              testing::ElementsAre("on time", "after the change", "early", "early", "early", "early", "early"));
}

TEST_F(CrowdingTest, TextsLoseTheirInvisibleCharactersAndOneThatShowsNothingIsRefused) {
  const WireClient ann = player("Ann");
  const WireClient bob = player("Bob");
  EXPECT_EQ(letter(ann, "Bob", "one\\u2028two\\nthree\\u200B", "Hi\\u2029\\u00AD you\\uFEFF"), 0);
  const Json::Value kept = bob.post("msg_list", bob.keys())[4][0][3];
  EXPECT_EQ(kept[0].asString(), "Hi you");
  EXPECT_EQ(kept[1].asString(), "onetwo\nthree");
  for (const std::string_view blank :
       {"\\u2028", "\\u200B\\u200F\\u061C", "\\uFEFF\\u00AD", "\\uDB40\\uDC41", " \\u3000"}) {
    EXPECT_EQ(letter(ann, "Bob", "Hello", blank), toInt(ResultCode::MsgLenght)) << blank;
  }
}

// What draws a written character stays: the joiners of emoji sequences and of letters that join, the selectors of an
// emoji's colour, a regional flag's tags and the signs before numbers. Out of place, they go like any invisible.
TEST(FreeTextTest, KeepsWhatDrawsAWrittenCharacter) {
  for (const std::string_view shown : {
           "\U0001F468\u200D\U0001F469\u200D\U0001F467",                   // a family
           "\u2764\uFE0F \U0001F3F3\uFE0F\u200D\U0001F308 1\uFE0F\u20E3",  // colour, a rainbow flag, a keycap
           "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",  // a regional flag
           "\U0001F3F4\u200D\u2620\uFE0F",                                            // a black flag joined
           "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645",                        // letters kept apart
           "\u0645\u0631\u062D\u0628\u0627 \u06DD\u0661\u0662",                       // a number sign
           "\uC548\uB155\uD558\uC138\uC694",
       }) {
    EXPECT_EQ(withoutInvisibles(shown, Lines::One), shown);
  }
  EXPECT_EQ(withoutInvisibles("a\u200D\u200D\u200Db\u200D", Lines::One), "a\u200Db");
  EXPECT_EQ(withoutInvisibles("x\uFE0F\uFE0F \uFE0F\n\u200Dy", Lines::Several), "x\uFE0F \ny");
  EXPECT_EQ(withoutInvisibles("\U0001F3F4\U000E0067\U000E0062 \u06DD", Lines::One), "\U0001F3F4 ");
  for (const std::string_view blank : {"\u200D\u200C", "\uFE0F\u200D", "\u0600 ", "\U000E0067\U000E007F"}) {
    EXPECT_TRUE(isBlank(withoutInvisibles(blank, Lines::One))) << blank;
  }
}

// Only the code of a region keeps its tags: two small letters and one to four letters or digits. Any other run of
// tags after a black flag, which could carry a text that nobody sees, goes, and the flag stays.
TEST(FreeTextTest, ABlackFlagKeepsTheTagsOfARegionsCodeAndNoOthers) {
  constexpr std::string_view kFlag = "\U0001F3F4";
  const auto tagged = [&](std::string_view code) {
    std::string text{kFlag};
    // The tag of an ASCII character is U+E0000 beside it, four bytes in UTF-8.
    for (const char letter : code) {
      const auto low = static_cast<uint8_t>(letter);
      text += {'\xF3', '\xA0', static_cast<char>(0x80 | (low >> 6)), static_cast<char>(0x80 | (low & 0x3F))};
    }
    return text + "\U000E007F";
  };
  for (const std::string_view code : {"gbsct", "gbeng", "gbwls", "ustx", "fr75", "gba", "cnah11"}) {
    EXPECT_EQ(withoutInvisibles(tagged(code), Lines::One), tagged(code)) << code;
  }
  for (const std::string_view code :
       {"hidden words of a secret", "gbengx1", "g", "GBSCT", "1gsct", "gb sct", "g!sct"}) {
    EXPECT_EQ(withoutInvisibles(tagged(code) + "!", Lines::One), std::string{kFlag} + "!") << code;
  }
}

// Lines are sent five at a time by each player, as the chat allowance has them, so that only what the rules drop is
// missing.
TEST_F(CrowdingTest, ChatRelaysOnlyTilesOfTheMapAndLinesThatShowSomething) {
  const WireClient ann = player("Ann");
  const WireClient bob = player("Bob");
  const auto say = [&](const WireClient& from, SocketProbe& channel, std::string_view text, std::string_view link) {
    channel.client.emit("req_chat", from.keys(fmt::format(R"(,"type":0,"chat":"{}","link":"{}")", text, link)));
  };
  const auto heard = [&](SocketProbe& channel) {
    std::vector<std::string> lines;
    for (const std::string& event : channel.settle()) {
      const Json::Value line = engine::parseJsonText(event.substr(event.find(' ') + 1)).value_or(Json::Value{});
      lines.push_back(line[1][6].asString() + " @" + line[1][7].asString());
    }
    return lines;
  };

  const auto annChannel = channelOf(ann);
  for (const std::string_view link : {"-1,-1", "512,1024", "2147483648,0", "01,2"}) say(ann, *annChannel, "off", link);
  say(ann, *annChannel, "corner", "511,1023");
  EXPECT_THAT(heard(*annChannel), ElementsAre("corner @511,1023"));

  const auto bobChannel = channelOf(bob);
  for (const std::string_view blank : {"\\u2028\\u2029", "\\u200B\\u200F\\u061C", "\\uFEFF\\u00AD\\uDB40\\uDC41", " "})
    say(bob, *bobChannel, blank, "");
  say(bob, *bobChannel, "a\\u200Bb\\u2066c", "0,0");
  EXPECT_THAT(heard(*bobChannel), ElementsAre("abc @0,0"));
}

TEST_F(CrowdingTest, OneClientThatAsksForJoinsWithoutPauseKeepsNoNewcomerOut) {
  int number = 0;
  const auto join = [&](const char* from) {
    RawConnection connection{server.port(), from};
    ++number;
    return connection.post("join", fmt::format(R"({{"serveruid":1,"id":"desktop-{0:032}","nick":"P{0}"}})", number));
  };
  int madeByTheFlood = 0;
  std::vector<int> newcomers;
  // Twenty a second from one address; a newcomer from another every three seconds, from the second second on.
  for (int step = 0; step < 1200; ++step) {
    engine::Clock::instance().advance(50ms);
    madeByTheFlood += join("127.0.0.1") == 0 ? 1 : 0;
    if (step % 60 == 20) newcomers.push_back(join("127.0.0.2"));
  }
  ASSERT_EQ(newcomers.size(), 20U);
  // A newcomer waits in line behind the turn of the flood at most: of three tries in a row, one gets in.
  for (size_t at = 2; at < newcomers.size(); ++at) {
    EXPECT_TRUE(newcomers[at - 2] == 0 || newcomers[at - 1] == 0 || newcomers[at] == 0) << fmt::format("{}", newcomers);
  }
  for (const int code : newcomers) EXPECT_TRUE(code == 0 || code == toInt(ResultCode::DBFailed)) << code;
  EXPECT_GE(std::ranges::count(newcomers, 0), 9) << fmt::format("{}", newcomers);
  // The world grows no faster than before: 30 at once, then 30 a minute.
  const auto madeInAll = madeByTheFlood + std::ranges::count(newcomers, 0);
  EXPECT_LE(madeInAll, 30 + 30 + 1);
  EXPECT_GE(madeByTheFlood, 30);
}

// A newcomer in line keeps its place while more addresses than the line holds ask once each: the next join that
// comes back is its own.
TEST_F(CrowdingTest, ANewcomerInLineKeepsItsPlaceWhenMoreAddressesAskThanTheLineHolds) {
  int number = 0;
  const auto join = [&](const std::string& from) {
    RawConnection connection{server.port(), from.c_str()};
    ++number;
    return connection.post("join", fmt::format(R"({{"serveruid":1,"id":"desktop-{0:032}","nick":"P{0}"}})", number));
  };
  for (int burst = 0; burst < 30; ++burst) ASSERT_EQ(join("127.0.0.1"), 0);
  ASSERT_EQ(join("127.0.0.2"), toInt(ResultCode::DBFailed));
  for (int other = 0; other < 300; ++other) {
    EXPECT_EQ(join(fmt::format("127.0.{}.{}", 1 + other / 200, 1 + other % 200)), toInt(ResultCode::DBFailed));
  }
  engine::Clock::instance().advance(2s);
  EXPECT_EQ(join("127.0.0.2"), 0);
}

// A world written before allowances were kept as the moment they are whole keeps what was spent: a sender with none
// left waits out the period, and so do new accounts.
TEST_F(CrowdingTest, AllowancesKeptBeforeStaySpentAfterTheServerStartsAgain) {
  const WireClient ann = player("Ann");
  const WireClient cid = player("Cid");
  Time now = 0;
  server.edit([&](Game& game) { now = game.now; });
  server.stop();
  {
    Database world{folder.path() / "data" / "server.db"};
    world.run("DELETE FROM allowance_refills");
    world.run(
        R"(CREATE TABLE IF NOT EXISTS allowances ("what", "who", "left", "updated", PRIMARY KEY ("what", "who")) WITHOUT ROWID)");
    world.run(
        fmt::format("INSERT INTO allowances VALUES ('letters', {}, 0.5, {}), ('joins', 0, 0, {})", cid.id, now, now));
  }
  server.start();
  EXPECT_EQ(letter(cid, "Ann", "too soon"), toInt(ResultCode::DBFailed));
  WireClient dan{server.origin()};
  EXPECT_FALSE(dan.join("Dan"));
  // Half a letter was left: the other half comes back in 10 s, a new account in 2 s.
  engine::Clock::instance().advance(10s);
  EXPECT_EQ(letter(cid, "Ann", "on time"), 0);
  EXPECT_TRUE(dan.join("Dan"));
  EXPECT_EQ(letter(cid, "Ann", "too soon again"), toInt(ResultCode::DBFailed));
}

// Over the wire, as the game sends them: a look-alike from another script that names admit is taken, and a letter
// loses the hidden text that tags would carry after a flag.
TEST_F(CrowdingTest, ALookAlikeFromAnotherScriptIsRefusedAndALetterLosesItsHiddenTags) {
  const WireClient alice = player("Alice");
  WireClient other{server.origin()};
  EXPECT_EQ(
      other.post("join", R"({"serveruid":1,"id":"look-alike","nick":"\uA4EE\uA4E1\uA4F2\uA4DA\uA4F0"})")[1].asInt(),
      toInt(ResultCode::NickAlreadyExists));

  const WireClient bob = player("Bob");
  // A black flag, then "hi" in tags and the cancel tag.
  ASSERT_EQ(letter(alice, "Bob", "\\uD83C\\uDFF4\\uDB40\\uDC68\\uDB40\\uDC69\\uDB40\\uDC7F!"), 0);
  EXPECT_EQ(bob.post("msg_list", bob.keys())[4][0][3][1].asString(), "\U0001F3F4!");
}

TEST_F(CrowdingTest, NameKeysAreWorkedOutAgainWhenTheCharacterDataChanges) {
  const WireClient alice = player("Alice");
  server.stop();
  {
    Database world{folder.path() / "data" / "server.db"};
    // As keys that older character data made would be: they no longer match what the present data makes.
    world.run("UPDATE profiles SET nameKey = 'old', shapeKey = 'old', foldedName = 'old'");
    world.run("UPDATE name_keys_made SET version = 'unicode 1.1'");
  }
  server.start();
  WireClient again{server.origin()};
  EXPECT_EQ(again.post("join", R"({"serveruid":1,"id":"look-alike","nick":"ALICE"})")[1].asInt(),
            toInt(ResultCode::NickAlreadyExists));
  EXPECT_EQ(letter(player("Bob"), "ALICE", "found"), 0);
  server.edit([](Game& game) {
    EXPECT_EQ(game.store.count<NameKeysMade>("version = ?", nameKeysVersion()), 2);
    EXPECT_EQ(game.store.count<Profile>("nameKey = 'old'"), 0);
  });
}

// A world from before look-alikes were found in scripts without case holds a Lisu name with the keys made then,
// under the same character data: it gets the keys of "Alice" at start, so that "Alice" cannot be taken beside it.
TEST_F(CrowdingTest, AWorldFromBeforeTheFoldingOfOtherScriptsGetsItsNameKeysMadeAgain) {
  const std::string lisu = "\uA4EE\uA4E1\uA4F2\uA4DA\uA4F0";
  WireClient first{server.origin()};
  ASSERT_EQ(first.post("join", fmt::format(R"({{"serveruid":1,"id":"lisu","nick":"{}"}})", lisu))[1].asInt(), 0);
  server.stop();
  {
    Database world{folder.path() / "data" / "server.db"};
    world.run("UPDATE profiles SET nameKey = 'ALlCE', shapeKey = 'allce' WHERE rival = 0");
    const std::string present = nameKeysVersion();
    world.run(fmt::format("UPDATE name_keys_made SET version = '{}'", present.substr(0, present.rfind(", folding"))));
  }
  server.start();
  engine::Clock::instance().advance(2s);
  WireClient alice{server.origin()};
  EXPECT_EQ(alice.post("join", R"({"serveruid":1,"id":"alice","nick":"Alice"})")[1].asInt(),
            toInt(ResultCode::NickAlreadyExists));
  EXPECT_EQ(first.post("account_login", R"({"id":"lisu","platform":1,"version":"1"})")[1].asInt(), 0);
  EXPECT_EQ(letter(player("Bob"), lisu, "found"), 0);
}

}  // namespace
}  // namespace server
