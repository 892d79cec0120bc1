#pragma once

#include <cstdint>
#include <string>

/// Which request reports a purchase to the server.
enum class GoodsKind { None = 0, Monthly = 1, Package = 2, Always = 3, Fund = 4, Bundle = 5 };

/// Something that the shop sells for real money.
struct sShopGoodsInfo {
  int32_t goodsId = 0;
  std::string picture;
  bool bigLayout = false;
  /// When there is one, the purchase is confirmed in a popup first.
  std::string confirmPicture;
  GoodsKind kind = GoodsKind::None;
  int32_t price = 0;
  std::string label;
  /// What the store knows the goods by.
  std::string productId;
  int32_t fundCategory = 0;
  /// What the goods give, a line for each thing, as its cell shows it.
  std::string contents;
};
