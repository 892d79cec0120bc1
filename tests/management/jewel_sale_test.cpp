/*
 * Drives the jewel sale popup through taps and checks that slider, buttons and texts agree on one
 * chosen count.
 */
#include <gtest/gtest.h>

#include "engine/widgets/slider.h"
#include "management/jewels/game_jewel_sell_ui.h"
#include "player/item_manager.h"
#include "player/items/jewel_manager.h"
#include "support/json.h"
#include "support/lobby_driver.h"

namespace {

/// The sale of a jewel of which three are free, alone in the lobby.
class JewelSale : public testing::Test {
 protected:
  // The popup is already open when this body runs, as members are built first. The jewel must be
  // loaded before its id is handed over.
  JewelSale() {
    ItemManager::getInstancePtr()->Init();
    ItemManager::getInstancePtr()->jewels().LoadJewel(json("[1002, 3]"));
    popup.SetJewelUID(1002);
    ui.step();
  }

  void tapSliderAt(int percent) {
    const engine::Rect box = slider.worldBounds();
    ui.tapAt({box.x + box.width * static_cast<float>(percent) / 100, box.y + box.height / 2});
    ui.step();
  }

  // Must stay the first member, because the two references below are taken from it.
  LobbyDriver ui;
  GameJewelSellUI& popup = ui.open<GameJewelSellUI>(PopupId::JewelSell);
  engine::Slider& slider = ui.get<engine::Slider>("slidebar");
};

TEST_F(JewelSale, TheSliderPicksACountAndSnapsToIt) {
  EXPECT_EQ(ui.text("num_max"), "3");
  EXPECT_EQ(ui.text("num_now"), "0");
  // 60 percent of three is 1.8, which becomes 2. The slider then moves to 2/3, cut to 66.
  tapSliderAt(60);
  EXPECT_EQ(popup.chosenCount(), 2);
  EXPECT_EQ(slider.percent(), 66);
  EXPECT_EQ(ui.text("num_gold"), "1,200");
  ui.screenshot("jewel_sale");
}

TEST_F(JewelSale, MinusFromNothingPicksOneAndPlusStopsAtTheFreeOnes) {
  ui.tap("button_minus");
  ui.step();
  EXPECT_EQ(popup.chosenCount(), 1);
  // The first two taps reach three, and the other two change nothing.
  for (int taps = 0; taps < 4; ++taps) {
    ui.tap("button_plus");
    ui.step();
  }
  EXPECT_EQ(popup.chosenCount(), 3);
  EXPECT_EQ(slider.percent(), 100);
}

}  // namespace
