/*
 * Keeps the data of one guild: its head, members, unlocked skills and reward boxes. Rows for the
 * own guild and for other guilds begin with the same head, read by readHead(), and go on with
 * optional fields whose places can shift; the row of a join request has a shorter head. Loading
 * any of these rows drops the members held before, so the member list has to be loaded after it.
 * Reward boxes are added closed or opened by the server's rows, matched again when opened, and
 * removed by time, id or state.
 */
#include "net/requests/guild/guild_info.h"

#include <algorithm>

#include "common/util/calendar.h"
#include "data/normal_data_mgr.h"
#include "data/records/guild.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/rewards/reward_mgr.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/model/world_records.h"

namespace {

// The number of places that readHead() takes, from the guild's id to the cloth with three for the
// mark. The optional fields start right after them.
constexpr int kHeadLength = 10;
// One day: 24 * 60 * 60.
constexpr int kPushedRewardSeconds = 86400;

/// Reads a place that may be null. A null is not stepped over, so it also stands for the places after it.
template <class Value>
void readOptional(Reply row, int& place, Value& value) {
  // On a null the value keeps what it held before.
  if (row[place].isNull()) return;
  const Reply found = row[place++];
  // A value of the wrong kind is replaced by an empty one, so a number in place of text gives an
  // empty string and text in place of a number gives 0. The place is used up all the same.
  value = found.isString() == std::is_same_v<Value, std::string> ? found.as<Value>() : Value{};
}

bool Guild_Member_Sort(const Guild_Member& left, const Guild_Member& right) {
  // Lower grades come first. The list's sort is stable, so members of equal grade keep their
  // order.
  return left.nGrade < right.nGrade;
}

}  // namespace

void Guild_Info::SetMyGuildInfo(Reply row) {
  readHead(row);
  int place = kHeadLength;
  readOptional(row, place, strDesc);
  readOptional(row, place, strNotice);
  readOptional(row, place, nAbility);
  // With all three optional fields present, place is now 13: the level is read from 13, the two
  // values for the event from 14 and 15, and the attendance from 16.
  nLvUpLevel = row[place].as<int>();
  nAttendCount = row[place + 3].as<int>();
  GlobalGameEventMgr::getInstancePtr()->CreateGuildLevelUpEvent(nLvUpLevel, row[place + 1].as<int>(),
                                                                row[place + 2].as<int>());
  // The player's own avatar carries a copy of the guild's id and name, which is why only this
  // loader writes it.
  ownAvata().guildId = nGuildUid;
  ownAvata().guildName = strGuildName;
  // Needs nLevel, which readHead() has set by now.
  LoadGuildSkill();
}

void Guild_Info::SetGuildInfo(Reply row) {
  readHead(row);
  int place = kHeadLength;
  readOptional(row, place, strDesc);
  // Another guild's row has the member count where the own guild's row has the notice.
  readOptional(row, place, nMemberCount);
  readOptional(row, place, nAbility);
}

void Guild_Info::SetJoinReqeustGuildInfo(Reply row) {
  ClearGuildMember();
  row.readInto(nGuildUid, strGuildName, nLevel, nJoinType, nJoinLevel, nMark[0], nMark[1], nMark[2], nCloth);
  // This head has no experience value, so it is one place shorter and the description stands at 9.
  int place = kHeadLength - 1;
  readOptional(row, place, strDesc);
}

void Guild_Info::readHead(Reply row) {
  bFilled = true;
  ClearGuildMember();
  row.readInto(nGuildUid, strGuildName, nLevel, nExp, nJoinType, nJoinLevel, nMark[0], nMark[1], nMark[2], nCloth);
}

void Guild_Info::LoadGuildMember(Reply rows) {
  ClearGuildMember();
  for (const Reply row : rows) listMember.emplace_back().SetMemberInfo(row);
  listMember.sort(Guild_Member_Sort);
  nMemberCount = rows.size();
}

Guild_Member* Guild_Info::AddGuildMember(UserId user, const std::string& nickname, int level) {
  // The list keeps its nodes in place while sorting, so the reference is still good for the return
  // below.
  Guild_Member& member = listMember.emplace_back(Guild_Member{.nUid = user, .nLevel = level, .strNickName = nickname});
  listMember.sort(Guild_Member_Sort);
  nMemberCount = static_cast<int>(listMember.size());
  return &member;
}

