/*
 * Tests the fifteen arena slots against a real inventory. A slot stores a card id, with 0 for
 * empty, and the inventory decides whether a card is held and which character it shows. The
 * fixture puts five cards into the shared inventory, and the tests place, load, fill and save them
 * by id.
 */
#include "arena/model/arena_deck_slots.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/normal_data_mgr.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "support/engine/driver.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr DataId kJun = 10101, kMina = 10201, kPip = 10301, kRoxy = 10701;

/// Cards 1 to 4 are four characters; card 5 is a second Jun.
class ArenaDeckSlotsTest : public testing::Test {
 protected:
  ArenaDeckSlotsTest() {
    NNormalDataMgr::getInstancePtr()->LoadData();
    const std::pair<CardId, DataId> cards[] = {{1, kJun}, {2, kMina}, {3, kPip}, {4, kRoxy}, {5, kJun}};
    for (const auto& [id, type] : cards) {
      GameItem* card = items.CreateItemReward(id, type, 1, 1, false);
      // The points are 100 times the id, so a sum tells which cards went into it.
      card->m_fBattlePoint = static_cast<float>(100 * id);
    }
  }
  // The inventory belongs to a singleton that outlives the fixture, so cards left in it would turn
  // up in the next test.
  ~ArenaDeckSlotsTest() override { items.inventory().Clear(); }

  GameItem* card(CardId id) const { return items.inventory().FindCharSvIndex(id); }
  std::vector<CardId> firstSlots(int count) const { return {slots.all().begin(), slots.all().begin() + count}; }

  Driver driver;
  ItemManager& items = *ItemManager::getInstancePtr();
  // The slots are built before the constructor's body creates the cards, so they have to consult
  // the inventory at each call and cannot rely on its contents at construction.
  ArenaDeckSlots slots{items.inventory()};
};

TEST_F(ArenaDeckSlotsTest, ACardStandsInOneSlotAtMostAndOnlyWhenHeld) {
  slots.place(0, 1);
  slots.place(3, 1);
  EXPECT_THAT(firstSlots(4), ElementsAre(1, 0, 0, 0)) << "a card shown elsewhere does not move";
  slots.place(0, 99);
  EXPECT_EQ(slots.at(0), 0) << "a card that is not held empties the slot";
  // Slots run from 0 to 14; an index outside that range is ignored.
  slots.place(15, 2);
  slots.place(-1, 2);
  EXPECT_FALSE(slots.find(2)) << "no such slots";

  // Card 1 can go to slot 4 because the unknown card 99 has just cleared it out of slot 0. Card 5
  // stands in no slot itself, but it shares its character with card 1.
  slots.place(4, 1);
  EXPECT_TRUE(slots.holdsCharacterOf(5)) << "a second Jun";
  EXPECT_TRUE(slots.holdsCharacterOf(1));
  EXPECT_FALSE(slots.holdsCharacterOf(2));
  EXPECT_FALSE(slots.holdsCharacterOf(99));
  EXPECT_EQ(slots.findEmpty(), 0);
}

TEST_F(ArenaDeckSlotsTest, LoadingTheSavedDeckEmptiesEverySlotFirst) {
  slots.place(0, 4);
  slots.place(1, 1);
  slots.place(9, 3);
  // Card 1 still stands in slot 1 here, and a card shown elsewhere is not placed again. Were the
  // slots not emptied first, slot 0 would not get it.
  slots.load(std::vector<CardId>{1, 2, 0, 99});
  EXPECT_THAT(slots.all(), ElementsAreArray<CardId>({1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
      << "slots [X, A] loaded with [A, B] end as [A, B], and a card that is gone leaves its slot empty";
}

TEST_F(ArenaDeckSlotsTest, TheAutomaticSelectionTakesItsCardsFromWhereverTheyStood) {
  slots.place(0, 4);
  slots.place(1, 1);
  slots.place(5, 2);
  slots.place(6, 5);
  slots.place(7, 3);
  const std::vector<GameItem*> best = {card(1), card(2)};
  // Cards 1 and 2 leave slots 1 and 5 for slots 0 and 1, which pushes out card 4. Card 5 leaves
  // slot 6 because its character is now in slot 0, and card 3 in slot 7 is in nobody's way.
  slots.fillFirst(best);
  EXPECT_THAT(firstSlots(8), ElementsAre(1, 2, 0, 0, 0, 0, 0, 3))
      << "the list's cards and the second Jun leave their old slots; slot 8 keeps its card";

  slots.fillFirst(std::vector<GameItem*>{});
  EXPECT_THAT(firstSlots(3), ElementsAre(1, 2, 0)) << "an empty list changes nothing";
}

TEST_F(ArenaDeckSlotsTest, SavingSendsTheOpenSlotsAndRefusesAnEmptyRange) {
  slots.place(1, 2);
  slots.place(12, 3);
  // The argument is the number of open slots, counted from the first. With 10, card 3 in slot 12
  // is left out; an open range without a card gives an empty list, not a list of zeros.
  const std::vector<CardId> ten = slots.toSave(10);
  EXPECT_THAT(ten, ElementsAre(0, 2, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(slots.toSave(15).size(), 15u);
  EXPECT_TRUE(slots.toSave(0).empty());
  slots.empty(1);
  EXPECT_TRUE(slots.toSave(10).empty()) << "only slot 13 holds a card, and it is shut";
  // The battle points count the shut slots too: card 3 in slot 12 brings 300.
  EXPECT_FLOAT_EQ(slots.battlePoint(), 300);
}

TEST_F(ArenaDeckSlotsTest, TheSlotsDifferFromTheSavedDeckOverItsLength) {
  slots.place(0, 1);
  slots.place(1, 2);
  // The comparison stops at the end of the saved list, so {1} matches the slots 1, 2 and an empty
  // list matches anything. A saved 0 matches an empty slot, but a saved 99 does not, even though
  // no such card is held.
  const std::pair<std::vector<CardId>, bool> cases[] = {
      {{}, false},    {{1, 2}, false}, {{1, 2, 0, 0, 0}, false}, {{1}, false},
      {{1, 0}, true}, {{1, 3}, true},  {{1, 2, 4}, true},        {{1, 2, 99}, true},
  };
  for (const auto& [saved, differs] : cases) {
    EXPECT_EQ(slots.differsFrom(saved), differs) << testing::PrintToString(saved);
  }
}

}  // namespace
