/*
 * Files the marches on the world map as jobs, each holding a shared `CArrowData` record with its
 * way and times. The creating methods differ only in how they read a row into a record; all of
 * them then pass it to one filing method, which keeps or replaces the job of that march. Job and
 * record each have their own times, and the updates differ in which of them they change. A march
 * that is overdue asks the server through `EventRun`.
 */
#include "events/layer_event_mgr.h"
#include "net/requests/items/network_item.h"
#include "player/jobs/global_game_event_mgr.h"
#include "world/map/model/arrow_data.h"

namespace {

/// These have no arrival to ask about.
bool staysPut(eWorld_Move kind) {
  using enum eWorld_Move;
  return kind == MusterMoveWait || kind == BackstreetMoveWait || kind == SchoolMoveWait || kind == Collecting;
}

bool isSameLeg(const CArrowData& a, const CArrowData& b) {
  // One shared tile is enough. With the same kind and parent, a march from A to B matches one from
  // C to B, but not one from C to D.
  return a.kind == b.kind && a.parentId == b.parentId && (a.startTile == b.startTile || a.endTile == b.endTile);
}

}  // namespace

void WorldMoveEvent::EventRun() {
  constexpr int kPatienceSeconds = 5;
  // Nothing is sent until a march is more than five seconds late, which leaves the server time to
  // report the arrival itself.
  if (staysPut(arrow->kind) || secondsLeft() >= -kPatienceSeconds) return;
  // Starts the wait again, so the request is repeated after another five seconds and not on each
  // pass.
  setSecondsLeft(0);
  NNetworkItem::CharCard_Deck_Inven_Send(arrow->id, arrow->deck, arrow->soldierIds);
}

void WorldMoveEvent::drop() {
  // The base class drops the job first, so the event goes out after that.
  GlobalEvent::drop();
  LayerEventMgr::RunLayerEvent(EventId::MarchesChanged);
}

WorldMoveEvent* GlobalGameEventMgr::findMarch(MarchId id) const {
  // Reads the id through `arrow`, so each listed job must have a record.
  return marches.find([](const WorldMoveEvent* job) { return job->arrow->id; }, id);
}

bool GlobalGameEventMgr::UpdateWorldMoveEvent(std::shared_ptr<CArrowData> arrow) {
  const WorldMoveEvent* filed = findMarch(arrow->id);
  if (!filed || !isSameLeg(*filed->arrow, *arrow)) {
    marches.remove(filed);
    WorldMoveEvent& job = marches.add();
    // The times are read before the record is moved into the job, as `arrow` is null after the
    // move.
    job.setTimes(arrow->totalSeconds + 1, arrow->remainingSeconds);
    job.arrow = std::move(arrow);
  }
  // Goes out even if the filed job was kept.
  LayerEventMgr::RunLayerEventUnit(EventId::MarchesChanged);
  return true;
}

bool GlobalGameEventMgr::CreateWorldMoveStartEvent(Reply row) {
  const auto arrow = std::make_shared<CArrowData>();
  arrow->SetStartArrowInfo(row, false);
  return UpdateWorldMoveEvent(arrow);
}

bool GlobalGameEventMgr::CreateWorldMoveEvent(Reply row) {
  const auto arrow = std::make_shared<CArrowData>();
  arrow->SetMyArrowInfo(row, false);
  return UpdateWorldMoveEvent(arrow);
}

bool GlobalGameEventMgr::CreateWorldMoveRaidEvent(Reply row) {
  const auto arrow = std::make_shared<CArrowData>();
  arrow->SetRaidArrowInfo(row, false);
  return UpdateWorldMoveEvent(arrow);
}

bool GlobalGameEventMgr::CreateWorldMoveMusterEvent(Reply row, eWorld_Move kind, bool own) {
  const auto arrow = std::make_shared<CArrowData>();
  if (own) {
    arrow->SetMyMusterArrowInfo(row);
  } else {
    // `kind` matters only for the musters of others; the reader for the player's own takes just
    // the row.
    arrow->SetMusterArrowInfo(row, kind);
  }
  return UpdateWorldMoveEvent(arrow);
}

bool GlobalGameEventMgr::UpdateWorldMoveEvent(MarchId id, int totalSeconds, int secondsLeft, bool turnBack) {
  const WorldMoveEvent* job = findMarch(id);
  if (!job) return true;
  // The job is const, but its pointer still allows changes to the shared record.
  job->arrow->setTimes(totalSeconds, secondsLeft);
  if (turnBack) job->arrow->ReturnExChange();
  return true;
}

bool GlobalGameEventMgr::UpdateWorldMoveEvent(MarchId id, eWorld_Move kind, engine::Vec2 from, engine::Vec2 to,
                                              int totalSeconds, int secondsLeft) {
  WorldMoveEvent* job = findMarch(id);
  if (!job) return true;
  CArrowData& arrow = *job->arrow;
  arrow.kind = kind;
  arrow.startTile = from;
  arrow.endTile = to;
  arrow.setTimes(totalSeconds, secondsLeft);
  // A new way has a new arrival, so here the job is re-timed along with the record.
  job->setTimes(totalSeconds, secondsLeft);
  return true;
}
