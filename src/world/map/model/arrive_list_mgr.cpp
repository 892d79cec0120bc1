/*
 * Keeps the armies heading for the player in a map keyed by id, and tells the screens when it
 * changes. A push enters through `AddArriveData`, which stores nothing and only asks the server.
 * Rows enter through `UpdaterriveDataList`, where `Passing` fills each entry. `ArriveUpdate` then
 * prunes, announces the change and raises or lowers the alarm.
 */
#include "world/map/model/arrive_list_mgr.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "events/layer_event_mgr.h"
#include "net/requests/world/network_world.h"

namespace {

void readAttributeCounts(Reply row, std::array<int, 3>& counts) {
  row.readInto(counts[0], counts[1], counts[2]);
}

}  // namespace

// `kind` decides both how the character column is laid out and whether there are resources to
// read, so it has to be set before this runs.
void WorldArriveData::Passing(Reply row) {
  PassingDefault(row[2]);
  if (!row[3].empty()) guildName = row[3][0].as<std::string>();
  if (!row[4].empty()) PassingCharInfo(row[4]);
  soldiers = row[5].as<int>();
  readAttributeCounts(row[6], soldierAttributes);
  if (kind == eWorld_Move::TransportMove) resources = row[7].list<int>();
}

void WorldArriveData::PassingDefault(Reply sender) {
  sender.readInto(name, representChar, tile.x, tile.y, totalSeconds, remainingSeconds);
  // The seconds left become a fixed moment on the device's clock, so entries can expire later
  // without another reply.
  arrivalTime = engine::Clock::instance().now() + remainingSeconds;
}

// An attack or a march to a field carries its card rows directly, while a muster wraps them as
// [cards, attribute counts]. For other kinds the column is ignored.
void WorldArriveData::PassingCharInfo(Reply characters) {
  if (kind == eWorld_Move::Attack || kind == eWorld_Move::CollectMove) {
    PassingCharCard(characters);
  } else if (kind == eWorld_Move::MusterAttackMove) {
    PassingCharCard(characters[0]);
    readAttributeCounts(characters[1], characterAttributes);
  }
}

void WorldArriveData::PassingCharCard(Reply rows) {
  if (rows.empty()) return;
  cards.clear();
  for (const Reply row : rows) {
    Card& card = cards.emplace_back();
    row.readInto(card.dataId, card.grade, card.level, card.reinforce);
  }
}

NArriveListMgr* NArriveListMgr::getInstancePtr() {
  static NArriveListMgr instance;
  return &instance;
}

void NArriveListMgr::AddArriveData(eWorld_Move kind, int id) {
  NNetworkWorld::World_Access_Notice_Send(kind, id);
  LayerEventMgr::RunSoundEvent(kind == eWorld_Move::TransportMove ? "100003_work_2" : "100003_work_1");
}

void NArriveListMgr::UpdaterriveData(eWorld_Move kind, int id, Reply row) {
  // Creates the entry if the id is new. A known id is updated in place, which lets `Passing` keep
  // the guild and cards that a shorter row omits.
  WorldArriveData& arrival = arrivals_[id];
  arrival.kind = kind;
  arrival.id = id;
  arrival.Passing(row);
}

void NArriveListMgr::UpdaterriveDataList(Reply rows) {
  for (const Reply row : rows) {
    // The row has the id first and the kind second, the reverse of the parameters.
    if (!row.empty()) UpdaterriveData(row[1].as<eWorld_Move>(), row[0].as<int>(), row);
  }
  ArriveUpdate();
}

void NArriveListMgr::RemoveArriveData(int id) {
  arrivals_.erase(id);
  ArriveUpdate();
}

void NArriveListMgr::ArriveUpdate() {
  // Pruning comes first, so that listeners and the alarm see only armies still under way.
  RemoveUpdate();
  LayerEventMgr::RunLayerEvent(EventId::ArrivalsChanged);
  ArriveEffectCheck();
}

void NArriveListMgr::RemoveUpdate() {
  const int64_t now = engine::Clock::instance().now();
  // The comparison is strict: an arrival at 1000 is still listed at 1000 and goes at 1001. An
  // entry whose total is 0 never expires here.
  std::erase_if(arrivals_,
                [now](const auto& entry) { return entry.second.totalSeconds != 0 && entry.second.arrivalTime < now; });
}

void NArriveListMgr::ArriveEffectCheck() const {
  ArrivalAlarm alarm = ArrivalAlarm::None;
  for (const auto& [id, arrival] : arrivals_) {
    const bool friendly = arrival.kind == eWorld_Move::TransportMove;
    // Relies on the enum's ascending values: two transports and one attack give `Hostile`. An
    // empty list still announces `None`, which lets listeners end the warning.
    alarm = std::max(alarm, friendly ? ArrivalAlarm::Transports : ArrivalAlarm::Hostile);
  }
  LayerEventMgr::RunLayerEvent(EventId::ArrivalWarning, alarm);
}

const WorldArriveData* NArriveListMgr::FindArriveData(int id) const {
  const auto found = arrivals_.find(id);
  return found == arrivals_.end() ? nullptr : &found->second;
}

std::vector<int> NArriveListMgr::GetArriveList() const {
  std::vector<int> ids;
  for (const auto& [id, arrival] : arrivals_) ids.push_back(id);
  return ids;
}
