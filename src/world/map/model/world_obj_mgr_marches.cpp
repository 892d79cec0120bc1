/*
 * Turns rows about marches into arrows on the map, and keeps the player's timed jobs in step with
 * them. The player's rows pass through SetMyArrowData, which files the job first; rows about
 * anyone's marches pass through LoadCreateArrow, which tells the field about gathering. Both end
 * in CreateWorldArrow, where a march is added, rebuilt or patched under its id. Later changes of
 * time or way go to the arrow, if there is one, and to the job in either case.
 */
#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "events/layer_event_mgr.h"
#include "net/requests/items/network_item.h"
#include "net/requests/world/network_world.h"
#include "player/jobs/global_game_event_mgr.h"
#include "world/map/model/world_map_hooks.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_arrow.h"

namespace {

using enum eWorld_Move;
using engine::Vec2;

/// Whether a new march of the player's is selected, given whether it was so before.
bool selectsItself(eWorld_Move kind, bool wasSelected) {
  // The first group takes the selection at once and the second never does; other kinds within
  // range keep a selection that the march already had.
  switch (kind) {
    case Attack:
    case CollectMove:
    case RaidMove:
    case MusterSupport:
    case MusterAttackMove:
    case ReconMove:
    case TransportMove:
    case MonsterMove:
    case BackstreetSupport:
    case BackstreetAttackMove:
    case SchoolSupport:
    case SchoolAttackMove:
    case SchoolOccupying:
    case SchoolOccupySupport: return true;
    case MusterRequest:
    case MusterMoveWait:
    case Collecting:
    case BackstreetMusterRequest:
    case BackstreetMoveWait:
    case BackstreetAttackRollback:
    case BackstreetSupportRollback:
    case MonsterRollback:
    case SchoolMusterRequest:
    case SchoolMoveWait: return false;
    default: return wasSelected && kind > None && toInt(kind) < kWorldMoveCount;
  }
}

/// Touching counts; parallel segments never cross.
bool segmentsCross(Vec2 from, Vec2 to, Vec2 edgeFrom, Vec2 edgeTo) {
  // Solves from + s * way = edgeFrom + t * edge; the segments meet when s and t both lie between 0
  // and 1. For (0, 0) to (4, 4) against (0, 2) to (4, 2) both come out as 0.5, at (2, 2).
  const Vec2 way = to - from;
  const Vec2 edge = edgeTo - edgeFrom;
  const float turn = way.cross(edge);
  if (turn == 0) return false;
  const float alongWay = (edgeFrom - from).cross(edge) / turn;
  const float alongEdge = (edgeFrom - from).cross(way) / turn;
  return alongWay >= 0 && alongWay <= 1 && alongEdge >= 0 && alongEdge <= 1;
}

/// Whether the march starts in the box or passes through it.
bool ArrowEnableCliping(const CArrowData& march, const TileBox& box) {
  const auto [low, high] = box;
  // A march that ends inside without starting there has to cut an edge, so the end needs no test
  // of its own.
  if (engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y}.contains(march.startTile)) return true;
  const auto crosses = [&](Vec2 from, Vec2 to) { return segmentsCross(march.startTile, march.endTile, from, to); };
  // These are the box's other two corners. With both pairs of opposite edges tested, a march
  // parallel to one pair is still caught by the other.
  const Vec2 right{high.x, low.y};
  const Vec2 left{low.x, high.y};
  return crosses(low, right) || crosses(left, high) || crosses(low, left) || crosses(right, high);
}

bool isOver(const CArrowData& march, int64_t now) {
  // The moment of arrival still counts as under way: a march due at 100 stays at 100 and can be
  // over at 101.
  if (march.arrivalTime >= now || march.isWaiting() || march.kind == Collecting) return false;
  // What became of the player's army at its target, only the server can say.
  return !march.isOwn() || march.endTile == ownAvata().tile;
}

GlobalGameEventMgr& jobs() {
  return *GlobalGameEventMgr::getInstancePtr();
}

void redraw(WorldArrow& march, bool recreateFigure) {
  march.ResetAttach(recreateFigure);
  LayerEventMgr::RunLayerEvent(EventId::WorldObjectsChanged);
}

}  // namespace

bool NWorldObjMgr::LoadMyStartArrow(Reply row) {
  CArrowData march;
  march.SetStartArrowInfo(row, true);
  return SetMyArrowData(std::move(march), row, OwnRow::Start);
}

