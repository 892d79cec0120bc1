/*
 * Plays the school, soldier and guild requests against the test server and checks that client and
 * server end up agreeing. The usual pattern is to send a request, skip the clock until a job is
 * due, note levels and purse, then log in again and expect the same values, since a change made
 * only on the client would be lost there. Other players are added where a guild needs members, and
 * some tests edit the server's state directly or hand rows straight to the parsers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mail/model/game_post_manager.h"
#include "net/connection/network_mgr.h"
#include "net/requests/guild/network_community.h"
#include "net/requests/school/network_npc.h"
#include "net/requests/school/network_soldier.h"
#include "net/requests/world/network_world.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "server/account/chat.h"
#include "server/guild/guild.h"
#include "server/rules.h"
#include "server/school/school.h"
#include "support/json.h"
#include "tests/net/world_requests.h"
#include "world/map/model/world_records.h"

namespace {

using enum eCashType;
using Goods = NNetworkCommunity::Goods;
using Boxes = NNetworkCommunity::Boxes;

// Joining this guild only leaves an application in m_listApply, which can be cancelled.
constexpr GuildId kChoosyGuild = 1;
// Joining this one makes the player a member without anyone's approval.
constexpr GuildId kOpenGuild = 2;
constexpr int kFirstSkill = 1;

TEST_F(WorldRequests, StaffSafesAndResearchRiseAndStay) {
  constexpr int kStudyGroup = 1001;
  sent(NNetworkNpc::Npc_lvup_start_Send(SchoolNpc::President, JobStart::Timed));
  sent(NNetworkNpc::Npc_warehouse_lvup_start_Send(1));
  sent(NNetworkNpc::Npc_research_start_Send(kStudyGroup, JobStart::Timed));
  // Logging in while the jobs run shows that they are restored from the server as running jobs,
  // not as finished or forgotten ones.
  player.relogin();
  EXPECT_EQ(school.npcInfo(SchoolNpc::President)->state, JobState::Running);
  EXPECT_EQ(jobs.research.size(), 1u);

  // Half an hour is enough for all three jobs, so each WhenDue request below can be granted.
  player.skip(30min);
  sent(NNetworkNpc::Npc_lvup_complete_Send(SchoolNpc::President, JobFinish::WhenDue));
  sent(NNetworkNpc::Npc_warehouse_lvup_complete_Send(1, JobFinish::WhenDue));
  sent(NNetworkNpc::Npc_research_complete_Send(JobFinish::WhenDue));
  // The last value counts the research still under way, so a finished level with a job left over
  // also fails.
  const auto levels = [&] {
    return std::tuple(school.npcLevel(SchoolNpc::President), school.warehouse().at(1).level,
                      school.GetResearchInfoLevel(kStudyGroup), jobs.research.size());
  };
  EXPECT_EQ(levels(), std::tuple(3, 2, 1, 0u));
  // The purse is noted after the jobs are complete, so a cost or refund known to one side only
  // shows up after the login.
  const auto left = purse();
  player.relogin();
  EXPECT_EQ(levels(), std::tuple(3, 2, 1, 0u));
  EXPECT_EQ(purse(), left);
}

TEST_F(WorldRequests, APartTimeJobLevelsUpPaysAndIsGivenUp) {
  constexpr int kPaperRound = 1001;
  sent(NNetworkNpc::Npc_arbeit_equip_Send(0, kPaperRound));
  sent(NNetworkNpc::Npc_arbeit_lvup_start_Send(0, kPaperRound));
  // No time is skipped before this, so only the gems can have finished the job.
  sent(NNetworkNpc::Npc_arbeit_lvup_complite_Send(0, kPaperRound, JobFinish::WithGems));
  EXPECT_EQ(jobs.ArbeitSlotLevel(0), 2);
  const auto gold = player.cash(Gold);
  player.skip(1h);
  sent(NNetworkNpc::Npc_arbeit_reward_Send(0, kPaperRound));
  EXPECT_GT(player.cash(Gold), gold);
  // The row is read after the reward, and its amount has to equal the gold gained, which ties the
  // stored pay to the real one.
  const ArbeitEvent& slot = *jobs.arbeits.find(&ArbeitEvent::slot, 0);
  EXPECT_EQ(slot.rewardAmount, player.cash(Gold) - gold) << "the pay is kept for the slot's screen";

  const auto left = purse();
  player.relogin();
  EXPECT_EQ(std::tuple(purse(), jobs.ArbeitSlotLevel(0)), std::tuple(left, 2));
  sent(NNetworkNpc::Npc_arbeit_unequip_Send(0, kPaperRound));
  EXPECT_EQ(jobs.ArbeitSlotLevel(0), 0);
}

TEST_F(WorldRequests, RecruitsJoinWhenTheirTimeIsUpOrAtOnce) {
  constexpr DataId kBoxer = 1001;
  // This reference is used across two logins, so the test also relies on the soldier rows staying
  // where they are in memory.
  const sSoldierInfo& boxers = *NNetworkWorld::getInstancePtr()->GetSoldierInfo(kBoxer);
  sent(NNetworkSoldier::Soldier_Recruit_Send(kBoxer, 30, JobStart::Timed));
  player.relogin();
  // Sent before the time is up on purpose: the count must stay at 20 and the job must stay in the
  // list. The assertion also guards the call to first() below.
  sent(NNetworkSoldier::Soldier_Recruit_Complete_Send(JobFinish::WhenDue));
  ASSERT_EQ(std::tuple(boxers.nHold, jobs.soldierRecruit.size()), std::tuple(20, 1u)) << "too early";
  EXPECT_GT(jobs.soldierRecruit.first()->secondsLeft(), 0);

  player.skip(5min);
  sent(NNetworkSoldier::Soldier_Recruit_Complete_Send(JobFinish::WhenDue));
  // The 30 recruits are due by now and these 5 join without waiting, so 20 + 30 + 5 makes 55 and
  // no job is left.
  sent(NNetworkSoldier::Soldier_Recruit_Send(kBoxer, 5, JobStart::AtOnce));
  const auto state = [&] { return std::tuple(boxers.nHold, jobs.soldierRecruit.size()); };
  EXPECT_EQ(state(), std::tuple(55, 0u));
  const auto left = purse();
  player.relogin();
  EXPECT_EQ(std::tuple(state(), purse()), std::tuple(std::tuple(55, 0u), left));
}

TEST_F(WorldRequests, AMasterRunsTheGuildAndAMemberCannot) {
  const GuildId id = found(1);
  const auto bob = player.addPlayer(wellOff("Bob"));
  const auto cy = player.addPlayer(wellOff("Cy"));
  // Both applicants have to wait in listRequest, so the master can refuse one and accept the
  // other.
  for (const auto* applicant : {&bob, &cy}) applicant->send(CommandId::GuildJoin, {{"guild_uid", id}});
  player.settle();
  EXPECT_EQ(guild.listRequest.size(), 2u);
  sent(community.Guild_Refuse_Send(cy.id()));
  sent(community.Guild_Accept_Send(bob.id()));
  EXPECT_TRUE(guild.listRequest.empty());
  ASSERT_TRUE(guild.IsMember(bob.id()) && !guild.IsMember(cy.id()));

  // This has to run before the delegation below, while Bob is a plain member. One body serves all
  // six commands, and the rank alone has to decide the answer.
  for (const CommandId command : {CommandId::GuildDeport, CommandId::GuildGradeManage, CommandId::GuildDelegate,
                                  CommandId::GuildBreakup, CommandId::GuildLvUpStart, CommandId::GuildInfoUpdate}) {
    EXPECT_EQ(bob.send(command, {{"opp_uid", player.id()}, {"grade", 0}}).code(), ResultCode::NotGuildMaster)
        << command.name;
  }
  sent(community.Guild_Info_Update_Send({.nMark = {1, 2, 3}, .strNotice = "Hello"}));
  sent(community.Guild_Grade_Manage_Send(GuildGrade::SubMaster, bob.id()));
  // Delegation comes last of the three, because changing the guild's info or a member's grade
  // takes a master.
  sent(community.Guild_Delegate_Send(bob.id()));
  player.relogin();
  EXPECT_EQ(std::tie(guild.strGuildName, guild.strNotice, guild.nMark[2]), std::tuple("Crows", "Hello", 3));
  EXPECT_EQ(guild.GetGuildMaster()->nUid, bob.id());
  // The player is an ordinary member by now, and leaving has to reset the id in the guild and in
  // the user's own data. The second check, after a login, shows that the server has let go as
  // well.
  sent(community.Guild_Leave_Send());
  EXPECT_EQ(std::tie(guild.nGuildUid, userInfo().guildId), std::tuple(0u, 0u));
  player.relogin();
  EXPECT_EQ(std::tie(guild.nGuildUid, userInfo().guildId), std::tuple(0u, 0u));
}

TEST_F(WorldRequests, DonationsRaiseTheGuildAndItsSkillUntilItBreaksUp) {
  const auto bob = player.addPlayer(wellOff("Bob"));
  // Bob can donate right after this without being accepted, unlike the applicants to the guild
  // that found(1) made.
  bob.send(CommandId::GuildJoin, {{"guild_uid", found(0)}});
  bob.send(CommandId::GuildGoodsContribute, {{"type", 2}, {"amount", 10000}});
  bob.send(CommandId::GuildMaterialContribute, {{"skill_uid", kFirstSkill}, {"material", std::vector{5, 0, 0, 0, 0}}});
  player.settle();
  EXPECT_GT(guild.nExp, 0);
  sent(community.Guild_Goods_Contribute_Send(Goods::Gem, 100));
  sent(community.Guild_Material_Contribute_Send(kFirstSkill, {50, 50, 50, 0, 0}));
  EXPECT_EQ(ItemManager::getInstancePtr()->GetGuildSkillMaterial(0), 50) << "only what is needed is taken";
  sent(community.Guild_LvUp_Start_Send());
  sent(community.Guild_Skill_LvUp_Start_Send(kFirstSkill));

  // The row is looked up anew on each call rather than kept, since the login rebuilds the data and
  // the breakup removes the row, which the last line tests.
  const auto skill = [&] { return jobs.guildSkills.find(&GuildSkillInfoEvent::skillId, kFirstSkill); };
  EXPECT_GT(skill()->secondsLeft(), 0);
  player.skip(5min);
  sent(community.Guild_LvUp_Complete_Send());
  sent(community.Guild_Skill_LvUp_Complete_Send(kFirstSkill));
  EXPECT_EQ(std::tuple(guild.nLevel, skill()->level), std::tuple(2, 1));
  const auto left = purse();
  player.relogin();
  EXPECT_EQ(std::tuple(guild.nLevel, skill()->level, purse()), std::tuple(2, 1, left));

  sent(community.Guild_Deport_Send(bob.id()));
  // Added by hand, so that the list has something to lose and its being empty after the breakup
  // proves that it was cleared.
  userInfo().occupations.emplace_back();
  sent(community.Guild_Breakup_Send());
  EXPECT_TRUE(userInfo().occupations.empty() && !skill() && guild.nGuildUid == 0 && ownAvata().guildId == 0);
}

TEST_F(WorldRequests, AbilitiesInAGuildHave64Bits) {
  // Too large for 32 bits: cut down to those, 5,000,000,000 would become 705,032,704 and the
  // checks would fail.
  constexpr int64_t kHuge = 5'000'000'000;
  guild.SetGuildInfo(json(R"([1, "Crows", 1, 0, 0, 0, 0, 0, 0, 0, "", 1, 5000000000])"));
  guild.LoadGuildMember(json(R"([[7, 10101, 0, 1, "Bob", 5000000000]])"));
  community.AddJoinRequestList(json(R"([8, "Cy", 5000000000])"));
  EXPECT_EQ(guild.nAbility, kHuge);
  EXPECT_EQ(guild.listMember.front().nAbility, uint64_t{kHuge});
  EXPECT_EQ(guild.listRequest.front().nAbility, uint64_t{kHuge});
}

TEST_F(WorldRequests, ANullInAGuildRowStandsForEveryOptionalPlaceAfterIt) {
  // The 7 stands where the row in the test above has its ability, yet after the null it is ignored
  // and nAbility is 0. The 8 behind it is still read as the attendance count.
  guild.SetMyGuildInfo(json(R"([1, "Crows", 1, 0, 0, 0, 0, 0, 0, 0, null, "Hi", 7, 8, 9, 10])"));
  EXPECT_EQ(std::tie(guild.strNotice, guild.nAbility, guild.nAttendCount), std::tuple("", 0, 8));
}

TEST_F(WorldRequests, RivalGuildsTakeAPlayerInChatAndHelp) {
  sent(community.Guild_Search_Send("detention"));
  ASSERT_EQ(community.m_listSearch.size(), 1u);
  EXPECT_EQ(community.m_listSearch[0].nMemberCount, 5);
  sent(community.Guild_Join_Send(kChoosyGuild));
  EXPECT_EQ(community.m_listApply.size(), 1u);
  sent(community.Guild_Cancel_Send(kChoosyGuild));
  EXPECT_TRUE(community.m_listApply.empty());

  sent(community.Guild_Join_Send(kOpenGuild));
  sent(community.Guild_World_Map_Info_Send());
  EXPECT_EQ(community.m_listGuildPos.size(), 6u);
  EXPECT_FALSE(community.Guild_World_Map_Info_Send()) << "at most once a minute";

  // By now the guild's other members have asked for help once and have written in the chat.
  player.skip(16min);
  ASSERT_EQ(community.m_listSupport.size(), 1u);
  // Copied before the login, because afterwards lastChatLine is empty and the line is only found
  // among the older entries.
  const std::string said = GamePostManager::getInstancePtr()->lastChatLine(ChatChannel::Guild);
  sent(community.Accel_On_Support_Send(NNetworkCommunity::kAllRequests));
  EXPECT_EQ(community.GetMyGuildMemberInfo()->nContribute, 1);
  player.relogin();
  EXPECT_EQ(std::tie(guild.nGuildUid, userInfo().guildId), std::tuple(kOpenGuild, kOpenGuild));
  EXPECT_TRUE(community.m_listSupport.empty());
  // The guild's older lines come back, but never as its latest line.
  EXPECT_EQ(GamePostManager::getInstancePtr()->lastChatLine(ChatChannel::Guild), "");
  const auto& guildLines = GamePostManager::getInstancePtr()->chatEntries(ChatChannel::Guild);
  // The remembered line may have more in front of the text than the stored entry has, so only its
  // end is compared.
  EXPECT_TRUE(std::ranges::any_of(guildLines, [&](const auto& entry) {
    return std::ranges::any_of(entry->lines, [&](const sChatInfo& line) { return said.ends_with(line.text); });
  }));

  sent(NNetworkNpc::Npc_lvup_start_Send(SchoolNpc::President, JobStart::Timed));
  const int period = school.npcInfo(SchoolNpc::President)->totalSeconds;
  player.skip(30s);
  player.relogin();
  // The skip accounts for 30 of the 90 seconds; at least 60 more must come from the guild's help,
  // which this test never asks for itself. The lower bound of 0 covers a period shorter than 90
  // seconds.
  EXPECT_LE(school.npcInfo(SchoolNpc::President)->remainingSeconds, std::max(0, period - 90));
}

TEST_F(WorldRequests, AttendanceAndBoxesPayOnce) {
  const GuildId id = found(1);
  sent(community.Guild_Attend_Send());
  EXPECT_FALSE(community.IsGuildAttendReward());
  player.skip(24h);
  ASSERT_TRUE(community.IsGuildAttendReward());
  const auto gold = player.cash(Gold);
  sent(community.Guild_Attend_Reward_Send());
  EXPECT_GT(player.cash(Gold), gold);

  // The boxes are given on the server, so the client learns of them only through the settle that
  // follows.
  player.server().edit([id](server::Game& game) {
    for (int box = 0; box < 2; ++box) server::giveGuildBoxes(game, id, 200001);
  });
  player.settle();
  ASSERT_EQ(guild.listReward.size(), 2u);
  sent(community.Guild_Reward_Receive_Send(guild.listReward.front().nRewardUid, Boxes::One));
  // The client's list is emptied here and not by the request, so the row seen after the login
  // comes from the server.
  guild.clearAllGuildRewardList();
  sent(community.Guild_Reward_Delete_Send(0, Boxes::All));
  const auto left = purse();
  player.relogin();
  EXPECT_EQ(purse(), left);
  EXPECT_FALSE(community.IsGuildAttendReward());
  // Of the two boxes one was opened. Deleting with Boxes::All took only that one, so the unopened
  // box is back and can still be claimed.
  EXPECT_TRUE(guild.listReward.size() == 1 && guild.IsGuildReward());
}

TEST_F(WorldRequests, ABoxThatIsThrownAwayUnopenedStaysAway) {
  const GuildId id = found(1);
  player.server().edit([id](server::Game& game) { server::giveGuildBoxes(game, id, 200001); });
  player.settle();
  ASSERT_EQ(guild.listReward.size(), 1u);
  // The id is copied first, since the next line removes the row it comes from.
  const uint32_t box = guild.listReward.front().nRewardUid;
  guild.clearGuildRewardList(box);
  // With Boxes::One even an unopened box is deleted, whereas Boxes::All in the test above spares
  // it.
  sent(community.Guild_Reward_Delete_Send(static_cast<int>(box), Boxes::One));
  player.relogin();
  EXPECT_TRUE(guild.listReward.empty());
}

}  // namespace
