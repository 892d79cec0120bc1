#include <gtest/gtest.h>

#include "tests/server/test_realm.h"

namespace server {
namespace {

using namespace std::chrono_literals;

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
  const auto guild = founded[2][1].as<GuildId>();
  realm.advance(2h);

  // Rival schools join a new guild too, and are always online.
  const auto annsTimeAway = [&] {
    const Answer info = realm.send(CommandId::GuildInfo, {{"guild_uid", guild}});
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
  realm.online.insert(ann.id);
  EXPECT_EQ(annsTimeAway(), 0);
}

}  // namespace
}  // namespace server