const CArrowData* NWorldObjMgr::LoadMyMusterArrow(Reply row) {
  CArrowData march;
  march.SetMyMusterArrowInfo(row);
  const MarchId id = march.id;
  SetMyArrowData(std::move(march), row, OwnRow::OwnMuster);
  // The pointer leads into the arrow and goes stale once that is rebuilt or removed.
  const WorldArrow* onMap = FindArrow(id);
  return onMap ? &onMap->data() : nullptr;
}

bool NWorldObjMgr::LoadMyArrow(Reply row) {
  CArrowData march;
  march.SetMyArrowInfo(row, true);
  return SetMyArrowData(std::move(march), row, OwnRow::Listed);
}

bool NWorldObjMgr::LoadMusterArrow(Reply row, eWorld_Move kind) {
  CArrowData march;
  march.SetMusterArrowInfo(row, kind);
  return SetMyArrowData(std::move(march), row, OwnRow::MusterMember);
}

bool NWorldObjMgr::SetMyArrowData(CArrowData march, Reply row, OwnRow source) {
  // A row without time left is dropped before a job is filed, unless the march waits or is
  // SchoolOccupying.
  if (march.remainingSeconds <= 0 && !march.isWaiting() && march.kind != SchoolOccupying) return true;
  march.ownerName = ownAvata_.name;
  switch (source) {
    case OwnRow::Start: jobs().CreateWorldMoveStartEvent(row); break;
    case OwnRow::OwnMuster: jobs().CreateWorldMoveMusterEvent(row, march.kind, true); break;
    case OwnRow::Listed: jobs().CreateWorldMoveEvent(row); break;
    case OwnRow::MusterMember: jobs().CreateWorldMoveMusterEvent(row, march.kind, false); break;
  }
  // Both values are read before march is moved away. A march that the map already knows is not
  // selected anew, for CreateWorldArrow then gives false.
  const MarchId id = march.id;
  const bool select = selectsItself(march.kind, id == selectedMarchId);
  if (CreateWorldArrow(std::move(march)) && select) RunSelectArrow(id);
  return true;
}

void NWorldObjMgr::WorldArrowCollect(Reply row) {
  CArrowData march;
  march.SetArrowDefault(row);
  // Set before LoadCreateArrow, for CreateWorldArrow goes by the owner when it files a new march
  // in ownMarches_.
  march.ownerId = ownAvata_.userId;
  const CRssData* field = FindRssData(march.endTile);
  if (!field) return;
  march.targetLevel = field->level;
  march.amount = field->reserve;
  march.resource.emplace(*field).tile = {};
  // Passes a copy, because the job takes the record next, even if no arrow comes of it.
  LoadCreateArrow(march);
  jobs().UpdateWorldMoveEvent(std::make_shared<CArrowData>(std::move(march)));
}

void NWorldObjMgr::RemoveWorldMyArrow(MarchId id) {
  ownMarches_.erase(id);
  if (const auto entry = marches_.extract(id)) entry.mapped()->clear();
  // Without a job beforehand this call did not bring the last march home, so the soldiers are not
  // asked after again.
  if (jobs().marches.empty()) return;
  jobs().marches.remove(jobs().findMarch(id));
  if (!jobs().marches.empty()) return;

  // With every march home, ask after the soldiers that still count as sent.
  std::vector<DataId> stillSent;
  for (const sSoldierInfo& soldiers : NNetworkWorld::getInstancePtr()->soldierTable()) {
    if (soldiers.nSend != 0) stillSent.push_back(soldiers.nSoldierId);
  }
  if (!stillSent.empty()) NNetworkItem::CharCard_Deck_Inven_Send(NNetworkItem::kNoMarch, {}, stillSent);
}

// Also true for a march whose arrow ClearOldArrow has dropped; the id leaves in RemoveWorldMyArrow
// or ClearAllObject.
bool NWorldObjMgr::IsFindMyArrowlist(MarchId id) const {
  return ownMarches_.contains(id);
}

bool NWorldObjMgr::LoadWorldArrow(Reply row) {
  CArrowData march;
  march.SetArrowInfo(row);
  return LoadCreateArrow(std::move(march));
}

bool NWorldObjMgr::LoadWorldMoveArrow(Reply row) {
  CArrowData march;
  march.SetArrowMoveInfo(row);
  return LoadCreateArrow(std::move(march));
}

