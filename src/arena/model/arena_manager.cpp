/*
 * Keeps the arena data that replies bring and that screens read, in one shared instance. Loaders
 * append or overwrite rows, and the look-ups hand out pointers into the same containers, or null.
 * Rankings and opponents' details also act as caches: callRankList and getArenaDetail send a
 * request only when the held data does not serve, and a loader stores the answer later.
 * ArenaMatchingDataInit has to run before a new match's rows are loaded, since those loaders add
 * to what is there.
 */
#include "arena/model/arena_manager.h"

#include <algorithm>

#include "common/util/calendar.h"
#include "data/normal_data_mgr.h"
#include "data/records/grades.h"
#include "events/layer_event_mgr.h"
#include "net/requests/arena/network_arena.h"

namespace {

// In seconds, the unit in which the timers add to getClock.
constexpr int64_t kRankListLifetime = 600;
constexpr size_t kMaxDetails = 11;
/// Enchanting counts for more in the arena than anywhere else.
constexpr float kGainPerReinforce = 0.1f;

}  // namespace

ArenaManager* ArenaManager::getInstancePtr() {
  static auto* const manager = new ArenaManager;
  return manager;
}

bool ArenaManager::callRankList(int type) {
  if (type < 1 || type > kRankListCount) return false;
  // The list becomes current even when no request follows, because getRankingInfo searches
  // whichever list was chosen last.
  currentList_ = type - 1;
  RankList& list = rankLists_[currentList_];
  // A list asked for 600 seconds ago still counts as fresh; at 601 it is due.
  if (list.requestTime != 0 && getClock() - list.requestTime <= kRankListLifetime) return false;
  if (!NNetworkArena::Arena_ranking_Send(type)) return false;
  // Stamped only after a successful send, so a failed one leaves the list due for the next call.
  list.requestTime = getClock();
  return true;
}

void ArenaManager::initCallRankListTime() {
  for (RankList& list : rankLists_) list.requestTime = 0;
}

void ArenaManager::setMyInfo(int index, Reply row) {
  sArenaRankingInfo& myRow = rankLists_.at(index).myRow;
  myRow.RankingParsing(row);
  SetArenaMatchGrade(myRow.points);
}

void ArenaManager::setRankingInfo(int index, Reply row) {
  RankingInfo& info = rankLists_.at(index).rows.emplace_back();
  row.readInto(info.userId, info.level, info.representChar, info.nickname, info.guildName, info.points);
}

const RankingInfo* ArenaManager::getRankingInfo(UserId user) const {
  const auto& rows = rankLists_[currentList_].rows;
  const auto row = std::ranges::find(rows, user, &RankingInfo::userId);
  return row == rows.end() ? nullptr : &*row;
}

void ArenaManager::SetArenaMatchGrade(int points) {
  m_nMyPoints = points;
  matchGrade_ = ArenaGrade::Beginner;
  // The tests run upwards and the last one that holds wins: 2799 points stay Beginner, 2800 give
  // Expert, and 4600 pass both tests and end as Master.
  if (points >= kArenaExpertPoints) matchGrade_ = ArenaGrade::Expert;
  if (points >= kArenaMasterPoints) matchGrade_ = ArenaGrade::Master;
}

void ArenaManager::ArenaMatchingDataInit() {
  hasSentResult = false;
  matchGrade_ = ArenaGrade::Beginner;
  friendly_ = {};
  enemy_ = {};
  // InsertItemAffect sums onto the wearer's entry, so stats left from an earlier match would be
  // counted again.
  itemAffects_.clear();
}

DataAffect ArenaManager::MakeItemAffect(const sArenaItem& item) {
  const DataGrade* row = gameTables().probeGradeRow(CardKind::Equipment, item.dataId, item.grade);
  if (!row) return {};
  DataAffect affect = row->affect;
  GameItem::GetLevelAffect(affect, CardKind::Equipment, item.dataId, item.grade, item.level);
  GameItem::ItemAddAffect(affect, item.extras, static_cast<float>(item.grade));
  // Enchanting comes last and so scales the grade, level and extra values together: a reinforce of
  // 3 multiplies each value by 1.3.
  const float enchant = 1 + kGainPerReinforce * static_cast<float>(item.reinforce);
  for (float& value : affect.values) value *= enchant;
  return affect;
}

const sArenaChar* ArenaManager::GetArenaChar(size_t index, bool friendly) const {
  const auto& fighters = side(friendly).fighters;
  return index < fighters.size() ? &fighters[index] : nullptr;
}

const DataAffect* ArenaManager::FindItemAffect(CardId wearer) const {
  const auto found = itemAffects_.find(wearer);
  return found == itemAffects_.end() ? nullptr : &found->second;
}

const ArenaDetail* ArenaManager::getArenaDetail(UserId opponent) {
  if (opponent == kRequestedOpponent) opponent = requestedOpponent_;
  if (const auto found = details_.find(opponent); found != details_.end()) return &found->second;
  // LoadDetailArena files the reply under this id, so it changes only when a request really went
  // out.
  if (NNetworkArena::Arena_ranking_detail_Send(opponent)) requestedOpponent_ = opponent;
  return nullptr;
}

void ArenaManager::LoadDetailArena(Reply detail) {
  // The map is sorted by user id, so at eleven entries the lowest id is dropped, not the oldest
  // entry. Pointers to that detail end here.
  if (details_.size() >= kMaxDetails) details_.erase(details_.begin());
  if (const auto [entry, isNew] = details_.try_emplace(requestedOpponent_); isNew) entry->second.Parsing(detail);
  LayerEventMgr::RunLayerEvent(EventId::ArenaOpponentLoaded, requestedOpponent_);
}

void ArenaManager::clearArenaInfo() {
  timers_.clear();
  zodiacs_.clear();
}

void ArenaManager::SetArenaInfoTime(Reply entry, ArenaPeriod kind) {
  const auto [length, secondsLeft] = entry.as<int, int>();
  // The absolute end time lets a countdown be worked out at any later moment without touching the
  // timer.
  timers_.push_back({kind, length, secondsLeft, getClock() + secondsLeft});
}

const sArenaInfoTime* ArenaManager::getArenaInfo(ArenaPeriod kind) const {
  const auto timer = std::ranges::find(timers_, kind, &sArenaInfoTime::kind);
  return timer == timers_.end() ? nullptr : &*timer;
}

bool ArenaManager::isZodiac(int zodiac) const {
  return std::ranges::find(zodiacs_, zodiac) != zodiacs_.end();
}

bool ArenaManager::isCheckArenaReward(ArenaPeriod type) const {
  return std::ranges::find(rewards_, type, &sArenaRankingRewardInfo::type) != rewards_.end();
}

void ArenaManager::loadItem(Reply row) {
  sArenaItem item;
  item.itemParsing(row);
  InsertItemAffect(item);
}
