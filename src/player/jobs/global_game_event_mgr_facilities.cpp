/*
 * Turns replies about facilities, staff and the guild into jobs, and re-times, finishes or drops
 * those jobs later. The public methods are mostly thin: they find a job by slot, staff member or
 * skill and leave the reading of the row to shared helpers. Times always take two neighbouring
 * places, the period and then the seconds left, so a row's layout decides the index given to
 * `readTimes`. Several updates also write to state outside the lists, namely card states, staff
 * records and research levels. Many methods return true even when no job matched, so true does not
 * prove that something changed.
 */
#include "events/layer_event_mgr.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"

namespace {

using Slots = JobListOf<TrainingAndPracticeEvent>;

void announceJobs() {
  LayerEventMgr::RunLayerEventUnit(EventId::JobsChanged);
}

/// The job of a key, which is added when there is none.
template <class Job, class Key>
Job& findOrAdd(JobListOf<Job>& list, Key Job::*field, Key key) {
  // The key is written into a new job at once, so a later call with the same key finds this job
  // and does not add a second.
  if (Job* job = list.find(field, key)) return *job;
  Job& job = list.add();
  job.*field = key;
  return job;
}

bool speedUp(GlobalEvent* job, Reply times) {
  // Both places must be present. A value with fewer than two leaves the job's times as they were.
  if (!job || times.size() < 2) return false;
  job->readTimes(times, 0);
  return true;
}

void markInPractice(CardId id) {
  // The card itself carries the state, apart from the job. An id that the inventory does not hold
  // is passed over.
  if (GameItem* card = ItemManager::getInstancePtr()->inventory().FindItemSvIndex(id)) {
    card->m_nState = CardState::Training;
  }
}

void fillSlot(TrainingAndPracticeEvent& job, Reply row) {
  row.readInto(job.slot, job.cardId);
  job.readTimes(row, 2);
  job.deriveState();
  // Has to follow `deriveState`, because an empty slot is idle whatever its times say.
  if (job.cardId == 0) job.state = JobState::Idle;
}

bool createSlot(Slots& slots, Reply row) {
  announceJobs();
  // A slot that is taken keeps its card and times, whatever the row holds. Changes to it go
  // through `updateSlot`.
  if (!slots.find(&TrainingAndPracticeEvent::slot, row[0].as<int>())) fillSlot(slots.add(), row);
  return true;
}

bool updateSlot(TrainingAndPracticeEvent* job, Reply row) {
  announceJobs();
  if (!job) return true;
  fillSlot(*job, row);
  // The row may have brought another card into the slot, so the card is marked after `fillSlot`
  // has stored its id. Training leaves the card's state alone here.
  if (job->kind == JobKind::Practice) markInPractice(job->cardId);
  job->announce();
  return true;
}

bool speedUpSlot(TrainingAndPracticeEvent* job, Reply times) {
  announceJobs();
  if (!job) return true;
  // The value holds nothing but the times, so they are read from place 0; slot and card stay. The
  // state is derived again, as a speed-up can use up the rest of the time.
  job->readTimes(times, 0);
  job->deriveState();
  job->announce();
  return true;
}

/// Replaces the job of a facility that makes one thing at a time; false for a short row.
template <class Job>
bool replaceOrder(JobListOf<Job>& list, DataId Job::*product, Reply row) {
  if (row.size() < 3) return false;
  list.clear();
  // Id 0 means that nothing is being made: [0, 0, 0] empties the list and still gives true. A row
  // such as [12, 600, 300] leaves one job for product 12, with a period of 600 and 300 seconds
  // left.
  if (const auto id = row[0].as<DataId>(); id != 0) findOrAdd(list, product, id).readTimes(row, 1);
  return true;
}

void readMaterials(Reply values, GuildSkillInfoEvent& skill) {
  // The skill's own array sets how many places are read, so further values in the reply are
  // ignored.
  for (std::size_t index = 0; index < skill.materials.size(); ++index) skill.materials[index] = values[index].as<int>();
}

}  // namespace

