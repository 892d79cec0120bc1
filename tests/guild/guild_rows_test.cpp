/*
 * Fills the guild's list rows and popups with records and checks the texts, buttons and timers
 * they show. Rules that need no screen, such as countdowns, button states and online texts, are
 * called directly with plain values. The other tests write to the shared guild, community and job
 * data first and then fill a row or open a page, which reads that data. Rows are reused for other
 * records, so several tests fill one row repeatedly and look for leftovers.
 */
#include <gmock/gmock.h>

#include "common/game_static.h"
#include "common/util/calendar.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/guild.h"
#include "data/records/supplies.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "guild/join/game_guild_join_cell.h"
#include "guild/join/game_guild_join_popup.h"
#include "guild/members/game_guild_member_info.h"
#include "guild/members/game_guild_member_ui.h"
#include "guild/rewards/game_guild_reward_cell.h"
#include "guild/rewards/game_guild_reward_ui.h"
#include "guild/skills/game_guild_skill_cell.h"
#include "guild/support/game_guild_support_cell.h"
#include "net/connection/network_mgr.h"
#include "net/requests/guild/network_community.h"
#include "player/jobs/facility_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "support/screen_driver.h"
#include "support/spy_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

using namespace std::chrono_literals;

// Gives the one shared record by reference, so assigning to its lists changes what the pages read.
Guild_Info& guild() {
  return NNetworkCommunity::getInstancePtr()->guildInfo();
}

std::string textOf(ScreenDriver& driver, const char* name) {
  return driver.get<engine::Text>(name).text();
}

TEST(GuildBoxRows, AClosedBoxCountsDownToOneSecondPastItsExpiry) {
  // The result is expiry minus now plus one: 100 at 95 gives 6, and 100 at 100 still gives 1. Past
  // the expiry it stays at 0 and does not turn negative.
  const std::tuple<int64_t, int64_t, int64_t> cases[] = {{100, 100, 1}, {100, 95, 6}, {100, 101, 0}, {100, 200, 0}};
  for (const auto& [expiry, now, seconds] : cases) {
    EXPECT_EQ(GameGuildRewardCell::countdownSeconds(expiry, now), seconds) << expiry << " at " << now;
  }
}

TEST(GuildBoxRows, ABoxExpiringNowStaysAndTheEndOfItsCountdownRefreshesItAway) {
  ScreenDriver driver;
  // The first row of the table serves as a kind that surely exists, so the test depends on no
  // fixed id.
  const auto kind = static_cast<uint32_t>(gameTables().all<DataItem>().front().id);
  // A box that expires at this very second is the edge case: it still has one second to show.
  guild().listReward = {{.nRewardUid = 1, .nKind = kind, .nEndTime = getClock()}};
  driver.open<GameGuildRewardUI>();
  EXPECT_EQ(guild().listReward.size(), 1u);
  EXPECT_EQ(textOf(driver, "num_reward_now"), "1");
  EXPECT_EQ(textOf(driver, "num_reward_max"), "100");
  driver.run(0.5s);
  // A countdown that ended at once would refresh the list at every frame until the second is over.
  EXPECT_EQ(textOf(driver, "num_time"), "00:00:01");
  EXPECT_EQ(guild().listReward.size(), 1u);
  // Together with the half second before, this passes the end of the one-second countdown, whose
  // refresh then drops the box.
  driver.run(1s);
  EXPECT_TRUE(guild().listReward.empty());
  EXPECT_EQ(textOf(driver, "num_reward_now"), "0");
}

