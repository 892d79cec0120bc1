#pragma once

#include <string_view>

#include "host/store_sheet.h"

/// What the desktop's stand-in store knows of a product: the name and the price of the goods that the game's tables
/// sell under that store id. A product of no goods is named by its id and has no price.
[[nodiscard]] StoreSheet::Goods storeGoods(std::string_view productId);
