/*
 * Checks the arithmetic of curing several cards at once and the queue that holds them. A card's
 * needs come from the row of its grade, cureShare takes a percentage off each amount, and
 * cureTotals sums the shares and prices the whole queue in gems against what the purse holds.
 * CureQueue keeps card ids in the order of choosing and is told the maximum at each call.
 */
#include <gtest/gtest.h>

#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "school/services/model/cure_queue.h"
#include "support/json.h"
#include "support/screen_driver.h"

namespace {

using Pick = CureQueue::Pick;

// The gem price depends on the balances in the shared ItemManager, so both are zeroed before and
// after each test; otherwise one test's purse would change the next one's price.
class CureTotalsTest : public testing::Test {
 protected:
  void SetUp() override {
    items.SetCash(eCashType::Gold, 0);
    items.SetCash(eCashType::YellowStone, 0);
  }
  void TearDown() override { SetUp(); }

  ItemManager& items = *ItemManager::getInstancePtr();
};

}  // namespace

TEST(CureShare, RoundsEachReducedAmountUp) {
  struct Case {
    float bonus;
    int64_t amount;
    int64_t share;
  };
  // The bonus is a percentage off, and the rest is rounded up: 10% off 5 leaves 4.5 and costs 5,
  // 25% off 3 leaves 2.25 and costs 3, 50% off 3 leaves 1.5 and costs 2.
  const Case cases[] = {{10, 600, 540}, {0, 777, 777}, {10, 5, 5}, {25, 3, 3}, {50, 3, 2}, {100, 900, 0}};
  for (const Case& c : cases) EXPECT_EQ(cureShare(c.bonus, c.amount), c.share) << c.bonus << " " << c.amount;
}

TEST_F(CureTotalsTest, TotalsAreSumsOfRoundedSharesAndTheGemsIgnoreTheBonuses) {
  const std::vector<CureNeeds> cards{{5, 5, 5}, {5, 5, 5}};
  const CureTotals reduced = cureTotals(cards, 10, 10, items);
  EXPECT_EQ(reduced.seconds, 10);  // 4.5 rounds up to 5 twice, not 9 rounded once
  EXPECT_EQ(reduced.gold, 10);
  EXPECT_EQ(reduced.stone, 10);
  EXPECT_EQ(reduced.gems, cureTotals(cards, 0, 0, items).gems);
}

TEST_F(CureTotalsTest, WhatThePurseHoldsCoversTheWholeQueueOnlyOnce) {
  // The purse pays for any one card but not for three together.
  items.SetCash(eCashType::Gold, 1500);
  items.SetCash(eCashType::YellowStone, 150);
  const std::vector<CureNeeds> cards(3, CureNeeds{600, 1000, 100});
  // Time is priced card by card, but gold and stone once for the sum: 3000 and 300 against a purse
  // of 1500 and 150. Pricing each card alone would let the same purse pay 1000 and 100 three
  // times, which comes out too cheap.
  const int expected = 3 * items.TimeToJam(600) + items.AtOnceJam(0, 3000, 0, 0, 300);
  const int cardByCard = 3 * items.AtOnceJam(600, 1000, 0, 0, 100);
  EXPECT_GT(expected, cardByCard);
  EXPECT_EQ(cureTotals(cards, 0, 0, items).gems, expected);
}

TEST(CureQueue, TogglesInChoosingOrderUpToTheMaximum) {
  CureQueue queue;
  EXPECT_EQ(queue.toggle(7, false, 2), Pick::Added);
  EXPECT_EQ(queue.toggle(8, false, 2), Pick::Added);
  EXPECT_EQ(queue.toggle(9, false, 2), Pick::Full);
  // A second toggle takes the id out, which frees a place. Choosing 7 again puts it at the end,
  // hence the order 8, 7.
  EXPECT_EQ(queue.toggle(7, false, 2), Pick::Removed);
  EXPECT_EQ(queue.toggle(7, false, 2), Pick::Added);
  EXPECT_EQ(queue.ids(), (std::vector<unsigned>{8, 7}));
  EXPECT_EQ(queue.toggle(8, true, 2), Pick::Refused);  // a cure is running
  EXPECT_TRUE(queue.contains(8));
  EXPECT_EQ(CureQueue{}.toggle(1, false, 0), Pick::Full);
}

TEST(CureQueue, AutoSelectTakesTheFirstInjuredCardsUpToTheMaximum) {
  CureQueue queue;
  // Card 42 is not among the injured and must vanish: autoSelect replaces the earlier choice
  // instead of adding to it.
  queue.toggle(42, false, 4);
  queue.autoSelect({1, 2, 3, 4, 5, 6}, 4);
  EXPECT_EQ(queue.ids(), (std::vector<unsigned>{1, 2, 3, 4}));
  queue.autoSelect({1, 2}, 0);
  EXPECT_TRUE(queue.ids().empty());
}

TEST(CureNeeds, ACardIsPricedByTheRowOfItsGradeAndAGoneCardOrAGradeWithoutARowAddNothing) {
  ScreenDriver driver;
  ItemManager& items = *ItemManager::getInstancePtr();
  items.Init();
  items.LoadCharCard(json("[71, 10101, 3, 1, 0, 1, 0, 1]"));
  ASSERT_EQ(items.inventory().characters().size(), 1U);
  const GameItem* card = items.inventory().characters().front();
  const auto row = cureNeedsOf(3);
  ASSERT_TRUE(row.has_value());
  EXPECT_GT(row->seconds, 0);
  EXPECT_FALSE(cureNeedsOf(999).has_value());

  // An id that the inventory doesn't hold adds no entry at all, not a zero one, so the real card's
  // needs stand at index 0 although its id came second.
  const auto needs = queueNeeds({987654321U, card->m_nIndex}, items.inventory());
  ASSERT_EQ(needs.size(), 1U);
  EXPECT_EQ(needs[0].seconds, row->seconds);
  EXPECT_EQ(needs[0].gold, row->gold);
  EXPECT_EQ(needs[0].stone, row->stone);
  items.Init();
}
