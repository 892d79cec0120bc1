/*
 * Keeps the world map in step with pushes about its objects and about other players' marches. An
 * object push carries [kind, action, ...] in its second element; the kind picks an update
 * function, and the action decides whether a row is loaded, an object is taken off its tile or a
 * detail is changed. Loading and removal go through the world object manager, while hits, most
 * defeats and field changes go through the map hooks. Objects are found by tile, except that an
 * arriving school is first removed by its user.
 */
#include "events/layer_event_mgr.h"
#include "net/connection/pushes/push_handlers.h"
#include "net/connection/sock_msg_passing.h"
#include "world/map/model/world_map_hooks.h"
#include "world/map/model/world_obj_mgr.h"

using engine::Vec2;

namespace {

/// The last two are the other way round in `WorldObject`.
enum class PushedKind { School = 1, Boss = 2, Field = 3, Monster = 4, BackStreet = 5, Fort = 6 };
// Pushed numbers are cast straight to these enums, so the values must stay as sent. A 2 means
// Fought here but Removed in the two enums below.
enum class SchoolChange { Moved = 1, Fought = 2, Busy = 3, Renamed = 4, Guild = 5, Look = 6 };
enum class Change { Spawned = 1, Removed = 2, Hit = 3, Beaten = 4 };
enum class FieldChange { Spawned = 1, Removed = 2, Entered = 3, Left = 4, Emptied = 5, Taken = 6 };

NWorldObjMgr& world() {
  return *NWorldObjMgr::getInstancePtr();
}

// Rows that open with an id hold their tile at 1 and 2, the others at 0 and 1. A row of 7, 12, 30
// with first = 1 gives the tile (12, 30).
Vec2 tileAt(Reply row, int first) {
  return {static_cast<float>(row[first].as<int>()), static_cast<float>(row[first + 1].as<int>())};
}

void moveSchool(Reply school, bool arrives) {
  const auto user = school[0].as<UserId>();
  const Vec2 tile = tileAt(school, 1);
  // A push about the player's own school changes nothing here and raises no event.
  if (user == ownAvata().userId) return;
  if (arrives) {
    // Removal goes by user, so it has to come before the load; afterwards it could hit the object
    // just added.
    world().RemoveWorldAvata(user);
    world().LoadWorldAvata(school);
    world().SpawnEffect(tile, true);
  } else if (world().PendingWorldObject(tile)) {
    world().SpawnEffect(tile, false);
  }
  LayerEventMgr::RunLayerEvent(EventId::WorldObjectsChanged);
}

void World_Object_Avata_Update(Reply change) {
  const auto action = change[1].as<SchoolChange>();
  const int value = change[2].as<int>();
  const Reply row = change[3];
  // A move concerns the whole object, not one of its fields, so it is handled before the edit
  // below. The value 1 is an arrival, any other a departure.
  if (action == SchoolChange::Moved) return moveSchool(row, value == 1);

  // The lambda refers to locals of this function, so it must run before the function returns and
  // must not be kept. An unknown action leaves the data as it was.
  world().ChangeAvataData(tileAt(row, 1), [&](CAvataData& data) {
    switch (action) {
      // Both 1 and 3 count as won; a 2, for example, is lost.
      case SchoolChange::Fought: data.state = value == 1 || value == 3 ? AvataState::Won : AvataState::Lost; break;
      case SchoolChange::Busy: data.state = value != 0 ? AvataState::Busy : AvataState::Idle; break;
      case SchoolChange::Renamed: data.name = row[3].as<std::string>(); break;
      case SchoolChange::Guild: data.guildName = row[3].as<std::string>(); break;
      case SchoolChange::Look: data.characterId = row[3].as<uint32_t>(); break;
      default: break;
    }
  });
}

void World_Object_Raid_Update(Reply change) {
  const Reply row = change[2];
  const Vec2 tile = tileAt(row, 1);
  switch (change[1].as<Change>()) {
    case Change::Spawned: world().LoadWorldBossMsg(row); break;
    case Change::Removed: world().PendingWorldObject(tile); break;
    case Change::Hit: worldMapHooks().hitBoss(tile, row[4].as<int>()); break;
    case Change::Beaten: worldMapHooks().beatBoss(tile); break;
  }
}

void World_Object_Rss_Update(Reply change) {
  const Reply row = change[2];
  const Vec2 tile = tileAt(row, 0);
  switch (change[1].as<FieldChange>()) {
    case FieldChange::Spawned: world().LoadWorldRss(row); break;
    case FieldChange::Removed:
    case FieldChange::Emptied: world().PendingWorldObject(tile); break;
    // These three keep the field on the map and pass on its new values from elements 5 and 6.
    case FieldChange::Entered:
    case FieldChange::Left:
    case FieldChange::Taken: worldMapHooks().changeField(tile, row[5].as<int>(), row[6].as<int>()); break;
  }
}

// There is no branch for Hit, so a 3 changes nothing for a monster.
void World_Object_Monster_Update(Reply change) {
  const auto action = change[1].as<Change>();
  const Vec2 tile = tileAt(change[2], 0);
  if (action == Change::Spawned) world().LoadWorldMonster(change[2]);
  if (action == Change::Removed) world().PendingWorldObject(tile);
  if (action == Change::Beaten) worldMapHooks().beatMonster(tile);
}

void World_Object_BackStreet_Update(Reply change) {
  const auto action = change[1].as<Change>();
  if (action == Change::Spawned) world().LoadWorldBackStreet(change[2]);
  // A beaten back street is taken off like a removed one, with no hook of its own as bosses and
  // monsters have.
  if (action == Change::Removed || action == Change::Beaten) world().PendingWorldObject(tileAt(change[2], 0));
}

void World_Object_Fort_Update(Reply change) {
  constexpr int kOccupied = 2;
  constexpr int kGivenUp = 3;
  // Forts number their actions differently: a 2 would be Removed in Change, but here it loads the
  // fort's row again. Other actions are ignored.
  const int action = change[1].as<int>();
  if (action == kOccupied || action == kGivenUp) world().LoadWorldFortMsg(change[2]);
}

void WORLD_OBJECT_INFO_Func(Reply payload) {
  const Reply change = payload[1];
  // A kind that matches no case is dropped silently.
  switch (change[0].as<PushedKind>()) {
    case PushedKind::School: return World_Object_Avata_Update(change);
    case PushedKind::Boss: return World_Object_Raid_Update(change);
    case PushedKind::Field: return World_Object_Rss_Update(change);
    case PushedKind::Monster: return World_Object_Monster_Update(change);
    case PushedKind::BackStreet: return World_Object_BackStreet_Update(change);
    case PushedKind::Fort: return World_Object_Fort_Update(change);
  }
}

/// The player's own marches come with the replies, which this push may overtake.
void WORLD_MOVE_INFO_Func(Reply payload) {
  const auto [march, owner] = payload[1].as<MarchId, UserId>();
  // Skipping marches that are already listed also keeps a repeated push from loading the same
  // arrow twice.
  if (owner == ownAvata().userId || world().IsFindMyArrowlist(march)) return;
  world().LoadWorldMoveArrow(payload[1]);
  LayerEventMgr::RunLayerEvent(EventId::WorldObjectsChanged);
}

}  // namespace

void addWorldObjectPushes(SockMsgPassing& dispatcher) {
  dispatcher.add(PushType::WorldMoveInfo, WORLD_MOVE_INFO_Func);
  dispatcher.add(PushType::WorldObjectInfo, WORLD_OBJECT_INFO_Func);
}
