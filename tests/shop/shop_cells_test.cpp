/*
 * Checks that the growth fund cell and the attendance card clear themselves when there is no
 * reward to show. Both tests fill a cell with data that has a reward, then fill the same cell with
 * data that has none, so a leftover icon, button or count fails.
 */
#include <gtest/gtest.h>

#include "data/records/events.h"
#include "net/connection/network_mgr.h"
#include "shop/events/attendance/game_attend_event_btn.h"
#include "shop/events/attendance/game_attend_tab_ui.h"
#include "shop/model/level_up_groups.h"
#include "shop/store/pages/game_shop_grow_cell_ui.h"
#include "support/screen_driver.h"

namespace {

constexpr int kGrowthFund = 4001;

// The level must be present in groups, since the search result is dereferenced directly. The
// reference points into the vector and lives no longer than it.
const sLevelUpData& levelEntry(const std::vector<sLevelUpData>& groups, int level) {
  return *std::ranges::find(groups, level, &sLevelUpData::level);
}

// A name that is not found counts as not shown.
bool shown(CGameUI& cell, std::string_view name) {
  const engine::Node* node = cell.findByName(name);
  return node && node->isVisible();
}

TEST(GrowthCell, ALevelWithoutAFundStepShowsNoFundRewardEvenInAReusedCell) {
  ScreenDriver driver;
  auto& cell = driver.open<GameShopGrowCellUI>();
  const std::vector<sLevelUpData> groups = loadLevelUpGroups();
  cell.SetData(levelEntry(groups, 10), false, kGrowthFund);
  EXPECT_TRUE(shown(cell, "node_notice")) << "a step of a fund not bought";
  EXPECT_TRUE(cell.findByName("node_special")->children().front()->isVisible());

  // Level 25 has a level-up group but no step in the fund, while level 10 has both.
  cell.SetData(levelEntry(groups, 25), false, kGrowthFund);
  for (const char* name : {"button_reward_special", "button_reward_special_no", "notice_special", "node_notice"}) {
    EXPECT_FALSE(shown(cell, name)) << name;
  }
  EXPECT_FALSE(cell.findByName("node_special")->children().front()->isVisible());
  // Locked: no claim for a level without a step.
  ASSERT_TRUE(NNetworkMgr::getInstancePtr()->isIdle());
  // Called directly, past the hidden button, so the cell itself has to refuse. The manager was
  // idle just before, so a request seen afterwards comes from this call.
  cell.onSpecialReward();
  EXPECT_TRUE(NNetworkMgr::getInstancePtr()->isIdle()) << "a claim went out";
  driver.screenshot("growth_cell_without_step");
}

TEST(AttendanceCard, ADayWithoutARewardRowShowsNoIconAndNoCount) {
  ScreenDriver driver;
  auto& page = driver.open<GameAttendTabU_1>();
  auto& card = driver.open<GameAttendEventBtn>();
  page.SetBtnData(1, &card);
  EXPECT_FALSE(card.findByName("node_icon")->children().empty());
  EXPECT_NE(driver.text(card.findByName("num")), "");
  // Day 1 has filled the card. Day 40 has no reward row, yet its day number must still appear.
  page.SetBtnData(40, &card);
  EXPECT_TRUE(card.findByName("node_icon")->children().empty());
  EXPECT_EQ(driver.text(card.findByName("num")), "");
  EXPECT_EQ(driver.text(card.findByName("text_day")), "40");
}

}  // namespace