// Training and practice

bool GlobalGameEventMgr::CreateCharTrainingEvent(Reply row) {
  return createSlot(training, row);
}

bool GlobalGameEventMgr::CreateItemPracticeEvent(Reply row) {
  // The card is marked even if the slot already has a job and `createSlot` then ignores the row.
  markInPractice(row[1].as<CardId>());
  return createSlot(practice, row);
}

bool GlobalGameEventMgr::UpdateCharTrainingEvent(Reply row) {
  return updateSlot(GetUsedSlotEvent(row[0].as<int>(), JobKind::Training), row);
}

bool GlobalGameEventMgr::UpdateItemPracticeEvent(Reply row) {
  return updateSlot(GetUsedSlotEvent(row[0].as<int>(), JobKind::Practice), row);
}

bool GlobalGameEventMgr::UpdateCharTrainingEvent(Reply times, int slot) {
  return speedUpSlot(GetUsedSlotEvent(slot, JobKind::Training), times);
}

bool GlobalGameEventMgr::UpdateItemPracticeEvent(Reply times, int slot) {
  return speedUpSlot(GetUsedSlotEvent(slot, JobKind::Practice), times);
}

TrainingAndPracticeEvent* GlobalGameEventMgr::GetUsedSlotEvent(int slot, JobKind kind) const {
  // Every kind other than `Training` is looked up in the practice list, so callers must pass one
  // of the two.
  return (kind == JobKind::Training ? training : practice).find(&TrainingAndPracticeEvent::slot, slot);
}

// Jewels and food

bool GlobalGameEventMgr::CreateJewelCombineEvent(Reply row) {
  return replaceOrder(jewelCombine, &JewelCombineEvent::jewelId, row);
}

bool GlobalGameEventMgr::CreateFoodCookEvent(Reply row) {
  // `replaceOrder` gives true for recipe 0, so the list is checked as well: an empty one means
  // that nothing is cooking.
  return replaceOrder(foodCook, &FoodCookEvent::recipeId, row) && !foodCook.empty();
}

bool GlobalGameEventMgr::UpdateJewelCombineEvent(Reply times) {
  return speedUp(jewelCombine.first(), times);
}

bool GlobalGameEventMgr::UpdateFoodCookEvent(Reply times) {
  return speedUp(foodCook.first(), times);
}

// Staff

bool GlobalGameEventMgr::CreateNpcLevelUpEvent(Reply row) {
  announceJobs();
  // A job that exists for this staff member is reused, so a repeated row overwrites its state and
  // times. Place 1 of the row is not read.
  NpcUpEvent& job = findOrAdd(npcLevelUps, &NpcUpEvent::npc, row[0].as<SchoolNpc>());
  job.state = row[2].as<JobState>();
  job.readTimes(row, 3);
  return true;
}

bool GlobalGameEventMgr::UpdateNpcLevelUpEvent(Reply row) {
  announceJobs();
  NpcUpEvent* job = npcLevelUps.find(&NpcUpEvent::npc, row[0].as<SchoolNpc>());
  if (!job) return true;
  job->readTimes(row, 3);
  // The times start at place 3, so place 4 is the seconds left. The event goes out before the
  // removal because it still needs the job's `npc`.
  if (row[4].as<int>() <= 0) {
    LayerEventMgr::RunLayerEvent(npcEvent(EventId::NpcInfoChanged, job->npc));
    npcLevelUps.remove(job);
  }
  return true;
}

