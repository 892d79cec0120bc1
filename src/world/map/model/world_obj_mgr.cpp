/*
 * Keeps a map from tiles to the objects that stand on them, and changes it as server rows arrive.
 * A row is read into a record, its tile is confirmed, and the object there is updated or a new one
 * made. A view request notes which objects stand in its box; once the reply is loaded, LayerUpdate
 * takes away those that no row confirmed. Forts come from the tables instead: Init must file their
 * regions before CreateFortOccupation can build them, and ClearAllObject empties both.
 */
#include "world/map/model/world_obj_mgr.h"

#include <algorithm>
#include <utility>

#include "data/json_file.h"
#include "data/normal_data_mgr.h"
#include "data/records/world.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "world/map/objects/world_char.h"

namespace {

using Tile = NWorldObjMgr::Tile;

constexpr float kLastColumn = 511;
constexpr float kLastRow = 1023;
/// Fewer tiles than this are remembered.
constexpr std::size_t kRecentTileLimit = 200;
constexpr uint32_t kCharactersPerLook = 100;
constexpr int kPortalZ = 100;

Tile tileAt(int column, int row) {
  return {static_cast<float>(column), static_cast<float>(row)};
}

/// The tiles of a box, without its last column and its last row.
std::vector<Tile> tilesIn(const TileBox& box) {
  std::vector<Tile> tiles;
  // A box from column 97 to 103 gives columns 97 to 102, so callers leave objects on the far edges
  // alone.
  for (int column = static_cast<int>(box.start.x); static_cast<float>(column) < box.end.x; ++column) {
    for (int row = static_cast<int>(box.start.y); static_cast<float>(row) < box.end.y; ++row) {
      tiles.push_back(tileAt(column, row));
    }
  }
  return tiles;
}

/// A fort's tiles: its box, cut to a diamond on the staggered grid. One side loses its corners, and the other all but
/// its middle.
std::vector<Tile> regionOf(const DataOccupation& fort) {
  // With start (10, 20), end (12, 24) and centre (11, 22), the left side is blunt and keeps rows
  // 21 to 23, the middle column keeps its five rows, and the right side keeps row 22. Odd rows
  // then move one column left, (10, 21) to (9, 21), and the rows from 20 to 24 hold 1, 2, 3, 2 and
  // 1 tiles.
  const int left = static_cast<int>(fort.areaStart.x);
  const int top = static_cast<int>(fort.areaStart.y);
  const int right = static_cast<int>(fort.areaEnd.x);
  const int bottom = static_cast<int>(fort.areaEnd.y);
  const auto [bluntSide, pointedSide] = (left + top) % 2 == 0 ? std::pair{left, right} : std::pair{right, left};
  const bool centerOnEvenRow = static_cast<int>(fort.areaCenter.y) % 2 == 0;

  std::vector<Tile> tiles;
  for (int column = left; column <= right; ++column) {
    for (int row = top; row <= bottom; ++row) {
      if (column == bluntSide && (row == top || row == bottom)) continue;
      // Compared doubled, so that no half is rounded away: between rows 20 and 25 there is no
      // middle row, and the side keeps no tile.
      if (column == pointedSide && 2 * row != top + bottom) continue;
      const bool shifted = centerOnEvenRow && row % 2 != 0;
      tiles.push_back(tileAt(shifted ? column - 1 : column, row));
    }
  }
  return tiles;
}

Tile centerOf(const DataOccupation& fort) {
  return {fort.areaCenter.x, fort.areaCenter.y};
}

/// The schools are made here, for the manager keeps them by their users, and the player's own stands without the map.
const WorldObjectMaker<CAvataData>& schools() {
  static const WorldObjectMaker<CAvataData> maker{
      .make = [](const CAvataData& record) -> engine::Ref<WorldObject> {
        const auto school = engine::make<WorldChar>(record);
        school->CreateSpine();
        return school;
      },
      .update =
          [](WorldObject& object, const CAvataData& record) {
            auto* school = dynamic_cast<WorldChar*>(&object);
            if (!school) return false;
            school->ChangeObjectData(record);
            return true;
          },
  };
  return maker;
}

template <class Record>
Record readRecord(Reply row, void (Record::*read)(Reply)) {
  Record record;
  (record.*read)(row);
  return record;
}

}  // namespace

// The managers are never destroyed: the nodes that they hold must not be released after the engine has gone.
NWorldObjMgr* NWorldObjMgr::getInstancePtr() {
  static auto* const instance = new NWorldObjMgr;
  return instance;
}

NOtherWorldObjMgr* NOtherWorldObjMgr::getInstancePtr() {
  static auto* const instance = new NOtherWorldObjMgr;
  return instance;
}

