/*
 * Damages one row of the shop's tab list at a time and checks that the shop still opens, shows a
 * page and loses no other tab. Each round damages a row, overrides the data file, opens the shop,
 * compares its tabs with the intact ones and restores the row.
 */
#include <json/value.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "data/json_file.h"
#include "engine/core/diagnostics.h"
#include "engine/net/json_text.h"
#include "shop/store/game_shop_child_ui.h"
#include "shop/store/game_shop_popup_ui.h"
#include "shop/store/game_shop_tab_button.h"
#include "support/damaged_rows.h"
#include "support/screen_driver.h"

namespace {

constexpr const char* kShopFile = "jsondata/UIDATA/ShopChildUI.json";

std::vector<int> tabIds(const GameShopPopupUI& shop) {
  std::vector<int> ids;
  for (const GameShopTabButton* tab : shop.tabs()) ids.push_back(tab->id());
  return ids;
}

class DamagedShopData : public testing::TestWithParam<uint32_t> {};

// Fixed seeds make a failing case repeatable.
INSTANTIATE_TEST_SUITE_P(Seeds, DamagedShopData, testing::Values(1U, 7U, 4099U, 918273U, 20240611U));

TEST_P(DamagedShopData, ABadTabRowLosesOnlyItsTabAndTheShopOpensOnAPage) {
  ScreenDriver driver;
  Json::Value file;
  ASSERT_TRUE(NJsonParse(file, kShopFile));
  const std::vector<int> intact = tabIds(driver.open<GameShopPopupUI>());
  ASSERT_EQ(intact.size(), file["Button"].size());
  // Clears what opening the intact shop may have noted, so that it is not blamed on a damaged row.
  std::ignore = engine::diagnostics::take();

  std::mt19937 random{GetParam()};
  for (int round = 0; round < 8; ++round) {
    Json::Value& rows = file["Button"];
    const auto victim = static_cast<Json::ArrayIndex>(random() % rows.size());
    // A copy, since rows refers into file and the row is overwritten next.
    const Json::Value before = rows[victim];
    rows[victim] = damagedRow(before, random);

    const DataFileOverride damaged{kShopFile, file};
    auto& shop = driver.open<GameShopPopupUI>();
    driver.step(2);

    std::vector<int> expected = intact;
    // The intact shop has one tab per row, so the row's index is also its tab's.
    expected.erase(expected.begin() + victim);
    const std::vector<int> shown = tabIds(shop);
    // A damaged row may still be whole enough to stand: its flag may read as shown or not, its label as a number.
    if (shown != intact) {
      EXPECT_EQ(shown, expected) << "row " << victim << ": " << engine::toJsonText(rows[victim]);
    }
    EXPECT_TRUE(std::ranges::any_of(shop.pages(), [](const GameShopChildUI* page) { return page->isVisible(); }))
        << "row " << victim << ": " << engine::toJsonText(rows[victim]);
    // Any miss noted during the round fails the test, even when the tabs are right.
    for (const auto& miss : engine::diagnostics::take()) ADD_FAILURE() << miss.describe();
    // Without this the damage would pile up over the rounds, and more than one tab could be lost.
    rows[victim] = before;
  }
}

}  // namespace
