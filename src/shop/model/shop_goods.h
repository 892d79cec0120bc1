#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/reply.h"
#include "data/shop_goods_info.h"
#include "registry/shop_page.h"

/// Reads a goods row of the shop's file, [goods id, picture, big layout, confirmation picture or nothing]. Both
/// pictures get the folder in front.
[[nodiscard]] sShopGoodsInfo readShopGoods(Reply row, std::string_view folder);

/// Fills the kind, price, label, store id and fund category of the goods from the table that its page sells from.
/// False, with the goods left as they were, when the table has no row for it.
bool fillShopGoods(ShopPage page, sShopGoodsInfo& goods);

/// What the goods give, one line for each thing they hold, from the table that its page sells from: "300 Gems",
/// "5 Lunch Box". Monthly goods say how long they keep giving. Empty when the table has no row for them.
[[nodiscard]] std::string goodsContents(ShopPage page, int32_t goodsId);

/// Whether the store may be asked for the goods: it has a store id, and a kind that a request reports.
[[nodiscard]] bool isSellable(const sShopGoodsInfo& goods);