CAvataData& ownAvata() {
  return NWorldObjMgr::getInstancePtr()->ownAvata_;
}

void NWorldObjMgr::Init() {
  LoadOccupationData();
  AvataTypeJson();
}

void NWorldObjMgr::LoadOccupationData() {
  occupationTiles_.clear();  // A new login has loaded the tables anew.
  for (const DataOccupation& fort : gameTables().all<DataOccupation>()) {
    // Where two regions share a tile, the first fort keeps it. The pointers lead to the tables'
    // rows, so new tables need new entries.
    for (const Tile tile : regionOf(fort)) occupationTiles_.emplace(tile, &fort);
  }
}

void NWorldObjMgr::AvataTypeJson() {
  Json::Value file;
  if (!NJsonParse(file, "jsondata/AvataInfo.json")) return;
  for (const Reply code : Reply{file}["male"]) maleCodes_.insert(code.as<int>());
}

void NWorldObjMgr::LoadTemp() {
  nameTagTemplate_ = worldMapHooks().nameTag();
}

GameAvataNameBarUI* NWorldObjMgr::nameTagTemplate() {
  // Made on first demand if LoadTemp has not run; the nameTag hook must be filled by then, for
  // calling an empty std::function throws.
  if (!nameTagTemplate_.node) LoadTemp();
  return nameTagTemplate_.label;
}

bool NWorldObjMgr::IsAvataMale(uint32_t characterId) const {
  return maleCodes_.contains(static_cast<int>(characterId / kCharactersPerLook));
}

void NWorldObjMgr::ClearAllObject() {
  ++clearings_;
  recentTiles_.clear();
  ownMarches_.clear();
  viewCenter_ = {};
  cancelViewLoad();
  // The forts go before the loop over objects_, in which a fort would otherwise be cleared once
  // for each of its tiles.
  ClearOccupation();
  avatas_.clear();
  WorldObjectErrorCheck();
  // The map is emptied before the objects are cleared, so a lookup made meanwhile finds nothing.
  for (const auto& [tile, object] : std::exchange(objects_, {})) object->clear();
  clearMarches();
}

void NWorldObjMgr::ClearOccupation() {
  std::erase_if(objects_, [](const auto& entry) { return entry.second->GetObjectType() == WorldObjectType::Fort; });
  for (const auto& fort : std::exchange(forts_, {})) fort->clear();
  occupationTiles_.clear();
}

void NWorldObjMgr::WorldObjectErrorCheck() {
  std::erase_if(objects_, [](const auto& entry) { return entry.first.x < 1 || entry.first.x > kLastColumn + 1; });
}

// Confirms the tile first, and by place alone: a row keeps what stands there from leaving as
// stale, even when that is of another kind and the row changes nothing.
template <class Record>
bool NWorldObjMgr::loadObject(const Record& record, const WorldObjectMaker<Record>& maker) {
  CheckCacheBeforObject(record.tile);
  CheckWorldObject(record, maker);
  return true;
}

template <class Record>
bool NWorldObjMgr::CheckWorldObject(const Record& record, const WorldObjectMaker<Record>& maker) {
  if (!objects_.contains(record.tile)) {
    AddNewObject(record.tile, maker.make(record));
    return true;
  }
  return maker.update(*FindWorldObject(record.tile), record);
}

bool NWorldObjMgr::LoadWorldAvata(Reply row) {
  const CAvataData record = readRecord(row, &CAvataData::SetAvataInfo);
  CheckCacheBeforObject(record.tile);
  // A row about the player's own school has still confirmed its tile above, without which
  // LayerUpdate could drop the school; it is built through CreateMyAvata instead.
  if (record.userId != ownAvata_.userId) CheckWorldObject(record, schools());
  return true;
}

bool NWorldObjMgr::LoadWorldBoss(Reply row) {
  return loadObject(readRecord(row, &CBossData::SetMonsterInfo), worldMapHooks().boss);
}

bool NWorldObjMgr::LoadWorldBossMsg(Reply row) {
  return loadObject(readRecord(row, &CBossData::SetMsgMonsterInfo), worldMapHooks().boss);
}

bool NWorldObjMgr::LoadWorldRss(Reply row) {
  return loadObject(readRecord(row, &CRssData::SetRssInfo), worldMapHooks().field);
}

bool NWorldObjMgr::LoadWorldMonster(Reply row) {
  return loadObject(readRecord(row, &CMonsterData::read), worldMapHooks().monster);
}

bool NWorldObjMgr::LoadWorldBackStreet(Reply row) {
  return loadObject(readRecord(row, &CBackStreetData::read), worldMapHooks().backStreet);
}

