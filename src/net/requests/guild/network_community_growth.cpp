/*
 * Runs the guild's reward boxes, attendance, level-ups, donations and skill upgrades. A send only
 * queues its command; the handler applies the reply and then raises events for whatever shows the
 * data. Boxes, attendance and donations change guild_ and the player's member record, while
 * level-ups and skills are kept as jobs in GlobalGameEventMgr, which is why their level-up
 * handlers can be static. The player's record is looked up anew each time and skipped when it is
 * null, as before the member list has loaded.
 */
#include "common/util/calendar.h"
#include "data/normal_data_mgr.h"
#include "data/records/guild.h"
#include "engine/core/clock.h"
#include "events/layer_event_mgr.h"
#include "net/connection/network_login.h"
#include "net/connection/network_mgr.h"
#include "net/requests/guild/network_community.h"
#include "net/requests/request.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/quests/achieve_quest_mgr.h"
#include "world/map/model/world_affect_manager.h"

using enum eCashType;

namespace {

GlobalGameEventMgr& jobs() {
  return *GlobalGameEventMgr::getInstancePtr();
}

// Called from reply handlers, so a command that is merely queued does not count towards a quest.
void countForQuests(QuestType type) {
  NAchieveQuestMgr::getInstancePtr()->AddQuestType(type, 1);
}

/// Orders times by their local date.
std::pair<int, int> dayOf(int64_t time) {
  // The year is compared before the day of the year, so 31 December 2025, {125, 364}, comes before
  // 1 January 2026, {126, 0}.
  const std::tm local = engine::Clock::instance().localTime(time);
  return {local.tm_year, local.tm_yday};
}

}  // namespace

// Reward boxes

bool NNetworkCommunity::Guild_Reward_List_Send() {
  return Request{CommandId::GuildRewardList}.send(this, &NNetworkCommunity::Guild_Reward_List_Resurt);
}

void NNetworkCommunity::Guild_Reward_List_Resurt(Reply reply) {
  guild_.AddGuildRewardList(reply[2]);
  LayerEventMgr::RunLayerEvent(EventId::GuildRewardsChanged);
  LayerEventMgr::RunLayerEventUnit(EventId::CheckBadges);
}

bool NNetworkCommunity::Guild_Reward_Receive_Send(int box, Boxes which) {
  return Request{CommandId::GuildRewardReceive}
      .set("reward_uid", box)
      .set("type", which)
      .send(this, &NNetworkCommunity::Guild_Reward_Receive_Resurt);
}

void NNetworkCommunity::Guild_Reward_Receive_Resurt(Reply reply) {
  guild_.UpdateGuildRewardList(reply[2]);
  raiseEvents({EventId::GuildRewardBadgeChanged, EventId::GuildRewardsChanged});
}

bool NNetworkCommunity::Guild_Reward_Delete_Send(int box, Boxes which) {
  return Request{CommandId::GuildRewardDelete}
      .set("reward_uid", box)
      .set("type", which)
      .send(Guild_Reward_Delete_Resurt);
}

// Leaves guild_ alone, because the caller has taken the boxes off the list by now. Only the events
// remain to be raised.
void NNetworkCommunity::Guild_Reward_Delete_Resurt(Reply /*reply*/) {
  raiseEvents({EventId::GuildRewardsChanged, EventId::GuildRewardBadgeChanged});
}

// Attendance

bool NNetworkCommunity::Guild_Attend_Send() {
  return Request{CommandId::GuildAttend}.send(this, &NNetworkCommunity::Guild_Attend_Resurt);
}

void NNetworkCommunity::Guild_Attend_Resurt(Reply /*reply*/) {
  // The mark is set here without reloading the members. AttendReset later counts it towards the
  // next day's reward.
  if (Guild_Member* me = GetMyGuildMemberInfo()) me->bAttend = true;
  LayerEventMgr::RunPopupMsg(MessageId::GuildCheckedIn);
  LayerEventMgr::RunLayerEvent(EventId::GuildAttendanceChanged);
  countForQuests(QuestType::GuildAttend);
}

