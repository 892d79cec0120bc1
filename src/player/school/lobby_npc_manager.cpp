/*
 * Keeps the levels and states of the staff, the warehouses and the research as the server's rows
 * report them, and passes timed work on to `GlobalGameEventMgr`. The loading methods take the rows
 * of a list, while `settingNpcState` and the update methods take a single change. Part-time jobs
 * have no record here and live only among the events. The levels kept here also decide what may be
 * raised next, through `NextLevelUpList` and `FindLevelUpResearch`.
 */
#include "player/school/lobby_npc_manager.h"

#include <algorithm>

#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "events/layer_event_mgr.h"
#include "player/jobs/global_game_event_mgr.h"

namespace {

GlobalGameEventMgr& jobs() {
  return *GlobalGameEventMgr::getInstancePtr();
}

// Overwrites all five fields, the staff number included, so a caller that needs an old value must
// save it first.
void readNpc(Reply row, sLobbyNpcInfo& info) {
  row.readInto(info.npc, info.level, info.state, info.totalSeconds, info.remainingSeconds);
}

sWarehouseInfo readWarehouse(Reply row) {
  sWarehouseInfo info;
  row.readInto(info.slot, info.level, info.state, info.totalSeconds, info.remainingSeconds);
  return info;
}

}  // namespace

LobbyNpcManager* LobbyNpcManager::getInstancePtr() {
  static LobbyNpcManager instance;
  return &instance;
}

void LobbyNpcManager::Init() {
  // Gives each entry the number of its place, the same number that `npcInfo` uses as an index.
  // Levels and states are left as they are.
  for (int index = 0; sLobbyNpcInfo & info : npcs_) info.npc = toEnum<SchoolNpc>(index++);
}

// Staff

sLobbyNpcInfo* LobbyNpcManager::npcInfo(SchoolNpc npc) {
  // The number may come straight from a reply, so one beyond the array gives null.
  return toIndex(npc) < npcs_.size() ? &npcs_[toIndex(npc)] : nullptr;
}

// An unknown number counts as level 0, so it fails any condition that asks for level 1 or more.
int LobbyNpcManager::npcLevel(SchoolNpc npc) const {
  return toIndex(npc) < npcs_.size() ? npcs_[toIndex(npc)].level : 0;
}

bool LobbyNpcManager::LoadNpc(Reply row) {
  sLobbyNpcInfo* info = npcInfo(row[0].as<SchoolNpc>());
  if (!info) return false;
  readNpc(row, *info);
  // The record alone does not track the running work, so a job is created from the same row.
  if (info->state == JobState::Running) jobs().CreateNpcLevelUpEvent(row);
  return true;
}

// When completing, the result is that of the job's update; otherwise it is true only when a new
// job was created. False can therefore also be returned after the record has changed.
bool LobbyNpcManager::settingNpcState(Reply row, bool completing) {
  sLobbyNpcInfo* info = npcInfo(row[0].as<SchoolNpc>());
  if (!info) return false;
  // Has to be read before `readNpc` overwrites it, or no rise could be noticed.
  const int oldLevel = info->level;
  readNpc(row, *info);
  if (info->level > oldLevel) {
    info->levelledUp = true;
    // Level 1 is only the first meeting.
    if (info->level != 1) LayerEventMgr::RunPopupMsg(MessageId::NpcLevelledUp);
  }
  if (completing) return jobs().UpdateNpcLevelUpEvent(row);
  return info->state == JobState::Running && jobs().CreateNpcLevelUpEvent(row);
}

const DataNpcLevelUpList* LobbyNpcManager::NextLevelUpList(SchoolNpc npc) const {
  if (npc == SchoolNpc::Jewel) return nullptr;
  for (const DataNpcLevelUpList& row : gameTables().all<DataNpcLevelUpList>()) {
    // The row is the one for the present level: at level 2 the row of level 2 is taken. Its
    // condition may concern another member of the staff, and until that one is high enough the
    // result is null.
    if (row.npc == npc && row.level == npcLevel(npc) && npcLevel(row.conditionNpc) >= row.conditionLevel) return &row;
  }
  return nullptr;
}

// The warehouse

bool LobbyNpcManager::LoadWarehouse(Reply row) {
  const sWarehouseInfo info = readWarehouse(row);
  CompareWarehouse(info);
  if (info.state == JobState::Running) jobs().CreateInventoryEvent(row);
  return true;
}

// A known slot is overwritten and a new one appended, so each slot has one entry.
void LobbyNpcManager::CompareWarehouse(const sWarehouseInfo& info) {
  const auto found = std::ranges::find(warehouse_, info.slot, &sWarehouseInfo::slot);
  (found == warehouse_.end() ? warehouse_.emplace_back() : *found) = info;
}

