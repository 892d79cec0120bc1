#include <gtest/gtest.h>

#include "server/world/city.h"
#include "tests/server/test_realm.h"

// Making new accounts, at a rate, on a map that may be crowded.
namespace server {
namespace {

using namespace std::chrono_literals;

struct JoinTest : testing::Test {
  Answer join(const std::string& name) {
    return realm.send(CommandId::Join, {{"serveruid", 1}, {"nick", name}, {"id", "device of " + name}});
  }
  Tile home(UserId user) {
    Tile tile;
    realm.edit([&](Game& game) { tile = homeOf(game.user(user)); });
    return tile;
  }

  /// Something a column and two rows from every tile, so that no school can stand apart, but for the tiles near
  /// `hole`.
  void crowd(std::optional<Tile> hole = {}) {
    realm.edit([&](Game& game) {
      for (int x = 1; x < Tile::kColumns; x += 3) {
        for (int y = 2; y < Tile::kRows; y += 5) {
          const bool nearHole = hole && std::abs(x - hole->x) <= 1 && std::abs(y - hole->y) <= 2;
          if (!nearHole && !game.store.find<Site>(x, y))
            static_cast<void>(spawn(game, {x, y}, SiteKind::Monster, 1, 1));
        }
      }
    });
  }

  TestRealm realm;
};

TEST_F(JoinTest, JoinsHaveARateForTheWholeServerAndARefusedOneMakesNothing) {
  for (int number = 0; number < 30; ++number) ASSERT_EQ(join(fmt::format("P{}", number)).code(), ResultCode::Ok);
  EXPECT_EQ(join("Late").code(), ResultCode::DBFailed);
  EXPECT_EQ(realm.send(CommandId::AccountLogin, {{"id", "device of Late"}}).code(), ResultCode::NotFoundAccount);
  realm.advance(2s);
  EXPECT_EQ(join("Late").code(), ResultCode::Ok);
  EXPECT_EQ(join("Later").code(), ResultCode::DBFailed);
}

TEST_F(JoinTest, OnACrowdedMapANewSchoolFindsTheLastPlaceWhereItStandsApart) {
  const Tile hole{301, 702};
  realm.edit([&](Game& game) { ASSERT_TRUE(isFree(game, hole)); });
  crowd(hole);
  const Answer joined = join("Ann");
  ASSERT_EQ(joined.code(), ResultCode::Ok);
  const Tile tile = home(joined[2].as<UserId>());
  EXPECT_LE(std::abs(tile.x - hole.x), 2);
  EXPECT_LE(std::abs(tile.y - hole.y), 4);
}

// The tiles in memory may lag behind the store, which is asked last about the tile that they give. Here the hole is the
// one tile that memory finds apart, and only the store knows of the sites two rows above and below it.
TEST_F(JoinTest, ANewSchoolStandsApartFromSitesThatOnlyTheStoreKnowsOf) {
  const Tile hole{301, 702};
  crowd(hole);
  const Tile unseen[] = {{hole.x, hole.y - 2}, {hole.x, hole.y + 2}};
  realm.edit([&](Game& game) {
    for (const Tile closing :
         {Tile{hole.x, hole.y - 3}, Tile{hole.x, hole.y + 3}, Tile{hole.x - 2, hole.y - 2},
          Tile{hole.x - 2, hole.y + 2}, Tile{hole.x + 2, hole.y - 2}, Tile{hole.x + 2, hole.y + 2}})
      static_cast<void>(spawn(game, closing, SiteKind::Monster, 1, 1));
    for (const Tile site : unseen) game.store.add(Site{.x = site.x, .y = site.y, .kind = SiteKind::Monster});
  });
  const Answer joined = join("Ann");
  ASSERT_EQ(joined.code(), ResultCode::Ok);
  const Tile tile = home(joined[2].as<UserId>());
  for (const Tile site : unseen) {
    EXPECT_FALSE((Area{site, site}.grownBy(1, 2).contains(tile))) << tile.x << ", " << tile.y;
  }
}

TEST_F(JoinTest, OnAFullMapANewSchoolStandsBesideAnotherRatherThanBeingTurnedAway) {
  crowd();
  const Answer joined = join("Ann");
  ASSERT_EQ(joined.code(), ResultCode::Ok);
  realm.edit(
      [&](Game& game) { EXPECT_TRUE(findSite(game, homeOf(game.user(joined[2].as<UserId>())), SiteKind::School)); });
}

}  // namespace
}  // namespace server
