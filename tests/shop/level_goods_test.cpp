#include <json/value.h>

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/net/json_text.h"
#include "engine/storage/files.h"
#include "engine/widgets/text.h"
#include "net/connection/net_user_info.h"
#include "platform/activity.h"
#include "platform/in_app.h"
#include "player/shop/shop_manager.h"
#include "registry/shop_page.h"
#include "shop/events/packages/game_level_goods_ui.h"
#include "shop/model/shop_goods.h"
#include "shop/store/game_shop_confirm_ui.h"
#include "support/engine/temp_dir.h"
#include "support/screen_driver.h"

namespace {

/// The host, which notes the store purchases that the game asks of it.
class Store : public Activity {
 public:
  Store() { InApp::getInstancePtr()->setReady(true); }
  ~Store() override { InApp::getInstancePtr()->setReady(false); }

  std::vector<std::string> purchases;

 private:
  void onCall(std::string_view method, const Arguments& arguments) override {
    if (method == "requestBilling") purchases.push_back(std::get<std::string>(arguments.front()));
  }
};

// Level 1 opens goods that the goods table sells; level 2 opens goods that it has no row for.
constexpr std::string_view kLevelOffers = R"({"Directory": "Img_etc/", "FirstEventImg": "first_purchase.png",
    "LevelShopID": [[1, 2002, "level_offer_builder.png", 60], [2, 9999, "level_offer_scout.png", 60]]})";

TEST(LevelPackage, AnOfferWithoutAGoodsRowEmptiesTheEntryThatTheLastOfferFilled) {
  ScreenDriver driver;
  ShopManager& shop = *ShopManager::getInstancePtr();
  {
    const TempDir folder;
    folder.write("jsondata/UIDATA/LevelShopInfo.json", kLevelOffers);
    auto& files = engine::Files::instance();
    const auto searchPaths = files.searchPaths();
    files.addSearchPath(folder.path().string(), engine::Files::Priority::First);
    shop.LoadJson();
    files.setSearchPaths(searchPaths);
  }
  const Json::Value offers = engine::parseJsonText("[[2002, 3600, 3600], [9999, 3600, 3600]]").value_or(Json::Value{});
  shop.ShopTimeData(Reply{offers});

  Store store;
  userInfo().level = 1;
  auto& popup = driver.open<GameLevelGoodsUI>();
  popup.SetUI();
  ASSERT_EQ(popup.goods().goodsId, 2002);
  EXPECT_FALSE(popup.goods().productId.empty());
  EXPECT_TRUE(isSellable(popup.goods()));
  // It says what it gives, as the shop's cell for those goods does.
  EXPECT_EQ(driver.get<engine::Text>("text_goods").text(), goodsContents(ShopPage::Special, 2002));
  EXPECT_NE(driver.get<engine::Text>("text_goods").text(), "");
  popup.onBuy();
  ASSERT_EQ(store.purchases, std::vector{popup.goods().productId});
  InApp::getInstancePtr()->responseInApp(false, "cancelled", "", "");

  userInfo().level = 2;
  popup.SetUI();
  EXPECT_EQ(popup.goods().goodsId, 9999);
  EXPECT_EQ(popup.goods().kind, GoodsKind::None);
  EXPECT_TRUE(popup.goods().productId.empty());
  EXPECT_FALSE(isSellable(popup.goods()));
  EXPECT_EQ(driver.get<engine::Text>("text_goods").text(), "") << "nothing of the last offer's goods";
  popup.onBuy();
  EXPECT_EQ(store.purchases.size(), 1U) << "the buy button must start no store purchase";
}

/// Goods of the fund pages, as a screen that sells them fills them.
sShopGoodsInfo fund(int32_t id) {
  sShopGoodsInfo goods;
  goods.goodsId = id;
  EXPECT_TRUE(fillShopGoods(ShopPage::Crow, goods)) << id;
  goods.confirmPicture = "Img_etc/shop_goods_4001.png";
  return goods;
}

TEST(PurchaseConfirmation, NamesAndBuysTheGoodsItOpenedForAfterTheirScreenFillsItsOwnAgain) {
  ScreenDriver driver;
  Store store;
  ShopManager::getInstancePtr()->LoadJson();
  std::vector<sShopGoodsInfo> offered{fund(4001)};
  const sShopGoodsInfo growth = offered.front();
  auto& confirm = driver.open<GameShopConfirmUI>();
  confirm.SetShopConfirm(&offered.front());
  // The screen that asked fills its list again, in the same place, with other goods.
  offered.clear();
  offered.push_back(fund(4002));
  ASSERT_NE(offered.front().productId, growth.productId);
  ASSERT_NE(offered.front().contents, growth.contents);
  ASSERT_TRUE(confirm.goods());
  EXPECT_EQ(confirm.goods()->goodsId, 4001);
  EXPECT_EQ(driver.get<engine::Text>("text_goods").text(), growth.contents);
  // And then lets them go altogether.
  offered = {};
  driver.tap("button_purchase");
  EXPECT_EQ(store.purchases, std::vector{growth.productId});
  InApp::getInstancePtr()->responseInApp(false, "cancelled", "", "");
}

}  // namespace
