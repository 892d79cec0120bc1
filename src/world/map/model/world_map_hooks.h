#pragma once

#include <functional>

#include "engine/scene/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "world/map/model/world_records.h"

class CArrowData;
class GameAvataNameBarUI;
class GameBattleResultUI;
class WorldObject;
struct DataOccupation;

/// How the manager makes the object of a row, and hands a newer row to the object that stands on its tile.
template <class Record>
struct WorldObjectMaker {
  /// A new object, its look built.
  std::function<engine::Ref<WorldObject>(const Record&)> make;
  /// False when the object is of another kind.
  std::function<bool(WorldObject&, const Record&)> update;
};

/// A node made above the models, and the type by which their callers know it.
template <class Label>
struct MadeNode {
  engine::Ref<engine::Node> node;
  Label* label = nullptr;
};

/// What the world's models and requests need of the map's objects and labels, which stand above them. The map's screens
/// fill it in at start-up (`registerWorldMapObjects`), before the first row is read. The schools, which the manager
/// keeps by their users, it makes itself.
struct WorldMapHooks {
  WorldObjectMaker<CBossData> boss;
  WorldObjectMaker<CMonsterData> monster;
  WorldObjectMaker<CRssData> field;
  WorldObjectMaker<CBackStreetData> backStreet;
  std::function<engine::Ref<WorldObject>(const DataOccupation&)> fort;

  // Each of these does nothing, or gives null or false, for an object of another kind. The manager calls them only
  // for an object that stands, so that a map with nothing on it needs none.

  /// Hands the fort's record to the change, and then shows it.
  std::function<void(WorldObject& fort, const std::function<void(CFortData&)>& change)> changeFort;
  std::function<CRssData*(WorldObject& field)> fieldRecord;
  /// Whether the user is the one who gathers on the field.
  std::function<bool(WorldObject& field, UserId gatherer)> gathersOn;
  /// The march works on the field.
  std::function<void(WorldObject& field, const CArrowData& march)> startGathering;
  /// Nobody gathers on the field any more.
  std::function<void(WorldObject& field)> endGathering;

  /// The tag from which the schools' name tags are drawn, at the scale that they are drawn.
  std::function<MadeNode<GameAvataNameBarUI>()> nameTag;
  /// The panel of a battle in progress, on no parent yet.
  std::function<MadeNode<GameBattleResultUI>()> battlePanel;
  /// Whether the lobby shows the world map. Until it is filled in, the map counts as hidden, as it is before the lobby
  /// opens.
  std::function<bool()> showsWorld;

  // What the pushes change on the object on a tile, when it is of the kind.

  /// The boss has this health now; a fall shows as damage.
  std::function<void(engine::Vec2 tile, int hp)> hitBoss;
  std::function<void(engine::Vec2 tile)> beatBoss;
  std::function<void(engine::Vec2 tile)> beatMonster;
  /// The field shows its reserve and how much is gathered there.
  std::function<void(engine::Vec2 tile, int reserve, int gathered)> changeField;
};

WorldMapHooks& worldMapHooks();
