/*
 * Tests the arena model in two settings. ArenaModel feeds JSON straight into the singleton, while
 * ArenaRequests lets it send requests that a scripted server answers, with the clock frozen so
 * that the age of a list is exact. In the second setting a test makes the call, answers it and
 * only then reads the model.
 */
#include "arena/model/arena_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "data/normal_data_mgr.h"
#include "engine/core/clock.h"
#include "net/connection/network_mgr.h"
#include "support/engine/driver.h"
#include "support/json.h"
#include "support/net/network_driver.h"
#include "support/net/scripted_server.h"

namespace {

class ArenaModel : public testing::Test {
 protected:
  Driver driver;
  ArenaManager& arena = *ArenaManager::getInstancePtr();
};

TEST_F(ArenaModel, PointsGiveTheGrade) {
  // The row holds the rank and then the points. A grade begins exactly at its limit: 2799 is still
  // Beginner and 2800 is Expert.
  const std::pair<int, ArenaGrade> cases[] = {
      {2799, ArenaGrade::Beginner}, {2800, ArenaGrade::Expert}, {4599, ArenaGrade::Expert}, {4600, ArenaGrade::Master}};
  for (const auto& [points, grade] : cases) {
    arena.setMyInfo(1, json(fmt::format("[7, {}]", points)));
    EXPECT_EQ(arena.matchGrade(), grade) << points;
  }
  EXPECT_EQ(arena.rankList(1).myRow.rank, 7);
  EXPECT_EQ(arena.rankList(0).myRow.rank, 0);
}

TEST_F(ArenaModel, WhatAFighterWearsAddsUpUntilTheNextMatch) {
  NNormalDataMgr::getInstancePtr()->LoadData();
  constexpr auto kStat = AFFECT_TYPE::HpPlus;
  arena.LoadFriendlyItem(json("[1, 50101, 3, 1, 0, []]"));
  // The same item without enchantments gives the base value, so the expectation below holds
  // whatever the table says about it.
  const float plain = arena.FindItemAffect(1)->get(kStat);

  // Only the middle entry names a real affect and brings the 15; the kinds -1 and 99 add nothing.
  // The item is loaded twice for fighter 2, so the total is twice the enchanted value and not a
  // replacement.
  const std::string enchanted = fmt::format("[2, 50101, 3, 1, 2, [[-1, 0, 9], [{}, 0, 5], [99, 0, 5]]]", kStat);
  arena.LoadEnemyItem(json(enchanted));
  arena.LoadEnemyItem(json(enchanted));
  EXPECT_FLOAT_EQ(arena.FindItemAffect(2)->get(kStat), 2 * (plain + 15) * 1.2f);

  arena.LoadEnemyItem(json(fmt::format("[3, 777, 3, 1, 2, [[{}, 0, 5]]]", kStat)));
  // A fighter whose item is unknown still has an entry, with all values at their defaults. After
  // the reset below, the lookup gives null instead.
  EXPECT_EQ(*arena.FindItemAffect(3), DataAffect{}) << "an item without a row gives nothing";
  arena.ArenaMatchingDataInit();
  EXPECT_FALSE(arena.FindItemAffect(1));
}

/// The model with its requests answered by the test.
class ArenaRequests : public testing::Test {
 protected:
  ArenaRequests() {
    game.loadGame();
    NNetworkMgr::getInstancePtr()->setAccountBase("http://server/");
    // Time moves only when a test advances it, which makes the ten-minute limit testable to the
    // second.
    clock.freezeAt(1'000'000);
    arena.Init();
  }
  // The clock is shared, so it would stay frozen for the tests that follow.
  ~ArenaRequests() override { clock.reset(); }

  void answer(const std::string& reply) {
    server.answer(reply);
    // The reply has to be worked through before the model shows anything of it.
    game.settle();
  }

  NetworkDriver game;
  ScriptedServer server{game};
  engine::Clock& clock = engine::Clock::instance();
  ArenaManager& arena = *ArenaManager::getInstancePtr();
};

TEST_F(ArenaRequests, AListIsFreshForTenMinutesAndDueAgainAfterAFailure) {
  using std::chrono_literals::operator""s;
  ASSERT_TRUE(arena.callRankList(2));
  answer(R"([0, 0, [4, 3000], [[9, 1, 10101, "Ann", "", 3000]]])");
  // At 600 seconds the list still counts as fresh and no request goes out; at 601 it is due. What
  // is called as list 2 is read back as rankList(1).
  clock.advance(600s);
  EXPECT_FALSE(arena.callRankList(2));
  clock.advance(1s);
  ASSERT_TRUE(arena.callRankList(2));
  answer("[2, 9]");
  EXPECT_EQ(arena.rankList(1).rows.size(), 1u) << "a failure keeps what was shown";
  EXPECT_EQ(arena.matchGrade(), ArenaGrade::Expert);
  // The failed reply does not renew the list's age, so the same call is due again without any
  // wait.
  EXPECT_TRUE(arena.callRankList(2));
}

// The first question about an opponent finds nothing, and the answer then fills the entry. When
// the twelfth arrives, opponent 1 goes and 2 to 12 stay. The points are 100 times the id, which
// ties each entry to its reply.
TEST_F(ArenaRequests, ElevenOpponentsStayAndTheLowestIdMakesRoom) {
  for (UserId opponent = 1; opponent <= 12; ++opponent) {
    EXPECT_FALSE(arena.getArenaDetail(opponent));
    answer(fmt::format("[0, 0, [{}, 0, 0, [[5, 10101, 1, 1, 0, 0]]]]", opponent * 100));
  }
  EXPECT_FALSE(arena.getArenaDetail(1));
  EXPECT_EQ(arena.getArenaDetail(12)->points, 1200);
  EXPECT_EQ(arena.getArenaDetail(2)->cards.at(0).dataId, 10101);
}

}  // namespace
