/*
 * Moves facility jobs from running to finished and tells the screens. `FacilityEvent::EventRun`
 * does the change of state, then calls the `announce` of the concrete job, which picks the layer
 * events to send. The job is not marked `completed` here, so it remains after its end.
 */
#include "player/jobs/facility_jobs.h"

#include "events/layer_event_mgr.h"

void FacilityEvent::EventRun() {
  // A finished job is still due and is called again on later passes; this check makes the
  // announcement happen once.
  if (state != JobState::Running) return;
  state = JobState::Finished;
  announce();
}

void FacilityEvent::deriveState() {
  // Exactly 0 seconds left already means finished. Nothing is announced, and any earlier state,
  // idle or upgrading included, is overwritten.
  state = secondsLeft() > 0 ? JobState::Running : JobState::Finished;
}

void TrainingAndPracticeEvent::announce() const {
  LayerEventMgr::RunLayerEvent(kind == JobKind::Training ? EventId::TrainingChanged : EventId::PracticeChanged);
  LayerEventMgr::RunLayerEventUnit(EventId::JobsChanged);
}

void JewelCombineEvent::announce() const {
  LayerEventMgr::RunLayerEventUnit(EventId::JobsChanged);
  LayerEventMgr::RunLayerEventUnit(EventId::JewelCombineChanged);
}

void FoodCookEvent::announce() const {
  LayerEventMgr::RunLayerEventUnit(EventId::JobsChanged);
  LayerEventMgr::RunLayerEventUnit(EventId::CookingChanged);
}

bool NpcUpEvent::IsFreeTimeAlarm() const {
  // The timer alone would still raise the alarm at 0 seconds left, even once the job has finished.
  return state == JobState::Running && GlobalEvent::IsFreeTimeAlarm();
}

void NpcUpEvent::announce() const {
  LayerEventMgr::RunLayerEvent(npcEvent(EventId::NpcInfoChanged, npc));
  LayerEventMgr::RunLayerEventUnit(EventId::JobsChanged);
}

void InventoryEvent::announce() const {
  LayerEventMgr::RunLayerEvent(EventId::WarehouseChanged);
}

void ArbeitEvent::EventRun() {
  // An upgrade ends in a state of its own, `Upgraded`; ordinary work takes the base path to
  // `Finished`.
  if (state != JobState::Upgrading) return FacilityEvent::EventRun();
  state = JobState::Upgraded;
  announce();
}

void ArbeitEvent::announce() const {
  LayerEventMgr::RunLayerEvent(EventId::ArbeitChanged);
}

void RecoverEvent::announce() const {
  LayerEventMgr::RunLayerEvent(EventId::InfirmaryChanged);
}

bool ResearchEvent::IsFreeTimeAlarm() const {
  constexpr int kResearchWithoutAlarm = 1;
  // Research 1 never raises the alarm; for the others the timer alone decides, whatever `state`
  // is.
  return researchId != kResearchWithoutAlarm && GlobalEvent::IsFreeTimeAlarm();
}

void ResearchEvent::announce() const {
  LayerEventMgr::RunLayerEvent(EventId::ResearchTreeChanged);
  LayerEventMgr::RunLayerEvent(EventId::ResearchDetailChanged);
  LayerEventMgr::RunLayerEvent(EventId::ResearchCardChanged);
  LayerEventMgr::RunLayerEventUnit(EventId::JobsChanged);
}

void GuildSoldierRecuitEvent::announce() const {
  LayerEventMgr::RunLayerEvent(EventId::RecruitmentChanged);
}

void GuildSkillInfoEvent::announce() const {
  LayerEventMgr::RunLayerEvent(EventId::GuildSkillsChanged);
}
