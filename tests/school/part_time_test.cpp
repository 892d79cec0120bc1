/*
 * Checks the part-time job board and the picker that chooses a job for one of its slots. Job
 * records are fed into the shared event manager as JSON, and the board, opened at a given staff
 * level, turns each record into a panel, buttons and an animation. The picker browses job levels
 * locally and sends a request only when a job is chosen. Refusals arrive as error events that the
 * fixture collects, and the network manager's state tells whether a command went out.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <fmt/format.h>

#include "common/node_search.h"
#include "common/util/numbers.h"
#include "data/records/school.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "net/connection/network_mgr.h"
#include "player/jobs/facility_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/command_id.h"
#include "school/facilities/job_picker/npc_arbeit_select.h"
#include "school/services/model/part_time_slots.h"
#include "school/services/part_time/game_arbeit_manager.h"
#include "school/services/part_time/game_arbeit_slot.h"
#include "support/json.h"
#include "support/lobby_driver.h"

namespace {

using Display = GameArbeitSlot::Display;

class PartTime : public testing::Test {
 protected:
  PartTime() {
    // The manager is shared by the whole process, so records left by an earlier test would
    // otherwise fill slots here. The destructor clears them again for the next one.
    GlobalGameEventMgr::getInstancePtr()->arbeits.clear();
    // Collecting the codes lets a test tell a refusal with a message from a tap that did nothing.
    LayerEventMgr::AddLayerEventFun(nullptr, EventId::ErrorMessage,
                                    eventHandler([this](ResultCode code) { errors.push_back(code); }));
  }
  ~PartTime() override { GlobalGameEventMgr::getInstancePtr()->arbeits.clear(); }

  static void boardAt(int level) { LobbyNpcManager::getInstancePtr()->npcInfo(SchoolNpc::Arbeit)->level = level; }
  /// [slot, job, level, state, period, seconds left]
  static void record(int slot, int job, int level, JobState state, int left = 3600) {
    GlobalGameEventMgr::getInstancePtr()->UpdateArbeitEvent(
        json(fmt::format("[{}, {}, {}, {}, 3600, {}]", slot, job, level, static_cast<int>(state), left)));
  }
  // The level is set before opening because it decides which slots are locked when the board is
  // drawn. Tests put their records in before this call too.
  GameArbeitManager& board(int level) {
    boardAt(level);
    auto& screen = driver.open<GameArbeitManager>(PopupId::SchoolArbeit);
    driver.step(2);
    return screen;
  }
  NpcArbeitSelect& picker() {
    auto& screen = driver.open<NpcArbeitSelect>(PopupId::ArbeitSelect);
    driver.step(2);
    return screen;
  }
  // Slots repeat the same widget names, so the search has to start at the slot's own frame.
  static engine::Node* in(const GameArbeitSlot& slot, std::string_view name) {
    return getChildByName_Tarvo(name, slot.frame());
  }

  LobbyDriver driver;
  std::vector<ResultCode> errors;
};

TEST_F(PartTime, EachSlotOpensAtTheFirstLevelWhoseSlotBonusReachesIt) {
  EXPECT_EQ(part_time::kSlotBonusKey, 56);
  const int levels[] = {1, 5, 10, 15, 20, 25};
  for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(part_time::openLevel(slot), levels[slot]) << slot;
  EXPECT_EQ(part_time::openLevel(6), 0) << "a slot that no level opens is open from the start";
  EXPECT_FALSE(part_time::isLocked(0, 0));

  GameArbeitManager& screen = board(5);
  // Level 5 opens slots 0 and 1, which proves the comparison includes the opening level; slot 2
  // still waits for level 10.
  EXPECT_EQ(screen.slot(1)->display(), Display::Empty) << "the level itself opens the slot";
  EXPECT_EQ(screen.slot(2)->display(), Display::Rock);
  EXPECT_EQ(driver.text(in(*screen.slot(2), "num_open_level")), "Lv.10");
}

TEST_F(PartTime, EachRecordStateHasItsPanelAndButtons) {
  record(0, 1001, 3, JobState::Running);
  record(1, 1002, 2, JobState::Finished);
  record(2, 1003, 1, JobState::Upgrading);
  record(3, 1004, 1, JobState::Upgraded);
  // Job 0 means that no job is assigned, whatever state the record carries.
  record(4, 0, 1, JobState::Running);
  // Level 25 opens all six slots, so no lock can hide the panel a record should get.
  GameArbeitManager& screen = board(25);
  const struct {
    int slot;
    Display display;
    std::vector<const char*> shown;
  } cases[] = {
      {0, Display::Ing, {"button_reset", "button_levelup", "time_progress", "node_arbeit_ing"}},
      {1, Display::Reward, {"button_reset", "button_reward", "time_progress"}},
      {2, Display::Lv, {"button_cancel", "button_now_complete", "levelup_progress", "text_levelup_ing"}},
      {3, Display::LvEnd, {"button_levelup_complete", "levelup_progress"}},
      {4, Display::Empty, {"node_empty"}},
  };
  for (const auto& c : cases) {
    const GameArbeitSlot& slot = *screen.slot(c.slot);
    EXPECT_EQ(slot.display(), c.display) << c.slot;
    for (const char* name : c.shown) EXPECT_TRUE(in(slot, name)->isVisible()) << c.slot << " " << name;
  }
  EXPECT_EQ(driver.text(in(*screen.slot(0), "num_arbeit_level")), "Lv.3");
  EXPECT_FALSE(in(*screen.slot(0), "button_reward")->isVisible());
  EXPECT_FALSE(in(*screen.slot(4), "node_arbeit")->isVisible()) << "a record without a job shows an empty slot";
  ASSERT_TRUE(screen.slot(0)->animation());
  // A running job plays its action animation, while the finished one in slot 1 falls back to idle.
  // One running job is enough to set the background in motion as well.
  EXPECT_EQ(screen.slot(0)->animation()->current()->name(), "ui_fx_job_paper_round_action");
  EXPECT_EQ(screen.slot(1)->animation()->current()->name(), "ui_fx_job_brick_hauling_idle");
  EXPECT_EQ(screen.background()->current()->name(), "ui_fx_albabg_action");
}

TEST_F(PartTime, TheBoardOnlyComesAliveWhileAJobIsWorked) {
  // Neither a finished job nor one being upgraded counts as work, so the background stays idle.
  record(0, 1001, 1, JobState::Finished);
  record(1, 1002, 1, JobState::Upgrading);
  GameArbeitManager& screen = board(25);
  EXPECT_EQ(screen.background()->current()->name(), "ui_fx_albabg_idle");
  screen.setVisible(false);
  EXPECT_FALSE(screen.background());
  EXPECT_FALSE(screen.slot(0)->animation()) << "hiding drops the slots' animations";
}

TEST_F(PartTime, TheTopJobLevelHasNoLevelUpAndOneAtTheBoardsLevelIsRefused) {
  // Slot 0 is at the highest job level, slot 1 one below it, and slot 2 exactly at the board's
  // level. Board level 10 opens just these three slots.
  record(0, 1001, 25, JobState::Running);
  record(1, 1001, 24, JobState::Running);
  record(2, 1001, 10, JobState::Running);
  GameArbeitManager& screen = board(10);
  EXPECT_FALSE(in(*screen.slot(0), "button_levelup")->isVisible());
  ASSERT_TRUE(in(*screen.slot(1), "button_levelup")->isVisible());
  // The price on the button comes from the row of the job's current level, 24, and not from that
  // of the level it would reach.
  const DataArbeit* row = LobbyNpcManager::getDataArbeit(1001, 24);
  ASSERT_TRUE(row);
  EXPECT_EQ(driver.text(getChildByName_Tarvo("num_cost", in(*screen.slot(1), "button_levelup"))),
            commify(int64_t{row->costAmount}));

  // The button is visible but the request is refused on this side: job level 10 already equals the
  // board's level.
  driver.tap(in(*screen.slot(2), "button_levelup"));
  driver.step(2);
  EXPECT_EQ(errors, std::vector<ResultCode>{ResultCode::ArbeitLvMax});
  // IsAlready is true while the command is not waiting for a reply; after a send it turns false.
  EXPECT_TRUE(NNetworkMgr::getInstancePtr()->IsAlready(CommandId::NpcArbeitLvUpStart)) << "nothing is sent";
}

TEST_F(PartTime, ThePickerBrowsesLevelsWithinItsBoundsAndStartsAgainAtOne) {
  NpcArbeitSelect& screen = picker();
  const auto& first = screen.row(0);
  // A press below level 1 must leave the level where it is.
  driver.tap(static_cast<engine::Node*>(first.levelDown));
  EXPECT_EQ(driver.text(first.level), "Lv.1");
  // From level 1, 24 presses reach 25, and the last two must change nothing.
  for (int press = 0; press < 26; ++press) driver.tap(static_cast<engine::Node*>(first.levelUp));
  EXPECT_EQ(first.shownLevel, 25);
  EXPECT_EQ(screen.row(1).shownLevel, 1) << "a press redraws only its row";
  const DataArbeit* top = LobbyNpcManager::getDataArbeit(1001, 25);
  ASSERT_TRUE(top);
  EXPECT_EQ(driver.text(first.reward), commify(int64_t{top->rewardAmount}));
  EXPECT_TRUE(NNetworkMgr::getInstancePtr()->IsAlready(CommandId::NpcArbeitEquip)) << "browsing sends nothing";

  // Showing the picker again starts every browsed row from level 1, so no level carries over from
  // an earlier visit.
  screen.setVisible(false);
  screen.setVisible(true);
  EXPECT_EQ(screen.row(0).shownLevel, 1);
  EXPECT_EQ(driver.text(first.level), "Lv.1");
}

// Each redraw replaces its row's animation: the picker keeps the four that show, never those just removed.
TEST_F(PartTime, ThePickerKeepsOnlyItsFourLiveAnimations) {
  NpcArbeitSelect& screen = picker();
  // Ten presses redraw the third row ten times. Were the replaced animations still kept, the count
  // below would exceed four.
  for (int press = 0; press < 10; ++press) driver.tap(static_cast<engine::Node*>(screen.row(2).levelUp));
  driver.step(2);
  EXPECT_EQ(screen.animationCount(), NpcArbeitSelect::kRows);
  std::set<std::string> pictures;
  for (int row = 0; row < NpcArbeitSelect::kRows; ++row) {
    const auto& shown = screen.row(row).icon->children();
    // Exactly one child means that the old picture was removed before the new one went in.
    ASSERT_EQ(shown.size(), 1U);
    const auto* animation = dynamic_cast<const ReSkeletonAnimation*>(shown.front().get());
    ASSERT_TRUE(animation && animation->current()) << row;
    pictures.insert(animation->current()->name());
  }
  EXPECT_EQ(pictures.size(), size_t{NpcArbeitSelect::kRows}) << "each job shows its own picture";
  screen.setVisible(false);
  EXPECT_EQ(screen.animationCount(), 0);
}

TEST_F(PartTime, ChoosingAJobSendsItForTheSlotAndClosesThePicker) {
  // An idle record without a job leaves slot 0 empty, which is what offers the button that opens
  // the picker.
  record(0, 0, 1, JobState::Idle);
  GameArbeitManager& screen = board(1);
  driver.tap(in(*screen.slot(0), "button_select_arbeit"));
  driver.step(2);
  auto* chooser = dynamic_cast<NpcArbeitSelect*>(driver.lobby().FindPopupUI(PopupId::ArbeitSelect));
  ASSERT_TRUE(chooser && chooser->isVisible());
  // The picker must remember which slot opened it, because the request is made for that slot.
  EXPECT_EQ(chooser->slot(), 0);
  driver.tap(static_cast<engine::Node*>(chooser->row(3).select));
  driver.step(2);
  // False here means that the request is under way. The test delivers no reply, so the picker must
  // have closed by itself.
  EXPECT_FALSE(NNetworkMgr::getInstancePtr()->IsAlready(CommandId::NpcArbeitEquip));
  EXPECT_FALSE(chooser->isVisible()) << "the picker closes before the reply";
}

}  // namespace
