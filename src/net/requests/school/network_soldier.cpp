/*
 * Recruits soldiers and keeps the held numbers in step with the server's replies. The numbers live
 * in `NNetworkWorld` and the running recruitment in `GlobalGameEventMgr`; nothing is kept here.
 * The list replaces all the numbers at once, while a start or a completion brings one kind of
 * soldier, whose growth decides whether the player is told. The recruitment is updated before its
 * events are raised.
 */
#include "net/requests/school/network_soldier.h"

#include "events/layer_event_mgr.h"
#include "lobby/model/guide_manager.h"
#include "net/requests/request.h"
#include "net/requests/world/network_world.h"
#include "player/jobs/global_game_event_mgr.h"

using enum eCashType;

namespace {

void announceRecruitment() {
  LayerEventMgr::RunLayerEventUnit(EventId::JobsChanged);
  LayerEventMgr::RunLayerEventUnit(EventId::RecruitmentChanged);
}

}  // namespace

bool NNetworkSoldier::Soldier_List_Send() {
  return Request{CommandId::SoldierList}.send(Soldier_List_Resurt);
}

void NNetworkSoldier::Soldier_List_Resurt(Reply reply) {
  Load_Soldier_List(reply[2]);
  GlobalGameEventMgr::getInstancePtr()->CreateSoldierRecuitEvent(reply[3]);
}

bool NNetworkSoldier::Soldier_Recruit_Send(DataId soldier, int count, JobStart type) {
  return Request{CommandId::SoldierRecruitStart}
      .set("soldier_uid", soldier)
      .set("count", count)
      .set("type", type)
      .send(Soldier_Recruit_Resurt);
}

void NNetworkSoldier::Soldier_Recruit_Resurt(Reply reply) {
  storeCash(reply[2], {Gem, Gold, RedStone, BlueStone, YellowStone});
  storeAbility(reply[2][5]);
  // A start can already raise the number held, as when it is finished at once. A start that only
  // sets the timer leaves the number alone and shows no message.
  if (Load_Soldier_Update(reply[3])) LayerEventMgr::RunPopupMsg(MessageId::SoldiersRecruited);
  GlobalGameEventMgr::getInstancePtr()->CreateSoldierRecuitEvent(reply[4]);
  announceRecruitment();
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
  LayerEventMgr::RunSoundEvent("100010_work_1");
  guideManager().runGuide(GuideType::SoldierRecruit);
}

bool NNetworkSoldier::Soldier_Recruit_Complete_Send(JobFinish type) {
  return Request{CommandId::SoldierRecruitComplete}.set("type", type).send(Soldier_Recruit_Complete_Resurt);
}

void NNetworkSoldier::Soldier_Recruit_Complete_Resurt(ResultCode code, Reply reply) {
  auto& jobs = *GlobalGameEventMgr::getInstancePtr();
  // Here `reply[2]` is the recruitment and not the totals. It is taken over so that the UI shows
  // the server's timing, and the return below keeps the currencies untouched.
  if (code == ResultCode::NotEnoughTime) {
    jobs.CreateSoldierRecuitEvent(reply[2]);
    announceRecruitment();
  }
  if (code != ResultCode::Ok) return;
  storeCash(reply[2], {Gem});
  storeAbility(reply[2][1]);
  if (Load_Soldier_Update(reply[3])) LayerEventMgr::RunPopupMsg(MessageId::SoldiersRecruited);
  // Cleared before the announcement, so that listeners no longer find a running recruitment.
  jobs.EventTypeClear(JobKind::SoldierRecruit);
  announceRecruitment();
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
}

void NNetworkSoldier::Load_Soldier_List(Reply rows) {
  NNetworkWorld::getInstancePtr()->World_Soldier_Reset(rows);
}

bool NNetworkSoldier::Load_Soldier_Update(Reply count) {
  const auto [soldier, held] = count.as<DataId, int>();
  sSoldierInfo* entry = NNetworkWorld::getInstancePtr()->GetSoldierInfo(soldier);
  // Stores the new number and compares it with the old in one step: 40 held and 60 in the reply
  // gives true, while an equal or smaller number is stored but gives false. A kind without an
  // entry changes nothing and gives false.
  return entry && std::exchange(entry->nHold, held) < held;
}