bool NWorldObjMgr::LoadWorldParentArrow(Reply row) {
  CArrowData march;
  march.SetArrowSimpleInfo(row);
  return LoadCreateArrow(std::move(march));
}

bool NWorldObjMgr::LoadCreateArrow(CArrowData march) {
  const bool hasTimeLeft = march.remainingSeconds > 0;
  if (!hasTimeLeft && !march.isWaiting()) return true;
  if (march.kind == Collecting) {
    WorldObject* field = FindWorldObject(march.endTile);
    // Gathering needs its field: if the tile is empty or holds something else, no arrow is made,
    // and the row still counts as handled.
    if (!field || !worldMapHooks().fieldRecord(*field)) return true;
    worldMapHooks().startGathering(*field, march);
  }
  const MarchId id = march.id;
  // The followed march is selected again when it comes back to the map as a new arrow; for a known
  // one, even if rebuilt, the first test fails.
  if (CreateWorldArrow(std::move(march)) && id == selectedMarchId && hasTimeLeft) RunSelectArrow(id);
  return true;
}

bool NWorldObjMgr::CreateWorldArrow(CArrowData march) {
  WorldArrow* known = FindArrow(march.id);
  if (!known) {
    if (march.ownerId == ownAvata_.userId) ownMarches_.insert(march.id);
    CreateArrow(std::move(march));
    return true;
  }

  CArrowData& old = known->data();
  const bool learnsOwner = march.ownerId != 0 && old.ownerId == 0;
  // These changes rebuild the arrow; lesser ones are patched in below. Owner 0 stands for unknown,
  // so a later row with 0 does not rebuild a march whose owner is known.
  if (march.kind != old.kind || march.startTile != old.startTile || learnsOwner) {
    known->clear();
    // Replaces the entry in marches_, so known and old must not be used past this point.
    CreateArrow(std::move(march));
    return false;
  }
  // A march first heard of in a push comes without its owner's name, which the view's row then brings.
  if (old.ownerName.empty()) old.ownerName = std::move(march.ownerName);
  if (march.emoticon != old.emoticon) known->SetEmoticon(march.emoticon);
  // The total is compared and not the time left, which shrinks by itself: 600 in all with 400 and
  // later 350 left changes nothing, while 300 in all sets new times.
  if (march.totalSeconds != old.totalSeconds) {
    old.setTimes(march.totalSeconds, march.remainingSeconds);
    known->ResetAttach(false);
  }
  return false;
}

void NWorldObjMgr::CreateArrow(CArrowData march) {
  // The id is read here, before march is moved into the arrow.
  const auto arrow = marches_[march.id] = engine::make<WorldArrow>();
  arrow->SetArrowData(std::move(march));
}

WorldArrow* NWorldObjMgr::FindArrow(MarchId id) const {
  const auto found = marches_.find(id);
  return found == marches_.end() ? nullptr : found->second.get();
}

CArrowData* NWorldObjMgr::FindArrowData(MarchId id) const {
  WorldArrow* march = FindArrow(id);
  return march ? &march->data() : nullptr;
}

CRssData* NWorldObjMgr::FindRssData(Tile tile) const {
  WorldObject* object = FindWorldObject(tile);
  return object ? worldMapHooks().fieldRecord(*object) : nullptr;
}

void NWorldObjMgr::ShowGathering(const CArrowData& march) {
  const WorldMapHooks& hooks = worldMapHooks();
  // The field is where the gathering march ended and where the returning one starts: after a way
  // from (10, 20) to (30, 40), it is (30, 40) both times. gathersOn keeps a march from changing a
  // field on which another user gathers.
  if (march.kind == Collecting) {
    WorldObject* field = FindWorldObject(march.endTile);
    if (field && hooks.gathersOn(*field, march.ownerId)) hooks.startGathering(*field, march);
  } else if (march.kind == CollectReturn) {
    WorldObject* field = FindWorldObject(march.startTile);
    if (field && hooks.gathersOn(*field, march.ownerId)) hooks.endGathering(*field);
  }
}

void NWorldObjMgr::attachMarches(engine::TileMap& map, const WorldLayers& layers) {
  for (const auto& [id, march] : marches_) march->AttachChild(map, layers);
}

void NWorldObjMgr::clearMarches() {
  for (const auto& [id, march] : std::exchange(marches_, {})) march->clear();
}

