/*
 * Keeps the account's timed jobs in step with the server: replies create or re-time them, and a
 * regular pass runs whichever are due. The constructor files the typed lists in one table by kind,
 * and both clearing and the pass go through that table. The refills, buffs, market and gift box
 * are filled here from seconds that a reply or a caller gives. Some of these paths also change
 * state held elsewhere, such as the avatar's shield, held currencies and world bonuses.
 * `serverTime` follows the device's clock until `CreateDayEvent` has stored the offset.
 */
#include "player/jobs/global_game_event_mgr.h"

#include "common/util/calendar.h"
#include "data/normal_data_mgr.h"
#include "data/records/grades.h"
#include "engine/core/clock.h"
#include "events/layer_event_mgr.h"
#include "net/connection/net_user_info.h"
#include "player/game_db/data_default.h"
#include "player/item_manager.h"
#include "world/map/model/world_affect_manager.h"
#include "world/map/model/world_obj_mgr.h"

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kTicketPeriod = 600;
constexpr int kMarketPeriod = 6 * 3600;
constexpr int kGiftBoxPeriod = 1800;
constexpr int kFeverSeconds = 900;
constexpr float kFeverValue = 5;

int refillPeriod() {
  // The table holds this time in minutes while jobs count in seconds, so 5 there gives a period of
  // 300.
  return gameConstants().energyAddTime * kSecondsPerMinute;
}

// Re-times the one job of an energy, or makes it from the player's level row. A job that exists
// needs no row, so false can only come from the first creation. The member pointer picks which
// maximum of the row applies, which lets both energies share this code.
bool timeEnergy(JobListOf<EnegyAddEvent>& list, eCashType currency, int32_t DataPlayerLevel::*maximum, int seconds) {
  if (EnegyAddEvent* job = list.first()) {
    job->setSecondsLeft(seconds);
    if (job->missing() > 0) job->full = false;
    return true;
  }
  const auto* level = gameTables().GetNormalData<DataPlayerLevel>(userInfo().level);
  if (!level) return false;
  EnegyAddEvent& job = list.add();
  job.currency = currency;
  job.maximum = level->*maximum;
  // Currency and maximum are set before `missing` is asked. Negative seconds also mean that
  // nothing is being refilled, and a full job starts with 0 seconds left.
  job.full = job.missing() <= 0 || seconds < 0;
  job.setTimes(refillPeriod(), job.full ? 0 : seconds);
  return true;
}

/// A level-up raises the maximum, and no reply says so.
void followLevel(EnegyAddEvent* job, int32_t DataPlayerLevel::*maximum) {
  const auto* level = job ? gameTables().probe<DataPlayerLevel>(userInfo().level) : nullptr;
  if (!level || job->maximum == level->*maximum) return;
  job->maximum = level->*maximum;
  // A refill that was full has no countdown to go on with, so it starts a whole period. One that
  // is still counting keeps its seconds and only gets the higher maximum.
  if (job->full && job->missing() > 0) {
    job->full = false;
    job->setSecondsLeft(job->period);
  }
}

/// A refill that ends once it is full. A new job that is full already is due at once.
template <class Job>
void timeRefill(JobListOf<Job>& list, int64_t held, int period, int seconds) {
  // Only a job that is still running is re-timed. A completed one is thrown away and replaced, so
  // its old state cannot leak into the new countdown.
  if (Job* job = list.first(); job && !job->completed) return job->setSecondsLeft(seconds);
  list.clear();
  list.add().setTimes(period, held < Job::kMaximum ? seconds : 0);
}

ConsumeBuffEvent& addBuff(JobListOf<ConsumeBuffEvent>& buffs, ConsumeType kind) {
  ConsumeBuffEvent& buff = buffs.add();
  buff.buffKind = kind;
  // A shield also shows on the player's own avatar, so the flag is set before `CreateMyAvata` is
  // called. Other kinds only get their job; value and times are left to the caller.
  if (kind == ConsumeType::Shield) {
    ownAvata().shield = CAvataData::kShielded;
    NWorldObjMgr::getInstancePtr()->CreateMyAvata();
  }
  return buff;
}

// The slots come as a separate argument because their place differs: third in a creating reply,
// fourth in an updating one, where the gems stand before them. The period is fixed here, and the
// reply gives only the seconds left.
void stockMarket(MarketEvent& job, Reply values, Reply slots) {
  job.completed = false;
  job.refreshCount = values[0].as<int>();
  job.setTimes(kMarketPeriod, values[1].as<int>());
  for (std::size_t index = 0; index < job.slots.size(); ++index) job.slots[index].Parsing(slots[index]);
}

GiftBoxEvent& replaceGiftBox(JobListOf<GiftBoxEvent>& list, int seconds) {
  // There is one box at a time. A fresh job also drops the flags and the reward of the box before
  // it.
  list.clear();
  GiftBoxEvent& job = list.add();
  job.setTimes(kGiftBoxPeriod, seconds);
  return job;
}

}  // namespace

