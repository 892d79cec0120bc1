/*
 * Plays purchases of a pocket of gems up to the store's own sheet and checks what happens while it
 * waits, when it is cancelled and when the game is left meanwhile. askForPocketOfGems drives the
 * way from the lobby to the sheet, and the tests then leave the sheet standing, answer it or stay
 * away. Results are read from four places: the commands sent, the gifts in the mail, the kept
 * receipts and the nodes on screen. Reading the commands also uses them up, so the order of those
 * reads matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/store_sheet.h"
#include "mail/model/game_post_manager.h"
#include "registry/post_tab.h"
#include "shop/model/kept_receipts.h"
#include "shop/store/game_shop_popup_ui.h"
#include "shop/store/pages/game_shop_child_gem.h"
#include "shop/store/pages/game_shop_gem_cell_ui.h"
#include "support/engine/screen_fit.h"
#include "support/player.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/messages/game_msg_popup.h"

namespace {

constexpr int kGemsPage = 5;
constexpr auto kPurchaseCommand = "shop_always_purchase";

size_t giftCount() {
  return GamePostManager::getInstancePtr()->posts(ePostTabType::Gift).size();
}

// True when the tier holds at least one visible direct child; a tier that is null or empty counts
// as showing nothing.
bool shows(Player& player, LayerTier tier) {
  const engine::Node* nodes = player.layer().tier(tier);
  return nodes && std::ranges::any_of(nodes->children(), [](const auto& node) { return node->isVisible(); });
}

/// Any message box, an error's included.
bool showsABox(Player& player) {
  const engine::Node* boxes = player.layer().tier(LayerTier::MsgPopup);
  return boxes && std::ranges::any_of(boxes->children(), [](const auto& node) {
           return node->isVisible() && dynamic_cast<const GameMsgPopup*>(node.get());
         });
}

bool confirmationShown(Player& player) {
  // The popup can still be found after it has closed, so being found is not enough and visibility
  // is asked too.
  const CGameUI* confirmation = player.layer().FindPopupUI(PopupId::ShopConfirm);
  return confirmation && confirmation->isVisible();
}

// Taking the commands empties the record, so a call counts the purchases sent since the previous
// take, and a second call straight after gives 0.
long purchasesSent(Player& player) {
  const auto commands = player.takeCommands();
  return std::ranges::count(commands, std::string{kPurchaseCommand});
}

/// From the lobby to the store's sheet for the gems page's pocket of gems, through its confirmation.
void askForPocketOfGems(Player& player) {
  auto& popup = dynamic_cast<GameShopPopupUI&>(player.open(PopupId::Shop));
  popup.SetSelectBtn(kGemsPage);
  player.settle();
  const auto& page = dynamic_cast<GameShopChildGem&>(*popup.pages().at(kGemsPage));
  player.tap(page.cells().at(1)->findByName("button_purchase"));
  player.settle();
  player.waitUntil([&] { return confirmationShown(player); });
  // A plain tap stops at the open sheet, whereas player.buy in StoreCancel runs through to the
  // completed purchase; the callers need the sheet still waiting for an answer.
  player.tap("button_purchase");
  player.waitFor(StoreSheet::kName);
}

class StoreSheetWindow : public testing::TestWithParam<engine::Size> {};

TEST_P(StoreSheetWindow, TheSheetNamesTheGoodsAndTheirPriceAndWaitsWithTheGameBelowUntouchable) {
  Player player{Account::afterTutorial(), GetParam()};
  const size_t gifts = giftCount();
  player.takeCommands();
  askForPocketOfGems(player);
  const engine::Ref<engine::Node> confirm =
      player.layer().FindPopupUI(PopupId::ShopConfirm)->findByName("button_purchase");
  player.run(3s);
  player.settle();
  EXPECT_EQ(player.text("store_sheet > text_goods"), "Pocket of Gems");
  EXPECT_EQ(player.text("store_sheet > text_price"), "$1");
  EXPECT_TRUE(player.seesText("Buy") && player.seesText("Cancel"));
  expectFits(player, player.get(StoreSheet::kName), Placement::Free, "store_sheet");

  // The confirmation's buy button lies under the sheet.
  player.tapAt(confirm->toWorld(confirm->contentSize().center()));
  player.settle();
  // The one request is from opening the sheet. The tap was aimed at a point, not at a node, so
  // whatever lies on top takes it; a second request or sheet would mean the touch had got through.
  EXPECT_EQ(player.hostCalls("requestBilling").size(), 1u);
  EXPECT_EQ(player.findAll(StoreSheet::kName).size(), 1u);
  EXPECT_EQ(purchasesSent(player), 0);
  EXPECT_EQ(giftCount(), gifts);
}

INSTANTIATE_TEST_SUITE_P(Windows, StoreSheetWindow,
                         testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow), windowName);

/// The player's ways out of the store's sheet: its "Cancel", or Back, which closes only the sheet, as on a phone.
class StoreCancel : public testing::TestWithParam<bool> {};

TEST_P(StoreCancel, ACancelInTheStoreLeavesNothingHalfDoneAndTheNextPurchaseGoesThroughOnce) {
  const bool byBack = GetParam();
  Player player{Account::afterTutorial()};
  const size_t gifts = giftCount();
  const int64_t gems = player.cash(eCashType::Gem);
  askForPocketOfGems(player);
  // Drops what was sent on the way to the sheet, so the count below covers just the cancel and
  // what follows it.
  player.takeCommands();
  if (byBack) {
    player.back();
    player.waitUntilGone(StoreSheet::kName);
    player.settle();
  } else {
    player.answerStore(false);
  }
  // The extra second gives a late command, lock or message box time to show before their absence
  // is checked.
  player.run(1s);
  EXPECT_EQ(purchasesSent(player), 0);
  EXPECT_TRUE(KeptReceipts::load().empty());
  EXPECT_FALSE(shows(player, LayerTier::Lock)) << "no touch lock stays";
  EXPECT_FALSE(showsABox(player)) << "the player's own cancel needs no box";
  EXPECT_TRUE(confirmationShown(player)) << "the goods stand as they were";
  EXPECT_EQ(giftCount(), gifts);
  player.screenshot("store_sheet_cancelled");

  player.buy("button_purchase");
  player.waitForMessage(MessageId::PurchaseCompleted);
  EXPECT_TRUE(showsABox(player));
  player.confirm();
  player.run(2s);
  player.settle();
  // The earlier count took the commands away, so this 1 is the second attempt alone.
  EXPECT_EQ(purchasesSent(player), 1);
  EXPECT_EQ(giftCount(), gifts + 1);
  EXPECT_TRUE(KeptReceipts::load().empty());
  EXPECT_EQ(player.cash(eCashType::Gem), gems) << "the gems come by mail";
  EXPECT_FALSE(player.sees(StoreSheet::kName));
}

INSTANTIATE_TEST_SUITE_P(Shop, StoreCancel, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Back" : "Cancel"; });

TEST(Shop, AnHourAwayEndsTheStoreSheetWithNothingBoughtAndAMinuteAwayLeavesItBuying) {
  Player player{Account::afterTutorial()};
  const size_t gifts = giftCount();
  askForPocketOfGems(player);
  // An hour brings the game back to the lobby without the sheet, while the 60 seconds below leave
  // the sheet open and able to buy.
  player.stayAway(1h);
  player.waitForScene(SceneType::Lobby);
  player.settle();
  EXPECT_FALSE(player.sees(StoreSheet::kName));
  EXPECT_EQ(purchasesSent(player), 0);
  EXPECT_TRUE(KeptReceipts::load().empty());
  EXPECT_EQ(giftCount(), gifts);

  askForPocketOfGems(player);
  player.stayAway(60s);
  player.settle();
  EXPECT_EQ(player.findAll(StoreSheet::kName).size(), 1u);
  player.answerStore(true);
  player.waitForMessage(MessageId::PurchaseCompleted);
  EXPECT_EQ(purchasesSent(player), 1) << "the sheet still buys after the refresh";
}

// What to know before buying stood once on the bright shop, whose buy buttons looked live around it.
TEST(Shop, WhatToKnowBeforeBuyingDarkensTheShopBeneathIt) {
  Player player{Account::afterTutorial()};
  player.tap("button_shop");
  player.settle();
  player.tap("button_info");
  player.settle();
  EXPECT_TRUE(darkensTheWindow(*player.layer().FindPopupUI(PopupId::ShopRetraction)));
}

}  // namespace
