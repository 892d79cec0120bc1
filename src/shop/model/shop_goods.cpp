/*
 * Builds the shop's goods in two stages. A row of the shop's file gives the id and pictures, then
 * the page decides which table supplies the kind, price and store id: funds for Crow, group
 * packages for Ssr, the goods list for the others. The description lines come from the same choice
 * of table.
 */
#include "shop/model/shop_goods.h"

#include "common/util/numbers.h"
#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/shop.h"
#include "data/string_table.h"

#include <fmt/format.h>

sShopGoodsInfo readShopGoods(Reply row, std::string_view folder) {
  sShopGoodsInfo goods;
  goods.goodsId = row[0].as<int32_t>();
  goods.picture = std::string{folder} + row[1].as<std::string>();
  goods.bigLayout = row[2].as<bool>();
  // An empty name stays empty; with the folder in front it would look like a picture.
  if (const auto confirm = row[3].as<std::string>(); !confirm.empty())
    goods.confirmPicture = std::string{folder} + confirm;
  return goods;
}

namespace {

void addLine(std::string& text, const std::string& line) {
  if (line.empty()) return;
  if (!text.empty()) text += '\n';
  text += line;
}

// Each case looks its row up before it writes anything, which is what leaves the goods untouched
// on failure.
bool fillFromTable(ShopPage page, sShopGoodsInfo& goods) {
  const TableSet& tables = gameTables();
  switch (page) {
    case ShopPage::Crow: {
      const auto* fund = tables.probe<DataFundPackage>(goods.goodsId);
      if (!fund) return false;
      // The whole struct is rebuilt, so what the file gave is passed through again, and fields not
      // listed return to their defaults.
      goods = {goods.goodsId,   goods.picture,  goods.bigLayout, goods.confirmPicture, GoodsKind::Fund, fund->price, {},
               fund->productId, fund->fundLevel};
      return true;
    }
    case ShopPage::Ssr: {
      const auto* bundle = tables.probe<DataGroupPackage>(goods.goodsId);
      if (!bundle) return false;
      goods.kind = GoodsKind::Bundle;
      goods.price = bundle->price;
      goods.label.clear();
      goods.productId = bundle->productId;
      return true;
    }
    default: {
      const auto* row = tables.probe<DataGoodsList>(goods.goodsId);
      if (!row) return false;
      goods.kind = static_cast<GoodsKind>(row->goodsKind);
      goods.price = row->price;
      goods.label = row->goodsText;
      goods.productId = row->productId;
      return true;
    }
  }
}

}  // namespace

bool fillShopGoods(ShopPage page, sShopGoodsInfo& goods) {
  if (!fillFromTable(page, goods)) return false;
  goods.contents = goodsContents(page, goods.goodsId);
  return true;
}

bool isSellable(const sShopGoodsInfo& goods) {
  // This relies on the order of GoodsKind: every kind from Monthly to Bundle counts as sellable.
  return !goods.productId.empty() && goods.kind >= GoodsKind::Monthly && goods.kind <= GoodsKind::Bundle;
}

std::string goodsContents(ShopPage page, int32_t goodsId) {
  const TableSet& tables = gameTables();
  const auto id = static_cast<RowId>(goodsId);
  std::string text;
  if (page == ShopPage::Ssr) {
    for (const DataGroupPackage& row : tables.GetMultData<DataGroupPackage>(id)) {
      // A package row whose card is unknown adds no line.
      const auto* card = tables.probe<DataItem>(static_cast<RowId>(row.packageValue10));
      if (card) addLine(text, fillText(localText("STRING_SHOP_GIVES_FIGHTER"), card->name));
    }
    return text;
  }
  if (page == ShopPage::Crow) {
    // A fund pays its steps as the player grows; the page's list shows each one.
    const auto steps = tables.GetMultData<DataFundPackage>(id);
    int64_t gems = 0;
    for (const DataFundPackage& step : steps) {
      if (step.rewardType == eReward::Gem) gems += step.rewardParam1;
    }
    // Steps of 100 gems, 200 gems and a card give 300 gems over 3 steps: the count includes steps
    // that pay something else. A fund without gems has no text.
    if (gems > 0) text = fillText(localText("STRING_SHOP_FUND_GIVES"), commify(gems), steps.size());
    return text;
  }
  const auto rows = tables.GetMultData<DataGoodsList>(id);
  for (const DataGoodsList& row : rows) addLine(text, fmt::format("{} {}", commify(row.amount), row.goodsText));
  // The first row alone decides whether the goods are monthly and for how many days.
  if (!rows.empty() && rows.front().goodsKind == DataGoodsList::Kind::Monthly && rows.front().days > 0)
    addLine(text, fillText(localText("STRING_SHOP_EVERY_DAY"), rows.front().days));
  return text;
}
