/*
 * Turns server replies into the player's lists of attack musters, defence musters and occupied
 * forts. A bulk reply replaces a whole list, while a single row updates the job with the same id
 * or adds one. Most rows are parsed by the job's own read method; the two back-street methods
 * build their entries here, since their rows are laid out differently. Both kinds of muster share
 * one job class, so the JobKind passed in decides which list is touched.
 */
#include <algorithm>

#include "net/connection/net_user_info.h"
#include "player/jobs/global_game_event_mgr.h"

namespace {

JobListOf<WorldMusterEvent>& mustersOf(GlobalGameEventMgr& jobs, JobKind kind) {
  return kind == JobKind::AttackMuster ? jobs.attackMusters : jobs.defenceMusters;
}

// An empty reply gives false, but EventTypeClear has already run by then. The rows come with a
// full player as target, hence the false for objectTarget.
bool replaceMusters(GlobalGameEventMgr& jobs, JobKind kind, Reply rows) {
  jobs.EventTypeClear(kind);
  for (const Reply row : rows) jobs.UpdateWorldMusterEvent(kind, row, false);
  return !rows.empty();
}

}  // namespace

bool GlobalGameEventMgr::CreateWorldMusterAtkEvent(Reply rows) {
  return replaceMusters(*this, JobKind::AttackMuster, rows);
}

bool GlobalGameEventMgr::CreateWorldMusterDefEvent(Reply rows) {
  return replaceMusters(*this, JobKind::DefenceMuster, rows);
}

WorldMusterEvent& GlobalGameEventMgr::UpdateWorldMusterEvent(JobKind kind, Reply row, bool objectTarget) {
  auto& musters = mustersOf(*this, kind);
  // Looking the id up first keeps a repeated row from listing the same muster twice; a listed job
  // is read over in place.
  WorldMusterEvent* listed = musters.find(&WorldMusterEvent::musterId, row[0].as<MusterId>());
  WorldMusterEvent& muster = listed ? *listed : musters.add();
  muster.read(row, objectTarget);
  return muster;
}

bool GlobalGameEventMgr::RemoveWorldMusterEvent(MusterId id) {
  // The id comes without a kind, so both lists are searched. Where it is not found, find gives
  // null, which remove ignores.
  for (auto* musters : {&attackMusters, &defenceMusters})
    musters->remove(musters->find(&WorldMusterEvent::musterId, id));
  return true;
}

bool GlobalGameEventMgr::AddMusterSupportPlayer(JobKind kind, Reply row) {
  if (auto* muster = mustersOf(*this, kind).find(&WorldMusterEvent::musterId, row[0].as<MusterId>())) {
    muster->AddMusterPlayer(row);
  }
  return true;
}

bool GlobalGameEventMgr::CreateMusterBackStreet(Reply target, Reply muster) {
  // A muster that is already listed is left as it is, and that still counts as success.
  if (attackMusters.find(&WorldMusterEvent::musterId, muster[0].as<MusterId>())) return true;

  WorldMusterEvent& job = attackMusters.add();
  WorldMusterEvent::sMainPlayer& leader = job.leader;
  MusterPlayerEvent& member = job.members.add();
  // The nine fields fill places 0 to 8, so the times start at place 9 and the cards stand at place
  // 11.
  muster.readInto(job.musterId, member.userId, leader.representChar, leader.name, leader.guildName, leader.guildId,
                  job.stateCode, leader.tile.x, leader.tile.y);
  job.readTimes(muster, 9);
  job.target.userId = target[0].as<UserId>();
  job.target.tile = {target[2].as<float>(), target[3].as<float>()};

  member.representChar = leader.representChar;
  member.name = leader.name;
  member.guildName = leader.guildName;
  member.guildId = leader.guildId;
  member.marchKind = eWorld_Move::MusterRequest;
  member.tile = leader.tile;
  member.SetMuseterChar(muster[11]);
  // This row brings no card count, so it is taken from the leader's cards, which must have been
  // read by now. As the only member so far, the leader also supplies the attribute totals.
  job.joinedCount = static_cast<int>(member.cards.size());
  job.attributeCounts = member.attributeCounts;
  return true;
}

bool GlobalGameEventMgr::AddPlayerMusterBackStreet(uint32_t targetId, Reply member, Reply cards) {
  // The muster is found by its target, not by its own id. The lambda is needed because the key
  // lies inside a nested struct.
  auto* muster = attackMusters.find([](const WorldMusterEvent* job) { return job->target.userId; }, targetId);
  const auto userId = member[8].as<UserId>();
  if (!muster || muster->members.find(&MusterPlayerEvent::userId, userId)) return false;

  MusterPlayerEvent& supporter = muster->members.add();
  supporter.userId = userId;
  supporter.representChar = member[9].as<DataId>();
  supporter.name = member[10].as<std::string>();
  // The row has no guild fields for the supporter, so the leader's guild is used.
  supporter.guildName = muster->leader.guildName;
  supporter.guildId = muster->leader.guildId;
  supporter.marchKind = member[1].as<eWorld_Move>();
  supporter.tile = {member[2].as<float>(), member[3].as<float>()};
  supporter.SetMuseterChar(cards);
  return true;
}

int GlobalGameEventMgr::GetMasterMusterID(const std::vector<CardId>& cards) const {
  const UserId me = userInfo().userId;
  for (const WorldMusterEvent* muster : attackMusters) {
    const auto* own = muster->leader.userId == me ? muster->members.find(&MusterPlayerEvent::userId, me) : nullptr;
    // Only the first of the player's own cards is compared, so a selection that lacks that card
    // does not match, even if it holds others from the muster.
    if (own && !own->cards.empty() && std::ranges::count(cards, own->cards.front().id) > 0) {
      return static_cast<int>(muster->musterId);
    }
  }
  return -1;
}

bool GlobalGameEventMgr::CreateWorldOccupyDefEvent(Reply rows) {
  occupations.clear();
  for (const Reply row : rows) UpdateWorldOccupyDefEvent(row);
  return !rows.empty();
}

bool GlobalGameEventMgr::UpdateWorldOccupyDefEvent(Reply row) {
  WorldOccupyEvent* listed = occupations.find(&WorldOccupyEvent::fortId, row[0].as<uint32_t>());
  (listed ? *listed : occupations.add()).read(row);
  return true;
}
