/*
 * Checks the jewel deck, the world-skill deck and the text helpers of the player screens by
 * calling them directly and comparing with values from the game tables. The fixture fills the
 * shared ItemManager from JSON rows; a test then loads a deck, edits it and reads back its slots,
 * its bonus or the steps it would save. The decks are built over the manager's own jewels and
 * inventory, so what a test holds there decides what a deck accepts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/normal_data_mgr.h"
#include "data/records/card_bonuses.h"
#include "data/records/supplies.h"
#include "management/model/jewel_deck_edit.h"
#include "management/model/world_buff_rows.h"
#include "management/model/world_skill_deck_edit.h"
#include "management/playerinfo/game_player_info_ui.h"
#include "management/widgets/bonus_summary.h"
#include "management/world_affect_kinds.h"
#include "management/worldskill/change_skill_info.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/items/jewel_manager.h"
#include "support/json.h"
#include "support/screen_driver.h"

namespace {

class PlayerInfoModels : public testing::Test {
 protected:
  // Runs after the member initialisers, so `driver` already exists and `items` is bound when Init
  // is called.
  PlayerInfoModels() { items.Init(); }

  /// Card `id` of character `character` at grade 3.
  void addCard(CardId id, DataId character) {
    // The grade of 3 matters: the expected skill bonuses below are taken with valueAt(3).
    items.LoadCharCard(json(fmt::format("[{}, {}, 3, 1, 0, 1, 0, 1]", id, character)));
  }
  void holdJewel(DataId jewel, int count) { items.jewels().LoadJewel(json(fmt::format("[{}, {}]", jewel, count))); }

  ScreenDriver driver;
  ItemManager& items = *ItemManager::getInstancePtr();
};

TEST_F(PlayerInfoModels, AJewelIsPlacedOnlyWhileOneIsFreeAndThePlayerIsHighEnough) {
  holdJewel(1001, 1);
  holdJewel(1003, 1);
  JewelDeckEdit deck{items.jewels()};
  deck.load(std::vector<uint32_t>{});
  // Read from the table, so `level3 - 1` is one level short whatever the row says.
  const int level3 = gameTables().probe<DataJewelTable>(1003)->equipLevel;
  EXPECT_EQ(deck.equipCheck(0, 99), ResultCode::NotFoundJewel);
  EXPECT_EQ(deck.equipCheck(1002, 99), ResultCode::NotFoundJewel);
  EXPECT_EQ(deck.equipCheck(1003, level3 - 1), ResultCode::NotEnoughLV);
  EXPECT_EQ(deck.equipCheck(1001, 1), ResultCode::Ok);
  deck.set(0, 1001);
  // The single 1001 now sits in slot 0, so none is free, and even level 99 does not help.
  EXPECT_EQ(deck.equipCheck(1001, 99), ResultCode::NotFoundJewel);
  EXPECT_TRUE(deck.changed());
  deck.revert();
  EXPECT_FALSE(deck.changed());
  // kSlotCount is one past the last slot: the write is ignored and the deck stays as empty as the
  // revert left it.
  deck.set(JewelDeckEdit::kSlotCount, 1001);
  EXPECT_EQ(deck.slots(), JewelDeckEdit::Slots{});
}

TEST_F(PlayerInfoModels, AutoFillTakesTheHighestJewelThatMayBeWornAndKeepsPlacedOnes) {
  holdJewel(1001, 2);
  holdJewel(1002, 1);
  holdJewel(1003, 1);
  holdJewel(2001, 1);
  holdJewel(3001, 1);
  // One level too low for 1003, which leaves 1002 as the best of the 100x jewels.
  const int level = gameTables().probe<DataJewelTable>(1003)->equipLevel - 1;
  JewelDeckEdit deck{items.jewels()};
  deck.load(std::vector<uint32_t>{0, 0, 3001});
  deck.set(2, 0);
  deck.set(1, 2001);
  // Slot 0 takes 1002 over 1001, slot 1 keeps the 2001 placed by hand and slot 2 gets 3001 back.
  // Both 1001 stay unused and slots 3 to 5 empty.
  deck.autoFill(level);
  EXPECT_THAT(deck.slots(), testing::ElementsAre(1002, 2001, 3001, 0, 0, 0));
}

TEST_F(PlayerInfoModels, OnlyHeldJewelsAddTheirBonuses) {
  holdJewel(1003, 1);
  JewelDeckEdit deck{items.jewels()};
  deck.load(std::vector<uint32_t>{1003, 2001});
  const DataJewelTable& row = *gameTables().probe<DataJewelTable>(1003);
  WorldAffect expected;
  // Sums the row of 1003 alone, since 2001 is placed but not held.
  for (const auto& [kind, value] : row.bonuses) expected.add(kind, value);
  EXPECT_EQ(deck.bonus(), expected);
}

TEST_F(PlayerInfoModels, TheWorldSkillDeckSavesOnlyWhatChanged) {
  addCard(1, 10101);
  addCard(2, 10201);
  addCard(3, 10301);
  WorldSkillDeckEdit deck{items.inventory()};
  const std::vector<uint32_t> saved{2, 99, 0, 0, 0, 0};
  deck.load(1, saved);
  EXPECT_EQ(deck.slot(1), nullptr);
  // The id that names no card now reads as an empty slot, so leaving would ask.
  EXPECT_FALSE(deck.unchanged());
  EXPECT_THAT(*deck.saveSteps().slots, testing::ElementsAre(2, 0, 0, 0, 0, 0));

  deck.load(1, std::vector<uint32_t>{2, 0, 0, 0, 0, 0});
  EXPECT_TRUE(deck.unchanged());
  // Just the leader differs from what was loaded, so the save names a representative and carries
  // no slot list.
  deck.setPlace(WorldSkillDeckEdit::kLeader, items.inventory().FindCharSvIndex(3));
  auto save = deck.saveSteps();
  EXPECT_EQ(save.representative, CardId{3});
  EXPECT_FALSE(save.slots || save.leaveDeck);

  // Card 1 is the leader that was loaded, so no representative is sent. Emptying the slots asks to
  // leave the deck instead of sending a list of zeros.
  deck.setPlace(WorldSkillDeckEdit::kLeader, items.inventory().FindCharSvIndex(1));
  deck.clearSlots();
  save = deck.saveSteps();
  EXPECT_TRUE(save.leaveDeck);
  EXPECT_FALSE(save.slots || save.representative);
}

TEST_F(PlayerInfoModels, ACharacterStandsInTheWorldSkillDeckOnce) {
  addCard(1, 10101);
  addCard(2, 10201);
  addCard(3, 10201);
  addCard(4, 10301);
  WorldSkillDeckEdit deck{items.inventory()};
  deck.load(1, std::vector<uint32_t>{});
  // The leader, card 1, is of type 10101 and so blocks that type for slot 0. For the leader's own
  // place the same card does not count against itself.
  EXPECT_TRUE(deck.isSameType(0, 10101));
  EXPECT_FALSE(deck.isSameType(WorldSkillDeckEdit::kLeader, 10101));
  EXPECT_TRUE(deck.isSlotCard(1));

  CardList cards{items.inventory().FindCharSvIndex(1), items.inventory().FindCharSvIndex(2),
                 items.inventory().FindCharSvIndex(3), items.inventory().FindCharSvIndex(4)};
  int refusals = 0;
  // Card 1 already leads and card 3 shares type 10201 with card 2, so cards 2 and 4 fill slots 0
  // and 1. The callback runs once, although two cards are left out.
  deck.autoFill(cards, [&refusals] { ++refusals; });
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(deck.slot(0)->m_nSvIndex, 2U);
  EXPECT_EQ(deck.slot(1)->m_nSvIndex, 4U);
  EXPECT_EQ(deck.slot(2), nullptr);

  const auto& leader = *gameTables().probe<DataCharWorldSkill>(10101);
  const auto& second = *gameTables().probe<DataCharWorldSkill>(10201);
  const auto& third = *gameTables().probe<DataCharWorldSkill>(10301);
  WorldAffect expected;
  // The leader adds two effects, its leader skill and its normal skill; the cards in the slots add
  // their normal skill alone.
  expected.add(leader.leaderSkill.affectKind, leader.leaderSkill.valueAt(3));
  expected.add(leader.normalSkill.affectKind, leader.normalSkill.valueAt(3));
  expected.add(second.normalSkill.affectKind, second.normalSkill.valueAt(3));
  expected.add(third.normalSkill.affectKind, third.normalSkill.valueAt(3));
  EXPECT_EQ(deck.bonus(), expected);
}

TEST_F(PlayerInfoModels, WithoutTheRepresentativeTheLeaderIsLeftOut) {
  addCard(2, 10201);
  WorldSkillDeckEdit deck{items.inventory()};
  // No card 1 is held, so there is no leader. Unlike a slot id that names no card, this does not
  // count as a change.
  deck.load(1, std::vector<uint32_t>{2});
  EXPECT_EQ(deck.leader(), nullptr);
  EXPECT_FALSE(deck.isSameType(0, 10101));
  EXPECT_TRUE(deck.unchanged());
  const auto& row = *gameTables().probe<DataCharWorldSkill>(10201);
  WorldAffect expected;
  expected.add(row.normalSkill.affectKind, row.normalSkill.valueAt(3));
  EXPECT_EQ(deck.bonus(), expected);
}

TEST(PlayerInfoTexts, ASkillInfoSplitsAtItsOneLineBreak) {
  struct Case {
    const char* description;
    float value;
    std::pair<std::string, std::string> lines;
  };
  // 12.9 is cut to 12, not rounded. Without a break the second line is empty, and with two breaks
  // the text stays whole in the first.
  const Case cases[] = {
      {"Stage gold<br>+<s0>%", 12.9F, {"Stage gold", "+12%"}},
      {"Stage gold +<s0>%", 4, {"Stage gold +4%", ""}},
      {"a<br>b<br>c", 1, {"a<br>b<br>c", ""}},
  };
  for (const auto& [description, value, lines] : cases) {
    sCharWorldSkill skill;
    skill.skillDescription = description;
    skill.gradeValues = {value};
    EXPECT_EQ(skillInfoLines(skill, 1), lines) << description;
  }
  // This skill has no grade values at all, so grade 7 lies past the end and reads as 0.
  sCharWorldSkill past;
  past.skillDescription = "+<s0>";
  EXPECT_EQ(skillInfoLines(past, 7).first, "+0");
}

TEST(PlayerInfoTexts, TheSummaryListsNonZeroKindsInTheirOrderUpToItsLimit) {
  ScreenDriver driver;
  WorldAffect sum;
  // Added from 20 down to 12, so the order of the lines cannot come from the order of adding. Of
  // these nine kinds the limit of 8 keeps 12 to 19 and drops 20.
  for (int kind = 20; kind >= 12; --kind) sum.add(WorldAffectType{kind}, 2);
  sum.add(WorldAffectType::ResearchTimePlus, 0);
  const auto lines = bonusSummaryLines(sum, 8);
  ASSERT_EQ(lines.size(), 8U);
  EXPECT_EQ(lines.front(), worldAffectKind(WorldAffectType{12})->title() + " : 2.0%");
  EXPECT_EQ(lines[1], worldAffectKind(WorldAffectType::WorldTeamCountPlus)->title() + " : 2");
  EXPECT_EQ(lines.back(), worldAffectKind(WorldAffectType{19})->title() + " : 2");
}

TEST(PlayerInfoTexts, BuffRowsNameTheirKindOrHeadTheList) {
  const auto file = [](const std::string& text) {
    return [text](std::string_view) -> std::optional<std::string> { return text; };
  };
  // A key that names a bonus kind gives a row of that kind; another key, or a row with no text
  // such as [7], gives a title.
  const auto rows = loadWorldBuffRows(file(R"([["TITLE_SCHOOL", "School"], ["eWORLD_CURE_MAX_PLUS", "Beds"], [7]])"));
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_TRUE(rows[0].isTitle());
  EXPECT_EQ(rows[0].text, "School");
  EXPECT_EQ(rows[1].kind, 3);
  EXPECT_EQ(rows[1].text, "Beds");
  EXPECT_TRUE(rows[2].isTitle());
  // Broken JSON and a top-level object both yield an empty list rather than an exception.
  EXPECT_TRUE(loadWorldBuffRows(file("[[")).empty());
  EXPECT_TRUE(loadWorldBuffRows(file(R"({"a": 1})")).empty());
}

TEST(PlayerInfoTexts, TheExperienceBarReadsInWholePerCents) {
  // 1999 / 2000 is 99.95 per cent; cutting it to 99 keeps the bar from reading 100 before the
  // level is full.
  EXPECT_FLOAT_EQ(experiencePercent(1999, 2000), 99.95F);
  EXPECT_EQ(static_cast<int>(experiencePercent(1999, 2000)), 99);
  // With nothing needed the result is a full bar, not a division by zero.
  EXPECT_FLOAT_EQ(experiencePercent(0, 0), 100);
}

}  // namespace
