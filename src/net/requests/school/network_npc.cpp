/*
 * Sends the commands for staff levels, the warehouse, part-time jobs and research, and takes their
 * results into the player's state. As a rule a result stores the new currency and ability totals,
 * then the changed record through `LobbyNpcManager` or `GlobalGameEventMgr`, and then tells the UI
 * and the guides. The list results only load and raise no event. The totals stand at different
 * places from command to command, so the indices of one handler do not fit another.
 */
#include "net/requests/school/network_npc.h"

#include "events/layer_event_mgr.h"
#include "lobby/model/guide_manager.h"
#include "net/requests/request.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "world/map/model/world_affect_manager.h"

using enum eCashType;

namespace {

LobbyNpcManager& school() {
  return *LobbyNpcManager::getInstancePtr();
}

GlobalGameEventMgr& jobs() {
  return *GlobalGameEventMgr::getInstancePtr();
}

void announceNpc(Reply record) {
  const auto npc = record[0].as<SchoolNpc>();
  // A value outside the known staff has no event of its own, so nothing is raised for it.
  if (toIndex(npc) >= kSchoolNpcCount) return;
  LayerEventMgr::RunLayerEvent(EventId::NpcChanged, npc);
  LayerEventMgr::RunLayerEvent(npcEvent(EventId::NpcInfoChanged, npc));
}

void storeSafe(Reply record, bool completing) {
  // `completing` is false for the result of a start and true for that of a completion. The answer
  // of `updateWarehouse` decides whether the player sees the message.
  if (school().updateWarehouse(record, completing)) LayerEventMgr::RunPopupMsg(MessageId::WarehouseLevelledUp);
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
  LayerEventMgr::RunLayerEvent(EventId::WarehouseChanged);
}

Request slotRequest(CommandId command, int slot, int job) {
  return Request{command}.set("slot", slot).set("auid", job);
}

void announceSlot() {
  LayerEventMgr::RunLayerEvent(EventId::ArbeitChanged);
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
}

void storeLevelledSlot(Reply record) {
  const auto [slot, job, level] = record.as<int, int, int>();
  // Must be asked before `updateArbeit` takes the record over. With level 3 stored, a record with
  // 4 shows the message, and one that still has 3, as when a job has only begun, does not.
  if (level > jobs().ArbeitSlotLevel(slot)) LayerEventMgr::RunPopupMsg(MessageId::ArbeitLevelledUp);
  school().updateArbeit(record);
  announceSlot();
}

// Shared by the start and the completion. The level and the job are both stored before the effects
// are updated and the three research views are told.
void storeResearch(Reply level, Reply job) {
  school().LoadResearch(level);
  jobs().CreateResearchEvent(job);
  WorldAffectManager::getInstancePtr()->UpdateWorldAffect();
  raiseEvents({EventId::ResearchTreeChanged, EventId::ResearchDetailChanged, EventId::ResearchCardChanged});
}

}  // namespace

// Staff

bool NNetworkNpc::Npc_list_Send() {
  return Request{CommandId::NpcList, SessionKeys::UidOnly}.send(Npc_list_Resurt);
}

void NNetworkNpc::Npc_list_Resurt(Reply reply) {
  // Each record is loaded on top of what is there; nothing is cleared first, unlike the research
  // list.
  for (const Reply record : reply[2]) school().LoadNpc(record);
}

bool NNetworkNpc::Npc_lvup_start_Send(SchoolNpc npc, JobStart type) {
  return Request{CommandId::NpcLvUpStart}.set("npc", npc).set("type", type).send(Npc_lvup_start_Resurt);
}

void NNetworkNpc::Npc_lvup_start_Resurt(Reply reply) {
  const Reply totals = reply[2];
  const Reply record = reply[3];
  // The totals hold gems, gold and red stones at 0 to 2, the ability at 3, and the experience
  // values from 4 on.
  storeCash(totals, {Gem, Gold, RedStone});
  storeAbility(totals[3]);
  school().settingNpcState(record, false);
  WorldAffectManager::getInstancePtr()->UpdateWorldAffect();
  announceNpc(record);
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
  raiseEvents({EventId::ArbeitChanged, EventId::WarehouseChanged, EventId::PlayerStatsChanged});
  // Without an error process the guides are simply checked again. With one, the guide moves on
  // only if it is the one that waits for a staff level.
  if (!guideManager().hasErrorProcess()) {
    guideManager().nowCheckGuide();
  } else if (guideManager().CheckGuideType(GuideType::ConditionNpcLevel)) {
    LayerEventMgr::RunLayerEvent(EventId::GuideRunNextStep);
  }
  // Comes after the staff record is stored and announced, as it may also report a new player
  // level.
  raisePlayerExp(totals, 4);
}

