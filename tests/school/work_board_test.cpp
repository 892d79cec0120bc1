/*
 * Checks the board that lists running work: its badge, the rows it builds, folding a section, and
 * the buttons of a single working row. The tests put jobs straight into the global event manager,
 * which the badge and the list read. That manager and the user info are shared by the whole
 * process, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "engine/widgets/button.h"
#include "net/connection/net_user_info.h"
#include "player/jobs/facility_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "school/services/board/game_info_arrow.h"
#include "school/services/board/game_info_list_ui.h"
#include "school/services/board/game_info_rest_cell.h"
#include "school/services/board/game_info_title_cell.h"
#include "school/services/board/game_info_working_cell.h"
#include "support/json.h"
#include "support/screen_driver.h"

namespace {

GlobalGameEventMgr& jobs() {
  return *GlobalGameEventMgr::getInstancePtr();
}

class WorkBoard : public testing::Test {
 protected:
  void SetUp() override {
    jobs().Clear();
    // These minutes widen the stretch in which a job may be finished free, so a value left by
    // another test would change which buttons and badges show.
    userInfo().freeSpeedUpMinutes = 0;
  }
  void TearDown() override { jobs().Clear(); }

  // Picks the rows of one type in list order. The cast also accepts types derived from Row, and
  // the pointers are borrowed from the list.
  template <class Row>
  [[nodiscard]] std::vector<Row*> rowsOf(const GameInfoListUI& list) const {
    std::vector<Row*> found;
    for (GameInfoListCell* row : list.rows()) {
      if (auto* typed = dynamic_cast<Row*>(row)) found.push_back(typed);
    }
    return found;
  }

  ScreenDriver driver;
};

TEST_F(WorkBoard, TheBadgeWaitsForAFinishOrTheFreeLastMinutesButNotForRecruitingOrAnEmptySlot) {
  struct Case {
    const char* what;
    std::function<void()> fill;
    bool lit;
  };
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"an empty gym slot", [] { jobs().training.add().setTimes(0, 0); }, false},
      {"a training in its last ten minutes",
       [] {
         // 300 seconds left is inside the free last ten minutes (600 seconds), so the badge lights
         // although the job is still running. The same job with 3600 left, in the next case, does
         // not light it.
         auto& job = jobs().training.add();
         job.state = JobState::Running;
         job.setTimes(3600, 300);
       },
       true},
      {"a training with an hour left",
       [] {
         auto& job = jobs().training.add();
         job.state = JobState::Running;
         job.setTimes(3600, 3600);
       },
       false},
      {"a recruiting near its end", [] { jobs().soldierRecruit.add().setTimes(3600, 60); }, false},
      {"a finished recruiting", [] { jobs().soldierRecruit.add().state = JobState::Finished; }, true},
      {"an idle infirmary",
       [] {
         // Idle with zero time left: the state has to be looked at as well as the clock, or an
         // infirmary at rest would light the badge for good.
         auto& job = jobs().recover.add();
         job.state = JobState::Idle;
         job.setTimes(0, 0);
       },
       false},
  };
  for (const Case& c : cases) {
    // Jobs add up in the manager, so without this a lit case would keep the later ones lit.
    jobs().Clear();
    c.fill();
    EXPECT_EQ(GameInfoArrow::IsComplete(), c.lit) << c.what;
  }
}

TEST_F(WorkBoard, ARunningNpcLevelUpIsTheSectionsOnlyRowAndRecruitingOffersItsRestRow) {
  auto& list = driver.open<GameInfoListUI>();
  // 600 seconds in total and 500 left. The list is already open, so it has to be told to build its
  // rows again.
  jobs().npcLevelUps.add().setTimes(600, 500);
  list.UpdateInfoList();
  const auto working = rowsOf<GameInfoWorkingCell>(list);
  // front() on an empty vector is undefined, so the test must stop here if there is no such row.
  ASSERT_FALSE(working.empty());
  EXPECT_EQ(working.front()->kind(), GameInfoWorkingCell::Npc);
  // The staff's title, the level-up, then the research title: nothing else in between.
  EXPECT_EQ(list.rows()[1], working.front());
  EXPECT_EQ(list.rows()[2], list.titleRow(GameInfoWorkingCell::Research));

  // No recruiting was started, so the board offers a row that leads to the recruiting screen
  // instead.
  const auto rests = rowsOf<GameInfoRestCell>(list);
  const bool recruiting = std::ranges::any_of(rests, [](const GameInfoRestCell* row) {
    return row->target() == toInt(PopupId::SchoolRecruit) && !row->isNpc();
  });
  EXPECT_TRUE(recruiting);
}

TEST_F(WorkBoard, AFoldedSectionShowsItsTitleAloneAndUnfoldingRebuildsAtOnce) {
  auto& list = driver.open<GameInfoListUI>();
  list.setOpen(true);
  list.ShowMoveList();
  // Lets the list finish moving in, so that the taps below land on buttons at rest.
  driver.run(std::chrono::seconds(1));
  const std::size_t unfolded = list.rows().size();
  GameInfoTitleCell& staff = *list.titleRow(GameInfoWorkingCell::Npc);
  driver.tap(staff.findByName("button_up"));
  EXPECT_FALSE(staff.expanded());
  // With no staff job the section has one row below its title. Folding takes that row away, which
  // brings the research title up to index 1. No step is run in between, so the rows must be
  // rebuilt within the tap.
  EXPECT_EQ(list.rows().size(), unfolded - 1);
  EXPECT_EQ(list.rows()[1], list.titleRow(GameInfoWorkingCell::Research));
  driver.tap(staff.findByName("button_down"));
  EXPECT_TRUE(staff.expanded());
  EXPECT_EQ(list.rows().size(), unfolded);
}

TEST_F(WorkBoard, ARowFinishesWhenDueOffersItsFreeMinutesAndRecruitingNeverGoesFree) {
  struct Case {
    int kind;
    int secondsLeft;
    int freeMinutes;
    bool speedUp;
    bool free;
    bool complete;
  };
  // In the second case 25 minutes are 1500 seconds, less than the 1800 left, so the row is free
  // only because they are added to the usual ten: 2100 in all. The soldier row stays at the paid
  // speed-up even with 60 seconds left.
  const Case cases[] = {
      {GameInfoWorkingCell::Char, 1800, 0, true, false, false},
      {GameInfoWorkingCell::Char, 1800, 25, false, true, false},
      {GameInfoWorkingCell::Soldier, 60, 0, true, false, false},
      {GameInfoWorkingCell::Cook, -5, 0, false, false, true},
  };
  for (const Case& c : cases) {
    userInfo().freeSpeedUpMinutes = c.freeMinutes;
    auto& row = driver.open<GameInfoWorkingCell>();
    row.setKind(c.kind);
    // The same cooking job serves each case; what the row takes itself for comes from setKind, not
    // from the list that the job is in.
    auto& job = jobs().foodCook.firstOrAdd();
    job.recipeId = 1;
    job.setTimes(3600, c.secondsLeft);
    row.SetCellInfo(&job);
    driver.step();
    EXPECT_EQ(row.findByName("button_acc")->isVisible(), c.speedUp) << c.kind << " " << c.secondsLeft;
    EXPECT_EQ(row.findByName("button_acc_free")->isVisible(), c.free) << c.kind << " " << c.secondsLeft;
    EXPECT_EQ(row.findByName("button_complete")->isVisible(), c.complete) << c.kind << " " << c.secondsLeft;
    // Each case opens a row of its own, so the old one is taken off the screen first.
    row.removeFromParent();
  }
}

}  // namespace