GlobalGameEventMgr* GlobalGameEventMgr::getInstancePtr() {
  // Never destroyed: its jobs must not outlive the engine's objects.
  static auto* const instance = new GlobalGameEventMgr;
  return instance;
}

GlobalGameEventMgr::GlobalGameEventMgr() {
  for (JobList* jobs : std::initializer_list<JobList*>{
           &day,         &energy,        &worldEnergy,    &training,       &practice,  &jewelCombine,
           &foodCook,    &npcLevelUps,   &warehouse,      &arbeits,        &recover,   &research,
           &marches,     &attackMusters, &defenceMusters, &occupations,    &recommend, &buffs,
           &arenaTicket, &guildLevelUp,  &guildSkills,    &soldierRecruit, &market,    &giftBox}) {
    // Each list names its own kind, so the order above does not matter. A list left out here would
    // be skipped by `Clear` and by the pass, as its place stays null.
    lists_[toIndex(jobs->kind())] = jobs;
  }
}

void GlobalGameEventMgr::Clear() {
  for (JobList* jobs : lists_) {
    if (jobs) jobs->clear();
  }
}

void GlobalGameEventMgr::EventTypeClear(JobKind kind) {
  if (JobList* jobs = list(kind)) jobs->clear();
}

void GlobalGameEventMgr::CompleteUpdate() {
  // The maxima are brought up to date before the jobs run, so a refill that a level-up reopened is
  // counting again in this same pass.
  followLevel(energy.first(), &DataPlayerLevel::maxEnergy);
  followLevel(worldEnergy.first(), &DataPlayerLevel::maxWorldEnergy);
  // The clock is read once, so all lists are judged against the same moment.
  const int64_t now = getClock();
  for (JobList* jobs : lists_) {
    if (jobs) jobs->run(now);
  }
}

JobList* GlobalGameEventMgr::list(JobKind kind) {
  return toIndex(kind) < lists_.size() ? lists_[toIndex(kind)] : nullptr;
}

int64_t GlobalGameEventMgr::serverTime() const {
  return getClock() + serverTimeOffset_;
}

// The day and the refills

bool GlobalGameEventMgr::CreateDayEvent(int64_t serverNow) {
  serverTimeOffset_ = serverNow - getClock();
  const std::tm local = engine::Clock::instance().localTime(serverNow);
  // Counts to 23:59:59 of the local day, not to midnight. At 22:30:15 that is 1 * 3600 + 29 * 60 +
  // 44 = 5384 seconds.
  const int untilLastSecond = (23 - local.tm_hour) * 3600 + (59 - local.tm_min) * 60 + (59 - local.tm_sec);
  day.clear();
  day.add().setTimes(untilLastSecond, untilLastSecond);
  return true;
}

bool GlobalGameEventMgr::CreateEnegyAddEvent(Reply seconds) {
  return timeEnergy(energy, eCashType::Energy, &DataPlayerLevel::maxEnergy, seconds.as<int>());
}

bool GlobalGameEventMgr::CreateWorldEnegyAddEvent(Reply seconds) {
  return timeEnergy(worldEnergy, eCashType::WorldEnergy, &DataPlayerLevel::maxWorldEnergy, seconds.as<int>());
}

bool GlobalGameEventMgr::CreateRecommentAddEvent(Reply seconds) {
  timeRefill(recommend, userInfo().recommendCount, refillPeriod(), seconds.as<int>());
  return true;
}

bool GlobalGameEventMgr::CreateArenaTicketAddEvent(Reply seconds) {
  const int64_t tickets = ItemManager::getInstancePtr()->GetCash(eCashType::ArenaTicket);
  timeRefill(arenaTicket, tickets, kTicketPeriod, seconds.as<int>());
  return true;
}

void GlobalGameEventMgr::LevelReached(int level) {
  const auto* row = gameTables().probe<DataPlayerLevel>(level);
  if (!row) return;
  auto& items = *ItemManager::getInstancePtr();
  for (const auto& [currency, most] :
       {std::pair{eCashType::Energy, row->maxEnergy}, std::pair{eCashType::WorldEnergy, row->maxWorldEnergy}}) {
    // Fills up but never takes away: with a maximum of 50, a held 30 becomes 50 and a held 80
    // stays 80.
    items.SetCash(currency, std::max<int64_t>(items.GetCash(currency), most));
  }
  // With the maxima set here, `followLevel` finds no difference once `userInfo().level` is this
  // level, and so does not restart the refills.
  if (auto* refill = energy.first()) refill->maximum = row->maxEnergy;
  if (auto* refill = worldEnergy.first()) refill->maximum = row->maxWorldEnergy;
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
}

// Buffs