TEST(GuildBoxRows, ARecycledRowKeepsNothingOfTheBoxBefore) {
  ScreenDriver driver;
  auto& row = driver.open<GameGuildRewardCell>();
  const DataItem& kind = gameTables().all<DataItem>().front();
  const DataConsumeItem& prize = gameTables().all<DataConsumeItem>().front();
  // The two boxes share kind and end time. They differ in state and prize, so any difference in
  // the row comes from those.
  const Guild_Reward closed{.nRewardUid = 1, .nKind = static_cast<uint32_t>(kind.id), .nEndTime = getClock() + 60};
  const Guild_Reward opened{.nRewardUid = 2,
                            .nKind = static_cast<uint32_t>(kind.id),
                            .nState = Guild_Reward::State::Opened,
                            .nEndTime = getClock() + 60,
                            .nRewardKind = static_cast<int>(prize.id)};
  // The order opened, closed, opened covers both directions: first the prize text has to go, then
  // the countdown.
  row.SetRewardInfo(opened);
  EXPECT_EQ(textOf(driver, "text_reward_info"), prize.consumeName);
  row.SetRewardInfo(closed);
  driver.step();
  EXPECT_EQ(textOf(driver, "text_reward_info"), "");
  // 60 seconds left plus the extra one make 61, shown as one minute and one second.
  EXPECT_EQ(textOf(driver, "num_time"), "00:01:01");
  row.SetRewardInfo(opened);
  EXPECT_EQ(textOf(driver, "num_time"), "");
  // The prize icon was set twice on this row. A single child shows that the icon is replaced and
  // not stacked.
  EXPECT_EQ(driver.get("node_reward_icon").children().size(), 1u);
  // The closed box's countdown no longer runs, so its end refreshes nothing.
  int refreshes = 0;
  driver.open<CGameUI>().onEvent(EventId::GuildRewardsChanged, [&] { ++refreshes; });
  // This outlasts the 61 seconds of the closed box, so a countdown left running would have raised
  // the event by now.
  driver.run(62s);
  EXPECT_EQ(refreshes, 0);
}

class GuildSkillRows : public testing::Test {
 protected:
  void SetUp() override {
    NNetworkMgr::getInstancePtr()->userInfo().userId = kMe;
    guild().nLevel = 20;
    guild().listMember = {{.nUid = kMe, .nGrade = GuildGrade::Master}};
  }
  // The jobs are shared, so one left behind would be found for the same skill by the next test.
  void TearDown() override { GlobalGameEventMgr::getInstancePtr()->guildSkills.clear(); }

  // Adds a job to the shared list and returns it by reference, which lets a test set its level in
  // the same statement.
  static GuildSkillInfoEvent& job(int skill, JobState state, GuildSkillInfoEvent::Materials given) {
    auto& added = GlobalGameEventMgr::getInstancePtr()->guildSkills.add();
    added.skillId = skill;
    added.state = state;
    added.materials = given;
    return added;
  }

  static constexpr UserId kMe = 7;
  ScreenDriver driver;
};

TEST_F(GuildSkillRows, TheButtonFollowsTheJobAndWhetherThePlayerIsTheMaster) {
  const DataGuildSkillLv& row = *gameTables().GetGuildSkillLvData(1, 0);
  const GuildSkillInfoEvent::Materials reached{row.materials[0], row.materials[1]};
  // One piece less of the second material is enough to miss the need.
  const GuildSkillInfoEvent::Materials short_{row.materials[0], row.materials[1] - 1};
  using enum JobState;
  using Cell = GameGuildSkillCell;
  // While idle, the given materials decide between Donate and LevelUp, and a player who is not the
  // master sees the covered donation button even when the need is met. A finished job offers
  // Complete to the master and its covered form to others. Upgrading falls back to Donate although
  // the materials are complete.
  const std::tuple<JobState, GuildSkillInfoEvent::Materials, bool, int> cases[] = {
      {Idle, short_, true, Cell::Donate},          {Idle, reached, true, Cell::LevelUp},
      {Idle, reached, false, Cell::DonateCovered}, {Running, reached, true, Cell::Running},
      {Finished, reached, true, Cell::Complete},   {Finished, reached, false, Cell::CompleteCovered},
      {Upgrading, reached, true, Cell::Donate}};
  for (const auto& [state, given, master, expected] : cases) {
    // The job's own state is left at its default, because the state under test goes in as a
    // separate argument.
    GuildSkillInfoEvent held;
    held.materials = given;
    EXPECT_EQ(Cell::MakeButtonState(state, held, row, master), expected) << static_cast<int>(state) << master;
  }
}

