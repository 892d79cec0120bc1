/*
 * Checks which cards the management list shows and in what order, which cards can be sold or used
 * up as material, and two prices: that of a larger inventory and that of a sale. Cards are made in
 * the shared inventory with chosen grades, levels and flags. A query then filters and sorts them,
 * and the result is compared as a list of ids, so both the choice and the order count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "management/list/game_management_list.h"
#include "management/model/management_cards.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/game_db/data_default.h"
#include "player/item_manager.h"
#include "support/screen_driver.h"

namespace {

constexpr DataId kJun = 10101, kMina = 10201, kKaede = 11101;
constexpr DataId kPlainPiece = 50101;

class ManagementCards : public testing::Test {
 protected:
  GameItem& card(CardId id, DataId type, int grade, int level = 1) {
    GameItem& made = *ItemManager::getInstancePtr()->CreateItemReward(id, type, grade, level, false);
    // New cards sort ahead of others in most orders, so the mark is taken off here and set only by
    // a test that needs it.
    made.m_bNew = false;
    return made;
  }
  static GameInventory& inventory() { return ItemManager::getInstancePtr()->inventory(); }

  static std::vector<CardId> ids(const CardList& cards) {
    std::vector<CardId> out;
    for (const GameItem* card : cards) out.push_back(card->m_nSvIndex);
    return out;
  }

  ScreenDriver ui;
};

}  // namespace

TEST_F(ManagementCards, TheRepresentativeLeadsOnlyWhenAskedAndLevelDescendingIgnoresNewCards) {
  card(1, kJun, 1, 5);
  card(2, kMina, 2, 3).m_bNew = true;
  card(3, kKaede, 3, 9);

  // Key 2 sorts by level: 9, 5 and 3 give the cards 3, 1 and 2, and the new card 2 gains nothing
  // from its mark.
  ManagementListQuery query{.sortKey = 2, .descending = true};
  EXPECT_EQ(ids(managementCards(inventory(), query)), (std::vector<CardId>{3, 1, 2}));

  // Key 1 sorts by grade. Without the mark, card 3 with grade 3 would lead.
  query.sortKey = 1;  // Every other order puts the new card first.
  EXPECT_EQ(ids(managementCards(inventory(), query)), (std::vector<CardId>{2, 3, 1}));

  // The card named here goes ahead even of the new one, and the rest keep their order.
  query.first = 1;
  EXPECT_EQ(ids(managementCards(inventory(), query)), (std::vector<CardId>{1, 2, 3}));
}

TEST_F(ManagementCards, GradeAscendingBreaksTiesByTheHigherBattlePoint) {
  GameItem& weak = card(1, kJun, 2, 4);
  GameItem& strong = card(2, kMina, 2, 4);
  weak.m_fBattlePoint = 100;
  strong.m_fBattlePoint = 900;
  // Only the grade follows the ascending direction. Between equal cards the stronger one still
  // comes first.
  const ManagementListQuery query{.sortKey = 1, .descending = false};
  EXPECT_EQ(ids(managementCards(inventory(), query)), (std::vector<CardId>{2, 1}));
}

TEST_F(ManagementCards, SellingListsNoLockedDeckRepresentativeOrBusyCard) {
  card(1, kJun, 1);                                  // sellable
  card(2, kJun, 1).m_bLock = true;                   // locked
  card(3, kMina, 1);                                 // representative
  card(4, kKaede, 1).m_nState = CardState::Injured;  // injured
  GameItem& inDeck = card(5, kKaede, 1);
  inventory().setDeck(eDeckSettingType::Stage, {&inDeck});
  GameItem& worn = card(6, kPlainPiece, 1);
  // A piece that names a wearer is in use, so it is kept from the sale just as a card in a deck
  // is.
  worn.m_nEquipSvIndex = 1;
  card(7, kPlainPiece, 1);

  // The representative is known only through the query, as the card itself carries no mark for it.
  const ManagementListQuery characters{.state = ManagementListState::Sell, .represent = 3};
  EXPECT_EQ(ids(managementCards(inventory(), characters)), (std::vector<CardId>{1}));
  const ManagementListQuery equipment{.tab = ManagementTab::Equipment, .state = ManagementListState::Sell};
  EXPECT_EQ(ids(managementCards(inventory(), equipment)), (std::vector<CardId>{7}));
  // The default query browses the characters, so all five appear, locked and injured ones
  // included, and the two pieces do not.
  const ManagementListQuery browsing{};
  EXPECT_EQ(managementCards(inventory(), browsing).size(), 5U);
}

TEST_F(ManagementCards, AutomaticMaterialsAreFreeCardsOfAtMostTheTargetsGradeLowestFirst) {
  GameItem& target = card(1, kPlainPiece, 3);
  card(2, kPlainPiece, 4);
  card(3, kPlainPiece, 2).m_bLock = true;
  card(4, kPlainPiece, 2);
  card(5, kPlainPiece, 1).m_nEquipSvIndex = 9;
  card(6, kPlainPiece, 1);
  // Card 2 is above grade 3, card 3 is locked and card 5 is worn. The others come by grade 1, 2
  // and 3, and the target itself, card 1, is among them.
  EXPECT_EQ(ids(autoMaterialCards(inventory(), 1, target, 0)), (std::vector<CardId>{6, 4, 1}));
  // Tab 7 does not exist, which gives an empty list.
  EXPECT_TRUE(autoMaterialCards(inventory(), 7, target, 0).empty());
}

TEST(ManagementExpansion, PriceGrowsWithTheSizeAndStopsAtTheTop) {
  DataDefault constants;
  constants.inventorySizeMax = 200;
  constants.inventoryOpenSize = 10;
  constants.inventoryOpenIncrease = 50;
  // From 20, which is still free, to 60 there are four steps of 10, and four times 50 is 200.
  EXPECT_EQ(constants.expansionPrice(60), 200);
  // The free steps cost nothing, even below them.
  EXPECT_EQ(constants.expansionPrice(20), 0);
  EXPECT_EQ(constants.expansionPrice(5), 0);
  // No price at all means that the inventory cannot grow, whereas 0 means that the step is free.
  EXPECT_EQ(constants.expansionPrice(200), std::nullopt);
  // Sizes cannot be counted in steps of zero or less, so no price comes back.
  for (const int step : {0, -10}) {
    constants.inventoryOpenSize = step;
    EXPECT_EQ(constants.expansionPrice(60), std::nullopt);
  }
}

TEST_F(ManagementCards, TheSaleTotalIsAHundredGoldAGrade) {
  std::vector<engine::Weak<GameItem>> cards;
  for (const auto& [id, grade] : {std::pair{1, 1}, {2, 3}, {3, 6}, {4, 2}}) {
    GameItem& made = card(id, kJun, grade);
    // Card 4 is left unselected and must not count: grades 1 + 3 + 6 make 10, hence 1000 gold
    // without its 200.
    made.m_bSaleSelect = id != 4;
    cards.emplace_back(&made);
  }
  EXPECT_EQ(GameManagementList::salePrice(cards), 1000);
}
