#include "host/store_catalogue.h"

#include <fmt/format.h>

#include <optional>

#include "data/normal_data_mgr.h"
#include "data/records/shop.h"

namespace {

struct Product {
  uint32_t goodsId = 0;
  int32_t price = 0;
};

/// The first row of the table whose store id is this one.
template <class Record>
std::optional<Product> findIn(const TableSet& tables, std::string_view productId) {
  for (const Record& row : tables.all<Record>()) {
    if (row.productId == productId) return Product{row.id, row.price};
  }
  return std::nullopt;
}

}  // namespace

StoreSheet::Goods storeGoods(std::string_view productId) {
  const TableSet& tables = gameTables();
  std::optional<Product> product = findIn<DataGoodsList>(tables, productId);
  if (!product) product = findIn<DataFundPackage>(tables, productId);
  if (!product) product = findIn<DataGroupPackage>(tables, productId);
  if (!product) return {std::string{productId}, {}};
  const auto* title = tables.probe<DataShopList>(static_cast<RowId>(product->goodsId));
  return {title && !title->shopTitle.empty() ? title->shopTitle : std::string{productId},
          fmt::format("${}", product->price)};
}