TEST_F(GuildSkillRows, SlotsBeyondTheLevelsMaterialsAreHiddenAndTheMaterialsKeepTheirOrder) {
  auto& row = driver.open<GameGuildSkillCell>();
  // Skill 5 asks for the first and the last material, which fill the first two slots.
  job(5, JobState::Idle, {3, 0, 0, 0, 4});
  row.SetData(5);
  const DataGuildSkillLv& level = *gameTables().GetGuildSkillLvData(5, 0);
  EXPECT_EQ(textOf(driver, "num_material_1"), fmt::format("3/{}", level.materials[0]));
  // The slot is the second, but both numbers come from material index 4. Reading them by slot
  // number would show the wrong material.
  EXPECT_EQ(textOf(driver, "num_material_2"), fmt::format("4/{}", level.materials[4]));
  EXPECT_FALSE(driver.sees("num_material_3"));
  EXPECT_FALSE(driver.sees("icon_material_3"));
  EXPECT_EQ(row.buttonState(), GameGuildSkillCell::Donate);
}

TEST_F(GuildSkillRows, ASkillWithoutAJobShowsItsLockAndTheDonationButton) {
  auto& row = driver.open<GameGuildSkillCell>();
  row.SetData(2);
  // Without a job the skill counts as level 0 with nothing given, hence this row of the table and
  // the 0 in the amount.
  const DataGuildSkillLv& level = *gameTables().GetGuildSkillLvData(2, 0);
  EXPECT_TRUE(driver.sees("node_skill_lock"));
  EXPECT_EQ(textOf(driver, "text_open_condition"), fmt::format("Opens at guild level {}", level.needGuildLevel));
  // Slot 1 shows the second material here, because slots are filled only with materials that the
  // level asks for.
  EXPECT_EQ(textOf(driver, "num_material_1"), fmt::format("0/{}", level.materials[1]));
  EXPECT_TRUE(driver.sees("button_donation"));
  EXPECT_FALSE(driver.sees("button_levelup"));
  EXPECT_FALSE(driver.sees("black_layer"));
}

TEST_F(GuildSkillRows, AtTheHighestLevelNoButtonShowsAndASkillWithoutItsLevelIsLeftOut) {
  auto& row = driver.open<GameGuildSkillCell>();
  // Found by walking up until the next level has no row, so the test follows the table's length.
  int highest = 0;
  while (gameTables().GetGuildSkillLvData(1, highest + 1)) ++highest;
  job(1, JobState::Idle, {}).level = highest;
  row.SetData(1);
  for (const char* button : {"button_donation", "button_levelup", "button_complete"}) {
    EXPECT_FALSE(driver.sees(button)) << button;
  }
  EXPECT_TRUE(GameGuildSkillCell::IsShown(1));
  // No row exists for this level, and such a skill is left out instead of being shown without
  // data.
  job(2, JobState::Idle, {}).level = 999;
  EXPECT_FALSE(GameGuildSkillCell::IsShown(2));
}

TEST_F(GuildSkillRows, AMasterBelowTheNeededGuildLevelIsToldSoAndNothingIsSent) {
  auto& row = driver.open<GameGuildSkillCell>();
  const DataGuildSkillLv& level = *gameTables().GetGuildSkillLvData(2, 0);
  // One level below the need, with the materials given in full, so the guild level is the only
  // thing that stands in the way.
  guild().nLevel = level.needGuildLevel - 1;
  job(2, JobState::Idle, {level.materials[0], level.materials[1], level.materials[2]});
  row.SetData(2);
  // The guild level does not change the button. It brings up the alert and makes the tap answer
  // with a message.
  ASSERT_EQ(row.buttonState(), GameGuildSkillCell::LevelUp);
  ASSERT_TRUE(driver.sees("text_alert"));
  // The queue must be idle before the tap, or the same check afterwards would prove nothing.
  ASSERT_TRUE(NNetworkMgr::getInstancePtr()->isIdle());
  driver.tap("button_levelup");
  EXPECT_TRUE(NNetworkMgr::getInstancePtr()->isIdle()) << "a command went out";
  driver.step(2);
  EXPECT_TRUE(driver.seesText("This guild skill cannot be raised yet."));
}

