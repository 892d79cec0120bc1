/*
 * Founds guilds through a realm's commands and reads them back, to pin down which settings are
 * taken, how texts are cleaned and what a member's time away says. Answers are nested arrays read
 * by position, so the constants here name places in a guild's or a member's row. In the settings
 * tests a body that is valid as a whole has one key replaced, is sent as Ann, and the guild's row
 * is then read back. Since one key differs at a time, the code that comes back can be put down to
 * that key.
 */
#include <gtest/gtest.h>

#include <climits>

#include "data/records/grades.h"
#include "tests/server/test_realm.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// Place, in a member's row, of the seconds since the last login, which is 0 for one who is
// connected.
constexpr int kSinceLogin = 7;

TEST(GuildInfo, AConnectedMemberHasBeenAwayForNoTime) {
  TestRealm realm;
  const TestRealm::Client ann = realm.join("Ann");
  realm.edit(ann, [](User& user) { user.wallet.set(eCashType::Gold, 100'000); });
  const Answer founded = realm.send(ann, CommandId::GuildCreate,
                                    {{"name", "Robins"},
                                     {"icons", std::vector{0, 0, 0}},
                                     {"cloth", 0},
                                     {"jointype", 0},
                                     {"joinlv", 1},
                                     {"desc", ""},
                                     {"notice", ""}});
  ASSERT_EQ(founded.code(), ResultCode::Ok);
  // The founding answer holds the guild's row at 2, and the row holds the guild's id at 1.
  const auto guild = founded[2][1].as<GuildId>();
  realm.advance(2h);

  // Rival schools join a new guild too, and are always online.
  const auto annsTimeAway = [&] {
    const Answer info = realm.send(CommandId::GuildInfo, {{"guild_uid", guild}});
    // Starts at a value that neither expectation below accepts, so a list without Ann fails
    // instead of passing as 0.
    int away = -1;
    int rivals = 0;
    for (const Reply member : info[3].list<Reply>()) {
      if (member[0].as<UserId>() == ann.id) {
        away = member[kSinceLogin].as<int>();
      } else {
        ++rivals;
        EXPECT_EQ(member[kSinceLogin].as<int>(), 0) << member[0].as<UserId>();
      }
    }
    EXPECT_GT(rivals, 0) << "a rival school has joined";
    return away;
  };
  EXPECT_EQ(annsTimeAway(), 7200);
  // Marks Ann as connected without a socket. The clock does not move between the two readings, so
  // the change from 7200 to 0 comes from this alone.
  realm.online.insert(ann.id);
  EXPECT_EQ(annsTimeAway(), 0);
}

struct GuildSettingsTest : testing::Test {
  static constexpr int kJoinLevel = 5;
  static constexpr int kCloth = 9;
  static constexpr int kDescription = 10;
  static constexpr int kNotice = 11;

  GuildSettingsTest() {
    realm.edit(ann, [](User& user) { user.wallet.set(eCashType::Gold, 100'000); });
  }

  server::Args settings(const char* key, const Json::Value& value) {
    // Goes through JSON so that one key can be overwritten with a value of another type, even
    // null. The body names no guild, and GuildInfoUpdate is sent with it just as it is.
    Json::Value body = server::Args{
        {"name", "Robins"}, {"icons", std::vector{0, 0, 0}},
        {"cloth", 0},       {"jointype", 0},
        {"joinlv", 1},      {"desc", "Hi"},
        {"notice", ""}}.json();
    body[key] = value;
    return server::Args::fromJson(body);
  }
  Answer found(const char* key, const Json::Value& value) {
    return realm.send(ann, CommandId::GuildCreate, settings(key, value));
  }
  Answer info(GuildId guild) { return realm.send(CommandId::GuildInfo, {{"guild_uid", guild}}); }
  // Must be declared before `ann`, whose initializer joins through it.
  TestRealm realm;
  TestRealm::Client ann = realm.join("Ann");
};

TEST_F(GuildSettingsTest, ANameMustBePlainAndReadUnlikeAnyOther) {
  // The order of the checks shows in the codes. "Seventeen letters" and "Seventeenletters1" both
  // have 17 characters, but the one with a space is refused for its characters and the other for
  // its length.
  const struct {
    const char* name;
    ResultCode code;
  } cases[] = {{"Night\u0007Club", ResultCode::BadWords},
               {"<b>Club</b>", ResultCode::BadWords},
               {"   ", ResultCode::BadWords},
               {"Club\u200B", ResultCode::BadWords},
               {"Two  Spaces", ResultCode::BadWords},
               {"\u202Ebulc", ResultCode::BadWords},
               {"Seventeen letters", ResultCode::BadWords},
               {"Night Study Club" /* a rival's, with spaces that the game does not take */, ResultCode::BadWords},
               {"\uFF2EightClub" /* a full-width N */, ResultCode::BadWords},
               {"Seventeenletters1", ResultCode::NameTooLong},
               {"\uA4EElley" /* a Lisu letter like a Latin A, before Latin */, ResultCode::NameMixesAlphabets},
               {"nightclub", ResultCode::AlreadyExistsName},
               {"NIGHTCLUB", ResultCode::AlreadyExistsName},
               {"NightCIub" /* a capital i */, ResultCode::AlreadyExistsName}};
  const TestRealm::Client bea = realm.join("Bea");
  realm.edit(bea, [](User& user) { user.wallet.set(eCashType::Gold, 100'000); });
  // The last three cases collide with this name, whether by case or by a capital i that looks like
  // an l.
  ASSERT_EQ(realm.send(bea, CommandId::GuildCreate, settings("name", "NightClub")).code(), ResultCode::Ok);
  for (const auto& [name, code] : cases) {
    EXPECT_EQ(found("name", name).code(), code) << name;
    EXPECT_EQ(realm.cash(ann, eCashType::Gold), 100'000) << name;
  }
  // These six syllables take 18 bytes in UTF-8, more than the 17 of the name refused as too long,
  // so the limit does not count bytes.
  EXPECT_EQ(found("name", "야간자율학습").code(), ResultCode::Ok);
}

TEST_F(GuildSettingsTest, OnlyOfferedValuesAreTakenAndARefusalChangesNothing) {
  // The founding page steps the join level from 1 to 99.
  const int highest = 99;
  const struct {
    const char* key;
    Json::Value value;
  } refused[] = {{"joinlv", -1},     {"joinlv", highest + 1}, {"joinlv", INT_MAX}, {"cloth", 1},
                 {"cloth", INT_MAX}, {"cloth", -1},           {"jointype", 2},     {"icons", Json::Value{}}};
  for (const auto& [key, value] : refused) {
    EXPECT_EQ(found(key, value).code(), ResultCode::InvalidParameter) << key << " " << value;
  }
  EXPECT_EQ(realm.cash(ann, eCashType::Gold), 100'000);

  const Answer founded = found("joinlv", highest);
  ASSERT_EQ(founded.code(), ResultCode::Ok);
  const auto guild = founded[2][1].as<GuildId>();
  // The guild has join level 99 while most bodies below carry 1, so an update that stored some
  // fields before it refused another would show in this text.
  const std::string before = textOf(info(guild)[2]);
  EXPECT_EQ(info(guild)[2][kJoinLevel].as<int>(), highest);
  for (const auto& [key, value] : refused) {
    EXPECT_EQ(realm.send(ann, CommandId::GuildInfoUpdate, settings(key, value)).code(), ResultCode::InvalidParameter)
        << key << " " << value;
    EXPECT_EQ(textOf(info(guild)[2]), before) << key << " " << value;
  }
  EXPECT_EQ(info(guild)[2][kCloth].as<int>(), 0);
}

TEST_F(GuildSettingsTest, TextsKeepTheirLinesAndLoseControlsAndChangesOfDirection) {
  // The pair \r\n becomes one \n. The direction marks, the escape character and U+0085 go, but the
  // printable "[5m" after the escape stays, since characters are dropped one by one and not as
  // terminal sequences.
  const Answer founded = found("notice", "Meet\r\nat\u202E noon\u202C\x1B[5m\u0085");
  ASSERT_EQ(founded.code(), ResultCode::Ok);
  const Answer shown = info(founded[2][1].as<GuildId>());
  EXPECT_EQ(shown[2][kNotice].as<std::string>(), "Meet\nat noon[5m");
  EXPECT_EQ(shown[2][kDescription].as<std::string>(), "Hi");
}

}  // namespace
}  // namespace server