bool NNetworkCommunity::Guild_Attend_Reward_Send() {
  return Request{CommandId::GuildAttendReward}.send(this, &NNetworkCommunity::Guild_Attend_Reward_Resurt);
}

void NNetworkCommunity::Guild_Attend_Reward_Resurt(Reply reply) {
  // IsGuildAttendReward does not run here, so the flag that it set earlier has to be cleared by
  // hand.
  if (Guild_Member* me = GetMyGuildMemberInfo()) me->bAttendReward = false;
  LayerEventMgr::RunPopupMsg(MessageId::GuildAttendRewardReceived);
  // This time makes IsGuildAttendReward answer false for the rest of the local day.
  NNetworkMgr::getInstancePtr()->userInfo().guildAttendRewardTime = static_cast<int>(getClock());
  storeCash(reply[2], {Gold, RedStone, BlueStone, YellowStone});
  raiseEvents({EventId::CurrenciesChanged, EventId::GuildAttendanceChanged});
}

// Compares calendar days, not elapsed hours: a claim at 23:59 allows another at 00:01, while a
// second claim on the same day is refused. If nobody checked in the day before, nothing can be
// claimed. The answer also overwrites the flag on the player's record, so a stale one does not
// survive.
bool NNetworkCommunity::IsGuildAttendReward() {
  const int lastClaim = NNetworkMgr::getInstancePtr()->userInfo().guildAttendRewardTime;
  const bool available = dayOf(lastClaim) < dayOf(getClock()) && guild_.nAttendCount != 0;
  if (Guild_Member* me = GetMyGuildMemberInfo()) me->bAttendReward = available;
  return available;
}

// Turns today's marks into yesterday's count: if 3 of 20 members have checked in, nAttendCount
// becomes 3 and every mark is cleared. Call it once for each new day, since a second call finds no
// marks, sets the count to 0 and so withdraws the reward.
bool NNetworkCommunity::AttendReset() {
  guild_.nAttendCount = 0;
  for (Guild_Member& member : guild_.listMember) {
    // The exchange reads the mark and clears it in one step, so each member is counted once.
    guild_.nAttendCount += std::exchange(member.bAttend, false) ? 1 : 0;
    member.bAttendReward = false;
  }
  // Must follow the loop, as it needs the finished count and sets the player's flag that the loop
  // has just cleared.
  return IsGuildAttendReward();
}

// Levels and donations

bool NNetworkCommunity::Guild_LvUp_Start_Send() {
  return Request{CommandId::GuildLvUpStart}.send(Guild_LvUp_Start_Resurt);
}

void NNetworkCommunity::Guild_LvUp_Start_Resurt(Reply reply) {
  // The length of the level-up comes from the guild table. A level without a row there creates no
  // job, but the event is still raised.
  if (const auto* level = gameTables().probe<DataGuild>(reply[2].as<int>())) {
    jobs().CreateGuildLevelUpEvent(reply[4].as<int>(), reply[5].as<int>(), level->levelUpSeconds);
  }
  LayerEventMgr::RunLayerEvent(EventId::GuildLevelChanged);
}

bool NNetworkCommunity::Guild_LvUp_Complete_Send() {
  return Request{CommandId::GuildLvUpComplete}.send(Guild_LvUp_Complete_Resurt);
}

// Uses the same job call as the start, but here the length comes from the reply and not from the
// table.
void NNetworkCommunity::Guild_LvUp_Complete_Resurt(Reply reply) {
  jobs().CreateGuildLevelUpEvent(reply[3].as<int>(), reply[4].as<int>(), reply[5].as<int>());
  LayerEventMgr::RunLayerEvent(EventId::GuildLevelChanged);
}

