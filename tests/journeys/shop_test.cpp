/*
 * Takes a player who has finished the tutorial through the shop: its pages, the confirmation
 * before a purchase, the store, and the gift that comes after. In a typical purchase openShop
 * picks a page, buyAt or buyCell taps a goods' button and confirmPurchase says yes, after which
 * the test waits for the completion message and closes it. Where a test must see a request left
 * unanswered, it mutes the host's requestBilling. Others write a receipt straight into the stored
 * settings or hand goods straight to the layer, to reach states that tapping through the pages
 * does not give.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <json/value.h>

#include <functional>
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
#include "shop/store/game_shop_confirm_ui.h"
#include "shop/store/game_shop_popup_ui.h"
#include "shop/store/game_shop_tab_button.h"
#include "shop/store/pages/game_shop_child_crow.h"
#include "shop/store/pages/game_shop_child_gem.h"
#include "shop/store/pages/game_shop_child_relay.h"
#include "shop/store/pages/game_shop_gem_cell_ui.h"
#include "shop/store/pages/game_shop_relay_goods.h"
#include "support/engine/screen_fit.h"
#include "support/player.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

using testing::IsEmpty;

// Indexes into popup.pages(), so their order has to match the order of the pages. Seven are
// expected, numbered 0 to 6.
constexpr int kSpecials = 0;
constexpr int kRelay = 1;
constexpr int kGemShelf = 2;
constexpr int kMonthly = 3;
constexpr int kGrowth = 4;
constexpr int kGems = 5;
constexpr int kBundles = 6;

size_t giftCount() {
  return GamePostManager::getInstancePtr()->posts(ePostTabType::Gift).size();
}

ShopManager& shop() {
  return *ShopManager::getInstancePtr();
}

// The page is chosen on the popup itself, not by tapping a tab; the test that walks the tabs
// covers that way. Settling lets the page stand before its buttons are looked for.
GameShopPopupUI& openShop(Player& player, int page) {
  auto& popup = dynamic_cast<GameShopPopupUI&>(player.open(PopupId::Shop));
  popup.SetSelectBtn(page);
  player.settle();
  return popup;
}

/// The button of the visible page.
engine::Node* pageNode(GameShopPopupUI& popup, int page, std::string_view name) {
  // Searching below one page matters because names repeat: the monthly and growth pages both have
  // a button_purchase, and so has the confirmation.
  return popup.pages().at(page)->findByName(name);
}

bool confirmationShown(Player& player) {
  const CGameUI* confirmation = player.layer().FindPopupUI(PopupId::ShopConfirm);
  return confirmation && confirmation->isVisible();
}

/// Every goods asks first; this says yes.
void confirmPurchase(Player& player) {
  // The confirmation may come up some time after the tap, and a buy sent too early would miss its
  // button. player.buy also sees the store's sheet through, so the callers give no separate
  // answer.
  player.waitUntil([&] { return confirmationShown(player); });
  player.buy("button_purchase");
}

/// Taps the goods' button and buys it through its confirmation.
void buyAt(Player& player, GameShopPopupUI& popup, int page, std::string_view button) {
  player.tap(pageNode(popup, page, button));
  player.settle();
  confirmPurchase(player);
}

void buyCell(Player& player, engine::Node* cell) {
  player.tap(cell->findByName("button_purchase"));
  player.settle();
  confirmPurchase(player);
}

/// Taps the HUD's event button with that caption.
void tapEventButton(Player& player, std::string_view caption) {
  player.tap("button_event");
  player.run(0.5s);
  // Event buttons share the node name button_icon, so they are told apart by the caption, which
  // sits beside the icon under the same parent. Icons without a text node are passed over.
  for (engine::Node* button : player.findAll("button_icon")) {
    const engine::Node* text = button->parent()->findByName("text");
    if (text && text->displayedText() == caption) return player.tap(button);
  }
  ADD_FAILURE() << "no event button " << caption;
}

TEST(Shop, ItOpensFromTheHudAndFromEachEventButtonOnThatPage) {
  Player player{Account::afterTutorial()};
  player.tap("button_shop");
  player.settle();
  auto& popup = dynamic_cast<GameShopPopupUI&>(*player.layer().FindPopupUI(PopupId::Shop));
  EXPECT_EQ(popup.tabs().size(), 7u);
  EXPECT_TRUE(popup.pages()[kSpecials]->isVisible());
  for (int page = 0; page < 7; ++page) {
    player.tap(static_cast<engine::Node*>(popup.tabs()[page]->button()));
    player.settle();
    player.run(0.3s);
    EXPECT_TRUE(popup.pages()[page]->isVisible()) << page;
    player.screenshot(fmt::format("shop_page_{}", page));
  }
  player.tap("button_info");
  player.settle();
  player.screenshot("shop_info");
  player.back();
  player.settle();
  // The first back closes the shop left open by the tab walk, later ones the shop opened by the
  // previous caption. The popup reference taken at the start is read again after each reopening,
  // so the test counts on the shop staying the same object.
  for (auto [caption, page] : {std::pair{"Growth", kGrowth},
                               {"Bundles", kBundles},
                               {"Gems", kGems},
                               {"Savings", kMonthly},
                               {"Specials", kSpecials}}) {
    player.back();
    player.settle();
    tapEventButton(player, caption);
    player.settle();
    EXPECT_TRUE(popup.isVisible() && popup.pages()[page]->isVisible()) << caption;
  }
}

TEST(Shop, AConfirmedGoodsIsBoughtThroughTheStoreAndArrivesAsAGift) {
  Player player{Account::afterTutorial()};
  auto& popup = openShop(player, kSpecials);
  const size_t gifts = giftCount();
  player.takeCommands();
  player.tap(pageNode(popup, kSpecials, "button_purchase_2"));
  player.settle();
  EXPECT_TRUE(confirmationShown(player));
  player.screenshot("shop_confirm_big");
  player.buy("button_purchase");
  player.waitForMessage(MessageId::PurchaseCompleted);
  EXPECT_FALSE(player.layer().FindPopupUI(PopupId::ShopConfirm)->isVisible());
  EXPECT_EQ(giftCount(), gifts + 1);
  EXPECT_TRUE(shop().GetPackageGoods(2002));
  const auto commands = player.takeCommands();
  EXPECT_NE(std::ranges::find(commands, "shop_package_purchase"), commands.end());
  EXPECT_TRUE(KeptReceipts::load().empty()) << "an answered receipt is forgotten";
  player.confirm();

  // The first offer asks in the small layout, of its own goods.
  player.tap(pageNode(popup, kSpecials, "button_purchase_1"));
  player.settle();
  const auto& confirm = dynamic_cast<GameShopConfirmUI&>(*player.layer().FindPopupUI(PopupId::ShopConfirm));
  EXPECT_TRUE(confirm.isVisible());
  ASSERT_TRUE(confirm.goods());
  // Comparing with the page's first goods proves that the confirmation was filled anew, and not
  // left with the goods bought just before.
  EXPECT_EQ(confirm.goods()->goodsId, popup.pages()[kSpecials]->goods().front().goodsId);
  EXPECT_EQ(confirm.layoutIndex(), 0);
  player.screenshot("shop_confirm_small");
}

TEST(Shop, EveryGoodsOfEveryPageAsksBeforeTheStoreIsCalled) {
  Player player{Account::afterTutorial()};
  player.muteHost("requestBilling");
  for (const int page : {kSpecials, kRelay, kGemShelf, kMonthly, kGrowth, kGems, kBundles}) {
    auto& popup = openShop(player, page);
    // Found again before each tap, as a page may rebuild its goods when it shows again.
    const auto buttons = [&] {
      std::vector<engine::Ref<engine::Node>> found;
      // A std::function is used because the lambda has to call itself to go down through the
      // children. Children are walked even below a hidden node, and the prefix also matches
      // numbered names such as button_purchase_2.
      const std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
        if (node.name().starts_with("button_purchase") && node.isVisible()) found.emplace_back(&node);
        for (engine::Node* child : node.children()) walk(*child);
      };
      walk(*popup.pages().at(page));
      return found;
    };
    const size_t count = buttons().size();
    ASSERT_GT(count, 0u) << page;
    int asked = 0;
    for (size_t index = 0; index < count; ++index) {
      const auto shown = buttons();
      // The count comes from the first look, so a page that later shows fewer buttons ends the
      // loop instead of being read past its end.
      if (index >= shown.size()) break;
      const engine::Ref<engine::Node> button = shown[index];
      try {
        player.tap(button);
      } catch (const DriverError&) {
        continue;  // scrolled out of the page's list
      }
      player.settle();
      // Some buttons open no confirmation, such as those of locked relay goods. They are passed
      // over, provided that the tap has not called the store.
      if (!confirmationShown(player)) {
        EXPECT_TRUE(player.hostCalls("requestBilling").empty()) << page << " " << button->name() << " at one tap";
        continue;
      }
      ++asked;
      if (page == kGems || page == kBundles) player.screenshot(fmt::format("shop_confirm_page_{}", page));
      player.back();
      player.settle();
    }
    // Without this a page whose buttons were all skipped would pass with nothing checked.
    EXPECT_GT(asked, 0) << page;
  }
  EXPECT_TRUE(player.hostCalls("requestBilling").empty());
}

TEST(Shop, TheRelaySellsInOrderAndTheGemPageDropsAOneTimeGoods) {
  Player player{Account::afterTutorial()};
  auto& popup = openShop(player, kRelay);
  const auto& relay = dynamic_cast<GameShopChildRelay&>(*popup.pages()[kRelay]);
  using State = GameShopRelayGoods::State;
  ASSERT_EQ(relay.cells().size(), 3u);
  EXPECT_EQ(relay.cells()[1]->state(), State::Locked);
  player.tap(relay.cells()[1]->findByName("button_purchase"));
  player.settle();
  EXPECT_FALSE(player.seesMessage(MessageId::PurchaseCompleted)) << "a locked goods is not sold";
  EXPECT_FALSE(confirmationShown(player));
  buyCell(player, relay.cells()[0]);
  player.waitForMessage(MessageId::PurchaseCompleted);
  player.confirm();
  // One purchase moves the chain by one step: the first goods becomes Bought, the second goes from
  // Locked to Open, and the third is still Locked.
  EXPECT_EQ(relay.cells()[0]->state(), State::Bought);
  EXPECT_EQ(relay.cells()[1]->state(), State::Open);
  EXPECT_EQ(relay.cells()[2]->state(), State::Locked);
  player.screenshot("shop_relay_after_one");

  popup.SetSelectBtn(kGems);
  player.settle();
  const auto& gems = dynamic_cast<GameShopChildGem&>(*popup.pages()[kGems]);
  ASSERT_EQ(gems.cells().size(), 5u);
  buyCell(player, gems.cells()[0]);
  player.waitForMessage(MessageId::PurchaseCompleted);
  player.confirm();
  EXPECT_EQ(gems.cells().size(), 4u) << "the one-time goods leaves the list";
  // Index 0 now holds another goods, since the one bought first has left the list. Buying this one
  // keeps four cells, so the count tells a repeatable goods from a one-time one.
  buyCell(player, gems.cells()[0]);
  player.waitForMessage(MessageId::PurchaseCompleted);
  player.confirm();
  EXPECT_EQ(gems.cells().size(), 4u) << "gems can be bought again";
}

TEST(Shop, TheMonthlyGoodsCountsDownAndBuysAgain) {
  Player player{Account::afterTutorial()};
  auto& popup = openShop(player, kMonthly);
  EXPECT_FALSE(pageNode(popup, kMonthly, "node_ing")->isVisible());
  buyAt(player, popup, kMonthly, "button_purchase");
  player.waitForMessage(MessageId::PurchaseCompleted);
  player.confirm();
  EXPECT_TRUE(pageNode(popup, kMonthly, "node_ing")->isVisible());
  const std::string before = pageNode(popup, kMonthly, "num")->displayedText();
  player.run(2s);
  EXPECT_NE(pageNode(popup, kMonthly, "num")->displayedText(), before);
  player.screenshot("shop_monthly_running");
  EXPECT_TRUE(pageNode(popup, kMonthly, "button_purchase")->isVisible());
}

TEST(Shop, FourBundlesEarnTheBonusOnce) {
  Player player{Account::afterTutorial()};
  auto& popup = openShop(player, kBundles);
  const size_t gifts = giftCount();
  for (int bundle = 1; bundle <= 4; ++bundle) {
    // Checked before each purchase, with 0, 1, 2 and 3 bundles bought, so the reward cannot come
    // early.
    EXPECT_FALSE(pageNode(popup, kBundles, "button_reward")->isVisible());
    buyAt(player, popup, kBundles, fmt::format("button_purchase_{}", bundle));
    player.waitForMessage(MessageId::PurchaseCompleted);
    player.confirm();
    EXPECT_FALSE(pageNode(popup, kBundles, fmt::format("button_purchase_{}", bundle))->isVisible());
  }
  EXPECT_TRUE(pageNode(popup, kBundles, "button_reward")->isVisible());
  player.screenshot("shop_bundles_four");
  player.tap(pageNode(popup, kBundles, "button_reward"));
  player.settle();
  EXPECT_TRUE(pageNode(popup, kBundles, "text_notice")->isVisible());
  EXPECT_FALSE(pageNode(popup, kBundles, "num_purchase")->isVisible());
  // Five gifts are four bundles and one bonus.
  EXPECT_EQ(giftCount(), gifts + 5);
  player.screenshot("shop_bundles_done");
}

TEST(Shop, ASecondBuyWhileOneIsPendingDoesNothing) {
  Player player{Account::afterTutorial()};
  player.muteHost("requestBilling");
  auto& popup = openShop(player, kMonthly);
  player.tap(pageNode(popup, kMonthly, "button_purchase"));
  player.settle();
  player.waitUntil([&] { return confirmationShown(player); });
  // The store does not answer, so the purchase stays pending.
  for (int tap = 0; tap < 2; ++tap) {
    player.tap("button_purchase");
    player.settle();
  }
  // The first tap asks the store and, with no answer, leaves the purchase pending; the second has
  // to be ignored, giving one request for two taps.
  EXPECT_EQ(player.hostCalls("requestBilling").size(), 1u);
}

/// Leaves a receipt as a purchase does when the game stops before the server has answered.
void leaveReceipt(const std::string& order) {
  // Writes the stored list itself, so no purchase has to be broken off midway. The list becomes
  // this one row, whatever it held before.
  Json::Value receipt;
  receipt["orderId"] = order;
  receipt["productId"] = "corvane.goods.2001";
  Json::Value row{Json::arrayValue};
  // The receipt goes into the row as text, not as an object, so it is JSON inside JSON and has
  // been encoded twice by the time the list is stored. The order of the cells has to stay as
  // KeptReceipts reads it.
  for (const Json::Value& cell : {Json::Value{2}, Json::Value{2001}, Json::Value{0},
                                  Json::Value{engine::toJsonText(receipt)}, Json::Value{"unsigned"}}) {
    row.append(cell);
  }
  Json::Value rows{Json::arrayValue};
  rows.append(row);
  NGameDbMgr::setStringForKey("SHOP_RECEIPTS", engine::toJsonText(rows));
}

TEST(Shop, AReceiptLeftUnansweredIsReportedAfterTheNextLoginAndPaysOnce) {
  Player player{Account::afterTutorial()};
  leaveReceipt("desktop.kept");
  EXPECT_EQ(KeptReceipts::load().size(), 1u);
  // Emptied before the login, so that the purchase command found afterwards must come from the
  // login's own report of the receipt.
  player.takeCommands();
  player.relogin();
  player.settle();
  const auto commands = player.takeCommands();
  EXPECT_NE(std::ranges::find(commands, "shop_package_purchase"), commands.end())
      << fmt::format("{}", fmt::join(commands, " "));
  EXPECT_TRUE(KeptReceipts::load().empty());
  EXPECT_TRUE(shop().GetPackageGoods(2001));
  const size_t gifts = giftCount();

  // The same order id as before: the server refuses it the second time, which removes the receipt
  // yet adds no gift.
  leaveReceipt("desktop.kept");
  player.relogin();
  player.settle();
  EXPECT_TRUE(KeptReceipts::load().empty()) << "the server's refusal settles it too";
  EXPECT_EQ(giftCount(), gifts);
}

TEST(Shop, TheFirstPurchaseOffersTheShopThenItsRewardOnce) {
  Player player{Account::afterTutorial()};
  player.tap("button_first_purchase");
  player.settle();
  EXPECT_TRUE(player.sees("button_link") && !player.sees("button_reward"));
  player.screenshot("first_purchase_offer");
  player.tap("button_link");
  player.settle();
  auto& popup = dynamic_cast<GameShopPopupUI&>(*player.layer().FindPopupUI(PopupId::Shop));
  ASSERT_TRUE(popup.isVisible());
  popup.SetSelectBtn(kMonthly);
  player.settle();
  buyAt(player, popup, kMonthly, "button_purchase");
  player.waitForMessage(MessageId::PurchaseCompleted);
  player.confirm();

  player.open(PopupId::FirstPurchase);
  EXPECT_TRUE(player.sees("button_reward") && !player.sees("button_link"));
  const size_t gifts = giftCount();
  player.tap("button_reward");
  player.settle();
  EXPECT_EQ(giftCount(), gifts + 1);
  EXPECT_TRUE(player.sees("notice") && !player.sees("button_reward"));
  player.screenshot("first_purchase_taken");
}

TEST(Shop, AReachedGrowthLevelPaysItsRewardAndItsFundStep) {
  // Level 10 reaches the step of the first cell but not that of the third, which is level 15, so
  // both a payable and a locked row are on the page.
  Player player{Account::afterTutorial().atLevel(10)};
  auto& popup = openShop(player, kGrowth);
  player.takeCommands();
  buyAt(player, popup, kGrowth, "button_purchase");
  player.waitForMessage(MessageId::PurchaseCompleted);
  player.confirm();
  player.run(0.5s);
  EXPECT_TRUE(ShopManager::getInstancePtr()->GetFondGoods(4001));
  player.screenshot("shop_growth_bought");

  const size_t gifts = giftCount();
  const auto& growth = dynamic_cast<GameShopChildCrow&>(*popup.pages()[kGrowth]);
  // Looks the content up at each use, as a kept pointer could go stale when the list fills its
  // cells again.
  const auto cell = [&](int index) { return growth.list()->contentAt(index); };
  ASSERT_TRUE(cell(0) && cell(2));
  EXPECT_TRUE(cell(2)->findByName("button_reward_special_no")->isVisible()) << "level 15 is not reached";
  EXPECT_EQ(player.takeCommands().size(), 1u) << "only the purchase";
  // The special button takes the bought fund's step, recorded in takenSteps, and the plain button
  // further down takes the level reward, recorded in levelRewardsTaken. Each gives one gift, hence
  // gifts + 1 and then gifts + 2.
  player.tap(cell(0)->findByName("button_reward_special"));
  player.settle();
  player.run(0.5s);
  EXPECT_EQ(giftCount(), gifts + 1);
  const sShopFundGoods* fund = ShopManager::getInstancePtr()->GetFondGoods(4001);
  ASSERT_TRUE(fund);
  EXPECT_EQ(fund->takenSteps.size(), 1u);
  EXPECT_TRUE(cell(0)->findByName("notice_special")->isVisible());
  player.tap(cell(0)->findByName("button_reward"));
  player.settle();
  player.run(0.5s);
  EXPECT_EQ(giftCount(), gifts + 2);
  EXPECT_EQ(ShopManager::getInstancePtr()->levelRewardsTaken.size(), 1u);
  player.screenshot("shop_growth_claimed");

  // The fund popup now lists the bought fund's steps, the first taken.
  player.back();
  player.settle();
  player.open(PopupId::FundEvent);
  player.run(0.3s);
  EXPECT_TRUE(player.sees("icon_reward_complete"));
  player.screenshot("fund_event_after");
}

TEST(Shop, GoodsWithoutAStoreIdOrAKnownKindStartNoStorePurchase) {
  Player player{Account::afterTutorial()};
  // Each of the three lacks one thing: the first its productId, the second a known kind, the third
  // any kind at all.
  for (const sShopGoodsInfo& goods :
       {sShopGoodsInfo{.goodsId = 2001, .kind = GoodsKind::Package},
        sShopGoodsInfo{.goodsId = 2001, .kind = GoodsKind{6}, .productId = "corvane.goods.2001"},
        sShopGoodsInfo{.goodsId = 2001, .kind = GoodsKind::None, .productId = "corvane.goods.2001"}}) {
    player.layer().ShowConfirmUI(&goods);
    player.settle();
  }
  EXPECT_TRUE(player.hostCalls("requestBilling").empty());
  // The counterpart: it differs from the first by its productId and from the others by its kind,
  // so the single request shows that these fields, and not the way of calling, held the three
  // back.
  const sShopGoodsInfo sellable{.goodsId = 2001, .kind = GoodsKind::Package, .productId = "corvane.goods.2001"};
  player.layer().ShowConfirmUI(&sellable);
  player.settle();
  EXPECT_EQ(player.hostCalls("requestBilling").size(), 1u);
}

class ShopWindow : public testing::TestWithParam<engine::Size> {};

TEST_P(ShopWindow, ThePopupsFitIt) {
  Player player{Account::afterTutorial(), GetParam()};
  for (auto [popup, name] : {std::pair{PopupId::Shop, "shop"},
                             {PopupId::AttendEvent, "attendance"},
                             {PopupId::GiftBox, "gift_box"},
                             {PopupId::FirstPurchase, "first_purchase"},
                             {PopupId::FundEvent, "fund_event"},
                             {PopupId::LevelUpEvent, "level_up_event"},
                             {PopupId::PackageEvent, "package_event"}}) {
    engine::Node& screen = player.open(popup);
    player.run(0.3s);
    expectFits(player, screen, Placement::Centred, name);
    player.back();
    player.settle();
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ShopWindow, testing::Values(kWideWindow, kNarrowWindow), windowName);

TEST(Shop, AServerRefusalShowsItsErrorAndChangesNothing) {
  Player player{Account::afterTutorial()};
  auto& popup = openShop(player, kGems);
  const auto& gems = dynamic_cast<GameShopChildGem&>(*popup.pages()[kGems]);
  // A copy, not a reference, because buying it takes this goods off the page's list and front()
  // would then be another one. The copy also makes a second try possible when no cell for it is
  // left.
  const sShopGoodsInfo once = gems.goods().front();  // sold once
  player.layer().ShowConfirmUI(&once);
  player.settle();
  confirmPurchase(player);
  player.waitForMessage(MessageId::PurchaseCompleted);
  player.confirm();
  const size_t gifts = giftCount();
  // Both baselines are taken after the successful purchase, so the refused one must leave the
  // gifts and the cells just as they are here.
  const size_t cells = gems.cells().size();
  player.layer().ShowConfirmUI(&once);
  player.settle();
  confirmPurchase(player);
  EXPECT_TRUE(player.seesText("You cannot buy any more of this."));
  EXPECT_FALSE(player.seesMessage(MessageId::PurchaseCompleted));
  EXPECT_EQ(giftCount(), gifts);
  EXPECT_EQ(gems.cells().size(), cells);
  EXPECT_TRUE(KeptReceipts::load().empty()) << "a refused receipt is settled";
  player.screenshot("shop_refused");
}

}  // namespace