void Guild_Info::RemoveMember(UserId user) {
  const auto member = std::ranges::find(listMember, user, &Guild_Member::nUid);
  if (member != listMember.end()) listMember.erase(member);
}

Guild_Member* Guild_Info::findMember(UserId user) {
  const auto member = std::ranges::find(listMember, user, &Guild_Member::nUid);
  // The pointer stays valid until this member is erased or the list is cleared; adding or sorting
  // does not move it.
  return member == listMember.end() ? nullptr : &*member;
}

int Guild_Info::attendedToday() const {
  return static_cast<int>(std::ranges::count_if(listMember, &Guild_Member::bAttend));
}

Guild_Member* Guild_Info::GetGuildMaster() {
  const auto master = std::ranges::find(listMember, GuildGrade::Master, &Guild_Member::nGrade);
  // Null when no member holds the master's grade, as before the members are loaded.
  return master == listMember.end() ? nullptr : &*master;
}

bool Guild_Info::IsMember(UserId user) const {
  return std::ranges::find(listMember, user, &Guild_Member::nUid) != listMember.end();
}

void Guild_Info::LoadGuildSkill() {
  listSkill.clear();
  for (const DataGuild& level : gameTables().all<DataGuild>()) {
    // Skills add up over the levels: at guild level 3 the rows 1, 2 and 3 count, while 0 and 4 are
    // skipped. The comparison goes by value even if the two types differ in sign.
    if (level.id < 1 || std::cmp_greater(level.id, nLevel)) continue;
    for (const int skill : level.unlockSkills) {
      if (skill != DataGuild::kNoSkill) listSkill.push_back(skill);
    }
  }
}

void Guild_Info::AddGuildRewardList(Reply rows) {
  listReward.clear();
  for (const Reply row : rows) listReward.emplace_back().SetRewardInfo(row);
  nRewardCount = rows.size();
}

void Guild_Info::AddGuildReward(uint32_t id, uint32_t kind) {
  // The end is a fixed point on the clock: a box pushed at 1000 ends at 87400.
  listReward.push_back({.nRewardUid = id,
                        .nKind = kind,
                        .nRemainTime = kPushedRewardSeconds,
                        .nEndTime = getClock() + kPushedRewardSeconds});
  ++nRewardCount;
}

bool Guild_Info::IsGuildReward() const {
  return std::ranges::find(listReward, Guild_Reward::State::Closed, &Guild_Reward::nState) != listReward.end();
}

void Guild_Info::UpdateGuildRewardList(Reply rows) {
  auto& rewards = *NRewardMgr::getInstancePtr();
  // Clears earlier rewards first, so that RunReward() at the end gives only those of the boxes
  // opened here.
  rewards.ClearReward();
  for (const Reply row : rows) {
    Guild_Reward opened{.nState = Guild_Reward::State::Opened};
    row.readInto(opened.nRewardUid, opened.nKind, opened.nRewardType, opened.nRewardKind, opened.nRewardAmount);
    const auto box = std::ranges::find_if(listReward, [&](const Guild_Reward& held) {
      // The id alone is not enough to find the box; its kind must match as well.
      return held.nRewardUid == opened.nRewardUid && held.nKind == opened.nKind;
    });
    // A box that is not in the list is passed over and adds no reward.
    if (box == listReward.end()) continue;
    // The row carries no times, so they are saved from the held box before it is overwritten.
    opened.nRemainTime = box->nRemainTime;
    opened.nEndTime = box->nEndTime;
    *box = opened;
    rewards.AddReward(box->nRewardType, box->nRewardKind, box->nRewardAmount);
  }
  rewards.RunReward();
}

void Guild_Info::TimeRemoveGuildReward() {
  // A box still counts at its very end: with an end of 500 it stays at 500 and goes at 501.
  listReward.remove_if([now = getClock()](const Guild_Reward& box) { return box.nEndTime < now; });
}

void Guild_Info::clearGuildRewardList(uint32_t id) {
  const auto box = std::ranges::find(listReward, id, &Guild_Reward::nRewardUid);
  if (box != listReward.end()) listReward.erase(box);
}

void Guild_Info::clearAllGuildRewardList() {
  // Closed boxes stay, as they can still be opened.
  listReward.remove_if([](const Guild_Reward& box) { return box.nState == Guild_Reward::State::Opened; });
}