bool GlobalGameEventMgr::CreateConsumeBuffEvent(Reply rows) {
  // These references keep the old buffs alive past `clear`, so that they can still be ended below.
  const std::vector<engine::Ref<ConsumeBuffEvent>> before(buffs.begin(), buffs.end());
  buffs.clear();
  for (const Reply row : rows) {
    ConsumeBuffEvent& buff = addBuff(buffs, row[0].as<ConsumeType>());
    buff.value = row[1].as<float>();
    buff.readTimes(row, 2);
  }
  // Must come after the new rows are in, since the search decides by the new list. With Shield and
  // StatusRage before and only StatusRage in the rows, just the shield's `EventRun` is called.
  for (ConsumeBuffEvent* old : before) {
    if (!buffs.find(&ConsumeBuffEvent::buffKind, old->buffKind)) old->EventRun();
  }
  ConsumeWorldAffectUpdate();
  return true;
}

bool GlobalGameEventMgr::CreateConsumeBuffEvent(ConsumeType kind, float value, int period, int secondsLeft) {
  ConsumeBuffEvent* buff = buffs.find(&ConsumeBuffEvent::buffKind, kind);
  // A running buff keeps its job and gets a new value and times. A missing or completed one is
  // made again through `addBuff`, which for a shield also updates the avatar.
  if (!buff || buff->completed) {
    buffs.remove(buff);
    buff = &addBuff(buffs, kind);
    LayerEventMgr::RunLayerEvent(EventId::SearchResultsChanged);
  }
  buff->value = value;
  buff->setTimes(period, secondsLeft);
  return true;
}

bool GlobalGameEventMgr::CreateFeverEvent() {
  // Removal repeats until no job of the kind is found, so duplicates go too. With the old rage
  // gone, the call below makes a new job instead of renewing one.
  for (const ConsumeType kind : {ConsumeType::StatusRage, ConsumeType::Shield}) {
    while (const auto* buff = buffs.find(&ConsumeBuffEvent::buffKind, kind)) buffs.remove(buff);
  }
  CreateConsumeBuffEvent(ConsumeType::StatusRage, kFeverValue, kFeverSeconds, kFeverSeconds);
  ownAvata().positionValue = 0;
  ownAvata().shield = CAvataData::kUnshielded;
  NWorldObjMgr::getInstancePtr()->CreateMyAvata();
  return true;
}

void GlobalGameEventMgr::ConsumeWorldAffectUpdate() {
  WorldAffectManager::getInstancePtr()->UpdateConsumeAffect();
  WorldAffectManager::getInstancePtr()->AddWorldAffect();
  LayerEventMgr::RunLayerEventUnit(EventId::BuffsChanged);
}

// The market and the gift box

bool GlobalGameEventMgr::CreateMarketEvent(Reply values) {
  if (!values.empty()) stockMarket(market.firstOrAdd(), values, values[2]);
  return true;
}

bool GlobalGameEventMgr::UpdateMarketEvent(Reply values) {
  if (values.empty()) return true;
  ItemManager::getInstancePtr()->SetCash(eCashType::Gem, values[2].as<int64_t>());
  stockMarket(market.firstOrAdd(), values, values[3]);
  return true;
}

bool GlobalGameEventMgr::CreateGiftBoxEvent(Reply values) {
  const auto [number, state, seconds, reward] = values.as<int, int, int, Reply>();
  GiftBoxEvent& job = replaceGiftBox(giftBox, seconds);
  job.boxNumber = number;
  // The job was made just above, so the reward lands in it. An empty reward changes nothing.
  OpenGiftBoxEvent(reward);

  // Both signs are needed: state 1 with 0 or more seconds is still a box, and its state is stored.
  const bool noBoxLeft = state == 1 && seconds < 0;
  if (noBoxLeft) {
    job.openSent = true;
    job.rewardReady = false;
    LayerEventMgr::RunLayerEventUnit(EventId::GiftBoxButtonChanged);
  } else {
    job.boxState = state;
  }
  return true;
}

bool GlobalGameEventMgr::OpenGiftBoxEvent(Reply reward) {
  // Without a job, one is made with the full period, so that a reward has somewhere to go even
  // when it arrives first.
  GiftBoxEvent& job = giftBox.empty() ? replaceGiftBox(giftBox, kGiftBoxPeriod) : *giftBox.first();
  if (reward.empty()) return true;
  job.rewardReady = true;
  reward.readInto(job.reward.type, job.reward.kind, job.reward.amount);
  return true;
}

bool GlobalGameEventMgr::ResetGiftBoxEvent(int boxNumber) {
  if (boxNumber == kNoGiftBox) {
    // With no box to wait for, the job has 0 seconds left and `openSent` set, the same mark that
    // `CreateGiftBoxEvent` puts on when no box is left.
    replaceGiftBox(giftBox, 0).openSent = true;
  } else {
    replaceGiftBox(giftBox, kGiftBoxPeriod).boxNumber = boxNumber;
  }
  return true;
}