TEST(GuildHelpRows, ARowNamesTheKindAndOnlyARequesterWhoIsStillAMember) {
  ScreenDriver driver;
  guild().listMember = {{.nUid = 3, .strNickName = "Bea"}};
  auto& row = driver.open<GameGuildSupportCell>();
  row.setData({.nIndex = 1, .nKind = Guild_Support::Kind::NpcLevelUp, .nUid = 3});
  EXPECT_EQ(textOf(driver, "text_support_type"), "Staff level-up");
  EXPECT_EQ(textOf(driver, "text_player_name"), "Bea");
  // The same row gets an unknown kind and a user who is not in the member list. Both texts must
  // become empty and not keep the earlier ones.
  row.setData({.nIndex = 2, .nKind = static_cast<Guild_Support::Kind>(7), .nUid = 4});
  EXPECT_EQ(textOf(driver, "text_support_type"), "");
  EXPECT_EQ(textOf(driver, "text_player_name"), "");
  EXPECT_EQ(row.index(), 2);
}

TEST(GuildJoinPage, TheGuidePointsAtTheFirstRecommendedGuildsJoinButtonOrLetsTheDarkLayerGo) {
  ScreenDriver driver;
  SpyGuide guide;
  NNetworkCommunity& community = *NNetworkCommunity::getInstancePtr();
  // With both lists empty there is no row to point at, and the guide's event must release the dark
  // layer, or the player would stay locked behind it.
  community.m_listApply.clear();
  community.m_listSearch.clear();
  auto& page = driver.open<GameGuildJoinPopup>();
  page.onGuildListUpdate();
  int released = 0;
  driver.open<CGameUI>().onEvent(EventId::RemoveBlackLayer, [&] { ++released; });
  LayerEventMgr::RunLayerEvent(EventId::GuideFocusGuildList, 0);
  driver.step(2);
  EXPECT_EQ(released, 1);
  EXPECT_EQ(driver.layer().guideEffect(), nullptr);

  Guild_Info first;
  first.nGuildUid = 5;
  Guild_Info second;
  second.nGuildUid = 6;
  community.m_listSearch = {first, second};
  page.onGuildListUpdate();
  driver.step(2);
  LayerEventMgr::RunLayerEvent(EventId::GuideFocusGuildList, 0);
  driver.step(2);
  // The count is still 1, so the second event focused a button instead of releasing the layer
  // again.
  EXPECT_EQ(released, 1);
  ASSERT_NE(guide.awaitedClick, nullptr);
  EXPECT_EQ(guide.awaitedClick->name(), "button_request");
  GameGuildJoinCell* row = nullptr;
  // Climbs from the awaited button to the cell that holds it, since the button's name is the same
  // in each row and only the cell knows its guild.
  for (engine::Node* node = guide.awaitedClick; node && !row; node = node->parent()) {
    row = dynamic_cast<GameGuildJoinCell*>(node);
  }
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->guildId(), 5u);
  EXPECT_NE(driver.layer().guideEffect(), nullptr);
  community.m_listSearch.clear();
}

TEST(GuildMemberRows, TheAttendanceTimerStaysWithinADay) {
  // A timer above 86400 seconds loses one day: 90000 gives 3600 and 86401 gives 1. Exactly one day
  // stays whole and does not become 0.
  for (const auto& [timer, shown] : {std::pair{90000, 3600}, {86400, 86400}, {86401, 1}, {0, 0}}) {
    EXPECT_EQ(GameGuildMemberUI::attendanceSeconds(timer), shown) << timer;
  }
}

TEST(GuildMemberRows, ThePopupShowsOnlineForThePlayerAndForConnectedMembers) {
  ScreenDriver driver;
  const Guild_Member away{.strNickName = "Bea", .nLoginTime = 7200};
  // Another viewer sees the time since the login, but a viewer with the member's own name sees
  // "Online" despite the same 7200 seconds. A login time left at its default also counts as
  // connected.
  EXPECT_EQ(GameGuildMemberInfo::connectText(away, "Ann"), GameStatic::GetTickMinTime(7200) + " ago");
  EXPECT_EQ(GameGuildMemberInfo::connectText(away, "Bea"), "Online");
  EXPECT_EQ(GameGuildMemberInfo::connectText({.strNickName = "Cy"}, "Ann"), "Online");
}

}  // namespace