bool NWorldObjMgr::WorldArrowReturn(MarchId id, int totalSeconds, int secondsLeft) {
  if (WorldArrow* march = FindArrow(id)) {
    march->data().setTimes(totalSeconds, secondsLeft);
    march->ReturnExChange();
    redraw(*march, false);
  }
  jobs().UpdateWorldMoveEvent(id, totalSeconds, secondsLeft, true);
  return true;
}

bool NWorldObjMgr::WorldArrowAccel(MarchId id, int totalSeconds, int secondsLeft) {
  if (WorldArrow* march = FindArrow(id)) {
    march->data().setTimes(totalSeconds, secondsLeft);
    redraw(*march, false);
  }
  jobs().UpdateWorldMoveEvent(id, totalSeconds, secondsLeft, false);
  LayerEventMgr::RunLayerEvent(EventId::MarchSpedUp, totalSeconds, secondsLeft);
  return true;
}

bool NWorldObjMgr::WorldArrowAttackReturn(MarchId id, eWorld_Move kind, Tile start, Tile end, int totalSeconds,
                                          int secondsLeft) {
  if (WorldArrow* march = FindArrow(id)) {
    CArrowData& data = march->data();
    data.kind = kind;
    data.startTile = start;
    data.endTile = end;
    data.setTimes(totalSeconds, secondsLeft);
    march->PosExChange();
    // The kind can change here, so the figure is made anew; WorldArrowReturn and WorldArrowAccel
    // keep the old one.
    redraw(*march, true);
  }
  jobs().UpdateWorldMoveEvent(id, kind, start, end, totalSeconds, secondsLeft);
  return true;
}

int NWorldObjMgr::WorldArrowAttackReturn(Reply row) {
  constexpr int kPlacesRead = 8;
  CArrowData way;
  way.SetArrowDefault(row);
  WorldArrowAttackReturn(way.id, way.kind, way.startTile, way.endTile, way.totalSeconds, way.remainingSeconds);
  return kPlacesRead;
}

bool NWorldObjMgr::SetWorldArrowEmoticon(Reply row) {
  const auto [unused, id, kind, emoticon] = row.as<Reply, MarchId, eWorld_Move, uint32_t>();
  WorldArrow* march = FindArrow(id);
  if (!march || march->data().kind != kind || march->data().emoticon == emoticon) return false;
  march->SetEmoticon(emoticon);
  return true;
}

void NWorldObjMgr::RunSelectArrow(MarchId id) {
  const auto& showsWorld = worldMapHooks().showsWorld;
  // The hook is tested first, for an empty std::function throws. With the world hidden the old
  // selection stays, yet the event goes out.
  if (showsWorld && showsWorld()) selectedMarchId = id;
  LayerEventMgr::RunLayerEvent(EventId::MarchSelected, id);
}

void NWorldObjMgr::ClearOldArrow() {
  const int64_t now = engine::Clock::instance().now();
  // Stores the new time and compares the old, so further calls under the same clock value end
  // here.
  if (std::exchange(lastMarchCheck_, now) == now) return;
  for (auto entry = marches_.begin(); entry != marches_.end();) {
    if (isOver(entry->second->data(), now)) {
      entry->second->clear();
      // erase gives the next entry, for the iterator to the erased one is no longer valid.
      entry = marches_.erase(entry);
    } else {
      ++entry;
    }
  }
}

void NWorldObjMgr::ArrowCliping() {
  const TileBox view{viewCenter_ - kViewReach, viewCenter_ + kViewReach};
  // The test tells whether the march is in view, so its answer is turned round; a clipped march
  // stays in marches_ and is tested again at the next LayerUpdate.
  for (const auto& [id, march] : marches_) march->SetCliping(!ArrowEnableCliping(march->data(), view));
}

GameBattleResultUI* NWorldObjMgr::CreateBattleResultUI(Tile tile, const WorldLayers& layers) {
  // Indexing makes an empty entry for a new tile. The node is held weakly, so a panel freed
  // elsewhere is noticed and made anew, and the bare panel pointer is given out only while its
  // node lives.
  auto& [node, panel] = battlePanels_[tile];
  if (!node && layers.overlay) {
    const auto made = worldMapHooks().battlePanel();
    layers.overlay->addChild(made.node, WorldLayers::kPanelZ);
    node = made.node;
    panel = made.label;
  }
  return node ? panel : nullptr;
}
