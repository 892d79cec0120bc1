/*
 * Checks what an account owns besides its card links: currencies, gem prices, rewards, jewels and
 * the collection book. Rewards and list rows change the stored state at once, while the events
 * that tell the screens wait in a queue until deliveredEvents sends them. Tests that count events
 * therefore act first and ask for the count afterwards.
 */
#include <functional>

#include "engine/storage/files.h"
#include "events/layer_event_mgr.h"
#include "player/cards/game_collection.h"
#include "player/cards/game_deck_manager.h"
#include "player/game_db_mgr.h"
#include "player/items/item_consume_bag.h"
#include "player/items/jewel_manager.h"
#include "player/quests/achieve_quest_mgr.h"
#include "player/rewards/reward_mgr.h"
#include "possessions_fixture.h"
#include "support/engine/temp_dir.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Loads the constants through the normal file search by putting a temporary folder in front. The
// old paths are restored afterwards, and the loaded values stay in the manager for the rest of the
// test.
void loadConstants(std::string_view constants) {
  const TempDir folder;
  folder.write("jsondata/DefaultMode.json", constants);
  auto& files = engine::Files::instance();
  const auto searchPaths = files.searchPaths();
  files.addSearchPath(folder.path().string(), engine::Files::Priority::First);
  NGameDbMgr::getInstancePtr()->LoadData();
  files.setSearchPaths(searchPaths);
}

TEST_F(Possessions, EachPartOfAGemPriceIsRoundedUpByItself) {
  loadConstants(R"({"TimeToJam": 7, "GoldToJam": 100, "StoneToJam": 10})");
  EXPECT_EQ(items.TimeToJam(-5), 0);
  // Seven gems cover 60 units of time, so one gem covers 60 / 7 = 8 whole units. That makes 8 cost
  // one gem and 9 cost two.
  EXPECT_EQ(items.TimeToJam(8), 1);
  EXPECT_EQ(items.TimeToJam(9), 2);
  items.SetCash(eCashType::Gold, 400);
  items.SetCash(eCashType::BlueStone, 50);
  // Only what is lacking is paid for: 1000 - 400 = 600 gold costs 6 gems, and the 50 blue stones
  // are all held.
  EXPECT_EQ(items.AtOnceJam(0, 1000, 0, 50, 0), 6);
  // The lacking stones are 1, 61 - 50 = 11 and 30. Rounded one by one they cost 1 + 2 + 3 = 6
  // gems, while their sum of 42 would cost 5.
  EXPECT_EQ(items.AtOnceJam(1, 401, 1, 61, 30), 1 + 1 + 1 + 2 + 3);
}

TEST_F(Possessions, ARateOutOfRangeCountsAsOne) {
  loadConstants(R"({"TimeToJam": 61})");
  // 60 / 61 is 0 in whole numbers and is raised to 1, which avoids a division by zero. The gold
  // and stone rates are absent and count as 1 too, so the price is 5 + 7 + 11.
  EXPECT_EQ(items.AtOnceJam(5, 7, 11, 0, 0), 23);
  loadConstants("{}");
  EXPECT_EQ(items.TimeToJam(61), 2);
}

TEST_F(Possessions, AChangeOfACurrencyIsReportedOnce) {
  items.SetCash(eCashType::Gold, 500);
  items.SetCash(eCashType::Gold, 500);
  // Asking also clears the mark, and setting the same amount again does not bring it back.
  EXPECT_TRUE(items.IsCashUpdate(eCashType::Gold));
  items.SetCash(eCashType::Gold, 500);
  EXPECT_FALSE(items.IsCashUpdate(eCashType::Gold));
  EXPECT_TRUE(items.IsUsedCash(eCashType::Gold, 500));
  EXPECT_FALSE(items.IsUsedCash(eCashType::Gold, 501));
}

