#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "data/reply.h"
#include "engine/scene/ref.h"
#include "world/map/model/arrow_data.h"
#include "world/map/model/world_layers.h"
#include "world/map/model/world_map_hooks.h"
#include "world/map/model/world_records.h"

class GameAvataNameBarUI;
class GameBattleResultUI;
class WorldArrow;
class WorldChar;
class WorldObject;
struct DataOccupation;

/// The corners of a box of tiles.
struct TileBox {
  engine::Vec2 start;
  engine::Vec2 end;

  bool operator==(const TileBox&) const = default;
};

/// Knows and owns all that stands or marches on the world map. Replies and pushes feed it rows, whose layouts are with
/// the records, and the map screen has it lay the objects out. Game thread only.
///
/// An object that it hands out is good until the end of the frame; hold an `engine::Weak` to keep one for longer.
class NWorldObjMgr {
 public:
  using Tile = engine::Vec2;

  static NWorldObjMgr* getInstancePtr();

  /// Reads the forts' regions and the list of male looks.
  void Init();
  /// Makes the name tag from which the tags of all schools are drawn.
  void LoadTemp();
  [[nodiscard]] GameAvataNameBarUI* nameTagTemplate();
  [[nodiscard]] bool IsAvataMale(uint32_t characterId) const;
  /// Empties the map, the forts' regions included. The own school's record stays.
  void ClearAllObject();

  // Rows. Each makes the object or updates it; one for a tile that holds another kind of object is ignored.

  /// The player's own school is never built from a row.
  bool LoadWorldAvata(Reply row);
  bool LoadWorldBoss(Reply row);
  bool LoadWorldBossMsg(Reply row);
  bool LoadWorldRss(Reply row);
  bool LoadWorldMonster(Reply row);
  bool LoadWorldBackStreet(Reply row);
  /// These two only update a fort that stands.
  bool LoadWorldFort(Reply row);
  bool LoadWorldFortMsg(Reply row);

  // Objects

  /// Null when the tile is empty.
  [[nodiscard]] WorldObject* FindWorldObject(Tile tile) const;
  /// Null also when it holds another kind: `find<WorldBoss>(tile)`.
  template <class Kind>
  [[nodiscard]] Kind* find(Tile tile) const {
    return dynamic_cast<Kind*>(FindWorldObject(tile));
  }
  /// The fort whose region covers the tile, or null.
  [[nodiscard]] const DataOccupation* FindOccupationData(Tile tile) const;
  /// A tile that holds an object already keeps it.
  void AddNewObject(Tile tile, WorldObject* object);
  /// Takes the object off the map; it is freed at the end of the frame. False for an empty tile and for a fort.
  bool PendingWorldObject(Tile tile);
  void RemoveWorldObject(Tile tile) { PendingWorldObject(tile); }
  /// The object starts to die.
  bool WorldObjectDead(Tile tile);

  // Schools

  /// Shows `ownAvata()` as it is now. False when its tile holds something else.
  bool CreateMyAvata();
  /// Moves the own school: [column, row, state, value].
  void MyAvataRePosition(Reply row);
  /// Has the school on the tile show the record that the change makes of a copy of its own; nothing when the tile holds
  /// no school.
  void ChangeAvataData(Tile tile, const std::function<void(CAvataData&)>& change);
  /// Lets a school vanish; false when it is not on the map.
  bool RemoveWorldAvata(UserId userId);
  /// Has every name tag drawn anew with its school's next record.
  void ReSetNameChange();
  /// The portal through which the object on the tile appears or leaves.
  void SpawnEffect(Tile tile, bool appearing);
  /// Detaches the schools around the player's, so that the next `LayerUpdate` gives them fresh name tags.
  void MyAroundDetach();

  // The view. For each request that was accepted, the screen calls `CacheBeforObject` and `SetWorldPos`; the reply
  // loads its rows and calls `markViewLoaded`. What the reply did not list leaves at the next `LayerUpdate`.

  [[nodiscard]] static TileBox MakeStPosAndEndPos(Tile center);
  void CacheBeforObject(Tile start, Tile end);
  void SetWorldPos(Tile center) { viewCenter_ = center; }
  void markViewLoaded() { viewLoaded_ = true; }
  /// Stops waiting for a view reply, so that nothing leaves the map on its account.
  void cancelViewLoad();
  /// Goes up at every `ClearAllObject`, so that a reply can tell whether the screen that asked for it is still there.
  [[nodiscard]] uint64_t clearings() const { return clearings_; }

  /// Places what is new, and drops what is stale.
  void LayerUpdate(engine::TileMap& map, const WorldLayers& layers);
  void CreateFortOccupation();
  void WorldFortOccupation(engine::TileMap& map, const WorldLayers& layers);
  /// Puts the ground highlight under every school and boss.
  void WorldCharButtomSprite(engine::TileMap& map);

  // The player's marches. Each of these also files the timed job.

