/*
 * Compares the game's static helpers and look-up tables with values worked out by hand: ids,
 * distances, edges, durations, dates and request lists. Movement limits, the scheduler, the string
 * table and the clock are shared by the process, so a test sets what it needs itself.
 */
#include "common/game_static.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "common/static_tables.h"
#include "common/util/calendar.h"
#include "data/string_table.h"
#include "engine/core/clock.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace {

using engine::Vec2;

TEST(GameStatics, StageIdsGoBothWays) {
  // An id is (mode + 1) * 10000 + chapter * 10 + stage, with stages from 1 to 10. So 10020 is the
  // tenth stage of chapter 1, not a stage 0 of chapter 2, and 30031 is mode 2, chapter 3, stage 1.
  const std::pair<StageId, StagePlace> cases[] = {{10001, {0, 0, 1}}, {10020, {0, 1, 10}}, {30031, {2, 3, 1}}};
  for (const auto& [id, place] : cases) {
    EXPECT_EQ(GameStatic::ConvertStage(place.mode, place.chapter, place.stage), id);
    EXPECT_EQ(GameStatic::StagePassing(id), place);
  }
}

TEST(GameStatics, WorldDistanceAllowsForStaggeredRows) {
  struct Case {
    Vec2 from, to;
    double distance;
  };
  // A column is 10 wide and odd rows stand half a column to the right. So (0, 1) is 5 across from
  // both (0, 0) and (1, 0), which gives 7 each time, while (1, 1) is 15 across from (0, 0) and
  // gives 16.
  const Case cases[] = {
      {{3, 2}, {3, 2}, 0},  {{0, 0}, {2, 0}, 20}, {{0, 0}, {0, 1}, 7},
      {{0, 0}, {1, 1}, 16}, {{1, 0}, {0, 1}, 7},  {{0, 0}, {10, 1}, 105},  // 105.07 is cut before it is rounded up
  };
  for (const auto& [from, to, distance] : cases) {
    EXPECT_EQ(GameStatic::WorldDistanceTime(from, to), distance);
    EXPECT_EQ(GameStatic::WorldDistanceTime(to, from), distance);
  }
}

TEST(GameStatics, EachClampUsesItsOwnEdges) {
  GameStatic::m_Move_Max_X = 500;
  GameStatic::m_Move_Max_Y = 200;
  GameStatic::m_Move_Max_H = 80;
  GameStatic::m_Move_Max_Npc_X = 700;
  GameStatic::m_Move_Max_Npc_Y = 300;
  // The limits differ so that a clamp with the wrong one shows. NpcMoveRePoint() takes x from the
  // Npc limit but its lower y from the common one, NpcNuckBackRePoint() leaves y alone, and
  // ScreenRePoint() allows 50 more: 500 + 50 and 80 + 50.
  constexpr Vec2 kFar{-900, -900};
  EXPECT_EQ(GameStatic::MoveRePoint(kFar), (Vec2{-500, -200}));
  EXPECT_EQ(GameStatic::NpcMoveRePoint(kFar), (Vec2{-700, -200}));
  EXPECT_EQ(GameStatic::NpcNuckBackRePoint(kFar), (Vec2{-700, -900}));
  EXPECT_EQ(GameStatic::ScreenRePoint(-kFar), (Vec2{550, 130}));
  EXPECT_TRUE(GameStatic::NpcScreenOut({700, -300}));
  EXPECT_FALSE(GameStatic::NpcScreenOut({0, 81}));
  // The step is random, so repeated draws are held against its bounds: at least 5 along both axes,
  // and no higher than the limit of 80.
  for (int draw = 0; draw < 50; ++draw) {
    const Vec2 step = GameStatic::RePoint({}, 150);
    EXPECT_GE(std::min(std::abs(step.x), std::abs(step.y)), 5);
    EXPECT_LE(step.y, 80);
  }
}

TEST(GameStatics, TheScreenEndsAtItsEdgesPlusTheMargin) {
  struct Case {
    Vec2 point;
    float margin;
    bool inside;
  };
  // The edges lie at 640 and 360 from the middle and count as inside: with a margin of 50, 690 is
  // in and 691 is out.
  const Case cases[] = {
      {{-640, 360}, 0, true}, {{700, 0}, 0, false},  {{690, 0}, 50, true},
      {{700, 0}, 50, false},  {{0, -410}, 50, true}, {{-691, 0}, 50, false},
  };
  for (const auto& [point, margin, inside] : cases) {
    EXPECT_EQ(GameStatic::IsScreenIn(point, margin), inside) << point.x << ", " << point.y << " within " << margin;
  }
}