// Unlike `LoadWarehouse`, this refuses a slot that was never loaded, and touches no job for it.
// The result tells whether the level changed: 2 to 3 gives true, while work that starts at an
// unchanged level gives false.
bool LobbyNpcManager::updateWarehouse(Reply row, bool completing) {
  const sWarehouseInfo info = readWarehouse(row);
  const auto found = std::ranges::find(warehouse_, info.slot, &sWarehouseInfo::slot);
  if (found == warehouse_.end()) return false;
  // Stores the new record and hands back the old one in one step, which is where the earlier level
  // comes from.
  const int oldLevel = std::exchange(*found, info).level;
  if (completing) {
    jobs().UpdateInventoryEvent(row);
  } else if (info.state == JobState::Running) {
    jobs().CreateInventoryEvent(row);
  }
  return info.level != oldLevel;
}

// Part-time jobs

bool LobbyNpcManager::LoadArbeit(Reply row) {
  return jobs().CreateArbeitEvent(row);
}

bool LobbyNpcManager::updateArbeit(Reply row) {
  return jobs().UpdateArbeitEvent(row);
}

bool LobbyNpcManager::RemoveArbeit(Reply slot) {
  return jobs().RemoveArbeitEvent(slot);
}

void LobbyNpcManager::setArbeitRewardInfo(int slot, Reply reward) {
  // Without a job in that slot the reward is ignored.
  if (ArbeitEvent* job = jobs().arbeits.find(&ArbeitEvent::slot, slot))
    reward.readInto(job->rewardKind, job->rewardAmount);
}

const DataArbeit* LobbyNpcManager::getDataArbeit(int jobId) {
  return gameTables().probe<DataArbeit>(jobId);
}

const DataArbeit* LobbyNpcManager::getDataArbeit(int jobId, int level) {
  return gameTables().probeLevel<DataArbeit>(jobId, level);
}

// Research

bool LobbyNpcManager::LoadResearch(Reply row) {
  CompareResearch({row[0].as<int>(), row[1].as<int>()});
  return true;
}

// Nothing is compared: the newest record replaces the earlier one, even at a lower level. The
// table row is looked up for exactly this id and level.
void LobbyNpcManager::CompareResearch(sResearchInfo info) {
  info.data = GetNpcResearch(info.id, info.level);
  research_[info.id] = info;
}

const sResearchInfo* LobbyNpcManager::GetResearchInfo(int id) const {
  const auto found = research_.find(id);
  return found == research_.end() ? nullptr : &found->second;
}

// Gives 0 both for an unknown research and for one at level 0; `GetResearchInfo` tells them apart.
int LobbyNpcManager::GetResearchInfoLevel(int id) const {
  const sResearchInfo* info = GetResearchInfo(id);
  return info ? info->level : 0;
}

bool LobbyNpcManager::isCheckResearchInfoOpen(int id, int level) const {
  const sResearchInfo* info = GetResearchInfo(id);
  // A research without a record is not open, even when level 0 is asked for.
  return info && info->level >= level;
}

const DataResearch* LobbyNpcManager::GetNpcResearch(int id, int level) {
  return gameTables().probeLevel<DataResearch>(id, level);
}

// Levels count from 0, so four rows give 3, and an id without rows gives -1.
int LobbyNpcManager::GetNpcResearchMaxLevel(int id) {
  return static_cast<int>(gameTables().GetMultData<DataResearch>(id).size()) - 1;
}

// Every need must be met; an empty one counts as met, and so does a row without needs.
bool LobbyNpcManager::IsResearchUsed(const DataResearch& row) const {
  return std::ranges::all_of(row.needs, [this](const DataResearch::sNeedCondition& need) {
    return need.empty() || isCheckResearchInfoOpen(need.researchId, need.level);
  });
}

// Returns the first row in table order that the president's level and the needs allow.
const DataResearch* LobbyNpcManager::FindLevelUpResearch() const {
  for (const DataResearch& listed : gameTables().all<DataResearch>()) {
    // Looked up anew: a record's own row is gone when the tables have been reloaded since.
    const sResearchInfo* info = GetResearchInfo(static_cast<int>(listed.id));
    const DataResearch* reached = info ? GetNpcResearch(info->id, info->level) : nullptr;
    // A research with a record is judged by the row of the level it has reached, whichever of its
    // rows is being visited. Without a record, or when that row is not found, the listed row
    // itself is judged.
    const DataResearch& row = reached ? *reached : listed;
    if (row.npcLevel <= npcLevel(SchoolNpc::President) && IsResearchUsed(row)) return &row;
  }
  return nullptr;
}