TEST_F(Possessions, TheInventoryIsFullAtItsSize) {
  items.m_nCharInvenMax = 2;
  character(1);
  EXPECT_TRUE(items.CharInvenCheck(0));
  // One card held plus one to come reaches the size of 2, and that already counts as full.
  EXPECT_FALSE(items.CharInvenCheck(1));
}

TEST_F(Possessions, ASecondAccountSeesNothingOfTheFirst) {
  const uint32_t lastLocalId = character(1, kHero, 2).m_nIndex;
  items.DefaultCreateChar(json("[2,1,9,1,1]"));
  items.AddReinforceReturn(json("[1]"));
  items.SetCardDeck(json("[0,1,[]]"));
  items.SetCash(eCashType::Gem, 5);
  items.AddCollection(kHero, 1);
  items.jewels().LoadJewel(json("[1001,4]"));
  // Bit g stands for grade g. The loaded card sets bit 2, and the created one, whose grade 9 is
  // held at 6, sets bit 6.
  EXPECT_EQ(items.FindIllustrateData(kHero), 0b1000100);
  EXPECT_EQ(items.GetIllustrateMaxGrade(kHero), 6);

  items.Init();
  EXPECT_THAT(inventory.characters(), IsEmpty());
  EXPECT_THAT(inventory.GetCharInGameCard(eDeckSettingType::Stage), IsEmpty());
  EXPECT_THAT(items.m_NewCardList, IsEmpty());
  EXPECT_THAT(items.m_ReinforceList, IsEmpty());
  EXPECT_EQ(items.GetCash(eCashType::Gem), 0);
  EXPECT_EQ(items.FindIllustrateData(kHero), 0);
  EXPECT_FALSE(items.isCheckCollection(kHero));
  EXPECT_EQ(items.jewels().FindJewelItem(1001)->count, 0);
  // Init does not restart the local numbers, so a number kept from the first account matches no
  // card of the second.
  EXPECT_GT(character(1).m_nIndex, lastLocalId);
}

TEST_F(Possessions, RewardsAreAppliedAtOnceAndShownTogether) {
  auto& rewards = *NRewardMgr::getInstancePtr();
  rewards.ClearReward();
  // Amounts come bare or in an array. Mixed in are an unknown equipment type 404 and a plain
  // string, which must not stop the entries around them.
  for (const Reply entry : json(R"([[2,100], [2,[250]], [20,[2,1]], [20,[7,1]], [1,[1,2,3]], [18,[4,6]], [18,[5,6]],
                                    [7,[70,1,3],2], [8,[80,11,2,[[0,30]]]], [8,[81,404,1]], "junk"])")) {
    rewards.RewardPassing(entry);
  }
  EXPECT_EQ(items.GetCash(eCashType::Gold), 350);
  EXPECT_EQ(items.GetCash(eCashType::Gem), 0);
  EXPECT_EQ(items.GetCash(eCashType::ItemElevenSummonTicket), 1);
  EXPECT_EQ(items.GetGuildSkillMaterial(4), 6);
  EXPECT_EQ(inventory.FindCharSvIndex(70)->m_nState, CardState::Away);
  EXPECT_EQ(inventory.FindCharSvIndex(70)->m_nTier, 2);
  EXPECT_FLOAT_EQ(inventory.FindItemSvIndex(80)->m_Affect.get(AFFECT_TYPE::HpPlus), 50);

  std::vector<std::vector<sGameReward>> shown;
  LayerEventMgr::AddLayerEventFun(
      nullptr, EventId::RewardFlight,
      eventHandler([&](engine::Vec2, const std::vector<sGameReward>& claim) { shown.push_back(claim); }));
  rewards.RunReward();
  // The first run hands over the whole claim and empties it, so this second one must show and play
  // nothing.
  rewards.RunReward();
  // This call also delivers the claim to the handler above, so shown is still empty before it.
  EXPECT_EQ(deliveredEvents(EventId::PlaySound), 1);
  ASSERT_THAT(shown, ElementsAre(testing::SizeIs(11)));
  EXPECT_EQ(shown[0][7], (sGameReward{eReward::Character, kHero, 3}));
  // Both gold entries are counted together here, 100 + 250 = 350.
  EXPECT_EQ(rewards.m_RewardCount.at(0), (RewardCount{eReward::Gold, 0, 100, 350}));
}