TEST(GameStatics, TheSpeedModeScalesTheSchedulerButLeavesTheChoice) {
  const auto& scheduler = engine::Director::instance().scheduler();
  GameStatic::m_bOnSpeedMode = false;
  GameStatic::OnSpeedMode(true);
  EXPECT_FLOAT_EQ(scheduler.timeScale(), 1.3f);
  EXPECT_FALSE(GameStatic::m_bOnSpeedMode);
  // The scheduler is shared, so the test also leaves it at normal speed.
  GameStatic::OnSpeedMode(false);
  EXPECT_EQ(scheduler.timeScale(), 1);
}

TEST(GameStatics, ANodeIsOnScreenWithinAMarginOfTheView) {
  const auto layer = engine::make<engine::Node>();
  layer->setPosition({640, 360});
  layer->setScale(2);
  auto* node = layer->add<engine::Node>();
  // The layer doubles this and adds 640, so 390 lands at 1420 and 400 at 1440. The view is 1280
  // wide, which puts the margin between 140 and 160.
  node->setPosition({390, 0});
  EXPECT_TRUE(GameStatic::IsNodeScreenIn(node));
  node->setPosition({400, 0});
  EXPECT_FALSE(GameStatic::IsNodeScreenIn(node));
  // The layer stands in the middle of the view, yet without a parent it counts as off screen.
  EXPECT_FALSE(GameStatic::IsNodeScreenIn(layer));
}

TEST(GameStatics, ADurationShowsItsLargestUnit) {
  // The process id keeps test runs that share the folder from writing the same file.
  const std::string file = fmt::format("{}corvane-units-{}.csv", testing::TempDir(), getpid());
  std::ofstream{file} << "key,text\nkey,text\nkey,text\nSTRING_MINUTE,m\nSTRING_TIME,h\nSTRING_DAY,d\n";
  EXPECT_TRUE(NStringTable::getInstance()->LoadDataCsv(file));
  std::remove(file.c_str());

  // The rest is cut and not rounded, so one second short of a day is still 23h. A negative time
  // shows as 00m, and days are not padded.
  const std::pair<int, std::string_view> cases[] = {
      {-30, "00m"}, {3599, "59m"}, {3600, "01h"}, {86399, "23h"}, {86400, "1d"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GameStatic::GetTickMinTime(seconds), text);
}

TEST(GameStatics, DatesAreLocal) {
  auto& clock = engine::Clock::instance();
  clock.setUtcOffset(std::chrono::hours{9});
  // Midnight at UTC+9 comes nine hours before midnight UTC: 1577836800 - 32400.
  EXPECT_EQ(changeAbsTime(2020, 1, 1), 1577804400);
  clock.freezeAt(changeAbsTime(2020, 12, 31, 23, 59));
  EXPECT_EQ(GameStatic::GetNowTimeFormatPost(), "2020-12-31 23:59:00");
  clock.reset();
}

TEST(GameStatics, RequestListsReplaceAndPairUp) {
  Json::Value body = *parseJson(R"({"cards": [9]})");
  GameStatic::AddJsonArray(body, "cards", std::vector{1, 2});
  GameStatic::AddJsonChildArray(body["foods"], std::vector{1, 2}, std::vector{3, 4});
  // Lists of unequal length cannot be paired, so this call leaves the pairs from the one before as
  // they are.
  GameStatic::AddJsonChildArray(body["foods"], std::vector{1, 2}, std::vector{3});
  EXPECT_EQ(body, *parseJson(R"({"cards": [1, 2], "foods": [[1, 3], [2, 4]]})"));
}

TEST(StaticTables, ALookUpOutsideItsTableIsEmpty) {
  EXPECT_EQ(chapterRewardIcon(eReward::YellowStone), "ui_icon_yellowstone.png");
  EXPECT_EQ(chapterRewardIcon(eReward::GachaTicket), "");
  EXPECT_EQ(stageInfoIcon("boss"), "");
  // Deck combos have no effect past 8, while a button combo of 9 still gets one and a combo of 1
  // gets none.
  EXPECT_EQ(deckComboEffect(8), "fx_card_combo_long_8");
  EXPECT_EQ(deckComboEffect(9), "");
  EXPECT_EQ(buttonComboEffect(1), "");
  EXPECT_EQ(buttonComboEffect(9), "fx_card_combo_5");
}

}  // namespace
