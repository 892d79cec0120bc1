/*
 * Plays the shop's timed and one-off offers: attendance cards, the gift box, level offers, funds
 * and bundles. Each test builds an account at the level it needs, drives the popups as a player
 * would, and then compares the screen with the client's managers, which are shared singletons.
 * Gifts are counted as a difference around a claim, since earlier ones stay in the post. Time
 * moves by skipping the clock, and some tests log in again before they read the new state.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <json/value.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/net/json_text.h"
#include "engine/widgets/button.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/net_user_info.h"
#include "player/game_db_mgr.h"
#include "player/jobs/account_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/shop/shop_manager.h"
#include "registry/post_tab.h"
#include "shop/events/attendance/game_attend_event_btn.h"
#include "shop/events/attendance/game_attend_event_ui.h"
#include "shop/events/attendance/game_attend_tab_ui.h"
#include "shop/events/packages/game_level_up_event_ui.h"
#include "shop/model/kept_receipts.h"
#include "shop/store/game_shop_popup_ui.h"
#include "shop/store/game_shop_tab_button.h"
#include "shop/store/pages/game_shop_child_crow.h"
#include "shop/store/pages/game_shop_child_gem.h"
#include "shop/store/pages/game_shop_child_relay.h"
#include "shop/store/pages/game_shop_gem_cell_ui.h"
#include "shop/store/pages/game_shop_relay_goods.h"
#include "support/engine/screen_fit.h"
#include "support/player.h"
#include "support/top_popup.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"
namespace {

size_t giftCount() {
  return GamePostManager::getInstancePtr()->posts(ePostTabType::Gift).size();
}

ShopManager& shop() {
  return *ShopManager::getInstancePtr();
}

/// Opens the bundles' popup and buys the first: it counts, and is no longer offered.
void buyTheFirstBundle(Player& player) {
  // Expects an account that has bought no bundle yet, as the count must read one of four
  // afterwards. The popup is left open for the caller to look at further.
  player.open(PopupId::PackageEvent);
  player.buy("node_package_1 > button_purchase");
  player.waitForMessage(MessageId::PurchaseCompleted);
  player.confirm();
  EXPECT_EQ(player.text("node_progress > num"), "(1/4)");
  EXPECT_FALSE(player.sees("node_package_1 > button_purchase")) << "a bought bundle is no longer offered";
}

TEST(Shop, EachAttendanceTabGivesTodaysCardOnceAndTheNextAfterMidnight) {
  Player player{Account::afterTutorial()};
  auto& popup = dynamic_cast<GameAttendEventUI&>(player.open(PopupId::AttendEvent));
  for (int tab = 0; tab < 3; ++tab) {
    popup.SetSelectTab(tab);
    popup.SetTab(tab);
    player.settle();
    const GameAttendTabUI& page = *popup.pages()[tab];
    // Days count from 1 and holders from 0, so day 2 is holder 1. The card is looked up anew at
    // each call, so no pointer to it is kept across a claim.
    const auto card = [&](int day) { return page.dayHolders().at(day - 1)->children().front().get(); };
    // Taken afresh for each tab, because the gifts of the tabs before are still in the post.
    const size_t gifts = giftCount();
    player.tap(card(1)->findByName("bg"));
    player.settle();
    player.run(0.5s);
    EXPECT_EQ(giftCount(), gifts + 1) << tab;
    EXPECT_TRUE(card(1)->findByName("node_recieve")->isVisible()) << tab;
    player.screenshot(fmt::format("attendance_{}", tab));
    // The other cards say why they give nothing now: the day taken, and the day to come.
    for (const auto& [day, says] :
         {std::pair{1, "You have already collected this reward."}, std::pair{2, "You have not earned this yet."}}) {
      player.tap(card(day)->findByName("bg"));
      player.settle();
      EXPECT_TRUE(player.seesText(says)) << tab << ", day " << day;
      if (tab == 0 && day == 2) player.screenshot("attendance_not_yet");
      // The result proves that a message was open, and closing it clears the way for the next tap.
      EXPECT_TRUE(player.layer().CloseMsgPopup()) << tab << ", day " << day;
      player.settle();
    }
    // Three taps were made on this tab, two on day 1 and one on day 2, yet just the first may add
    // a gift.
    EXPECT_EQ(giftCount(), gifts + 1) << "only one card a day";
  }
  // A full day crosses one midnight whatever the hour at which the test starts.
  player.skip(24h);
  player.relogin();
  auto& again = dynamic_cast<GameAttendEventUI&>(player.open(PopupId::AttendEvent));
  again.SetSelectTab(0);
  again.SetTab(0);
  player.settle();
  const size_t gifts = giftCount();
  player.tap(again.pages()[0]->dayHolders()[1]->children().front()->findByName("bg"));
  player.settle();
  player.run(0.5s);
  EXPECT_EQ(giftCount(), gifts + 1);
}

TEST(Shop, TheGiftBoxOpensAfterHalfAnHourAndCountsItsBoxes) {
  Player player{Account::afterTutorial()};
  player.tap("button_gift_box");
  player.settle();
  EXPECT_TRUE(player.sees("node_impossible") && !player.sees("node_possible"));
  player.screenshot("gift_box_waiting");
  player.back();
  for (int number = 1; number <= 5; ++number) {
    // One minute more than the half hour, so the box is ready without resting on the exact second.
    player.skip(31min);
    player.settle();
    player.tap("button_gift_box");
    player.settle();
    ASSERT_TRUE(player.sees("node_possible")) << number;
    EXPECT_EQ(player.text("button_possible > num"), fmt::format("({}/20)", number));
    EXPECT_EQ(player.sees("icon_bonus"), number == 5) << "every fifth box is the bonus box, box " << number;
    if (number == 1 || number == 5) player.screenshot(fmt::format("gift_box_ready_{}", number));
    player.tap("button_possible");
    player.settle();
    player.run(1s);
    EXPECT_FALSE(player.layer().FindPopupUI(PopupId::GiftBox)->isVisible()) << number;
    const GiftBoxEvent* box = GlobalGameEventMgr::getInstancePtr()->giftBox.first();
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->openSent);
    // A fresh half hour is 1800 seconds; the margin of 100 allows for the time spent on receiving
    // and settling.
    EXPECT_GT(box->secondsLeft(), 1700) << "receiving restarts the countdown";
  }
}

/// Opens the offer that level 6 brings from the HUD's button, as a player who has just reached it.
void openLevelOffer(Player& player) {
  // The account must already be at level 6. With 5 as the last level acknowledged, level 6 is
  // still news when the player logs in again, so this has to be set before the relogin.
  userInfo().acknowledgedLevel = 5;
  ShopManager::getInstancePtr()->EnableLevelTimeData(5);
  player.settle();
  player.relogin();
  player.tap("button_level_package");
  player.settle();
}

TEST(Shop, ALevelOfferOpensFromTheHudAndBuysThroughTheStore) {
  Player player{Account::afterTutorial().atLevel(6)};
  openLevelOffer(player);
  ASSERT_TRUE(player.layer().FindPopupUI(PopupId::LevelGoods)->isVisible());
  // The remaining time is compared as text, so two seconds are enough to show that the countdown
  // runs.
  const std::string left = player.text("node_ing > num");
  player.run(2s);
  EXPECT_NE(player.text("node_ing > num"), left);
  player.screenshot("level_package");
  player.buy("button_purchase");
  player.waitForMessage(MessageId::PurchaseCompleted);
  EXPECT_TRUE(shop().GetPackageGoods(2002));
}

TEST(Shop, TheLevelRewardFundAndPackageEventsShowAndClaim) {
  Player player{Account::afterTutorial().atLevel(10)};
  player.open(PopupId::LevelUpEvent);
  player.screenshot("level_up_event");
  auto& levels = dynamic_cast<GameLevelUpEventUI&>(*player.layer().FindPopupUI(PopupId::LevelUpEvent));
  // Empties the commands gathered while the popup opened, so that the check below sees just what
  // the tap sent.
  player.takeCommands();
  player.tap(levels.list()->contentAt(2)->findByName("button_reward"));  // level 15
  player.settle();
  EXPECT_TRUE(player.takeCommands().empty()) << "a level not reached sends nothing";
  player.screenshot("level_up_event_not_reached");
  player.confirm();
  const size_t gifts = giftCount();
  // The first row's level is within the account's 10, so the same button that was refused on the
  // third row now brings a gift.
  player.tap(levels.list()->contentAt(0)->findByName("button_reward"));
  player.settle();
  EXPECT_EQ(giftCount(), gifts + 1);
  player.back();
  player.settle();
  player.run(2s);  // the claimed reward's flight ends

  player.open(PopupId::FundEvent);
  player.screenshot("fund_event_before");
  player.back();
  player.settle();

  player.open(PopupId::PackageEvent);
  EXPECT_EQ(player.text("node_progress > num"), "(0/4)");
  EXPECT_FALSE(player.layer().FindPopupUI(PopupId::PackageEvent)->findByName("button_reward")->isVisible());
  player.screenshot("package_event");
}

TEST(Shop, AFundOrBundleBoughtFromItsPopupIsShownBoughtAndNotSoldAgain) {
  Player player{Account::afterTutorial().atLevel(10)};
  player.open(PopupId::FundEvent);
  player.buy("button_goods_1");
  player.waitForMessage(MessageId::PurchaseCompleted);
  player.confirm();
  ASSERT_TRUE(shop().GetFondGoods(4001));
  // Counted after the purchase, so its own billing request is included and any further one shows
  // as a difference.
  const size_t asked = player.hostCalls("requestBilling").size();
  EXPECT_FALSE(player.sees("button_goods_1")) << "the page turns to the bought fund's steps";
  // Runs only when the expectation above has failed; it then tells whether the button left on the
  // screen would really sell the fund twice.
  if (player.sees("button_goods_1")) {
    player.tap("button_goods_1");
    player.settle();
  }
  EXPECT_EQ(player.hostCalls("requestBilling").size(), asked) << "a bought fund is not sold again";
  player.screenshot("fund_event_bought");
  player.back();
  player.settle();

  buyTheFirstBundle(player);
  // Buying one bundle must not withdraw its neighbour.
  EXPECT_TRUE(player.sees("node_package_2 > button_purchase"));
  player.screenshot("package_event_one_bought");
}

/// The news of the shop reaches one handler at a time, and the shop and its event pages each want it: whichever was
/// made last, the one that shows redraws what its purchase or its claim changed.
TEST(Shop, TheShopAndEachEventPageShowWhatTheirPurchaseOrClaimChangedWhicheverWasMadeLast) {
  constexpr DataId kAttendanceFund = 4002;
  constexpr int kGrowthPage = 4;
  Player player{Account::afterTutorial().atLevel(10)};
  // Makes the bundles' popup first and the shop second; the fund's follows below. The purchases
  // and the claim then go through them in another order, so a page that is not the latest made has
  // to redraw too.
  for (const PopupId made : {PopupId::PackageEvent, PopupId::Shop}) {
    player.open(made);
    player.back();
    player.settle();
  }
  // The shop was closed by going back but is still found in the layer, and this reference is used
  // again when it reopens.
  auto& store = dynamic_cast<GameShopPopupUI&>(*player.layer().FindPopupUI(PopupId::Shop));
  // The fund popup makes its attendance page, then its growth page, which opens first.
  player.open(PopupId::FundEvent);
  // Leaves the growth page for the attendance page, which was made before it and so is not the
  // latest to ask for the news.
  player.tap("button_1");
  player.settle();
  player.buy("button_goods_1");
  player.waitForMessage(MessageId::PurchaseCompleted);
  player.confirm();
  ASSERT_TRUE(shop().GetFondGoods(kAttendanceFund));
  EXPECT_FALSE(player.sees("button_goods_1")) << "the attendance page turns to the bought fund's steps";
  player.back();
  player.settle();

  player.open(PopupId::Shop);
  store.SetSelectBtn(kGrowthPage);
  player.settle();
  const auto& growth = dynamic_cast<GameShopChildCrow&>(*store.pages()[kGrowthPage]);
  player.tap(growth.list()->contentAt(0)->findByName("button_reward"));
  player.settle();
  player.run(0.5s);
  // Settles first that the claim was recorded; if the expectations below fail, the fault lies in
  // the page's redrawing.
  ASSERT_EQ(shop().levelRewardsTaken.size(), 1u);
  EXPECT_FALSE(growth.list()->contentAt(0)->findByName("button_reward")->isVisibleInTree())
      << "a claimed level reward is offered no more";
  EXPECT_TRUE(growth.list()->contentAt(0)->findByName("notice")->isVisibleInTree());
  // The words on the claim's gift pass by over the shop.
  player.layer().CloseMsgPopup();
  player.back();
  player.settle();

  // The bundles' popup was made before the others, and its count and button must still follow its
  // own purchase.
  buyTheFirstBundle(player);
}

class LevelOffer : public testing::TestWithParam<engine::Size> {};

TEST_P(LevelOffer, SaysWhatItGivesBesideItsPicture) {
  Player player{Account::afterTutorial().atLevel(6), GetParam()};
  openLevelOffer(player);
  ASSERT_TRUE(player.layer().FindPopupUI(PopupId::LevelGoods)->isVisible());
  // The builder's kit: the three kinds of stone and the hour's speed-ups.
  const std::string contents = player.text("text_goods");
  // Three line breaks make four lines: one for each kind of stone and one for the speed-ups.
  EXPECT_EQ(std::ranges::count(contents, '\n'), 3) << contents;
  EXPECT_NE(contents.find("10,000"), std::string::npos) << contents;
  EXPECT_TRUE(player.sees("text_goods"));
  expectFits(player, topPopup(player.layer()), Placement::Centred, "level_package");
}

INSTANTIATE_TEST_SUITE_P(Windows, LevelOffer, testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

}  // namespace