bool NNetworkNpc::Npc_lvup_complete_Send(SchoolNpc npc, JobFinish type) {
  return Request{CommandId::NpcLvUpComplete}.set("npc", npc).set("type", type).send(Npc_lvup_complete_Resurt);
}

void NNetworkNpc::Npc_lvup_complete_Resurt(Reply reply) {
  // This refusal comes with the status of a success.
  if (reply[1].as<ResultCode>() == ResultCode::NotEnoughTime) {
    // In this case `reply[2]` is the staff record and not the totals. Returning here keeps the
    // code below from reading it as gems and ability.
    school().settingNpcState(reply[2], true);
    return;
  }
  const Reply totals = reply[2];
  // A completion can cost only gems, so the layout is shorter: gems at 0, the ability at 1,
  // experience from 2 on.
  storeCash(totals, {Gem});
  storeAbility(totals[1]);
  // The record may be empty. Then no staff member is changed or announced, but the totals, the
  // effects and the experience are still taken over.
  if (const Reply record = reply[3]; !record.empty()) {
    school().settingNpcState(record, true);
    announceNpc(record);
    raiseEvents(
        {EventId::NpcLevelUpCompleted, EventId::ArbeitChanged, EventId::WarehouseChanged, EventId::PlayerStatsChanged});
  }
  WorldAffectManager::getInstancePtr()->UpdateWorldAffect();
  guideManager().nowCheckGuide();
  raisePlayerExp(totals, 2);
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
}

// The warehouse

bool NNetworkNpc::Npc_warehouse_list_Send() {
  return Request{CommandId::NpcWarehouseList, SessionKeys::UidOnly}.send(Npc_warehouse_list_Resurt);
}

void NNetworkNpc::Npc_warehouse_list_Resurt(Reply reply) {
  for (const Reply record : reply[2]) school().LoadWarehouse(record);
}

bool NNetworkNpc::Npc_warehouse_lvup_start_Send(int safe) {
  return Request{CommandId::NpcWarehouseLvUpStart}.set("wtype", safe).send(Npc_warehouse_lvup_start_Resurt);
}

void NNetworkNpc::Npc_warehouse_lvup_start_Resurt(Reply reply) {
  // No gems among the totals: gold is element 0, followed by red, blue and yellow stones.
  storeCash(reply[2], {Gold, RedStone, BlueStone, YellowStone});
  storeSafe(reply[3], false);
  LayerEventMgr::RunSoundEvent("100002_work_1");
}

bool NNetworkNpc::Npc_warehouse_lvup_complete_Send(int safe, JobFinish type) {
  return Request{CommandId::NpcWarehouseLvUpComplete}
      .set("wtype", safe)
      .set("type", type)
      .send(Npc_warehouse_lvup_complete_Resurt);
}

void NNetworkNpc::Npc_warehouse_lvup_complete_Resurt(Reply reply) {
  // Here the experience values come first, at 0 to 2, which puts the gems at 3.
  storeCash(reply[2], {Gem}, 3);
  raisePlayerExp(reply[2], 0);
  LayerEventMgr::RunLayerEvent(EventId::PlayerStatsChanged);
  storeSafe(reply[3], true);
  guideManager().runGuide(GuideType::InventoryLevel);
}

// Part-time jobs

bool NNetworkNpc::Npc_arbeit_list_Send() {
  return Request{CommandId::NpcArbeitList}.send(Npc_arbeit_list_Resurt);
}

void NNetworkNpc::Npc_arbeit_list_Resurt(Reply reply) {
  for (const Reply record : reply[2]) school().LoadArbeit(record);
}

bool NNetworkNpc::Npc_arbeit_lvup_start_Send(int slot, int job) {
  return slotRequest(CommandId::NpcArbeitLvUpStart, slot, job).send(Npc_arbeit_lvup_start_Resurt);
}

void NNetworkNpc::Npc_arbeit_lvup_start_Resurt(Reply reply) {
  // All five currencies, at 0 to 4. This reply's ability is not stored, unlike that of the
  // completion.
  storeCash(reply[2], {Gem, Gold, RedStone, BlueStone, YellowStone});
  storeLevelledSlot(reply[3]);
}

bool NNetworkNpc::Npc_arbeit_lvup_complite_Send(int slot, int job, JobFinish type) {
  return slotRequest(CommandId::NpcArbeitLvUpComplete, slot, job)
      .set("type", type)
      .send(Npc_arbeit_lvup_complite_Resurt);
}

