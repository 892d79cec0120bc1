/*
 * Feeds rows of JSON to the item manager and checks what the inventory, decks, locks and sort
 * orders hold afterwards. A worn piece is recorded twice, in the wearer's m_vEquip and in the
 * piece's own m_nEquipSvIndex and m_nEquipSlot, and many tests check that both sides agree. The
 * managers are shared singletons, so the tests rely on the fixture to empty them first.
 */
#include "engine/storage/key_value_store.h"
#include "player/cards/game_deck_manager.h"
#include "player/items/jewel_manager.h"
#include "player/rewards/reward_mgr.h"
#include "possessions_fixture.h"

namespace {

using Cards = Possessions;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Cards, TheListsGiveTheSameStateInEitherOrderAndWhenLoadedTwice) {
  const Reply hero = json("[7,1,2,6,40,3,33,4,1,5,60]");
  const Reply cap = json("[8,11,2,1,0,7,2,1,0,0,[[0,30]]]");
  const auto expectLoaded = [&] {
    ASSERT_THAT(idsOf(inventory.characters()), ElementsAre(7));
    ASSERT_THAT(idsOf(inventory.equipment()), ElementsAre(8));
    const GameItem& card = *inventory.characters()[0];
    EXPECT_EQ(std::tuple(card.m_nGrade, card.m_nLevel, card.m_nCount, card.m_nTier, card.m_nSkillLevel, card.m_nState,
                         card.m_bLock, card.m_nReinforce, card.m_nReinforceExp),
              std::tuple(2, 6, 40, 3, 33, CardState::Injured, true, 5, 60));
    EXPECT_THAT(card.m_vEquip, ElementsAre(0, 0, 8, 0));
    EXPECT_EQ(card.m_fBattlePoint, 343);
  };
  for (int pass = 0; pass < 2; ++pass) {
    items.LoadCharCard(hero);
    items.LoadItemCard(cap);
    expectLoaded();
  }
  // Here the cap arrives before its wearer exists, so the link cannot be made while loading. The
  // call to allItemEquipSetting makes it once both lists are in.
  items.Init();
  items.LoadItemCard(cap);
  items.LoadCharCard(hero);
  inventory.allItemEquipSetting();
  expectLoaded();
}

TEST_F(Cards, AReloadKeepsGradeAndLevelButFollowsTheWearer) {
  GameItem& first = character(1);
  GameItem& second = character(2);
  items.LoadItemCard(json("[8,11,1,1,0,1,0,0,0,0,[]]"));
  // The second row names grade 3, wearer 2 and slot 3. The wearer and slot are taken over, but the
  // grade stays 1, so a list loaded again does not raise a card.
  items.LoadItemCard(json("[8,11,3,9,0,2,3,0,0,0,[]]"));
  EXPECT_EQ(inventory.FindItemSvIndex(8)->m_nGrade, 1);
  EXPECT_FALSE(first.IsEquipItem());
  EXPECT_THAT(second.m_vEquip, ElementsAre(0, 0, 0, 8));
}