bool NNetworkCommunity::Guild_Goods_Contribute_Send(Goods type, int amount) {
  return Request{CommandId::GuildGoodsContribute}
      .set("type", type)
      .set("amount", amount)
      .send(this, &NNetworkCommunity::Guild_Goods_Contribute_Resurt);
}

// The experience and the contribution are new totals that replace the old values, so they must not
// be added. Only the number of donations is stepped up locally, by one.
void NNetworkCommunity::Guild_Goods_Contribute_Resurt(Reply reply) {
  guild_.nExp = reply[2].as<int>();
  if (Guild_Member* me = GetMyGuildMemberInfo()) {
    me->nContribute = reply[3].as<int>();
    ++me->nContributeCount;
  }
  // Places 2 and 3 have been read above, so the currencies are read from place 4.
  storeCash(reply, {Gem, Gold}, 4);
  LayerEventMgr::RunLayerEvent(EventId::PlayerStatsChanged);
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
  LayerEventMgr::RunLayerEvent(EventId::GuildMembersChanged);
  LayerEventMgr::RunLayerEvent(EventId::GuildExperienceChanged);
  countForQuests(QuestType::GuildContribute);
  LayerEventMgr::RunPopupMsg(MessageId::GuildDonated);
}

// Skills

bool NNetworkCommunity::Guild_Material_Contribute_Send(int skill, const std::array<int, 5>& materials) {
  return Request{CommandId::GuildMaterialContribute}
      .set("material", materials)
      .set("skill_uid", skill)
      .send(this, &NNetworkCommunity::Guild_Material_Contribute_Resurt);
}

// Sets the player's contribution to the new total but, unlike a donation of goods, leaves
// nContributeCount as it is.
void NNetworkCommunity::Guild_Material_Contribute_Resurt(Reply reply) {
  if (Guild_Member* me = GetMyGuildMemberInfo()) me->nContribute = reply[2].as<int>();
  NNetworkLogin::InfoGuildSkillMaterial(reply[3]);
  // Updates the one skill that the reply names; the other skill jobs stay as they are.
  jobs().GuildSkillInfoUpdate(reply[4].as<int>(), reply[5]);
  LayerEventMgr::RunPopupMsg(MessageId::GuildMaterialsGiven);
  LayerEventMgr::RunLayerEvent(EventId::GuildSkillsChanged);
  countForQuests(QuestType::GuildSkillContribute);
}

bool NNetworkCommunity::Guild_Skill_LvUp_Start_Send(int skill) {
  return Request{CommandId::GuildSkillLvUpStart}.set("skill_uid", skill).send(Guild_Skill_LvUp_Start_Resurt);
}

// The times come with the notice that every member gets.
void NNetworkCommunity::Guild_Skill_LvUp_Start_Resurt(Reply reply) {
  jobs().LevelUpStart_GuildSkillInfo(reply[2].as<int>(), reply[3]);
  LayerEventMgr::RunLayerEvent(EventId::GuildSkillsChanged);
}

bool NNetworkCommunity::Guild_Skill_LvUp_Complete_Send(int skill) {
  return Request{CommandId::GuildSkillLvUpComplete}.set("skill_uid", skill).send(Guild_Skill_LvUp_Complete_Resurt);
}

// Finishing a level-up recalculates the world effects, which starting one does not. The job has to
// be updated first, so that the recalculation finds the skill's new state.
void NNetworkCommunity::Guild_Skill_LvUp_Complete_Resurt(Reply reply) {
  jobs().LevelUpComplete_GuildSkillInfo(reply[2].as<int>(), reply[3].as<int>(), reply[4].as<JobState>(),
                                        reply[5].as<int>(), reply[6].as<int>());
  LayerEventMgr::RunLayerEvent(EventId::GuildSkillsChanged);
  LayerEventMgr::RunLayerEventUnit(EventId::BuffsChanged);
  WorldAffectManager::getInstancePtr()->UpdateWorldAffect();
}