void NNetworkNpc::Npc_arbeit_lvup_complite_Resurt(Reply reply) {
  const Reply totals = reply[2];
  storeCash(totals, {Gem});
  storeAbility(totals[1]);
  raisePlayerExp(totals, 2);
  LayerEventMgr::RunLayerEvent(EventId::PlayerStatsChanged);
  // Cancelling ends here as well; the level in the record, not the request's type, decides on the
  // message.
  storeLevelledSlot(reply[3]);
}

bool NNetworkNpc::Npc_arbeit_reward_Send(int slot, int job) {
  return slotRequest(CommandId::NpcArbeitReward, slot, job).send(Npc_arbeit_reward_Resurt);
}

void NNetworkNpc::Npc_arbeit_reward_Resurt(Reply reply) {
  storeCash(reply[2], {Gold, RedStone, BlueStone, YellowStone});
  school().updateArbeit(reply[3]);
  // Keeps the reward under its slot, the first value of the record, before `announceSlot` tells
  // the UI that the job has changed.
  LobbyNpcManager::setArbeitRewardInfo(reply[3][0].as<int>(), reply[4]);
  announceSlot();
  guideManager().runGuide(GuideType::ArbeitReward);
}

bool NNetworkNpc::Npc_arbeit_equip_Send(int slot, int job) {
  return slotRequest(CommandId::NpcArbeitEquip, slot, job).send(Npc_arbeit_equip_Resurt);
}

void NNetworkNpc::Npc_arbeit_equip_Resurt(Reply reply) {
  // A newly filled slot is loaded just as a row of the list is.
  school().LoadArbeit(reply[2]);
  LayerEventMgr::RunLayerEvent(EventId::ArbeitChanged);
  guideManager().runGuide(GuideType::ArbeitOpen);
}

bool NNetworkNpc::Npc_arbeit_unequip_Send(int slot, int job) {
  return slotRequest(CommandId::NpcArbeitUnequip, slot, job).send(Npc_arbeit_unequip_Resurt);
}

void NNetworkNpc::Npc_arbeit_unequip_Resurt(Reply reply) {
  school().RemoveArbeit(reply[2]);
  LayerEventMgr::RunLayerEvent(EventId::ArbeitChanged);
}

// Research

bool NNetworkNpc::Npc_research_list_Send() {
  return Request{CommandId::NpcResearchList, SessionKeys::UidOnly}.send(Npc_research_list_Resurt);
}

void NNetworkNpc::Npc_research_list_Resurt(Reply reply) {
  // Cleared before the levels are loaded, so that none from an earlier list remains. Moving it
  // below the loops would drop what they have just loaded.
  school().clearResearch();
  for (const Reply job : reply[2]) jobs().CreateResearchEvent(job);
  for (const Reply level : reply[3]) school().LoadResearch(level);
}

bool NNetworkNpc::Npc_research_start_Send(int research, JobStart type) {
  return Request{CommandId::NpcResearchStart}
      .set("research_uid", research)
      .set("type", type)
      .send(Npc_research_start_Resurt);
}

void NNetworkNpc::Npc_research_start_Resurt(Reply reply) {
  storeAbility(reply[2][0]);
  // The ability takes element 0 here, so the five currencies stand at 1 to 5.
  storeCash(reply[2], {Gem, Gold, RedStone, BlueStone, YellowStone}, 1);
  storeResearch(reply[3], reply[4]);
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
  guideManager().nowCheckGuide();
  LayerEventMgr::RunSoundEvent("100000_work_1");
}

bool NNetworkNpc::Npc_research_complete_Send(JobFinish type) {
  // The result has to tell a cancel from a completion and does not read that from the reply, so
  // the type travels in the capture.
  return Request{CommandId::NpcResearchComplete}.set("type", type).send([type](Reply reply) {
    Npc_research_complete_Resurt(reply, type);
  });
}

void NNetworkNpc::Npc_research_complete_Resurt(Reply reply, JobFinish type) {
  const Reply totals = reply[2];
  storeAbility(totals[0]);
  storeCash(totals, {Gem}, 1);
  LayerEventMgr::RunLayerEvent(EventId::PlayerStatsChanged);
  // Runs for a cancel too, as the job has ended and the reply holds the state to show.
  storeResearch(reply[3], reply[4]);
  guideManager().nowCheckGuide();
  // After the ability at 0 and the gems at 1, the experience values start at 2.
  raisePlayerExp(totals, 2);
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
  // A cancelled research is not a completed one.
  if (type != JobFinish::Cancel) LayerEventMgr::RunPopupMsg(MessageId::ResearchCompleted);
}
