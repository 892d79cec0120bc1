/*
 * Parses server rows into musters, held forts and their members, and decides when a muster is
 * over. A row's head is read first, because it names the host; the member rows follow, and each
 * member is compared with that host to find their place in the list. Every member's attribute
 * counts are then added to the totals of the gathering. The kind that JobList sets on insertion
 * must be in place before a muster is read, since it tells which side is the host.
 */
#include "player/jobs/world_jobs.h"

#include <algorithm>

#include "data/normal_data_mgr.h"
#include "data/records/cards.h"

namespace {

engine::Vec2 tileAt(Reply row, int place) {
  return {row[place].as<float>(), row[place + 1].as<float>()};
}

// Takes seven places from `start`, the last two being the tile.
WorldMusterEvent::sMainPlayer readMainPlayer(Reply row, int start) {
  return {.name = row[start].as<std::string>(),
          .userId = row[start + 1].as<UserId>(),
          .guildName = row[start + 2].as<std::string>(),
          .guildId = row[start + 3].as<GuildId>(),
          .representChar = row[start + 4].as<DataId>(),
          .tile = tileAt(row, start + 5)};
}

}  // namespace

// Members

void MusterPlayerEvent::SetMuseterPlayer(Reply row, int start) {
  userId = row[start].as<UserId>();
  representChar = row[start + 1].as<DataId>();
  name = row[start + 2].as<std::string>();
  guildName = row[start + 3].as<std::string>();
  guildId = row[start + 4].as<GuildId>();
  marchKind = row[start + 5].as<eWorld_Move>();
  tile = tileAt(row, start + 6);
  readTimes(row, start + 8);
  SetMuseterChar(row[start + 10]);
  SetMuseterSoldier(row[start + 11]);
}

void MusterPlayerEvent::SetOccpyPlayer(Reply row) {
  // These six fields fill places 0 to 5, so the times follow at 6.
  row.readInto(userId, representChar, name, marchKind, tile.x, tile.y);
  readTimes(row, 6);
  SetMuseterChar(row[8]);
  SetMuseterSoldier(row[9]);
}

void MusterPlayerEvent::SetMuseterChar(Reply rows) {
  cards.clear();
  attributeCounts = {};
  for (const Reply row : rows) {
    Card& card = cards.emplace_back();
    row.readInto(card.id, card.dataId, card.level, card.grade);
    const auto* item = gameTables().GetNormalData<DataItem>(card.dataId);
    // A card without a DataItem row, or with an attribute beyond the three counted, stays in the
    // list but adds to no count.
    if (item && toIndex(item->attribute) < attributeCounts.size()) ++attributeCounts[toIndex(item->attribute)];
  }
}

void MusterPlayerEvent::SetMuseterSoldier(Reply rows) {
  soldiers.clear();
  for (const Reply row : rows) soldiers.push_back({row[0].as<DataId>(), row[1].as<int>()});
}

void GatheringEvent::drop() {
  GlobalEvent::drop();
  members.clear();
}

void GatheringEvent::clearMembers() {
  members.clear();
  // The totals go with the members, because count only ever adds to them.
  attributeCounts = {};
}

void GatheringEvent::count(const MusterPlayerEvent& member) {
  std::ranges::transform(attributeCounts, member.attributeCounts, attributeCounts.begin(), std::plus{});
}

// Musters

void WorldMusterEvent::EventRun() {
  // An attack still waiting for supporters stays uncompleted, so the list runs it again on its
  // next pass.
  completed = kind != JobKind::AttackMuster || ChildRun();
}

bool WorldMusterEvent::ChildRun() const {
  // Starts at 1 because the host stands at 0. With no supporters the answer is true.
  for (std::size_t supporter = 1; supporter < members.size(); ++supporter) {
    if (members[supporter]->secondsLeft() > 0) return false;
  }
  return true;
}

void WorldMusterEvent::read(Reply row, bool objectTarget) {
  constexpr int kLeaderPlace = 3;
  constexpr int kTargetPlace = 10;
  // An object fills three places from 10, so its times start at 13; a player fills seven, so they
  // start at 17. The members come two places later, at 15 or 19.
  const int timesPlace = objectTarget ? 13 : 17;

  // A listed job may be read again after it has completed, and would be dropped if this stayed
  // set.
  completed = false;
  row.readInto(musterId, joinedCount, stateCode);
  leader = readMainPlayer(row, kLeaderPlace);
  if (objectTarget) {
    target.userId = row[kTargetPlace].as<UserId>();
    target.tile = tileAt(row, kTargetPlace + 1);
  } else {
    target = readMainPlayer(row, kTargetPlace);
  }
  readTimes(row, timesPlace);
  SetMusterPlayer(row[timesPlace + 2]);
}

void WorldMusterEvent::SetMusterPlayer(Reply rows) {
  clearMembers();
  for (const Reply row : rows) readMember(row, 0);
}

void WorldMusterEvent::AddMusterPlayer(Reply row) {
  // Place 0 holds the muster's id, so the member starts at 1.
  if (members.find(&MusterPlayerEvent::userId, row[1].as<UserId>())) return;
  readMember(row, 1);
  // The supporter's cards have joined too, or the count would lag behind the members listed.
  const MusterPlayerEvent* added = members.find(&MusterPlayerEvent::userId, row[1].as<UserId>());
  if (added) joinedCount += static_cast<int>(added->cards.size());
}

void WorldMusterEvent::readMember(Reply row, int start) {
  const sMainPlayer& host = kind == JobKind::AttackMuster ? leader : target;
  MusterPlayerEvent& member = addMember(row[start].as<UserId>() == host.userId);
  member.SetMuseterPlayer(row, start);
  // Must follow SetMuseterPlayer, which fills the counts that are added here.
  count(member);
}

// Forts

void WorldOccupyEvent::read(Reply row) {
  row.readInto(fortId, joinedCount, leaderId, leaderName, guildName, guildId, tile.x, tile.y, value);
  readTimes(row, 9);
  clearMembers();
  // The leader's id has been read above, so the leader can be put first whatever the order of the
  // rows.
  for (const Reply defender : row[11]) {
    MusterPlayerEvent& member = addMember(defender[0].as<UserId>() == leaderId);
    member.SetOccpyPlayer(defender);
    count(member);
  }
}