bool GlobalGameEventMgr::UpdateNpcLevelUpEvent(Reply values, SchoolNpc npc) {
  announceJobs();
  const Reply record = values[2];
  // The staff record is updated before the job is looked up, so level and state arrive even when
  // no job is listed. An empty record leaves them unchanged.
  if (sLobbyNpcInfo* info = LobbyNpcManager::getInstancePtr()->npcInfo(npc); info && !record.empty()) {
    info->level = record[1].as<int>();
    info->state = record[2].as<JobState>();
  }
  NpcUpEvent* job = npcLevelUps.find(&NpcUpEvent::npc, npc);
  if (!job) return true;
  job->readTimes(values, 0);
  job->deriveState();
  LayerEventMgr::RunLayerEvent(npcEvent(EventId::NpcInfoChanged, npc));
  LayerEventMgr::RunLayerEvent(EventId::NpcChanged, toInt(npc));
  return true;
}

// The warehouse

bool GlobalGameEventMgr::CreateInventoryEvent(Reply row) {
  InventoryEvent& job = findOrAdd(warehouse, &InventoryEvent::slot, row[0].as<int>());
  // Reads places 0 to 2; the slot is written again with the same key. A repeated row therefore
  // refreshes the one job of its slot.
  row.readInto(job.slot, job.level, job.state);
  job.readTimes(row, 3);
  return true;
}

bool GlobalGameEventMgr::UpdateInventoryEvent(Reply row) {
  InventoryEvent* job = warehouse.find(&InventoryEvent::slot, row[0].as<int>());
  if (!job) return true;
  job->readTimes(row, 3);
  // Place 4 is the seconds left, as the times start at place 3. At 0 or below the job goes, and
  // the slot has none.
  if (row[4].as<int>() <= 0) warehouse.remove(job);
  return true;
}

bool GlobalGameEventMgr::UpdateConsumeInventoryEvent(Reply values) {
  // The times come first and the slots after them, so the job is found by the first listed slot
  // alone. The result of `speedUp` is not passed on.
  speedUp(warehouse.find(&InventoryEvent::slot, values[2][0].as<int>()), values);
  return true;
}

// Part-time jobs

bool GlobalGameEventMgr::UpdateArbeitEvent(Reply row) {
  // Creating and updating share this path: a slot without a job gets one, and a slot with one is
  // overwritten.
  ArbeitEvent& job = findOrAdd(arbeits, &ArbeitEvent::slot, row[0].as<int>());
  row.readInto(job.slot, job.jobId, job.level, job.state);
  job.readTimes(row, 4);
  return true;
}

bool GlobalGameEventMgr::RemoveArbeitEvent(Reply slot) {
  arbeits.remove(arbeits.find(&ArbeitEvent::slot, slot.as<int>()));
  return true;
}

int GlobalGameEventMgr::ArbeitSlotLevel(int slot) const {
  const ArbeitEvent* job = arbeits.find(&ArbeitEvent::slot, slot);
  return job ? job->level : 0;
}

// The infirmary, research and recruiting

bool GlobalGameEventMgr::CreateRecoverEvent(Reply times) {
  if (times.empty()) return false;
  announceJobs();
  const auto [period, secondsLeft] = times.as<int, int>();
  RecoverEvent& job = recover.firstOrAdd();
  job.setTimes(period, secondsLeft);
  // Any time at all means that treatment is running. With [0, 0] the inventory decides: cards in
  // the cure list mean it has finished, and an empty list means it is idle.
  if (period != 0 || secondsLeft != 0) {
    job.state = JobState::Running;
  } else {
    const bool hasPatients = !ItemManager::getInstancePtr()->inventory().GetItemCureList().empty();
    job.state = hasPatients ? JobState::Finished : JobState::Idle;
  }
  return true;
}

bool GlobalGameEventMgr::CreateResearchEvent(Reply row) {
  if (row.empty()) return false;
  announceJobs();
  const auto [id, period, secondsLeft] = row.as<int, int, int>();
  // All three must be 0 to count as no research. An id with times of 0 still keeps or makes a job.
  if (id == 0 && period == 0 && secondsLeft == 0) {
    research.clear();
    return true;
  }
  if (research.empty()) research.add().researchId = id;
  research.first()->setTimes(period, secondsLeft);
  return true;
}