TEST_F(Cards, EachUpdateReadsItsOwnPlaces) {
  GameItem& hero = character(1);
  const auto values = [&] {
    return std::array{hero.m_nGrade, hero.m_nLevel,        hero.m_nCount,
                      hero.m_nTier,  toInt(hero.m_nState), hero.m_nReinforce};
  };
  // The update rows share the id, an unread second place and the grade, and then differ. This one
  // has experience (500) before the level (3), and its state comes after the skill level.
  items.UpdateCharCard_FullInfo(json("[1,0,2,500,3,40,2,17,3,1]"));
  EXPECT_THAT(values(), ElementsAre(2, 3, 40, 2, 3, 0));
  EXPECT_EQ(std::tuple(hero.m_nExp, hero.m_nSkillLevel, hero.m_bLock), std::tuple(500, 17, true));
  items.UpdateCharCard_SimpleInfoState(json("[1,0,1,4,41,3,4,5,9]"));
  EXPECT_THAT(values(), ElementsAre(1, 4, 41, 3, 4, 5));
  // This row ends with the state and carries no enchantment, so the 5 from the row before must
  // survive.
  items.UpdateCharCard_StateInfo(json("[1,0,2,5,42,4,2]"));
  EXPECT_THAT(values(), ElementsAre(2, 5, 42, 4, 2, 5));
  // The 0 after the count is the enchantment, not the tier, which stays 4. With the enchantment
  // gone, HP is the plain 300 of grade 3.
  EXPECT_TRUE(items.UpdateCharCard_WorldComeback(json("[1,0,3,6,43,0,1]")));
  EXPECT_THAT(values(), ElementsAre(3, 6, 43, 4, 1, 0));
  EXPECT_FLOAT_EQ(hero.m_Affect.get(AFFECT_TYPE::HpPlus), 300);
  EXPECT_FALSE(items.UpdateCharCard_WorldComeback(json("[1,0,3,6,43,0,1]")));

  GameItem& cap = piece(2, kCap, 2);
  items.UpdateItemCard_FullInfo(json("[2,0,3,1,0,0,0,3,1,[[4,30]]]"));
  // The extra is 30 / 2 = 15, by the grade the cap had before this row. Dividing by the new grade
  // 3 would give 10.
  EXPECT_THAT(cap.m_vAddAffect, ElementsAre(ExtraAffect{AFFECT_TYPE::AtkRate, 15})) << "divided by the former grade";
  EXPECT_EQ(std::tuple(cap.m_nGrade, cap.m_nState, cap.m_bLock), std::tuple(3, CardState::Training, true));
}

TEST_F(Cards, OnlyAChangeOfTheLockIsAnnounced) {
  character(1);
  // The repeated lock changes nothing, so three rows queue two events.
  for (const char* row : {"[1,1]", "[1,1]", "[1,0]"}) items.CharLocked(json(row));
  EXPECT_EQ(deliveredEvents(EventId::CharLockChanged), 2);
}

TEST_F(Cards, DamagedRowsChangeNoOtherCard) {
  GameItem& hero = character(1);
  for (const char* text : {"[]", "{}", R"(["x",[],{}])", "[99,404]", "[-1,1e99,null]"}) {
    const Reply row = json(text);
    // A braced list needs one type for its elements, so the readers that report success by a bool
    // stand here and the others are called in a second loop.
    for (const auto read :
         {&ItemManager::LoadCharCard, &ItemManager::LoadItemCard, &ItemManager::LoadStageRewardItemCard,
          &ItemManager::DefaultCreateChar, &ItemManager::DefaultCreateItem, &ItemManager::UpdateCharCard_FullInfo,
          &ItemManager::UpdateItemCard_FullInfo, &ItemManager::CharStateChange, &ItemManager::ItemLocked}) {
      EXPECT_FALSE(std::invoke(read, items, row)) << text;
    }
    items.SetCharEquipItem(1, row);
    for (const auto read : {&ItemManager::SetCardDeck, &ItemManager::SetCarDeckSave, &ItemManager::LoadCollection,
                            &ItemManager::LoadCollectionComplite, &ItemManager::AddReinforceItemMaterial,
                            &ItemManager::AddReinforceReturn}) {
      std::invoke(read, items, row);
    }
    items.jewels().LoadJewel(row);
    items.jewels().AddJewel(row);
    NRewardMgr::getInstancePtr()->RewardPassing(row);
  }
  EXPECT_FALSE(items.isCollection());
  EXPECT_EQ(items.jewels().FindJewelItem(1001)->count, 0);
  EXPECT_EQ(std::tuple(hero.m_nGrade, hero.m_nLevel, hero.m_fBattlePoint), std::tuple(1, 1, 135.0F));
  // These rows are well formed but out of range. A wearer has slots 0 to 3, so slots 4 and -1 and
  // the fifth place of the array must be ignored, as must decks 17 and -1.
  items.LoadItemCard(json("[8,11,1,1,0,1,4]"));
  items.LoadItemCard(json("[9,11,1,1,0,1,-1]"));
  items.SetCharEquipItem(1, json("[0,0,0,0,8]"));
  items.SetCardDeck(json("[17,1,[]]"));
  items.SetCarDeckSave(json("[-1,[1],[]]"));
  EXPECT_FALSE(hero.IsEquipItem());
  EXPECT_FALSE(inventory.isEuipCharSvIndex(1));
  EXPECT_THAT(idsOf(inventory.characters()), ElementsAre(1));
}