TEST_F(Possessions, AnIngredientRewardGoesIntoTheBag) {
  NRewardMgr::getInstancePtr()->RewardPassing(json("[15,[3,4]]"));
  EXPECT_THAT(items.consumeBag().GetHaveFoodMaterial(3), testing::Pointee(testing::Field(&CFoodMaterial::count, 4)));
}

// AddCashReward takes the new total, not the gain. Going from 40 to 100 shows 60, and the later
// fall to 70 is stored but adds nothing to the list.
TEST_F(Possessions, ANewTotalIsShownOnlyWhenItRose) {
  auto& rewards = *NRewardMgr::getInstancePtr();
  rewards.ClearReward();
  items.SetCash(eCashType::RedStone, 40);
  rewards.AddCashReward(eCashType::RedStone, 100);
  rewards.AddCashReward(eCashType::RedStone, 70);
  EXPECT_THAT(rewards.m_RewardList, ElementsAre(sGameReward{eReward::RedStone, 0, 60})) << "what was gained";
  EXPECT_EQ(items.GetCash(eCashType::RedStone), 70);
}

TEST_F(Possessions, ARiseOfArenaTicketsIsNotPassedOffAsGold) {
  auto& rewards = *NRewardMgr::getInstancePtr();
  rewards.ClearReward();
  items.SetCash(eCashType::ArenaTicket, 2);
  rewards.AddCashReward(eCashType::ArenaTicket, 3);
  // Arena tickets have no entry in the shown rewards. The balance must still rise, and no other
  // kind may be shown in their place.
  EXPECT_THAT(rewards.m_RewardList, testing::IsEmpty());
  EXPECT_EQ(items.GetCash(eCashType::ArenaTicket), 3);
}

TEST_F(Possessions, JewelsCombineWhenEveryMaterialIsHeld) {
  JewelManager& jewels = items.jewels();
  EXPECT_EQ(jewels.grid()[1][0], jewels.FindJewelItem(2001));
  jewels.LoadJewel(json("[1001,2]"));
  jewels.LoadJewel(json("[2001,1]"));
  // Ruby needs three 1001 and one 2001, and one 1001 is still lacking. AddJewel then adds to the
  // count that was loaded.
  EXPECT_EQ(jewels.FindUseCombine(), nullptr);
  jewels.AddJewel(json("[1001,1]"));
  EXPECT_EQ(jewels.FindUseCombine(), jewels.FindJewelItem(1002)->data);

  // The mark is used up by the first jewel that arrives, so two arrivals give one message.
  jewels.m_bCombineResult = true;
  jewels.AddJewel(json("[1002,1]"));
  jewels.AddJewel(json("[1002,1]"));
  EXPECT_EQ(deliveredEvents(EventId::SystemMessage), 1);

  GameDeckManager::getInstancePtr()->LoadJewelDeck(json("[1001,1001,2001,2001]"));
  // The deck uses two of the three 1001, which leaves one. It also names two 2001 where one is
  // held, and the rest stops at 0 instead of going negative.
  EXPECT_EQ(jewels.FindJewelItem(1001)->GetCheckCount(), 1);
  EXPECT_EQ(jewels.FindJewelItem(2001)->GetCheckCount(), 0);
}

