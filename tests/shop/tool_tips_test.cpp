/*
 * Checks the lobby's tooltips: when they appear, what text they build and where they stand. The
 * tests register the shop screens, ask the lobby for a tooltip, in most cases run the clock past
 * its delay, and then read the visible texts or the bounds. There is one tooltip at a time, so a
 * new request replaces one that is still waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/records/skills.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "shop/screens.h"
#include "shop/tooltips/game_tool_tip.h"
#include "support/lobby_driver.h"
#include "ui/framework/lobby/lobby_screens.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

constexpr engine::Vec2 kMiddle{640, 360};

void registerToolTips() {
  registerShopScreens(lobbyScreens());
}

class ToolTips : public testing::Test {
 protected:
  LobbyDriver ui{{1280, 720}, registerToolTips};
  LobbyLayer& lobby = ui.lobby();
};

}  // namespace

TEST_F(ToolTips, OnlyTheLastFillShowsAfterItsDelayAndATouchHidesIt) {
  lobby.SetToolTip("First", kMiddle, 0.5f);
  ui.run(0.3s);
  // This replaces the first text at 0.3 s and starts a delay of its own. At 0.7 s nothing may
  // show, although the first delay of 0.5 s would be over; at 0.9 s the second text is up.
  lobby.SetWorldAffectToolTip(WorldAffectType::ResearchTimePlus, 12.5f, kMiddle);
  ui.run(0.4s);
  EXPECT_FALSE(ui.sees("tooltip_frame"));
  ui.run(0.2s);
  EXPECT_TRUE(ui.seesText(" 12.5%"));
  EXPECT_FALSE(ui.seesText("First"));

  ui.tapAt(kMiddle);
  EXPECT_FALSE(ui.sees("tooltip_frame"));
  lobby.SetToolTip("Called off", kMiddle, 0.5f);
  // Hiding must also call off a tooltip that is still waiting; the run of 1 s is twice its delay.
  lobby.HideToolTip();
  ui.run(1s);
  EXPECT_FALSE(ui.sees("tooltip_frame"));
}

TEST_F(ToolTips, ASkillBeyondItsLevelsShowsTheLastValue) {
  DataSkill skill;
  skill.skillName = "Bottom of the Ninth";
  skill.descTemplate = "Hits all around<br>for <s>% damage.";
  skill.levelValues = {120, 150.9f};
  skill.coolTime = 12.5f;
  // Level 5 lies beyond the two level values, so the last one, 150.9, is used and cut to 150. The
  // cool-down of 12.5 is cut to 12 in the same way, and the br tag becomes a line break.
  lobby.SetSkillToolTip(&skill, 5, kMiddle);
  ui.run(0.6s);
  ui.screenshot("tool_tip_skill");
  EXPECT_THAT(ui.texts(), IsSupersetOf({"Active", "Hits all around\r\nfor 150% damage.", "(Cool-down:12s)"}));
}

TEST_F(ToolTips, ACardsStatsAreCutNotRounded) {
  GameItem& card = *ItemManager::getInstancePtr()->CreateItem(50101, 1, 1, false);
  // The middle slot is empty, and the stats on both sides of it must still be listed. The attack
  // line joins the minimum and maximum as 10~20, and 3.79 shows as 3.7, where rounding would give
  // 3.8.
  card.m_vAddAffect = {{AFFECT_TYPE::AtkMaxPlus}, {}, {AFFECT_TYPE::HpRate}};
  card.m_Affect.set(AFFECT_TYPE::AtkMinPlus, 10);
  card.m_Affect.set(AFFECT_TYPE::AtkMaxPlus, 20);
  card.m_Affect.set(AFFECT_TYPE::HpRate, 3.79f);
  lobby.SetItemToolTip(&card, kMiddle);
  ui.run(0.6s);
  ui.screenshot("tool_tip_item");
  EXPECT_THAT(ui.texts(), IsSupersetOf({"Attack     10~20", "Health boost     3.7%"}));
}

TEST_F(ToolTips, ACurrencyShowsAllItsDigits) {
  // This amount is larger than 32 bits can hold, so narrowing it anywhere on the way would change
  // the digits.
  ItemManager::getInstancePtr()->SetCash(eCashType::Gold, 5'000'000'000);
  auto& toolTip = dynamic_cast<GameToolTip&>(*lobby.toolTip());
  toolTip.SetToolCashTipPos(kMiddle);
  toolTip.SetCashToolTip(eCashType::Gold);
  ui.run(0.3s);
  ui.screenshot("tool_tip_cash");
  EXPECT_TRUE(ui.seesText("5,000,000,000"));
}

TEST_F(ToolTips, SoldiersAreListedByTier) {
  // The arrays are matched by position, so 3001 has 5 soldiers and 2003 has 30. The id 77 is left
  // out along with its 9, and places without soldiers show 0. No delay is run before the texts are
  // read.
  lobby.SetSoldierToolTip(std::array{1001, 3001, 2002, 2003, 77}, std::array{1200, 5, 0, 30, 9}, kMiddle);
  ui.screenshot("tool_tip_soldiers");
  EXPECT_THAT(ui.texts(), ElementsAre("1,200", "0", "5", "0", "30", "0"));
  EXPECT_EQ(ui.get("bg_tooltip_soldier_list").contentSize(), (engine::Size{300, 144}));

  lobby.SetSoldierToolTip({}, {}, kMiddle);
  EXPECT_TRUE(ui.sees("notice_soldier_empty"));
  EXPECT_FALSE(ui.sees("num_soldier_1"));
}

// A window wider than 16:9 shows less of the layers' height, and a narrower one more.
class ToolTipPlace : public testing::TestWithParam<engine::Size> {};

TEST_P(ToolTipPlace, StaysOnTheWindowInEveryCorner) {
  const engine::Size frame = GetParam();
  LobbyDriver ui{frame, registerToolTips};
  // The touches lie close to the corners, where a tooltip has least room. For a window of 1024 by
  // 768 they are at x 10 or 1014 and y 10 or 708.
  const float right = frame.width - 10;
  const float top = frame.height - 60;
  for (const engine::Vec2 touch : {engine::Vec2{10, 10}, {10, top}, {right, top}, {right, 10}}) {
    ui.lobby().SetToolTip("Some words of explanation", touch, 0.1f);
    ui.run(0.2s);
    const engine::Rect bounds = ui.get("tooltip_frame").worldBounds();
    EXPECT_TRUE(bounds.x >= 0 && bounds.maxX() <= frame.width && bounds.y >= 0 && bounds.maxY() <= frame.height)
        << touch.x << ", " << touch.y << ": " << bounds.y << " to " << bounds.maxY();
  }
}

// One window of exactly 16:9, one wider and one narrower.
INSTANTIATE_TEST_SUITE_P(Windows, ToolTipPlace,
                         testing::Values(engine::Size{2560, 1440}, engine::Size{2340, 1080}, engine::Size{1024, 768}));
