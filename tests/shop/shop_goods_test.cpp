/*
 * Checks how a goods entry is put together from two sources, and what is derived from the reward
 * and level tables. readShopGoods() takes the id, pictures and layout from a JSON row;
 * fillShopGoods() then looks that id up in the table of the given page and adds the kind, price,
 * product id and contents. The id must therefore be set before the fill. The tests that use the
 * data tables create a ScreenDriver first.
 */
#include <json/value.h>

#include <gtest/gtest.h>

#include "data/json_file.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/events.h"
#include "data/records/shop.h"
#include "data/records/supplies.h"
#include "engine/net/json_text.h"
#include "shop/model/fund_reward.h"
#include "shop/model/level_up_groups.h"
#include "shop/model/shop_goods.h"
#include "shop/store/pages/game_shop_gem_cell_ui.h"
#include "support/screen_driver.h"

namespace {

// Text that cannot be parsed becomes a null value instead of an error, so a slip in a test row
// shows up only in the expectations that follow.
Json::Value parsed(std::string_view text) {
  return engine::parseJsonText(text).value_or(Json::Value{});
}

TEST(ShopGoods, AGoodsRowHasAConfirmationPictureOnlyWhenItNamesOne) {
  struct Case {
    const char* row;
    std::string confirm;
  };
  // A row holds the id, the picture, the layout flag and an optional confirmation picture. The
  // directory goes in front of a named picture, so "b.png" becomes "dir/b.png". A fourth element
  // that is absent, empty or null must give an empty string and not a bare "dir/", which would
  // look like a picture.
  for (const Case& each :
       {Case{R"([2001, "a.png", true])", ""}, Case{R"([2001, "a.png", true, ""])", ""},
        Case{R"([2001, "a.png", true, null])", ""}, Case{R"([2001, "a.png", true, "b.png"])", "dir/b.png"}}) {
    const Json::Value row = parsed(each.row);
    const sShopGoodsInfo goods = readShopGoods(Reply{row}, "dir/");
    EXPECT_EQ(goods.goodsId, 2001);
    EXPECT_EQ(goods.picture, "dir/a.png");
    EXPECT_TRUE(goods.bigLayout);
    EXPECT_EQ(goods.confirmPicture, each.confirm) << each.row;
  }
}

TEST(ShopGoods, EachPageReadsItsOwnTable) {
  ScreenDriver driver;
  struct Case {
    ShopPage page;
    int goods;
    GoodsKind kind;
    int price;
  };
  // The pages differ in kind as well as in table, so a lookup in the wrong table fails or gives
  // another kind. The product id is a fixed prefix and the goods id: 3004 gives
  // corvane.goods.3004.
  for (const Case& each :
       {Case{ShopPage::Special, 2001, GoodsKind::Package, 3}, Case{ShopPage::Attend, 1001, GoodsKind::Monthly, 5},
        Case{ShopPage::Gem, 3004, GoodsKind::Always, 30}, Case{ShopPage::Crow, 4001, GoodsKind::Fund, 10},
        Case{ShopPage::Ssr, 5001, GoodsKind::Bundle, 10}}) {
    sShopGoodsInfo goods{.goodsId = each.goods};
    ASSERT_TRUE(fillShopGoods(each.page, goods)) << each.goods;
    EXPECT_EQ(goods.kind, each.kind);
    EXPECT_EQ(goods.price, each.price);
    EXPECT_EQ(goods.productId, fmt::format("corvane.goods.{}", each.goods));
    EXPECT_TRUE(isSellable(goods));
  }
  sShopGoodsInfo fund{.goodsId = 4001};
  ASSERT_TRUE(fillShopGoods(ShopPage::Crow, fund));
  EXPECT_EQ(fund.fundCategory, 1);

  // A goods of another table, or of none, is left as it was.
  sShopGoodsInfo missing{.goodsId = 4001, .price = 7};
  // The Crow page found 4001 just above, but the Special page has no row for it. The price of 7 is
  // a marker: a fill that wrote before it failed would change it. The kind stays None, and such
  // goods are not sellable.
  EXPECT_FALSE(fillShopGoods(ShopPage::Special, missing));
  EXPECT_EQ(missing.kind, GoodsKind::None);
  EXPECT_EQ(missing.price, 7);
  EXPECT_FALSE(isSellable(missing));
}

TEST(ShopGoods, EveryGoodsSaysWhatItGivesAndItsCellShowsIt) {
  ScreenDriver driver;
  struct Case {
    ShopPage page;
    int goods;
    std::string contents;
  };
  // Package goods get one line for each thing they give, monthly goods add a line for the daily
  // gift, and a fund names its gems with a thousands separator and the number of its steps.
  for (const Case& each :
       {Case{ShopPage::Gem, 3002, "550 Gems"}, Case{ShopPage::Special, 2004, "500 Gems\n10 Fighter summon tickets"},
        Case{ShopPage::Attend, 1001, "50 Gems\nAnd the same every day for 30 days"},
        Case{ShopPage::Crow, 4001, "3,000 Gems in 5 steps as you level up"}}) {
    sShopGoodsInfo goods{.goodsId = each.goods};
    ASSERT_TRUE(fillShopGoods(each.page, goods)) << each.goods;
    EXPECT_EQ(goods.contents, each.contents);
  }
  sShopGoodsInfo bundle{.goodsId = 5001};
  ASSERT_TRUE(fillShopGoods(ShopPage::Ssr, bundle));
  EXPECT_TRUE(bundle.contents.ends_with(" joins your school")) << bundle.contents;
  // The ending alone would also match a missing name, so the text has to be longer than the
  // ending.
  EXPECT_GT(bundle.contents.size(), std::string_view{" joins your school"}.size());

  // Every goods on sale, at every page, says something.
  Json::Value file;
  ASSERT_TRUE(NJsonParse(file, "jsondata/UIDATA/ShopChildUI.json"));
  // Pairs each page with its section of the file. The rows come from the section and the contents
  // from the page's table, so a wrong pair makes the fill fail.
  for (const auto& [page, name] :
       {std::pair{ShopPage::Special, "eGame_Shop_Child_Special"}, std::pair{ShopPage::Relay, "eGame_Shop_Child_Relay"},
        std::pair{ShopPage::Item, "eGame_Shop_Child_Item"}, std::pair{ShopPage::Attend, "eGame_Shop_Child_Attend"},
        std::pair{ShopPage::Crow, "eGame_Shop_Child_Crow"}, std::pair{ShopPage::Gem, "eGame_Shop_Child_Gem"},
        std::pair{ShopPage::Ssr, "eGame_Shop_Child_SSR"}}) {
    // Without this, an empty or misspelled section would let the loop pass with nothing checked.
    ASSERT_FALSE(file[name]["Goods"].empty()) << name;
    for (const Reply row : Reply{file}[name]["Goods"]) {
      sShopGoodsInfo goods = readShopGoods(row, "");
      ASSERT_TRUE(fillShopGoods(page, goods)) << name << " " << goods.goodsId;
      EXPECT_FALSE(goods.contents.empty()) << name << " " << goods.goodsId;
    }
  }

  sShopGoodsInfo gems{.goodsId = 3001};
  ASSERT_TRUE(fillShopGoods(ShopPage::Gem, gems));
  auto& cell = driver.open<GameShopGemCellUI>();
  cell.SetGoods(&gems, false);
  EXPECT_EQ(driver.text(cell.findByName("text_goods")), "100 Gems");
  driver.screenshot("shop_gem_cell");
}

TEST(FundReward, EachRewardTypeShowsItsPictureAndCount) {
  ScreenDriver driver;
  // The first consumable row serves, whatever its id. Expected pictures are read from the tables,
  // so new artwork does not break the test.
  const auto* consumable = gameTables().all<DataConsumeItem>().data();
  const auto* item = gameTables().probe<DataItem>(10101);
  ASSERT_TRUE(consumable && item);
  struct Case {
    eReward type;
    int value;
    int count;
    std::string picture;
    int shown;
  };
  // The first parameter is an amount for Gem and Gold, so Gem 200 shows 200, but an id for the
  // other types. A character counts as one and takes the picture of the item row with its id; a
  // consumable takes its count from the second parameter. An id without a row, such as item 99,
  // gives no picture and a count of -1.
  for (const Case& each :
       {Case{eReward::Gem, 200, 0, "gem_normal.png", 200}, Case{eReward::Gold, 5000, 0, "ui_icon_gold.png", 5000},
        Case{eReward::Character, 10101, 0, item->picture, 1}, Case{eReward::Item, 99, 0, "", -1},
        Case{eReward::ConsumeItem, static_cast<int>(consumable->id), 4, consumable->consumeIcon, 4},
        Case{eReward::ConsumeItem, 99999, 4, "", -1}}) {
    DataFundPackage step;
    step.rewardType = each.type;
    step.rewardParam1 = each.value;
    step.rewardParam2 = each.count;
    const sFundRewardLook look = fundRewardLook(step);
    EXPECT_EQ(look.picture, each.picture) << toInt(each.type);
    EXPECT_EQ(look.count, each.shown) << toInt(each.type);
  }
}

TEST(LevelUpGroups, OneGroupForEachLevelLowestFirstWithItsRowsInTableOrder) {
  ScreenDriver driver;
  const std::vector<sLevelUpData> groups = loadLevelUpGroups();
  ASSERT_FALSE(groups.empty());
  // Strictly less, so this proves both the order and that no level has two groups.
  for (size_t i = 1; i < groups.size(); ++i) EXPECT_LT(groups[i - 1].level, groups[i].level);
  size_t rows = 0;
  for (const sLevelUpData& group : groups) {
    rows += group.rows.size();
    for (const DataLevelUpEvent* row : group.rows) EXPECT_EQ(row->level, group.level);
  }
  // A row left out, or put into two groups, would change the sum.
  EXPECT_EQ(rows, gameTables().all<DataLevelUpEvent>().size());
}

}  // namespace