bool NWorldObjMgr::LoadWorldFort(Reply row) {
  return loadFort(row, &CFortData::SetFortInfo);
}

bool NWorldObjMgr::LoadWorldFortMsg(Reply row) {
  return loadFort(row, &CFortData::SetMsgFortInfo);
}

bool NWorldObjMgr::loadFort(Reply row, void (CFortData::*read)(Reply)) {
  // Each tile of a region leads to the same fort, so any will do. The lambda refers to locals, so
  // changeFort must run it before returning.
  if (WorldObject* object = FindWorldObject(readTile(row))) {
    worldMapHooks().changeFort(*object, [&](CFortData& fort) { (fort.*read)(row); });
  }
  return true;
}

WorldObject* NWorldObjMgr::FindWorldObject(Tile tile) const {
  const auto found = objects_.find(tile);
  return found == objects_.end() ? nullptr : found->second.get();
}

const DataOccupation* NWorldObjMgr::FindOccupationData(Tile tile) const {
  const auto found = occupationTiles_.find(tile);
  return found == occupationTiles_.end() ? nullptr : found->second;
}

void NWorldObjMgr::AddNewObject(Tile tile, WorldObject* object) {
  objects_.emplace(tile, object);
  unconfirmed_.erase(tile);
  markRecent(tile);
  // Assigned, not emplaced, so that a player's newest school takes the entry over from one left on
  // an older tile.
  if (auto* school = dynamic_cast<WorldChar*>(object)) avatas_[school->data().userId] = school;
}

bool NWorldObjMgr::PendingWorldObject(Tile tile) {
  WorldObject* object = FindWorldObject(tile);
  if (!object || object->GetObjectType() == WorldObjectType::Fort) return false;
  // RemoveCharObject and clear() still use the bare pointer, so the map gives up its reference
  // last. The tile stays in unconfirmed_, which lets LayerUpdate call this while it loops over
  // that set.
  RemoveCharObject(*object);
  object->clear();
  objects_.erase(tile);
  return true;
}

void NWorldObjMgr::RemoveCharObject(const WorldObject& object) {
  const auto* school = dynamic_cast<const WorldChar*>(&object);
  if (!school) return;
  // The entry may name the same player's school on a newer tile.
  const auto entry = avatas_.find(school->data().userId);
  if (entry != avatas_.end() && entry->second == school) avatas_.erase(entry);
}

bool NWorldObjMgr::WorldObjectDead(Tile tile) {
  if (WorldObject* object = FindWorldObject(tile)) object->RunDeadAni();
  return true;
}

bool NWorldObjMgr::CreateMyAvata() {
  return CheckWorldObject(ownAvata_, schools());
}

void NWorldObjMgr::MyAvataRePosition(Reply row) {
  const Tile oldTile = ownAvata_.tile;
  ownAvata_.readPosition(row);
  // The server has found the new tile free, so what is remembered there is stale.
  if (ownAvata_.tile != oldTile) PendingWorldObject(ownAvata_.tile);

  // The Ref keeps the school alive between erase and AddNewObject, when the map does not hold it.
  if (const engine::Ref<WorldChar> school = find<WorldChar>(oldTile)) {
    // Must come before the erase and the detaching, for SpawnEffect looks the object up by its
    // tile and needs its parent.
    SpawnEffect(oldTile, false);
    objects_.erase(oldTile);
    school->onDetachChild();
    school->data().tile = ownAvata_.tile;
    AddNewObject(ownAvata_.tile, school);
  } else {
    CreateMyAvata();
  }
  SpawnEffect(ownAvata_.tile, true);
}

void NWorldObjMgr::ChangeAvataData(Tile tile, const std::function<void(CAvataData&)>& change) {
  auto* school = find<WorldChar>(tile);
  if (!school) return;
  // The change works on a copy, so school->data() still holds the old record when ChangeObjectData
  // gets the new one.
  CAvataData data;
  data.SetData(school->data());
  change(data);
  school->ChangeObjectData(data);
}

bool NWorldObjMgr::RemoveWorldAvata(UserId userId) {
  const auto entry = avatas_.find(userId);
  if (entry == avatas_.end() || !entry->second) return false;
  const Tile tile = entry->second->GetWorldPosition();
  SpawnEffect(tile, false);
  PendingWorldObject(tile);
  return true;
}

void NWorldObjMgr::ReSetNameChange() {
  for (const auto& [userId, school] : avatas_) {
    if (school) school->data().nameChanged = true;
  }
}