bool GlobalGameEventMgr::UpdateResearchEvent(Reply values) {
  if (values.empty()) return false;
  announceJobs();
  ResearchEvent* job = research.first();
  if (!job) return true;
  job->readTimes(values, 0);
  // Marked before `announce`, so that listeners see a finished state and not a running one with no
  // time left.
  if (job->secondsLeft() <= 0) job->state = JobState::Finished;

  auto& school = *LobbyNpcManager::getInstancePtr();
  const Reply records = values[2];
  // The first element tells the two forms apart: in [7, 3] it is a number, so this is one record,
  // while in [[7, 3], [9, 1]] it is an array and each record is loaded in turn.
  if (records[0].isArray()) {
    for (const Reply record : records) school.LoadResearch(record);
  } else if (!records.empty()) {
    school.LoadResearch(records);
  }
  job->announce();
  return true;
}

bool GlobalGameEventMgr::CreateSoldierRecuitEvent(Reply row) {
  // Soldier 0 returns early, so a recruitment that is already running is kept.
  if (row[0].as<DataId>() == 0) return true;
  GuildSoldierRecuitEvent& job = soldierRecruit.firstOrAdd();
  row.readInto(job.soldierId, job.count);
  job.readTimes(row, 2);
  job.state = JobState::Running;
  return true;
}

bool GlobalGameEventMgr::UpdateSoldierRecuitEvent(Reply times) {
  return speedUp(soldierRecruit.first(), times);
}

// The guild

bool GlobalGameEventMgr::CreateGuildLevelUpEvent(int guildLevel, int period, int secondsLeft) {
  // Without a timer, only a period of at least 1 starts one: (4, 0, 0) does nothing and (4, 3600,
  // 1200) starts at 1200 seconds left. With a timer, just the seconds count: 500 re-times it, and
  // 0 or less drops it.
  if (guildLevelUp.empty()) {
    if (period < 1) return true;
    GuildLvUpEvent& job = guildLevelUp.add();
    job.guildLevel = guildLevel;
    job.setTimes(period, secondsLeft);
  } else if (secondsLeft > 0) {
    guildLevelUp.first()->setSecondsLeft(secondsLeft);
  } else {
    guildLevelUp.clear();
  }
  return true;
}

bool GlobalGameEventMgr::CreateGuildSkillInfo(Reply row) {
  // Adds without searching for the skill, so reading the same rows again needs an emptied list
  // first, or each skill is listed twice.
  GuildSkillInfoEvent& skill = guildSkills.add();
  row.readInto(skill.skillId, skill.level);
  readMaterials(row[2], skill);
  skill.state = row[3].as<JobState>();
  skill.readTimes(row, 4);
  return true;
}

bool GlobalGameEventMgr::GuildSkillInfoUpdate(int skillId, Reply materials) {
  if (auto* skill = guildSkills.find(&GuildSkillInfoEvent::skillId, skillId)) readMaterials(materials, *skill);
  return true;
}

bool GlobalGameEventMgr::LevelUpStart_GuildSkillInfo(int skillId, Reply materials) {
  if (auto* skill = guildSkills.find(&GuildSkillInfoEvent::skillId, skillId)) {
    readMaterials(materials, *skill);
    skill->state = JobState::Running;
  }
  return true;
}

bool GlobalGameEventMgr::LevelUpComplete_GuildSkillInfo(int skillId, int level, JobState state, int period,
                                                        int secondsLeft) {
  // Level, state and times are replaced together, so the skill does not keep the times of the step
  // that ended. An unknown skill is left out, and the result is still true.
  if (auto* skill = guildSkills.find(&GuildSkillInfoEvent::skillId, skillId)) {
    skill->level = level;
    skill->state = state;
    skill->setTimes(period, secondsLeft);
  }
  return true;
}
