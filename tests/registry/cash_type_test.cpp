/*
 * Checks the tables that lead from facility resources and consumable items to currencies, and from
 * currencies to icon files.
 */
#include "registry/cash_type.h"

#include <gtest/gtest.h>

#include "registry/consume_type.h"

namespace {

TEST(CashIcons, TheFacilitiesNumberGoldAndTheStonesAndDrawGoldWithTheShopsCoin) {
  using enum eCashType;
  struct Case {
    int resource;
    eCashType currency;
    std::string_view icon;
  };
  // Resources -1 and 4 lie just outside the range 0 to 3 and fall back to gold, icon included.
  for (const Case c : {Case{0, Gold, "Shop_ButtonIcon_2.png"},
                       {1, RedStone, "ui_icon_redstone.png"},
                       {2, BlueStone, "ui_icon_bluestone.png"},
                       {3, YellowStone, "ui_icon_yellowstone.png"},
                       {-1, Gold, "Shop_ButtonIcon_2.png"},
                       {4, Gold, "Shop_ButtonIcon_2.png"}}) {
    EXPECT_EQ(resourceCurrency(c.resource), c.currency) << c.resource;
    EXPECT_EQ(resourceIcon(c.resource), c.icon) << c.resource;
  }
  // Asked for as a currency, gold has its own picture, so resourceIcon cannot simply pass on
  // cashIcon for it.
  EXPECT_EQ(cashIcon(Gold), "ui_icon_gold.png");
}

TEST(CashIcons, OnlyCurrenciesWithAPictureHaveAnIconAndEachResourceItemAddsToItsOwn) {
  EXPECT_EQ(cashIcon(eCashType::WorldEnergy), "ui_icon_worldenergy.png");
  EXPECT_TRUE(cashIcon(eCashType::ArenaTicket).empty());
  EXPECT_TRUE(cashIcon(eCashType::Stone).empty());
  EXPECT_EQ(resourceCash(ConsumeType::Energy), eCashType::Energy);
  EXPECT_EQ(resourceCash(ConsumeType::ArenaTicket), eCashType::ArenaTicket);
  // An item that adds to no currency gives an empty optional, so callers must check before using
  // the result.
  EXPECT_EQ(resourceCash(ConsumeType::MoveAccel), std::nullopt);
}

}  // namespace
