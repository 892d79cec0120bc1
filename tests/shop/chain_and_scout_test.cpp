/*
 * Checks small calculations of the shop and the reading of its layout moves by calling the
 * functions directly, without a screen. Besides ordinary values the tests cover input that must
 * come out as zero or as nothing.
 */
#include <gtest/gtest.h>
#include <json/value.h>

#include "shop/consumables/chain_count.h"
#include "shop/consumables/game_consume_item_ui.h"
#include "shop/scouting/recommend_moves.h"
#include "shop/scouting/scout_price.h"

// The proposal rounds seconds / perPiece down and the maximum rounds it up, both capped by the
// pieces held: 3100 / 600 = 5.17 gives 5 and 6, or 3 and 3 when three are held.
TEST(ChainCount, ProposesThePiecesThatDoNotOvershootAndAllowsThoseThatFinish) {
  struct Case {
    int64_t seconds;
    int64_t perPiece;
    int held;
    ChainCount expected;
  };
  const Case cases[] = {
      {3000, 600, 10, {5, 5}},                         // even
      {3100, 600, 10, {5, 6}},                         // one more finishes it
      {3100, 600, 3, {3, 3}},                          // no more than is held
      {0, 600, 10, {0, 0}},                            // inside the free window
      {-50, 600, 10, {0, 0}},  {3000, 0, 10, {0, 0}},  // a piece worth nothing
      {300, 600, 10, {0, 1}},
  };
  for (const Case& chain : cases) {
    SCOPED_TRACE(testing::Message() << chain.seconds << " s by " << chain.perPiece << " s, " << chain.held << " held");
    EXPECT_EQ(accelChainCount(chain.seconds, chain.perPiece, chain.held), chain.expected);
  }
  EXPECT_EQ(buyChainMaximum(1000, 300), 3);
  EXPECT_EQ(buyChainMaximum(1000, 0), 0);
  EXPECT_EQ(buyChainMaximum(0, 300), 0);
}

// Two items share a row. An odd count takes (n + 1) / 2 rows, so 3 gives 2; an even one takes n /
// 2 + 2, so 4 gives 4.
TEST(ConsumableBag, AnOddCountFillsItsLastRowAndAnEvenOneEndsWithTwoEmptyRows) {
  EXPECT_EQ(GameConsumeItemUI::rowCount(3), 2);
  EXPECT_EQ(GameConsumeItemUI::rowCount(4), 4);
  EXPECT_EQ(GameConsumeItemUI::rowCount(1), 1);
}

// In single precision 1.3 lies just below its true value, so 700 times it is cut to 909 and 1500
// times it to 1949. Rounding to the nearest would give 910 and 1950.
TEST(ScoutPrice, FollowsTheServersSinglePrecision) {
  const int expected[4][6] = {{100, 200, 400, 700, 1000, 1500},
                              {110, 220, 440, 770, 1100, 1650},
                              {130, 260, 520, 909, 1300, 1949},
                              {150, 300, 600, 1050, 1500, 2250}};
  for (int rarity = 0; rarity < 4; ++rarity) {
    for (int stars = 1; stars <= 6; ++stars) {
      EXPECT_EQ(premiumScoutPrice(rarity, stars), expected[rarity][stars - 1]) << rarity << ", " << stars;
    }
  }
  // One step outside rarity 0 to 3 or stars 1 to 6 yields a price of 0.
  for (const auto& [rarity, stars] : {std::pair{-1, 3}, {4, 3}, {2, 0}, {2, 7}}) {
    EXPECT_EQ(premiumScoutPrice(rarity, stars), 0) << rarity << ", " << stars;
  }
}

TEST(RecommendMoves, AMissingFileOrAShortMoveLeavesTheLayoutAsItIs) {
  const RecommendMoves none = RecommendMoves::read(Json::Value{});
  EXPECT_EQ(none.inTime, 0);
  EXPECT_TRUE(std::ranges::none_of(none.moves, [](const auto& move) { return move.has_value(); }));

  // CharLeft fills slot 1 and NodeLeft would fill slot 2, while slot 0 has no key here.
  Json::Value file;
  file["InTime"] = 0.5;
  file["CharLeft"].append(-800);
  file["CharLeft"].append(-300);
  file["CharLeft"].append(100);
  file["NodeLeft"].append(-500);
  file["NodeLeft"].append(-150);
  const RecommendMoves read = RecommendMoves::read(file);
  EXPECT_FLOAT_EQ(read.inTime, 0.5f);
  ASSERT_TRUE(read.moves[1]);
  EXPECT_FLOAT_EQ(read.moves[1]->a, -800);
  EXPECT_FLOAT_EQ(read.moves[1]->b, -300);
  EXPECT_FALSE(read.moves[2]) << "two numbers are not a move";
  EXPECT_FALSE(read.moves[0]);
}