void NWorldObjMgr::SpawnEffect(Tile tile, bool appearing) {
  WorldObject* object = FindWorldObject(tile);
  if (!object || (!appearing && !object->parent())) return;
  auto& effects = *NEffectMgr::getInstancePtr();
  // An arriving object carries the portal itself. A leaving one is about to go, so its portal
  // hangs on the parent at the same position.
  engine::Node* portal = appearing ? effects.RunEffect("ui_worldmap_potalfx_down", object, {})
                                   : effects.RunEffect("ui_worldmap_potalfx_up", object->parent(), object->position());
  if (portal) portal->setZOrder(kPortalZ);
}

void NWorldObjMgr::MyAroundDetach() {
  for (const Tile tile : tilesIn(MakeStPosAndEndPos(ownAvata_.tile))) {
    auto* school = find<WorldChar>(tile);
    if (!school) continue;
    school->onDetachChild();
    if (tile == ownAvata_.tile) school->data().SetData(ownAvata_);
  }
}

TileBox NWorldObjMgr::MakeStPosAndEndPos(Tile center) {
  // Centre (100, 200) gives (97, 194) to (103, 206), from which tilesIn makes 6 columns of 12
  // rows.
  TileBox box{center - kViewReach, center + kViewReach};
  box.start.x = std::clamp(box.start.x, 0.f, kLastColumn);
  box.end.y = std::clamp(box.end.y, 0.f, kLastRow);
  return box;
}

void NWorldObjMgr::CacheBeforObject(Tile start, Tile end) {
  cancelViewLoad();
  for (const Tile tile : tilesIn({start, end})) {
    if (objects_.contains(tile)) unconfirmed_.insert(tile);
  }
}

void NWorldObjMgr::cancelViewLoad() {
  unconfirmed_.clear();
  viewLoaded_ = false;
}

void NWorldObjMgr::CheckCacheBeforObject(Tile tile) {
  if (unconfirmed_.erase(tile) > 0 && objects_.contains(tile)) markRecent(tile);
}

void NWorldObjMgr::markRecent(Tile tile) {
  // Taking the tile out first keeps one entry per tile, on which the count in ClearOldList relies.
  recentTiles_.remove(tile);
  recentTiles_.push_front(tile);
}

void NWorldObjMgr::LayerUpdate(engine::TileMap& map, const WorldLayers& layers) {
  WorldObjUpdate(map, layers);
  ClearOldList();
  attachMarches(map, layers);
  ClearOldArrow();
  ArrowCliping();
  // Until the reply's rows are in, the unconfirmed objects must wait, or those it is about to list
  // would vanish. If (98, 200) and (100, 201) were noted and the reply lists the second, the first
  // leaves here.
  if (!viewLoaded_) return;
  for (const Tile tile : unconfirmed_) PendingWorldObject(tile);
  cancelViewLoad();
}

void NWorldObjMgr::WorldObjUpdate(engine::TileMap& map, const WorldLayers& layers) {
  for (const auto& [tile, object] : objects_) {
    // A fort is in objects_ once per tile and would be placed that many times; WorldFortOccupation
    // goes through forts_ instead.
    if (object->GetObjectType() != WorldObjectType::Fort) object->placeOn(map, layers);
  }
}

void NWorldObjMgr::ClearOldList() {
  // One pass at most, for the tiles of forts cannot be given up and go round to the front.
  for (std::size_t left = recentTiles_.size(); left > 0 && recentTiles_.size() >= kRecentTileLimit; --left) {
    const Tile tile = recentTiles_.back();
    recentTiles_.pop_back();
    // A removed object's tile is forgotten, as is one that was empty already; a fort's goes to the
    // front. With 203 tiles and no fort among them, four go and 199 stay.
    if (!PendingWorldObject(tile) && objects_.contains(tile)) recentTiles_.push_front(tile);
  }
}

void NWorldObjMgr::CreateFortOccupation() {
  for (const auto& [tile, row] : occupationTiles_) {
    const Tile center = centerOf(*row);
    if (tile == center) continue;
    // The first outer tile of a region builds the fort and files it under the centre; the others
    // share it. A region of nine tiles gives one entry in forts_ and nine in objects_.
    if (!objects_.contains(center)) {
      AddNewObject(center, forts_.emplace_back(worldMapHooks().fort(*row)));
    }
    AddNewObject(tile, FindWorldObject(center));
  }
}

void NWorldObjMgr::WorldFortOccupation(engine::TileMap& map, const WorldLayers& layers) {
  for (const auto& fort : forts_) fort->placeOn(map, layers);
}

void NWorldObjMgr::WorldCharButtomSprite(engine::TileMap& map) {
  for (const auto& [tile, object] : objects_) {
    const WorldObjectType type = object->GetObjectType();
    if (type == WorldObjectType::School || type == WorldObjectType::Boss) object->AddButtomSprite(map);
  }
}