TEST_F(Cards, EquipmentEndsWithTheWearerAndSlotOfTheArray) {
  GameItem& hero = character(1);
  GameItem& cap = piece(11);
  GameItem& coat = piece(22, kCoat);
  items.SetCharEquipItem(1, json("[22,0,11,0]"));

  const auto change = items.SetCharEquipItem(1, json("[11,0,0,0]"));
  // Building the links again from the pieces must give the same result, which shows that both
  // sides were updated.
  inventory.allItemEquipSetting();
  // Piece 11 is listed twice because it leaves slot 2 and enters slot 0, while 22 is only taken
  // off.
  EXPECT_THAT(change.value().changed, ElementsAre(22, 11, 11));
  EXPECT_THAT(hero.m_vEquip, ElementsAre(11, 0, 0, 0));
  EXPECT_EQ(std::tuple(cap.m_nEquipSvIndex, cap.m_nEquipSlot, coat.m_nEquipSvIndex), std::tuple(1U, 0, 0U));

  character(2);
  // A short array is accepted, and a piece worn by someone else is taken from that wearer.
  items.SetCharEquipItem(2, json("[0,11]"));
  EXPECT_FALSE(hero.IsEquipItem());
  EXPECT_FALSE(items.SetCharEquipItem(3, json("[11]")));
}

// Other places refer to a character by pointer, so removing it has to clear them all: the deck
// slot, the list of new cards and the enchanting material. The piece it wore stays in the
// inventory without a wearer.
TEST_F(Cards, ARemovedCardLeavesNothingPointingAtIt) {
  items.DefaultCreateChar(json("[1,1,1,1,1]"));
  const engine::Weak<GameItem> watched = inventory.FindCharSvIndex(1);
  character(2);
  GameItem& cap = piece(5);
  items.SetCharEquipItem(1, json("[0,0,0,5]"));
  items.SetCarDeckSave(json("[3,[1,2,77],[]]"));
  items.AddReinforceCharMaterial(json("[1,10,1]"));

  EXPECT_TRUE(items.RemoveChar(1));
  EXPECT_FALSE(items.RemoveChar(1));
  EXPECT_EQ(watched.get(), nullptr);
  EXPECT_EQ(cap.m_nEquipSvIndex, 0U);
  // Card 2 keeps its place when the first slot empties. The unknown 77 leaves an empty slot, and
  // the deck is filled up to five.
  EXPECT_THAT(idsOf(inventory.deck(eDeckSettingType::ArenaDefence)), ElementsAre(0, 2, 0, 0, 0));
  EXPECT_THAT(items.m_NewCardList, IsEmpty());
  EXPECT_EQ(items.m_ReinforceList.at(0).card, nullptr);
}

TEST_F(Cards, ABattlesStandInFillsNoEmptySlotAndLeavesNoMark) {
  character(1);
  GameItem* standIn = items.CreateItem(kRival, 3, 1, false);
  items.SetCardDeck(json("[0,0,1,[]]"));
  EXPECT_EQ(inventory.deck(eDeckSettingType::Stage).size(), 10U);
  EXPECT_THAT(idsOf(inventory.GetCharInGameCard(eDeckSettingType::Stage)), ElementsAre(1));
  inventory.RemoveItem(standIn);
  EXPECT_EQ(items.GetIllustrateMaxGrade(kRival), 0);
}