  bool LoadMyStartArrow(Reply row);
  /// Gives the record that the map then holds for the march, or null.
  const CArrowData* LoadMyMusterArrow(Reply row);
  bool LoadMyArrow(Reply row);
  bool LoadMusterArrow(Reply row, eWorld_Move kind);
  /// A march has reached its field; see `CArrowData::SetArrowDefault`.
  void WorldArrowCollect(Reply row);
  /// Removes the march and its job.
  void RemoveWorldMyArrow(MarchId id);
  [[nodiscard]] bool IsFindMyArrowlist(MarchId id) const;

  // Anyone's marches

  bool LoadWorldArrow(Reply row);
  bool LoadWorldMoveArrow(Reply row);
  bool LoadWorldParentArrow(Reply row);
  /// Null when it is not on the map.
  [[nodiscard]] WorldArrow* FindArrow(MarchId id) const;
  /// The record of the march on the map, or null.
  [[nodiscard]] CArrowData* FindArrowData(MarchId id) const;
  /// The record of the field on the tile, or null.
  [[nodiscard]] CRssData* FindRssData(Tile tile) const;
  /// Tells the field where the march's owner gathers that the march works there, or that it has left; see
  /// `CArrowData::SetWorld`.
  void ShowGathering(const CArrowData& march);

  /// These three update the timed job even when the march is not on the map.
  bool WorldArrowReturn(MarchId id, int totalSeconds, int secondsLeft);
  bool WorldArrowAccel(MarchId id, int totalSeconds, int secondsLeft);
  bool WorldArrowAttackReturn(MarchId id, eWorld_Move kind, Tile start, Tile end, int totalSeconds, int secondsLeft);
  /// The same values from a row. Gives the place that follows them.
  int WorldArrowAttackReturn(Reply row);
  /// [-, id, kind, emoticon]; whether the march shows a new emoticon.
  bool SetWorldArrowEmoticon(Reply row);
  /// Acts as a touch on the march.
  void RunSelectArrow(MarchId id);
  /// Drops the marches that have arrived. Call it every frame; it works once a second.
  void ClearOldArrow();

  /// The tile's panel for a battle in progress, which is made on the overlay if need be.
  GameBattleResultUI* CreateBattleResultUI(Tile tile, const WorldLayers& layers);
  void ClearWorldPopupUI() { battlePanels_.clear(); }

  /// The march that the view follows; 0 for none.
  MarchId selectedMarchId = 0;

 protected:
  NWorldObjMgr() = default;

 private:
  friend CAvataData& ownAvata();

  template <class Value>
  using ByTile = std::map<Tile, Value, TileOrder>;

  /// Which row a march of the player's was read from.
  enum class OwnRow { Start, OwnMuster, Listed, MusterMember };

  /// The view reaches this far from its centre.
  static constexpr Tile kViewReach{3, 6};

  void LoadOccupationData();
  void AvataTypeJson();
  void ClearOccupation();
  void WorldObjectErrorCheck();

  template <class Record>
  bool loadObject(const Record& record, const WorldObjectMaker<Record>& maker);
  template <class Record>
  bool CheckWorldObject(const Record& record, const WorldObjectMaker<Record>& maker);
  bool loadFort(Reply row, void (CFortData::*read)(Reply));
  void RemoveCharObject(const WorldObject& object);
  void CheckCacheBeforObject(Tile tile);
  void markRecent(Tile tile);
  void WorldObjUpdate(engine::TileMap& map, const WorldLayers& layers);
  void ClearOldList();

  bool SetMyArrowData(CArrowData march, Reply row, OwnRow source);
  bool LoadCreateArrow(CArrowData march);
  /// False when the march was known already.
  bool CreateWorldArrow(CArrowData march);
  void CreateArrow(CArrowData march);
  void ArrowCliping();
  void attachMarches(engine::TileMap& map, const WorldLayers& layers);
  void clearMarches();

  CAvataData ownAvata_;
  MadeNode<GameAvataNameBarUI> nameTagTemplate_;
  std::set<int> maleCodes_;

  ByTile<engine::Ref<WorldObject>> objects_;  ///< A fort is under its centre and under every tile of its region.
  ByTile<const DataOccupation*> occupationTiles_;
  std::vector<engine::Ref<WorldObject>> forts_;
  std::map<UserId, engine::Weak<WorldChar>> avatas_;
  ByTile<std::pair<engine::Weak<engine::Node>, GameBattleResultUI*>> battlePanels_;

  Tile viewCenter_;
  std::list<Tile> recentTiles_;            ///< The most recent first.
  std::set<Tile, TileOrder> unconfirmed_;  ///< Stood in the requested box, and has not been listed since.
  bool viewLoaded_ = false;
  uint64_t clearings_ = 0;

  std::map<MarchId, engine::Ref<WorldArrow>> marches_;
  std::set<MarchId> ownMarches_;
  int64_t lastMarchCheck_ = 0;
};

/// The same for the world of another server.
class NOtherWorldObjMgr : public NWorldObjMgr {
 public:
  static NOtherWorldObjMgr* getInstancePtr();
};
