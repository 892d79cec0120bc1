#include "shop/model/shop_goods.h"

#include "data/normal_data_mgr.h"
#include "data/records/shop.h"

sShopGoodsInfo readShopGoods(Reply row, std::string_view folder) {
  sShopGoodsInfo goods;
  goods.goodsId = row[0].as<int32_t>();
  goods.picture = std::string{folder} + row[1].as<std::string>();
  goods.bigLayout = row[2].as<bool>();
  if (const auto confirm = row[3].as<std::string>(); !confirm.empty())
    goods.confirmPicture = std::string{folder} + confirm;
  return goods;
}

bool fillShopGoods(ShopPage page, sShopGoodsInfo& goods) {
  const TableSet& tables = gameTables();
  switch (page) {
    case ShopPage::Crow: {
      const auto* fund = tables.probe<DataFundPackage>(goods.goodsId);
      if (!fund) return false;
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

bool isSellable(const sShopGoodsInfo& goods) {
  return !goods.productId.empty() && goods.kind >= GoodsKind::Monthly && goods.kind <= GoodsKind::Bundle;
}
