/*
 * Plays account features from end to end, from summons, quests and the market to purchases, mail
 * and rankings. A test sends a command through the client, lets the reply arrive, and compares the
 * error code and the client's managers with what it expects; in between, edit() changes the
 * server's user and skip() moves the time. Sender ties this together: run() settles a command and
 * hands back its error, and expectSameAfterLogin() checks that what the client made of the replies
 * equals what a new login brings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/util/calendar.h"
#include "data/shop_goods_info.h"
#include "events/layer_event_mgr.h"
#include "mail/model/game_post_manager.h"
#include "mail/model/post_detail.h"
#include "mail/model/post_gift.h"
#include "net/connection/net_user_info.h"
#include "net/connection/socket_io_mgr.h"
#include "net/requests/account/network_common.h"
#include "net/requests/account/network_msg.h"
#include "net/requests/account/network_quest.h"
#include "net/requests/account/network_shop.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "player/items/jewel_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/quests/achieve_quest_mgr.h"
#include "player/shop/shop_manager.h"
#include "server/mail/mail.h"
#include "server/rules.h"
#include "support/player.h"
#include "ui/framework/layer/base_layer.h"

namespace {

using enum eCashType;
using Common = NNetworkCommon;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

ItemManager& items() {
  return *ItemManager::getInstancePtr();
}

GamePostManager& mail() {
  return *GamePostManager::getInstancePtr();
}

ShopManager& shop() {
  return *ShopManager::getInstancePtr();
}

GlobalGameEventMgr& jobs() {
  return *GlobalGameEventMgr::getInstancePtr();
}

const GamePostManager::Posts& gifts() {
  return mail().posts(ePostTabType::Gift);
}

/// What the client holds, by name. Energy is left out, as it refills during a login.
std::map<std::string, int64_t> holdings() {
  // The state is flattened to names and numbers, so a mismatch is reported as the few entries that
  // differ. A card is keyed by its index and data id and holds its grade: a changed grade shows as
  // a different value, a swapped card as one missing and one extra name.
  std::map<std::string, int64_t> held{{"level", userInfo().level}, {"exp", userInfo().exp}};
  for (const eCashType type : {Gold, Gem, RedStone, BlueStone, YellowStone, ItemSummonTicket, CharSummonTicket,
                               ItemElevenSummonTicket, CharElevenSummonTicket}) {
    held[fmt::format("currency {}", type)] = items().GetCash(type);
  }
  for (int kind = 0; kind < ItemManager::kGuildSkillMaterialCount; ++kind) {
    held[fmt::format("material {}", kind)] = items().GetGuildSkillMaterial(kind);
  }
  for (const auto& [id, jewel] : items().jewels().all()) held[fmt::format("jewel {}", id)] = jewel.count;
  for (const CardList* cards : {&items().inventory().characters(), &items().inventory().equipment()}) {
    for (const GameItem* card : *cards)
      held[fmt::format("card {} {}", card->m_nSvIndex, card->dataId())] = card->m_nGrade;
  }
  for (const auto tab : {ePostTabType::Battle, ePostTabType::Gift, ePostTabType::Mail}) {
    held[fmt::format("unread {}", tab)] = mail().IsNewPostCheckType(tab);
    for (const auto& post : mail().posts(tab)) held[fmt::format("post {}", post->id)] = post->kind;
  }
  return held;
}

/// A player in the lobby who sends commands without their screens.
class Sender : public Player {
 public:
  explicit Sender(const Account& account) : Player{account} { listen(); }

  /// Gives the code of the error that the command ended with.
  ResultCode run(bool queued) {
    // The send has already been called when run() starts, and queued is its result. A command that
    // did not go out fails the test here but does not end it.
    EXPECT_TRUE(queued);
    settle();
    // Reading the code also sets it back to Ok, so an error belongs to one command and does not
    // show up in the next run().
    return std::exchange(error_, ResultCode::Ok);
  }

  void accept(bool queued) { EXPECT_EQ(run(queued), ResultCode::Ok); }

  void takeGifts() {
    accept(NNetworkMsg::Msg_Confirm_Send(ePostTabType::Gift));
    // The loop walks a copy, because each accepted gift is taken out of the live list that gifts()
    // refers to.
    for (const auto& gift : GamePostManager::Posts{gifts()}) accept(NNetworkMsg::Msg_Gift_Recv_Send(gift->id));
    EXPECT_THAT(gifts(), IsEmpty());
  }

  /// Through the desktop's store.
  ResultCode buy(GoodsKind kind, int goods) {
    // The product id is built from the goods id in the same form as in the receipt that a test
    // below writes by hand. The offer is a local, but it lives until run() has settled the
    // purchase.
    const sShopGoodsInfo offer{
        .goodsId = goods, .kind = kind, .productId = fmt::format("corvane.goods.{}", goods), .fundCategory = 1};
    layer().AskBuyItem(&offer);
    answerStore(true);
    // The purchase goes out through the store's answer, so there is no send result to pass on and
    // run() is simply told true.
    return run(true);
  }

  void logInAgain() {
    relogin();
    listen();
  }

  // The snapshot is taken from the running client and set against the state after a fresh login,
  // which finds a reply that the client applied in another way than the server did. The test then
  // goes on in the new session, so take references into the managers again afterwards.
  void expectSameAfterLogin() {
    const auto before = holdings();
    logInAgain();
    EXPECT_THAT(holdings(), testing::ContainerEq(before));
  }

 private:
  void listen() {
    for (const EventId event : {EventId::ShowPopup, EventId::SummonCompleted}) {
      LayerEventMgr::AddLayerEventFun(nullptr, event, eventHandler([] {}));
    }
    // The handler keeps a pointer to this object, so a Sender has to stay where it was made while
    // the handler is registered. If several errors arrive before run() reads the code, the last
    // one counts.
    LayerEventMgr::AddLayerEventFun(nullptr, EventId::ErrorMessage,
                                    eventHandler([this](ResultCode code) { error_ = code; }));
    waitUntil([] { return NSocketIoMgr::getInstancePtr()->isLoggedIn(); });
  }

  ResultCode error_ = ResultCode::Ok;
};

TEST(AccountRequests, SummonsTakeTheFreeTurnThenTicketsThenGems) {
  Sender player{
      Account::afterTutorial().withCash(Gem, 1200).withCash(CharSummonTicket, 1).withCash(ItemElevenSummonTicket, 1)};
  auto& summons = *Common::getInstancePtr();
  player.accept(Common::Char_Gacha_Send(SummonPayment::Free));
  EXPECT_EQ(player.run(Common::Char_Gacha_Send(SummonPayment::Free)), ResultCode::IsNotYetAFreeGachaTime);
  // The ticket goes before gems: the balance stays at 1200 and the ticket count falls from 1 to 0.
  player.accept(Common::Char_Gacha_Send(SummonPayment::Paid));
  EXPECT_EQ(std::pair(player.cash(Gem), player.cash(CharSummonTicket)), std::pair(1200L, 0L));

  player.accept(Common::Item_Gacha_Send(SummonPayment::Paid));
  player.accept(Common::Item_Eleven_Gacha_Send());
  EXPECT_THAT(items().m_NewCardList, SizeIs(11));
  // The send itself is refused while summonPending is set, so there is no reply to settle and no
  // error code to read. No screen is there to clear the flag, so the test does it by hand.
  EXPECT_FALSE(Common::Char_Eleven_Gacha_Send()) << "until the cards have been shown";
  summons.summonPending = false;
  player.accept(Common::Char_Eleven_Gacha_Send());
  EXPECT_GE(items().m_NewCardList.at(10)->m_nGrade, 2);
  // The single item had no ticket and cost 50, the eleven items used theirs up, and the eleven
  // characters cost 1000, which leaves 150.
  EXPECT_EQ(player.cash(Gem), 1200 - 50 - 1000);

  // Clearing the time first makes sure that the value compared after the login came with that
  // login and is not the old one left in the client.
  const int64_t freeAt = std::exchange(summons.freeCharSummonTime, 0);
  player.expectSameAfterLogin();
  EXPECT_NEAR(summons.freeCharSummonTime, freeAt, 2);
  EXPECT_GT(freeAt, getClock());
  EXPECT_LE(summons.freeItemSummonTime, getClock());
}

TEST(AccountRequests, ACollectionPaysOnceAlsoForCardsThatAreGone) {
  Sender player{Account::afterTutorial()};
  EXPECT_EQ(player.run(Common::Card_Collection_Reward_Send(1, 1)), ResultCode::NotCompliteCondition);
  // The card is added and removed on the server in one step, so the player does not own it when
  // the reward is asked for; the book still counts it.
  player.edit([](server::User& user) { user.cards.remove(user.cards.add(10601)); });
  player.accept(Common::Card_Collection_Reward_Send(1, 1));
  EXPECT_TRUE(items().IsAlreadyGetReward(1));
  EXPECT_TRUE(items().isCheckGradeCollection(10601, 1));
  EXPECT_EQ(player.run(Common::Card_Collection_Reward_Send(1, 1)), ResultCode::AlreadyReceivedReward);

  const auto gems = player.cash(Gem);
  player.takeGifts();
  EXPECT_EQ(player.cash(Gem), gems + 50);
  player.expectSameAfterLogin();
  EXPECT_TRUE(items().IsAlreadyGetReward(1));
}

TEST(AccountRequests, CardsTakenFromTheMailAreInTheCollectionBookAtOnce) {
  Sender player{Account::afterTutorial().with([](server::User& user) {
    // For cards the third number of a reward is the grade, as the checks below show: 10601 arrives
    // with grade 2 and 50102 with grade 1.
    storeGift(user, {GiftKind::Event, {{eReward::Character, 10601, 2}, {eReward::Item, 50102, 1}}});
  })};
  ASSERT_FALSE(items().isCheckCollection(10601));
  player.takeGifts();
  EXPECT_TRUE(items().isCheckGradeCollection(10601, 2));
  EXPECT_TRUE(items().isCheckGradeCollection(50102, 1));
  EXPECT_TRUE(items().isCollection()) << "the fighter was the last of Class 1-C";
  player.accept(Common::Card_Collection_Reward_Send(1, 1));
}

TEST(AccountRequests, QuestsPayStepByStepAndTheDailyOnesStartAnew) {
  constexpr int kDaily = 101;
  constexpr int kStepped = 201;
  Sender player{Account::afterTutorial()};
  const auto& quests = *NAchieveQuestMgr::getInstancePtr();
  const auto state = [&] {
    const sQuestRunInfo& daily = *quests.quests(DataQuestList::Category::Daily).front();
    const sQuestRunInfo& stepped = *quests.quests(DataQuestList::Category::Stepped).front();
    return std::tuple(daily.progress, daily.rewardTaken, stepped.step, quests.pointData().points,
                      quests.pointData().rewards.front().taken);
  };
  EXPECT_FALSE(quests.IsClearQuestType(DataQuestList::Category::Stepped)) << "the starter cards do not count";
  EXPECT_EQ(player.run(NNetworkQuest::Quest_Reward_Send(kDaily, 1)), ResultCode::NotEnoughQuestCount);
  EXPECT_EQ(player.run(NNetworkQuest::Quest_Point_Reward_Send(20)), ResultCode::NotEnoughQuestPoint);

  // Three cleared stages are enough for the daily quest and for step 1 of the stepped one. The
  // list is asked for next so that the client sees the progress set on the server.
  player.edit([](server::User& user) { user.addQuestProgress(QuestType::StageClear, 3); });
  player.accept(NNetworkQuest::Quest_List_Send());
  const auto gems = player.cash(Gem);
  for (const int quest : {kDaily, kStepped}) {
    player.accept(NNetworkQuest::Quest_Reward_Send(quest, 1));
    EXPECT_EQ(player.run(NNetworkQuest::Quest_Reward_Send(quest, 1)), ResultCode::AlreadyReceivedQuestReward);
  }
  // Step 1 has just been paid and the quest stands at step 2, for which 3 clears are too few.
  // Asking too early gives another error than asking twice.
  EXPECT_EQ(player.run(NNetworkQuest::Quest_Reward_Send(kStepped, 2)), ResultCode::NotEnoughQuestCount);
  player.accept(NNetworkQuest::Quest_Point_Reward_Send(20));
  EXPECT_EQ(player.run(NNetworkQuest::Quest_Point_Reward_Send(20)), ResultCode::AlreadyReceivedPointReward);
  EXPECT_EQ(player.cash(Gem), gems + 20);
  EXPECT_EQ(state(), std::tuple(3, true, 2, 20, true));
  player.expectSameAfterLogin();
  EXPECT_EQ(state(), std::tuple(3, true, 2, 20, true));

  player.skip(24h);
  player.logInAgain();
  // A day later the daily progress, the points and their taken marks start anew, while the stepped
  // quest stays at step 2.
  EXPECT_EQ(state(), std::tuple(0, false, 2, 0, false));
}

TEST(AccountRequests, TheMarketChargesWhatItShowsAndSellsEachSlotOnce) {
  Sender player{Account::afterTutorial()
                    .withCash(Gem, 600)
                    .withCash(Gold, 100'000)
                    .withCash(RedStone, 9000)
                    .withCash(BlueStone, 9000)
                    .withCash(YellowStone, 9000)};
  // The event is looked up at each call, since a renewal or a login may put another in its place.
  const auto market = []() -> const MarketEvent& { return *jobs().market.first(); };
  // Adding up gold and the three stones gives the price paid without knowing which of them a slot
  // asks for.
  const auto wealth = [&] {
    return player.cash(Gold) + player.cash(RedStone) + player.cash(BlueStone) + player.cash(YellowStone);
  };
  for (int renewal = 0; renewal < 10; ++renewal) player.accept(Common::Market_ReNew_Send());
  EXPECT_EQ(player.cash(Gem), 600 - 550);
  // The ten renewals cost 550 gems together. The refusal of the eleventh is about the count, not
  // about the 50 gems that are left.
  EXPECT_EQ(player.run(Common::Market_ReNew_Send()), ResultCode::ShopBuyLimit);

  for (int index = 0; index < 4; ++index) {
    const sMarketSlot& slot = market().slots[index];
    const auto before = wealth();
    player.accept(Common::Market_Buy_Send(index));
    EXPECT_EQ(before - wealth(), slot.count * slot.unitPrice);
    EXPECT_EQ(slot.bought, 1);
  }
  EXPECT_EQ(items().jewels().FindJewelItem(market().slots[0].goodsId)->count, market().slots[0].count);
  EXPECT_EQ(player.run(Common::Market_Buy_Send(0)), ResultCode::ShopBuyLimit);
  EXPECT_EQ(player.run(Common::Market_Buy_Send(4)), ResultCode::InvalidParameter);
  player.expectSameAfterLogin();
  EXPECT_EQ(std::pair(market().refreshCount, market().slots[3].bought), std::pair(10, 1));

  // One gold is too little for slot 0, and six hours later the market is a new one. Reading bought
  // as 0 at the end shows both that the old mark is gone and that the refused purchase left none.
  player.edit([](server::User& user) { user.wallet.set(Gold, 1); });
  player.skip(6h);
  EXPECT_EQ(player.run(Common::Market_Buy_Send(0)), ResultCode::NotEnoughGold);
  EXPECT_EQ(market().slots[0].bought, 0);
}

TEST(AccountRequests, TwentyGiftBoxesADayOpenHalfAnHourApart) {
  Sender player{Account::afterTutorial()};
  const auto box = []() -> const GiftBoxEvent& { return *jobs().giftBox.first(); };
  player.accept(Common::Gift_Box_Open_Send());
  EXPECT_FALSE(box().rewardReady);
  // Half an hour is 1800 seconds; the margin of 120 leaves room for time that passes while the
  // command settles.
  EXPECT_NEAR(box().secondsLeft(), 1800, 120);
  EXPECT_EQ(player.run(Common::Gift_Box_Receive_Send()), ResultCode::NotFoundGiftBox);

  // Jumps to one hour after the next daily reset. From there twenty boxes at 30 minutes each take
  // 10 hours and end 11 hours into the day, so the loop below starts at box 1 and stays within one
  // day's limit.
  player.skip(std::chrono::seconds{NAchieveQuestMgr::getInstancePtr()->resetTime() - getClock()} + 1h);
  player.logInAgain();
  player.skip(1s);
  const sGameReward shown = box().reward;
  player.logInAgain();
  EXPECT_EQ(box().reward, shown) << "a box is drawn once";

  for (int number = 1; number <= 20; ++number) {
    ASSERT_TRUE(box().rewardReady);
    EXPECT_EQ(box().boxNumber, number);
    player.accept(Common::Gift_Box_Receive_Send());
    player.skip(30min);
  }
  player.expectSameAfterLogin();
  EXPECT_TRUE(box().openSent && !box().rewardReady);
  EXPECT_EQ(player.run(Common::Gift_Box_Open_Send()), ResultCode::MaxGiftBoxReceive);
}

TEST(AccountRequests, AttendancePaysOnceADayAndOnlyTheEventsSheetEnds) {
  using enum AttendEventType;
  Sender player{Account::afterTutorial()};
  for (int day = 1; day <= 7; ++day) {
    for (const auto send : {Common::Attend_Weekly_Reward_Send, Common::Attend_Event_Reward_Send}) {
      player.accept(send());
      EXPECT_EQ(player.run(send()), ResultCode::AlreadyAttendReward);
    }
    EXPECT_EQ(shop().attendance(WeeklyReward).count, day);
    EXPECT_FALSE(shop().IsAttendEventAlarm(WeeklyReward));
    player.skip(24h);
  }
  player.accept(Common::Attend_Monthly_Reward_Send());
  // This is the eighth day. The event sheet has been paid seven times and has nothing left, which
  // is another error than asking twice on one day.
  EXPECT_EQ(player.run(Common::Attend_Event_Reward_Send()), ResultCode::NotFoundAttendReward);
  // Seven days with two gifts each and one monthly gift make 7 * 2 + 1 = 15.
  EXPECT_THAT(gifts(), SizeIs(15));
  player.expectSameAfterLogin();
  EXPECT_TRUE(shop().IsGetAttendReward(WeeklyReward, 1));
  EXPECT_FALSE(shop().IsAttendEventAlarm(WeeklyAttend) || shop().IsAttendEventAlarm(MonthAttend));

  const auto gems = player.cash(Gem);
  player.takeGifts();
  EXPECT_EQ(player.cash(Gem), gems + 50 + 100 + 200);
  player.expectSameAfterLogin();
}

TEST(AccountRequests, GuidesAndLevelsPayOnce) {
  Sender player{Account::fresh().atLevel(5)};
  const auto gems = player.cash(Gem);
  player.accept(Common::Guide_reward_Send(1));
  EXPECT_EQ(player.run(Common::Guide_reward_Send(1)), ResultCode::AlreadyReceivedReward);
  player.accept(Common::Level_Up_Event_Reward_Send(5));
  EXPECT_EQ(player.run(Common::Level_Up_Event_Reward_Send(5)), ResultCode::AlreadyReceivedReward);
  EXPECT_EQ(player.run(Common::Level_Up_Event_Reward_Send(10)), ResultCode::NotEnoughCondition);
  player.takeGifts();
  EXPECT_GE(player.cash(Gem), gems + 50);

  player.accept(Common::Lobby_Enter_Send());
  player.accept(Common::Push_Option_Save_Send({0, 1, 0}));
  player.logInAgain();
  EXPECT_THAT(shop().levelRewardsTaken, ElementsAre(5));
  // This edit changes nothing and only reads the server's user. Three switches were sent; the
  // other eight of the eleven are at 1.
  player.edit([](server::User& user) {
    EXPECT_EQ(user.profile.lastGuide, 1);
    EXPECT_THAT(user.profile.pushSwitches, ElementsAre(0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1));
  });
}

TEST(AccountRequests, APurchaseArrivesAsAGiftAndAReceiptCountsOnce) {
  Sender player{Account::afterTutorial().withCash(Gem, 0)};
  EXPECT_EQ(player.run(NNetworkShop::First_Purchase_Reward_Send()), ResultCode::NotAvailableForReward);
  EXPECT_EQ(player.buy(GoodsKind::Package, 2001), ResultCode::Ok);
  EXPECT_EQ(player.buy(GoodsKind::Package, 2001), ResultCode::ShopBuyLimit);
  ASSERT_THAT(gifts(), SizeIs(1));
  player.accept(NNetworkMsg::Msg_Detail_Send(gifts()[0]->id));
  EXPECT_EQ(dynamic_cast<const PostGiftDetail&>(*mail().cachedDetail(gifts()[0]->id)).gifts,
            parseJson("[[1, 300, 0], [2, 20000, 0], [9, 502, 5]]"));

  // One receipt is tried three times. It names the product of goods 3001, so 3004 is refused; that
  // refusal does not use it up, so 3001 then succeeds, and the same order a second time does not.
  const std::string receipt = R"({"orderId": "a1", "productId": "corvane.goods.3001"})";
  EXPECT_EQ(player.run(NNetworkShop::Shop_Always_Send(3004, receipt, "")), ResultCode::NotAvailableForPurchase);
  player.accept(NNetworkShop::Shop_Always_Send(3001, receipt, ""));
  EXPECT_EQ(player.run(NNetworkShop::Shop_Always_Send(3001, receipt, "")), ResultCode::CanNotBeDuplicatePurchase);
  // A purchase through the store succeeds for the same goods, so it is the receipt that counts
  // once and not the goods.
  EXPECT_EQ(player.buy(GoodsKind::Always, 3001), ResultCode::Ok);

  player.accept(NNetworkShop::First_Purchase_Reward_Send());
  EXPECT_EQ(player.run(NNetworkShop::First_Purchase_Reward_Send()), ResultCode::AlreadyReceivedReward);
  player.takeGifts();
  // The package brings 300, goods 3001 twice 100 and the first purchase 200, which makes 700 from
  // a start of 0.
  EXPECT_EQ(player.cash(Gem), 300 + 2 * 100 + 200);
  player.expectSameAfterLogin();
  EXPECT_EQ(shop().firstPurchase, FirstPurchase::RewardTaken);
  EXPECT_TRUE(shop().GetPackageGoods(2001) && shop().GetPackageGoods(3001) && !shop().GetPackageGoods(3004));
}

TEST(AccountRequests, LastingPurchasesPayOutAsTheirConditionsAreMet) {
  Sender player{Account::afterTutorial().atLevel(5)};
  // The reward is asked for before each purchase, so it is refused with 0, 1, 2 and 3 bundles
  // bought and paid only once the four are there.
  for (int bundle = 5001; bundle <= 5004; ++bundle) {
    EXPECT_EQ(player.run(NNetworkShop::Shop_Bundle_Reward_Send(5005)), ResultCode::NotAvailableForReward);
    EXPECT_EQ(player.buy(GoodsKind::Bundle, bundle), ResultCode::Ok);
  }
  player.accept(NNetworkShop::Shop_Bundle_Reward_Send(5005));
  EXPECT_EQ(player.run(NNetworkShop::Shop_Bundle_Reward_Send(5005)), ResultCode::AlreadyReceivedReward);

  EXPECT_EQ(player.run(NNetworkShop::Shop_Fund_Reward_Send(4001, 5)), ResultCode::NotAvailableForReward);
  for (const int fund : {4001, 4002}) EXPECT_EQ(player.buy(GoodsKind::Fund, fund), ResultCode::Ok);
  player.accept(NNetworkShop::Shop_Fund_Reward_Send(4001, 5));
  EXPECT_EQ(player.run(NNetworkShop::Shop_Fund_Reward_Send(4001, 5)), ResultCode::AlreadyReceivedReward);
  // Level 5 does not help with fund 4002: step 3 is refused now and accepted once two days have
  // gone by.
  EXPECT_EQ(player.run(NNetworkShop::Shop_Fund_Reward_Send(4002, 3)), ResultCode::NotEnoughCondition);
  player.takeGifts();

  EXPECT_EQ(player.buy(GoodsKind::Monthly, 1001), ResultCode::Ok);
  player.accept(NNetworkShop::Shop_Expose_Update_Send(2002));
  EXPECT_EQ(player.run(NNetworkShop::Shop_Expose_Update_Send(2004)), ResultCode::NotEnoughLV);
  player.expectSameAfterLogin();
  // This entry is there after goods 2002 were sent as shown. Two days later it is gone, even
  // though the same command is sent again.
  EXPECT_NE(shop().FindTimeData(5), nullptr);
  EXPECT_THAT(shop().bundles(), SizeIs(5));
  EXPECT_THAT(shop().GetFondGoods(4001)->takenSteps, ElementsAre(5));

  for (int day = 0; day < 2; ++day) player.skip(24h);
  player.accept(NNetworkShop::Shop_Monthly_Reward_Send());
  EXPECT_THAT(gifts(), SizeIs(3)) << "one for each day";
  player.accept(NNetworkShop::Shop_Fund_Reward_Send(4002, 3));
  player.accept(NNetworkShop::Shop_Expose_Update_Send(2002));
  player.expectSameAfterLogin();
  EXPECT_EQ(shop().FindTimeData(5), nullptr);
  EXPECT_EQ(shop().GetMonthGoods(1001)->daysLeft, 28);

  player.skip(28 * 24h);
  player.expectSameAfterLogin();
  // Thirty days have now passed since the purchase. The three daily gifts are still waiting, and
  // the fund reward taken after they were counted accounts for the fourth.
  EXPECT_THAT(gifts(), SizeIs(4)) << "none on the day after the thirtieth";
  EXPECT_EQ(shop().GetMonthGoods(1001), nullptr);
}

TEST(AccountRequests, LettersGoBothWaysAndPostsAreTheirOwnersAlone) {
  Sender player{Account::afterTutorial()};
  const OtherPlayer bob = player.addPlayer(Account::fresh().named("Bob"));
  EXPECT_EQ(player.run(NNetworkMsg::Msg_MsgSend_Send("Hi", "Nobody", "?")), ResultCode::NotFoundUserMsg);
  EXPECT_EQ(player.run(NNetworkMsg::Msg_MsgSend_Send(std::string(41, 'x'), "Bob", "?")), ResultCode::MsgLenght);
  // The text holds spaces, an ampersand, an apostrophe and a question mark, so it arrives whole
  // only if the request escapes them properly.
  player.accept(NNetworkMsg::Msg_MsgSend_Send("Hi", "Bob", "Roof & 5 o'clock?"));
  EXPECT_THAT(bob.send(CommandId::MsgList)[4][0][3].list<std::string>(), ElementsAre("Hi", "Roof & 5 o'clock?", "Ann"));

  bob.send(CommandId::MsgSend, {{"nick", "Ann"}, {"title", "Re"}, {"msg", "Sure"}, {"category", 0}});
  player.edit([](server::User& user) { user.grant({eReward::PackageItem, 3001, 1}); });
  player.settle();
  ASSERT_THAT(mail().posts(ePostTabType::Mail), SizeIs(1));
  const auto letter = std::dynamic_pointer_cast<PostInfoMailPerson>(mail().posts(ePostTabType::Mail)[0]);
  EXPECT_EQ(letter->body.sender, "Bob");
  // Bob tries three commands on two posts that exist but belong to Ann. He gets the same
  // NotFoundMsg that Ann herself gets below for a gift already taken.
  for (const CommandId command : {CommandId::MsgRemove, CommandId::MsgGiftRecv, CommandId::MsgDetail}) {
    for (const PostId post : {letter->id, gifts().at(0)->id}) {
      EXPECT_EQ(bob.send(command, {{"index", post}, {"type", 0}}).code(), ResultCode::NotFoundMsg);
    }
  }
  player.accept(NNetworkMsg::Msg_Confirm_Send(ePostTabType::Mail));
  EXPECT_FALSE(mail().IsNewPostCheckType(ePostTabType::Mail));
  player.expectSameAfterLogin();

  const PostId gift = gifts().at(0)->id;
  player.takeGifts();
  EXPECT_EQ(player.run(NNetworkMsg::Msg_Gift_Recv_Send(gift)), ResultCode::NotFoundMsg);
  player.accept(NNetworkMsg::Msg_Remove_Send(letter->id, ePostTabType::Mail));
  EXPECT_THAT(mail().posts(ePostTabType::Mail), IsEmpty());
  player.expectSameAfterLogin();
}

// A report that the game made on the device is deleted through the server's copy; filed again once that is gone, the
// server keeps no second, and the device's copy goes without a word to the server.
TEST(AccountRequests, AReportOfTheDeviceIsDeletedAsTheServerKeepsIt) {
  Sender player{Account::afterTutorial()};
  const Json::Value body = server::row(0, 1, 0, "Ridgeview Academy");
  const Json::Value detail = server::row(PostDetailType::Battle);
  // Puts the report into the client's own list and then asks the server to keep it. Both steps use
  // the same post id, since the later removal names the report by it.
  const auto file = [&](PostId post) {
    const Json::Value row = server::row(post, ePostTabType::Battle, ReportKind::SingleBattle, body, "", true);
    mail().LoadPost(row);
    player.accept(NNetworkMsg::Msg_Report_Keep_Send(post, ReportKind::SingleBattle, body, detail));
  };
  file(-10);
  player.accept(NNetworkMsg::Msg_Remove_Send(-10, ePostTabType::Battle));
  EXPECT_THAT(mail().posts(ePostTabType::Battle), IsEmpty());
  // The login loads the posts again, so a copy left on the server would come back here.
  player.logInAgain();
  EXPECT_THAT(mail().posts(ePostTabType::Battle), IsEmpty()) << "the server's copy went with the device's";

  file(-20);
  player.accept(NNetworkMsg::Msg_Remove_Send(-20, ePostTabType::Battle));
  EXPECT_THAT(mail().posts(ePostTabType::Battle), IsEmpty());
}

TEST(AccountRequests, TheNewestReportsAreKeptAndAGiftWaitsForRoom) {
  Sender player{Account::afterTutorial().with([](server::User& user) {
    using server::row;
    // Amounts 1 to 55 are stored in order and 50 reports are kept, so 1 to 5 drop out. The list
    // has the newest first, which makes its last entry the one with amount 6.
    for (int amount = 1; amount <= 55; ++amount) {
      storeReport(user, ReportKind::CollectResult, row(0, 0, 1),
                  row(PostDetailType::Collect, row(0, row(0, amount)), row()));
    }
    storeGift(user, {GiftKind::Event, {{eReward::Character, 10601, 1}}});
    user.profile.characterSlots = 5;
  })};
  const auto& reports = mail().posts(ePostTabType::Battle);
  ASSERT_THAT(reports, SizeIs(50));
  // The first look finds no detail and sets off a request for it; after settle() it can be read
  // from the cache.
  EXPECT_EQ(mail().getPostDetail(reports.back()->id), nullptr);
  player.settle();
  EXPECT_EQ(dynamic_cast<const PostDetailCollect&>(*mail().cachedDetail(reports.back()->id)).result.amount, 6);

  EXPECT_EQ(player.run(NNetworkMsg::Msg_Gift_Recv_Send(gifts().at(0)->id)), ResultCode::NotEmptyCharInventory);
  player.expectSameAfterLogin();
}

TEST(AccountRequests, RankingsPlaceThePlayerAmongTheRivalsAndOpenTheirDetails) {
  Sender player{Account::afterTutorial()};
  player.accept(Common::Player_Rank_Send());
  const sPlayerRankData& players = NGameDbMgr::getInstancePtr()->playerRank;
  EXPECT_TRUE(std::ranges::is_sorted(players.rows, std::greater{}, &sPlayerRank::ability));
  // Ranks count from 1 and rows from 0. The guild rank below is 0, as this player has no guild to
  // place.
  EXPECT_EQ(players.rows.at(players.myRank - 1).nickname, "Ann");
  EXPECT_EQ(players.myAbility, userInfo().ability);

  const OtherPlayer bob = player.addPlayer(Account::fresh().named("Bob"));
  CardId card = 0;
  bob.edit([&](server::User& user) {
    card = user.cards.add(11401, 2).id;
    user.grant({eReward::Jewel, 1001, 1});
  });
  // The deck has six places and 0 leaves one empty, so the details below must list just the one
  // card, and likewise the one jewel.
  EXPECT_EQ(bob.send(CommandId::ChrCardWorldSkillDeck, {{"deck", server::row(card, 0, 0, 0, 0, 0)}}).code(),
            ResultCode::Ok);
  EXPECT_EQ(bob.send(CommandId::JewelDeck, {{"deck", server::row(1001, 0, 0, 0, 0, 0)}}).code(), ResultCode::Ok);

  // The result is kept and settled later, because the second request has to be made while the
  // first is still open. It is refused, and its nickname must not replace the one that goes with
  // the first reply.
  const bool queued = Common::Other_Player_Info_Send(bob.id(), {.nickname = "First"});
  EXPECT_FALSE(Common::Other_Player_Info_Send(players.rows[1].userId, {.nickname = "Second"}));
  player.accept(queued);
  EXPECT_EQ(Common::getInstancePtr()->otherPlayer.nickname, "First");
  EXPECT_THAT(Common::getInstancePtr()->otherPlayerDetail.cards, ElementsAre(testing::FieldsAre(11401, 2)));
  EXPECT_THAT(Common::getInstancePtr()->otherPlayerDetail.jewels, ElementsAre(1001));

  player.accept(Common::Guild_Rank_Send());
  const sGuildRankData& guilds = NGameDbMgr::getInstancePtr()->guildRank;
  EXPECT_EQ(guilds.myRank, 0);
  EXPECT_TRUE(std::ranges::is_sorted(guilds.rows, std::greater{}, &sGuildRank::ability));
  const sGuildRank& best = guilds.rows.at(0);
  const bool asked = Common::Other_Guild_Info_Send(best.guildId, best.emblem);
  EXPECT_FALSE(Common::Other_Guild_Info_Send(guilds.rows.at(1).guildId, {9, 9, 9}));
  player.accept(asked);
  const sOtherGuildDetail& shown = Common::getInstancePtr()->otherGuildDetail;
  EXPECT_EQ(shown.emblem, best.emblem);
  EXPECT_EQ(std::tie(shown.name, shown.masterName, shown.ability), std::tie(best.name, best.masterName, best.ability));
  // Two empty names would also pass the comparison above, so the master's name is checked for
  // being there.
  EXPECT_THAT(shown.masterName, testing::Not(IsEmpty()));
  EXPECT_GT(shown.memberCount, 0);
}

}  // namespace
