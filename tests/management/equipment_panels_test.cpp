/*
 * Checks what the equipment panels work out before anything is sent or drawn: the slot list after
 * wearing, removing or swapping a piece, the stat comparison of two pieces, and the texts and
 * highlights of the character's stat lines. The panel functions are called as statics on cards
 * made through the shared item manager. Slot lists hold card ids with 0 for a free slot, and an
 * empty list means that the change is not possible.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/records/affect.h"
#include "management/info/game_management_info.h"
#include "management/info/game_management_item_info.h"
#include "management/swap/game_management_item_change.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "support/screen_driver.h"

namespace {

constexpr DataId kJun = 10101, kPiece = 50101;
using Slots = std::vector<CardId>;

class EquipmentPanels : public testing::Test {
 protected:
  // The item manager keeps the card, so slot lists can name it by id and the functions under test
  // can find it there.
  GameItem& card(CardId id, DataId type, int grade = 1) {
    return *ItemManager::getInstancePtr()->CreateItemReward(id, type, grade, 1, false);
  }
  /// A piece with only these extra stats, and these own values.
  GameItem& piece(CardId id, const std::vector<std::pair<AFFECT_TYPE, float>>& stats) {
    GameItem& made = card(id, kPiece);
    // Stats the new card starts with are wiped, as they would add rows or green lines that the
    // test does not expect.
    made.m_vAddAffect.clear();
    made.m_Affect = {};
    for (const auto& [kind, value] : stats) {
      // This entry only marks the stat as carried. Its figure comes from m_Affect, so the 0 here
      // never reaches a result.
      made.m_vAddAffect.push_back({kind, 0});
      made.m_Affect.set(kind, value);
    }
    return made;
  }

  ScreenDriver ui;
};

}  // namespace

TEST_F(EquipmentPanels, APieceGoesIntoTheFirstFreeOpenSlotOrNowhere) {
  GameItem& character = card(1, kJun, 5);  // three open slots
  card(11, kPiece);
  card(13, kPiece);
  // The character stores four slots, but the result covers just the three open ones. The new piece
  // fills the gap and 11 and 13 keep their places.
  character.m_vEquip = {11, 0, 13, 0};
  EXPECT_EQ(GameManagementItemInfo::slotsWith(character, 20), (Slots{11, 20, 13}));
  character.m_vEquip = {11, 13, 99, 0};  // a slot that names a piece no longer held counts as free
  EXPECT_EQ(GameManagementItemInfo::slotsWith(character, 20), (Slots{11, 13, 20}));

  GameItem& full = card(2, kJun, 3);  // two open slots, both used
  full.m_vEquip = {11, 13, 0, 0};
  EXPECT_TRUE(GameManagementItemInfo::slotsWith(full, 20).empty());
  EXPECT_EQ(GameManagementItemInfo::slotsWithout(full, 13), (Slots{11, 0}));
  // Piece 20 is not worn here, so there is nothing to take off and the list comes back empty.
  EXPECT_TRUE(GameManagementItemInfo::slotsWithout(full, 20).empty());
}

TEST_F(EquipmentPanels, TheSwapPutsTheCandidateInTheWornPiecesSlot) {
  GameItem& character = card(1, kJun, 3);
  card(11, kPiece);
  card(12, kPiece);
  character.m_vEquip = {11, 12, 0, 0};
  EXPECT_EQ(GameManagementItemChange::swappedSlots(character, 12, 30), (Slots{11, 30}));
  // No card 77 is held, so its slot is written as 0 while the swap still goes through.
  character.m_vEquip = {77, 12, 0, 0};
  EXPECT_EQ(GameManagementItemChange::swappedSlots(character, 12, 30), (Slots{0, 30}));
}

TEST_F(EquipmentPanels, TheComparisonShowsOnlyTheDifferingStatsThatEitherPieceCarries) {
  using enum AFFECT_TYPE;
  const GameItem& worn = piece(11, {{CriDmgPlus, 10}, {CriPlus, 1}});
  GameItem& candidate = piece(12, {{CriDmgPlus, 13.25F}, {CriPlus, 1.126F}});
  candidate.m_Affect.set(HpPlus, 50);  // differs, but neither piece carries it
  const auto rows = GameManagementItemChange::statRows(worn, candidate);
  ASSERT_EQ(rows.size(), 2U);
  // Rows follow an order of their own: CriPlus comes first although both pieces list CriDmgPlus
  // before it.
  EXPECT_EQ(rows[0].kind, CriPlus);
  EXPECT_EQ(rows[0].value, "0.1%");  // 0.126 is cut to 0.12 before it is written
  EXPECT_TRUE(rows[0].up);
  EXPECT_EQ(rows[1].kind, CriDmgPlus);
  EXPECT_TRUE(rows[1].up);

  // 9.96 against 10 is a loss of 0.04, and the equal CriPlus gets no row.
  const GameItem& lower = piece(13, {{CriDmgPlus, 9.96F}, {CriPlus, 1}});
  const auto down = GameManagementItemChange::statRows(worn, lower);
  ASSERT_EQ(down.size(), 1U);
  EXPECT_FALSE(down[0].up) << "a loss that is cut to 0 still takes a row, with the arrow down";
  EXPECT_TRUE(GameManagementItemChange::statRows(worn, worn).empty());
}

TEST(EquipmentChange, TheBattlePointChangeReadsAsASignedNumber) {
  // The change is the second number less the first, and a zero change carries no sign.
  EXPECT_EQ(GameManagementItemChange::changeText(100, 112), "(+12)");
  EXPECT_EQ(GameManagementItemChange::changeText(100, 97), "(-3)");
  EXPECT_EQ(GameManagementItemChange::changeText(100, 100), "(0)");
}

TEST_F(EquipmentPanels, AStatLineTurnsGreenForAWornPiecesOwnExtraStat) {
  GameItem& character = card(1, kJun, 1);
  // The larger attack figure shares the second line with the smaller one, so raising it alone
  // turns that line green. The life steal is the eighth line.
  piece(11, {{AFFECT_TYPE::AtkMaxPlus, 4}, {AFFECT_TYPE::HpStealPerPlus, 1}});
  character.m_vEquip = {11, 0, 0, 0};
  const auto raised = GameManagementInfo::raisedLines(character);
  EXPECT_EQ(raised, (std::array<bool, 8>{false, true, false, false, false, false, false, true}));
}

TEST(CharacterStats, TheEightLinesAreCutBeforeTheyAreWritten) {
  DataAffect affect;
  affect.set(AFFECT_TYPE::CriPlus, 12.349F);
  affect.set(AFFECT_TYPE::CriDmgPlus, 150.06F);
  // Percentages are cut to one decimal, so 12.349 gives 12.3 and 150.06 gives 150.0. The attack
  // figures are cut to whole numbers, so 80.9 reads 80, not 81.
  const auto texts = GameManagementInfo::statTexts(943.97F, 80.9F, 97.2F, 15.5F, affect);
  EXPECT_EQ(texts[0], "944");  // 943.9, written without decimals
  EXPECT_EQ(texts[1], "80~97");
  EXPECT_EQ(texts[3], "12.3%");
  EXPECT_EQ(texts[4], "150.0%");
}