TEST_F(Cards, OrdersBreakTiesAndMayPutNewCardsFirst) {
  character(1, kHero, 1, 5);
  character(2, kRival, 1, 5);
  character(3, kHero, 2, 1);
  character(4, kHero, 1, 1);
  // Clears the marks of the four cards just loaded, so that card 4 alone is new below.
  inventory.CharItemNewUpdate();
  inventory.FindCharSvIndex(4)->m_bNew = true;
  const auto sorted = [&](CardOrder order, bool newFirst = false) {
    CardList cards = inventory.GetCharActiveList();
    GameInventory::SortItemList(cards, order, newFirst);
    return idsOf(cards);
  };
  // New card 4 comes first despite its low battle point. Cards 1 and 2 tie on grade and level, and
  // the rarer card 2 goes ahead.
  EXPECT_THAT(sorted(Char_CardSlot_Sort::SortBattlePointDesc, true), ElementsAre(4, 3, 2, 1));
  // The level order does not move new cards to the front, so card 4 stays last even though that
  // was asked for.
  EXPECT_THAT(sorted(Char_CardSlot_Sort::SortLevelDesc, true), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(sorted(Char_CardSlot_Sort::SortRatingDesc), ElementsAre(2, 1, 3, 4));
  items.LoadReinforceCharCard(json("[2,1,0]"));
  EXPECT_THAT(sorted(Char_CardSlot_Sort::SortGradeAsc), ElementsAre(4, 2, 1, 3));
}

TEST(CardOrders, AMenuKeyOutsideTheMenuTakesTheNearestOrder) {
  using Sort = Char_CardSlot_Sort;
  EXPECT_EQ(Sort::byKey(1, true), &Sort::SortGradeDesc);
  EXPECT_EQ(Sort::byKey(-1, true), &Sort::SortBattlePointDesc);
  EXPECT_EQ(Sort::byKey(4, false), &Sort::SortRatingAsc);
}

TEST_F(Cards, TheAutomaticDeckTakesTheBestReadyCardOfEachType) {
  character(1, kHero, 1);
  character(2, kHero, 2);
  character(3, kRival, 3).m_nState = CardState::Injured;
  EXPECT_THAT(idsOf(items.GetAutoDeckList(5, true)), ElementsAre(2));
  // Without the demand for ready cards the injured card 3 is let in, but it stands after card 2 in
  // spite of its higher grade. That is why a deck of one below still takes card 2.
  EXPECT_THAT(idsOf(items.GetAutoDeckList(5, false)), ElementsAre(2, 3));
  EXPECT_THAT(idsOf(items.GetAutoDeckList(1, false)), ElementsAre(2));
}

// The first three cards each miss one condition: level 24 instead of 25, a grade of 6 that goes no
// higher, and enchantment 4 instead of 5. The piece counts at level 1, so equipment needs no
// level.
TEST_F(Cards, AGradeUpNeedsTheLastLevelAndFullEnchantment) {
  character(1, kHero, 5, 24).m_nReinforce = 5;
  character(2, kHero, 6, 30).m_nReinforce = 5;
  character(3, kHero, 5, 25).m_nReinforce = 4;
  EXPECT_FALSE(inventory.isCheckCharGrade());
  character(4, kHero, 5, 25).m_nReinforce = 5;
  piece(5).m_nReinforce = 5;
  EXPECT_EQ(inventory.isCheckCharGradeCount(), 1);
  EXPECT_EQ(inventory.isCheckItemGradeCount(), 1);
}

TEST_F(Cards, LocalDecksKeepTheirLengthWhateverIsStored) {
  auto& decks = *GameDeckManager::getInstancePtr();
  engine::KeyValueStore::instance().setString("CARD_DECK_BOSS", "5,x,9");
  // This deck comes from a reply and is loaded before Init, which must read the stored decks
  // without wiping it.
  decks.LoadWorldSkillDeck(json("[1,2,null,4]"));
  decks.Init();
  // The unreadable x becomes 0 in its own place, so 9 does not move up, and zeros fill the deck to
  // ten.
  EXPECT_THAT(decks.getDeckList(eDeckType::Boss), ElementsAre(5, 0, 9, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(decks.getDeckList(eDeckType::WorldSkill), ElementsAre(1, 2, 0, 4, 0, 0));
}

}  // namespace
