/*
 * Opens the chain popup in a driven lobby and checks its count, maximum, label and slider after
 * data is set and buttons are tapped. SetAccelData weighs the pieces against the end of a job,
 * SetConsumeData against the number held.
 */
#include <gtest/gtest.h>

#include "data/normal_data_mgr.h"
#include "data/records/supplies.h"
#include "engine/core/clock.h"
#include "engine/widgets/slider.h"
#include "player/items/item_consume_bag.h"
#include "player/jobs/global_event.h"
#include "shop/consumables/game_accel_chain_popup.h"
#include "support/lobby_driver.h"
#include "ui/framework/lobby/lobby_screens.h"

namespace {

constexpr DataId kFiveMinutes = 301;

class ChainPopups : public testing::Test {
 protected:
  LobbyDriver ui{{1280, 720}, [] { lobbyScreens().addPopup<GameAccelChainPopup>(PopupId::AccelChain); }};
  // Members are built in the order of their declaration, so ui, which registers the popup, must
  // stay above it.
  GameAccelChainPopup& popup = ui.open<GameAccelChainPopup>(PopupId::AccelChain);
  const DataConsumeItem& row = *gameTables().GetNormalData<DataConsumeItem>(kFiveMinutes);

  /// A job that ends `beyond` seconds after the free window.
  static int64_t endingAfterTheFreeWindow(int64_t beyond) {
    // Counts from the clock at the moment of the call. A negative beyond ends the job inside the
    // free window.
    return engine::Clock::instance().now() + GlobalEvent::freeFinishSeconds() + beyond;
  }
};

TEST_F(ChainPopups, ASpeedUpProposesWhatCoversTheJobAndAllowsWhatFinishesIt) {
  const auto held = engine::make<CConsumeItem>(row, 20);
  popup.SetAccelData(held, endingAfterTheFreeWindow(3100));
  // 3100 / 300 = 10.33, so ten pieces do not overshoot and the eleventh finishes the job. The 20
  // held set no limit.
  EXPECT_EQ(popup.useCount(), 10);
  EXPECT_EQ(popup.maximum(), 11);
  EXPECT_EQ(ui.text("num_mine"), "10/11");

  const auto few = engine::make<CConsumeItem>(row, 3);
  popup.SetAccelData(few, endingAfterTheFreeWindow(3100));
  EXPECT_EQ(ui.text("num_mine"), "3/3");

  popup.SetAccelData(held, endingAfterTheFreeWindow(-60));
  EXPECT_EQ(ui.text("num_mine"), "0/0") << "inside the free window";
  ui.tap("button_plus");
  EXPECT_EQ(popup.useCount(), 0);

  const auto none = engine::make<CConsumeItem>(row, 0);
  popup.SetAccelData(none, endingAfterTheFreeWindow(3100));
  EXPECT_EQ(ui.text("num_mine"), "0/0") << "none held changes nothing";
  ui.screenshot("chain_use_speed_up");
}

TEST_F(ChainPopups, MinusAndPlusStopAtTheEndsAndMoveTheBall) {
  const auto held = engine::make<CConsumeItem>(row, 4);
  popup.SetConsumeData(held);
  EXPECT_EQ(popup.useCount(), 1);
  EXPECT_EQ(popup.maximum(), 4);
  auto& slider = ui.get<engine::Slider>("slidebar");
  // The first tap goes from 1 to 0 and the other two must do nothing, or one plus would not lead
  // back to 1.
  ui.tap("button_minus");
  ui.tap("button_minus");
  ui.tap("button_minus");
  EXPECT_EQ(popup.useCount(), 0);
  ui.tap("button_plus");
  EXPECT_EQ(popup.useCount(), 1);
  // One of four pieces puts the ball at a quarter.
  EXPECT_EQ(slider.percent(), 25);
}

}  // namespace