// Once only the equipment list filled the book, so that a summon's fighters stood grey until the next login.
TEST_F(Possessions, EveryCardOfThePlayersIsInTheCollectionBookAsItArrives) {
  auto& rewards = *NRewardMgr::getInstancePtr();
  auto& quests = *NAchieveQuestMgr::getInstancePtr();
  // Each entry brings a card by another route, with its own id and a pair of type and grade not
  // used before. A route that skips the book therefore cannot pass on the strength of an earlier
  // one.
  const struct {
    const char* how;
    std::function<void()> bring;
    DataId type;
    int grade;
  } arrivals[] = {
      {"a summoned fighter", [&] { items.DefaultCreateChar(json("[1,2,2,1,1]")); }, kRival, 2},
      {"a summoned piece", [&] { items.DefaultCreateItem(json("[2,12,1,[]]")); }, kCoat, 1},
      {"a fighter by a reward or the mail", [&] { rewards.RewardPassing(json("[7,[3,1,3]]")); }, kHero, 3},
      {"a piece by a reward or the mail", [&] { rewards.RewardPassing(json("[8,[4,11,2,[]]]")); }, kCap, 2},
      {"a fighter of the card list", [&] { character(5, kHero, 1); }, kHero, 1},
      {"a piece of the equipment list",
       [&] {
         // The quest for gained items is paused while the list loads, and the book has to be
         // filled all the same.
         quests.setPaused(QuestType::ItemGain, true);
         piece(6, kBoots, 2);
         quests.setPaused(QuestType::ItemGain, false);
       },
       kBoots, 2},
  };
  for (const auto& arrival : arrivals) {
    SCOPED_TRACE(arrival.how);
    arrival.bring();
    EXPECT_TRUE(items.isCheckGradeCollection(arrival.type, arrival.grade));
  }
  EXPECT_TRUE(items.isCheckCollectionComplite(1)) << "the second fighter completed the pair";
  EXPECT_TRUE(items.isCheckCollectionComplite(2)) << "the cap completed the kit";
  EXPECT_TRUE(items.isCollection()) << "the badge's check";

  items.CreateItem(kCharm, 3, 1, false);
  EXPECT_FALSE(items.isCheckCollection(kCharm)) << "a battle's stand-in is no card of the player's";
}

TEST_F(Possessions, ACollectionGoalWaitsForItsGradesAndThenForItsClaim) {
  // After the type come six marks for grades 1 to 6, so this row holds grades 1 and 3.
  items.LoadCollection(json("[1,1,0,1,0,0,0]"));
  // Grade 1 is valid but the goal asks for grade 2 of this type. The other three lie outside 1 to
  // 6 and are ignored.
  for (const int grade : {1, 7, 99, -3}) items.AddCollection(kRival, grade);
  EXPECT_EQ(items.collection().FindCollectionCard(kHero)->gradeCount, 2);
  EXPECT_FALSE(items.isCollection());

  items.AddCollection(kRival, 2);
  EXPECT_TRUE(items.isCollection());
  EXPECT_EQ(deliveredEvents(EventId::CheckBadges), 1);

  items.LoadCollectionComplite(json("[1]"));
  // Adding the same card again after the claim must neither bring the goal back nor ask for the
  // badges to be checked.
  items.AddCollection(kRival, 2);
  EXPECT_TRUE(items.IsAlreadyGetReward(1));
  EXPECT_FALSE(items.isCollection());
  EXPECT_EQ(deliveredEvents(EventId::CheckBadges), 0);
}

TEST_F(Possessions, ACardCollectionTakesAnyGradeAndIsFoundAgainAtTheNextLogin) {
  items.AddCollection(kCap, 2);
  EXPECT_TRUE(items.isCheckCollectionComplite(2)) << "a card collection asks for no grade";

  items.Init();
  // The finished collection has to be found from the loaded marks alone, as no card is added after
  // Init.
  items.LoadCollection(json("[11,0,1,0,0,0,0]"));
  EXPECT_TRUE(items.isCollection()) << "completed before the login and not yet claimed";
  items.LoadCollectionComplite(json("[2]"));
  EXPECT_FALSE(items.isCollection());
}

}  // namespace
