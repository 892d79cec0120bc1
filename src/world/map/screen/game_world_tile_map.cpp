/*
 * Runs the scrolling city map and keeps the objects of `NWorldObjMgr` laid out on it. Each update
 * turns the middle of the screen into a tile; a change marks the view as moved, and once the
 * request period is over the box around that tile is asked for. The objects-changed event then
 * places the objects, clears the buildings beneath them and opens queued rings. The zoom sits on
 * this node and the position on the map node, so camera arithmetic divides by the scale. The
 * object manager and the caches are shared, so `init` and `teardown` both empty them.
 */
#include "world/map/screen/game_world_tile_map.h"

#include <fmt/format.h>
#include <json/json.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "common/game_static.h"
#include "data/json_file.h"
#include "data/reply.h"
#include "engine/actions/actions.h"
#include "engine/render/surface_node.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/tilemap/tile_map.h"
#include "engine/widgets/button.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "fx/spine_cache.h"
#include "lobby/hud/game_hud_ui.h"
#include "net/requests/world/network_world.h"
#include "registry/popup_id.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/popups/game_world_invisible_popup.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_arrow.h"
#include "world/map/objects/world_object.h"
#include "world/map/objects/world_object_layer.h"
#include "world/map/quads/ani_move_char.h"
#include "world/map/screen/game_replay_popup.h"
#include "world/map/screen/world_tile_ring.h"

using engine::Vec2;

namespace {

constexpr std::string_view kParametersFile = "jsondata/UIDATA/WorldTileUI.json";
constexpr std::string_view kWinEffect = "fx_worldmapresult_win";
constexpr std::string_view kLoseEffect = "fx_worldmapresult_lose";
constexpr int kGroundPictures = 5;

constexpr Vec2 kDesignHalf{640, 360};
constexpr float kPinchStep = 0.69999993f / 100;
constexpr float kDayNightSeconds = 2;
constexpr Vec2 kResultRaise{0, 80};
constexpr Vec2 kReplayRaise{0, 60};
constexpr float kReplayDelay = 2;
constexpr float kReplayFade = 2;
/// Map units to one metre shown.
constexpr float kUnitsPerMetre = 25.6f;
/// The school counts as off the screen this much before it leaves it.
constexpr float kCompassMargin = 1.2f;

NWorldObjMgr& world() {
  return *NWorldObjMgr::getInstancePtr();
}

std::string groundPicture(bool day, int index) {
  return fmt::format("Ready/citymap/{}_tilechange_{}.png", day ? "day" : "night", index);
}

// Gives the fallback for a value that is missing, not a number or below `least`. With a least of
// 1, a value of 0.5 in the file leaves the period as it was, while 1 is taken.
float readPeriod(Reply file, std::string_view key, float fallback, float least) {
  const Reply value = file[key];
  if (!value.isNumber()) return fallback;
  const auto seconds = value.as<float>();
  return seconds < least ? fallback : seconds;
}

// Walks the tree depth first. An invisible node hides its whole branch, and the walk stops at a
// button, whose own box stands for what is inside it.
void collectButtons(const engine::Node& node, std::vector<engine::Rect>& boxes) {
  for (const engine::Node* child : node.children()) {
    if (!child->isVisible()) continue;
    if (dynamic_cast<const engine::Button*>(child)) {
      boxes.push_back(child->worldBounds());
    } else {
      collectButtons(*child, boxes);
    }
  }
}

/// The boxes on the screen of the HUD's buttons, the minimap among them, and of the top bar.
std::vector<engine::Rect> coversOfMap(const BaseLayer* layer) {
  std::vector<engine::Rect> boxes;
  if (const engine::Node* hud = layer ? layer->GetLobbyHudUI() : nullptr; hud && hud->isVisibleInTree()) {
    collectButtons(*hud, boxes);
  }
  // A null layer, or one that is not a lobby, adds no top bar here.
  const auto* lobby = dynamic_cast<const LobbyLayer*>(layer);
  if (const engine::Node* bar = lobby ? lobby->topBar() : nullptr; bar && bar->isVisibleInTree()) {
    boxes.push_back(bar->worldTransform().bounds(engine::drawnBox(*bar)));
  }
  return boxes;
}

}  // namespace

GameWorldTileMap::GameWorldTileMap() = default;
GameWorldTileMap::~GameWorldTileMap() = default;

bool GameWorldTileMap::init() {
  if (!CGameUI::init()) return false;
  world().ClearAllObject();
  world().Init();
  for (const std::string_view skeleton : kDroppedSkeletons) NSpineCache::getInstancePtr()->Remove(skeleton);
  GameStatic::RemoveNoPackerSprite();
  // Loads five day and five night pictures; `teardown` removes the same ten by name.
  for (int index = 0; index < kGroundPictures; ++index) {
    engine::TextureCache::instance().load(groundPicture(true, index));
    engine::TextureCache::instance().load(groundPicture(false, index));
  }
  // These hold until `LoadJson` finds valid values, and stay if the file cannot be read.
  viewRequestPeriod_ = 5;
  afterFlingPeriod_ = 2;
  return true;
}

void GameWorldTileMap::UiEvent() {
  onEvent(EventId::WorldGoToTile, &GameWorldTileMap::WorldMovePosition);
  onEvent(EventId::WorldSetPosition, &GameWorldTileMap::WorldMapPosition);
  onEvent(EventId::WorldTileEffect, &GameWorldTileMap::WorldMapPositionEffect);
  onEvent(EventId::WorldReloadObjects, &GameWorldTileMap::WorldLoadObjectSend);
  onEvent(EventId::WorldToggleDayNight, &GameWorldTileMap::ChangeDayNight);
  onEvent(EventId::GuideFocusWorldRing, &GameWorldTileMap::ShowWorldSelectPopup);
  onEvent(EventId::WorldObjectsChanged, &GameWorldTileMap::WorldLayerUpdate);
  onEvent(EventId::MarchSelected, &GameWorldTileMap::WorldArrowTouch);
  onEvent(EventId::WorldBattleEffect, &GameWorldTileMap::WorldBattleEffect);
}

void GameWorldTileMap::Start() {
  // The zoom comes first, because centring the school further down divides by it.
  setScale(m_fScale);
  const auto map = engine::TileMap::load(kMapFile);
  // `map_` stays null then, and `update`, `visit` and `setMapPosition` test it before they touch
  // the map.
  if (!map) return;
  map_ = map.get();
  addChild(map);
  geometry_ = WorldTileGeometry{map_};
  mapLayer_ = map_->layer(kGroundLayer);
  if (mapLayer_) {
    mapLayer_->setZOrder(0);
    mapLayer_->setDrawsTiles(true);
  }
  if (auto* hidden = map_->layer(kHiddenLayer)) hidden->setVisible(false);
  buildings_ = map_->layer(kBuildingsLayer);

  const auto objects = map_->add<WorldObjectLayer>();
  // Handed over as a function, so the boxes are those of the moment of the call.
  objects->setCovers([this] { return coversOfMap(ownerLayer()); });
  objectLayer_ = objects;
  objectLayer_->setZOrder(kObjectLayerZ);
  overlayLayer_ = map_->add<engine::Node>();
  overlayLayer_->setZOrder(kOverlayLayerZ);
  // Both layers have to exist by now, as the manager receives them through `layers_` for the forts
  // below and for each later layout.
  layers_ = {objectLayer_, overlayLayer_};
  map_->setPosition({});
  MultTouchInit(true);

  const engine::Size size = map_->contentSize();
  // Limits of the map's position, needed before the first look at the school. They keep the left
  // and lower edges at least 128 and 64 units outside the screen, and the right and top edges 384
  // and 192 beyond 1280x720. At the smallest zoom, 0.85, the view grows to about 1506x847 units,
  // still inside 1664x912.
  bounds_ = {.upperX = -128,
             .lowerX = 2 * kDesignHalf.x - size.width + 256 + 128,
             .upperY = -64,
             .lowerY = 2 * kDesignHalf.y - size.height + 128 + 64};
  MoveMyAvata();
  CreateInvisiblePopup();
  CreateWorldTargetPopup();
  // `m_bDayNight` may still say night from an earlier screen, so the ground is put in its settled
  // state here without a fade.
  ChangeDayNightComplete();
  AttachFortOccupation();
  LoadJson();
}

void GameWorldTileMap::LoadJson() {
  Json::Value json;
  if (!NJsonParse(json, kParametersFile)) return;
  const Reply file{json};
  viewRequestPeriod_ = readPeriod(file, "Send_ReSet_Time", viewRequestPeriod_, 1);
  afterFlingPeriod_ = readPeriod(file, "Send_Drag_ReSet_Time", afterFlingPeriod_, 0.5f);
}

void GameWorldTileMap::CreateInvisiblePopup() {
  const auto tint = CGameUI::CreateUI<GameWorldInvisiblePopup>(ownerLayer());
  if (!tint) return;
  tint->Start();
  tint->setVisible(true);
  tint->SetDayNight(m_bDayNight);
  map_->addChild(tint, kTintZ);
  nightTint_ = tint;
}

void GameWorldTileMap::CreateWorldTargetPopup() {
  // A ring that still exists is kept, so a second call adds no other.
  if (overlayLayer_ && !ring_) ring_ = attachTileRing(ownerLayer(), *overlayLayer_, this);
}

WorldTileRing* GameWorldTileMap::tileRing() const {
  return dynamic_cast<WorldTileRing*>(ring_.get());
}

GameWorldInvisiblePopup* GameWorldTileMap::nightTint() const {
  return nightTint_.get();
}

void GameWorldTileMap::AttachFortOccupation() {
  world().CreateFortOccupation();
  world().WorldFortOccupation(*map_, layers_);
}

// Every frame

void GameWorldTileMap::update(float dt) {
  CGameUI::update(dt);
  if (!map_) return;
  HudPosUpdate();
  secondsSinceRequest_ += dt;
  // Both conditions must hold. With a period of 5 s, a middle that moves 2 s after the last
  // request is asked for 3 s later, and a view at rest is not asked for again from here.
  if (secondsSinceRequest_ >= viewRequestPeriod_ && centerChanged_) WorldPositionSend(centerTile_);
  world().ClearOldArrow();
}

void GameWorldTileMap::visit(engine::DrawList& list, const engine::Transform& parentToWorld) {
  if (map_) {
    if (auto* tint = nightTint_.get()) {
      // The tint is a child of the map but has to fill the screen, so the map's position and the
      // zoom are undone. With the map at (-500, -300) and a zoom of 1.25, it gets (500, 300) and a
      // scale of 0.8.
      tint->setPosition(-map_->position());
      tint->setScale(1 / scaleX());
    }
    ArrowMoveMap();
  }
  CGameUI::visit(list, parentToWorld);
}

void GameWorldTileMap::ArrowMoveMap() {
  // An id of 0 means that no march is selected. While one with a figure is, its position replaces
  // any other camera move at each visit.
  if (world().selectedMarchId == 0) return;
  const auto* march = world().FindArrow(world().selectedMarchId);
  const auto* figure = march ? march->figure() : nullptr;
  if (figure) lookAt(figure->position());
}

void GameWorldTileMap::HudPosUpdate() {
  const engine::Size window = engine::Director::instance().frameSize();
  const Vec2 middle = mapLayer_ ? mapLayer_->toLocal(window.center()) : map_->toLocal(window.center());
  // Local y grows upwards, but `pick` measures down from the top edge: in a map 7200 units high, a
  // y of 3000 goes in as 4200.
  const Vec2 tile = geometry_.pick({middle.x, map_->contentSize().height - middle.y});
  if (tile != centerTile_) {
    centerTile_ = tile;
    // Stays set until a request is sent, even if the middle returns to its former tile.
    centerChanged_ = true;
  }

  auto* hud = dynamic_cast<GameHudUI*>(ownerLayer() ? ownerLayer()->GetLobbyHudUI() : nullptr);
  if (!hud) return;
  const WorldObject* school = world().FindWorldObject(ownAvata().tile);
  if (!school) {
    hud->WorldCompassUpdate(false, 0, 0);
    return;
  }
  const Vec2 home = school->position();
  // Half the window's width is divided by the zoom to compare in map units. For a window 1280 wide
  // at zoom 1, the compass shows once the school is more than about 533 units from the middle, in
  // any direction.
  const bool offScreen = (home - middle).length() * kCompassMargin > (1 / scaleX()) * window.width * 0.5f;
  // A school at exactly (0, 0) counts as having no place yet.
  if (offScreen && home != Vec2{}) {
    // Distance and angle are taken from a point at three quarters of the window's width and
    // height, not from the middle. A school 2560 units from it reads 100 m.
    const Vec2 reference = map_->toLocal({window.width * 0.75f, window.height * 0.75f});
    const float distance = (home - reference).length() / kUnitsPerMetre;
    // Degrees clockwise from straight up: a school above gives 0, to the right 90, below 180 and
    // to the left 270.
    const float angle = 90 + std::atan2(reference.y - home.y, home.x - reference.x) * 57.29578f;
    hud->WorldCompassUpdate(true, distance, angle);
  } else {
    hud->WorldCompassUpdate(false, 0, 0);
  }
  hud->WorldLocationUpdate(centerTile_, middle);
}

// View requests

void GameWorldTileMap::WorldPositionSend(Vec2 tile) {
  // Reset before the send, so a refused request also starts a new period, and `update` tries again
  // only when that has passed.
  secondsSinceRequest_ = 0;
  centerChanged_ = false;
  const TileBox box = NWorldObjMgr::MakeStPosAndEndPos(tile);
  world().CreateMyAvata();
  if (!NNetworkWorld::World_Load_Object_Send(box.start, box.end)) {
    // Another request is on its way: the box that it will purge stays, and this one is asked for later.
    centerChanged_ = true;
    return;
  }
  world().CacheBeforObject(box.start, box.end);
  world().SetWorldPos(tile);
}

void GameWorldTileMap::MoveMyAvata() {
  GotoTileMove(ownAvata().tile);
  WorldPositionSend(ownAvata().tile);
}

void GameWorldTileMap::WorldMovePosition(Vec2 tile) {
  // A tile outside the map causes neither a move nor a request.
  if (!geometry_.contains(tile)) return;
  // The player's own tile goes through the virtual step, so an override of it applies here too.
  if (tile == ownAvata().tile) return MoveMyAvata();
  GotoTileMove(tile);
  WorldPositionSend(tile);
}

// The camera

Vec2 GameWorldTileMap::GetTileToPosTransPos(Vec2 tile) const {
  return geometry_.tileCenter(tile);
}

Vec2 GameWorldTileMap::TileFromPosition(Vec2 fromTop) const {
  return geometry_.pick(fromTop);
}

int GameWorldTileMap::LayerTileType(Vec2 tile) const {
  return geometry_.tileType(tile);
}

void GameWorldTileMap::GotoTileMove(Vec2 tile) {
  if (map_) lookAt(GetTileToPosTransPos(tile));
}

void GameWorldTileMap::lookAt(Vec2 mapPoint) {
  // A map point appears at zoom * (position + point), so centring it takes half the screen divided
  // by the zoom, minus the point. For (3000, 2000) at zoom 1.25 that is (512 - 3000, 288 - 2000) =
  // (-2488, -1712), before the limits apply.
  setMapPosition({kDesignHalf.x / scaleX() - mapPoint.x, kDesignHalf.y / scaleY() - mapPoint.y});
}

void GameWorldTileMap::setMapPosition(Vec2 position) {
  if (map_) map_->setPosition(bounds_.keep(position));
}

void GameWorldTileMap::WorldMapPosition(Vec2 position) {
  setMapPosition(position);
}

void GameWorldTileMap::ScaleMove(float distanceChange) {
  const Vec2 old{scaleX(), scaleY()};
  // One unit of finger distance changes the zoom by about 0.007. From 1.0, a spread of 50 gives
  // 1.35, and one of 100 would give 1.7 but is held at 1.55.
  const float scale = std::max(std::min(scaleX() + distanceChange * kPinchStep, kMaxScale), kMinScale);
  m_fScale = scale;
  setScale(scale);
  if (!map_) return;
  // Keeps the same map point in the middle, which is why the old scale was read before it changed.
  // From zoom 1 to 1.25 the shift is (512 - 640, 288 - 360) = (-128, -72).
  const Vec2 shift{kDesignHalf.x / scale - kDesignHalf.x / old.x, kDesignHalf.y / scale - kDesignHalf.y / old.y};
  setMapPosition(map_->position() + shift);
}

// Layout

void GameWorldTileMap::WorldLayerUpdate(std::optional<int> aroundSchool) {
  if (aroundSchool == 1) world().MyAroundDetach();
  // The order counts: buildings are cleared by where this layout has put the objects, and queued
  // rings open after that.
  if (map_) world().LayerUpdate(*map_, layers_);
  ClearBuildingsUnderObjects();
  UpdateAttachNextEvent();
}

void GameWorldTileMap::ClearBuildingsUnderObjects() {
  // `Start` finds this layer just before it makes the object layer, so the test also covers a call
  // before the start.
  if (!buildings_) return;
  std::set<Vec2, TileOrder> covered;
  for (const engine::Node* child : objectLayer_->children()) {
    const auto* object = dynamic_cast<const WorldObject*>(child);
    if (!object) continue;
    const Vec2 tile = object->GetWorldPosition();
    // Rows are staggered, so the two neighbours in the next row depend on whether this row is
    // even. An object on (10, 4) covers (10, 4), (9, 5), (10, 5) and (10, 6); one on (10, 5)
    // covers (10, 5), (10, 6), (11, 6) and (10, 7).
    const float nextLeft = static_cast<int>(tile.y) % 2 == 0 ? tile.x - 1 : tile.x;
    for (const Vec2 shaded : {tile, Vec2{nextLeft, tile.y + 1}, Vec2{nextLeft + 1, tile.y + 1}, tile + Vec2{0, 2}}) {
      covered.insert(shaded);
    }
  }
  for (auto entry = clearedBuildings_.begin(); entry != clearedBuildings_.end();) {
    const auto [tile, building] = *entry;
    // A tile that is still covered keeps its entry: its cell in the layer is 0 by now, and the
    // entry holds the building to put back later.
    if (covered.contains(tile)) {
      ++entry;
      continue;
    }
    buildings_->setTileAt(static_cast<int>(tile.x), static_cast<int>(tile.y), building);
    entry = clearedBuildings_.erase(entry);
  }
  for (const Vec2 tile : covered) {
    const auto building = buildings_->tileAt(static_cast<int>(tile.x), static_cast<int>(tile.y));
    // Zero is a tile without a building or one cleared earlier. Storing it would overwrite the
    // remembered building.
    if (building == 0) continue;
    clearedBuildings_[tile] = building;
    buildings_->setTileAt(static_cast<int>(tile.x), static_cast<int>(tile.y), 0);
  }
}

void GameWorldTileMap::UpdateAttachNextEvent() {
  // The queue is emptied before the loop, so a button queued while a ring opens waits for the next
  // layout and does not change the list being walked.
  for (const int button : std::exchange(queuedRingButtons_, {})) WorldSelectPopupEvent(button);
}

void GameWorldTileMap::WorldSelectPopupEvent(int button) {
  auto* ring = tileRing();
  if (!ring) return;
  ring_->setVisible(true);
  // The guide names a button but no tile, so the ring opens on the middle tile as `HudPosUpdate`
  // last found it.
  ring->SetWorldTilePos(centerTile_);
  ring_->setPosition(GetTileToPosTransPos(centerTile_));
  selectedTile_ = centerTile_;
  ring->SetGuideSelectButton(button);
}

void GameWorldTileMap::WorldArrowTouch(uint32_t marchId) {
  auto* march = world().FindArrow(marchId);
  if (!march || !ownerLayer()) {
    // Ending the selection also stops the camera from following.
    world().selectedMarchId = 0;
    return;
  }
  const bool own = march->data().isOwn();
  ownerLayer()->GetWorldPopupUI(own ? PopupId::WorldMoveMine : PopupId::WorldMove, march, false);
}

// A battle's result

void GameWorldTileMap::WorldBattleEffect(int result, Vec2 tile, int reportId) {
  if (!overlayLayer_) return;
  Vec2 point = GetTileToPosTransPos(tile) + kResultRaise;
  if (result != -1) {
    // Results 0 and 1 are wins. The cast makes a negative one such as -2 a huge number, and so a
    // defeat. With -1 there is no effect, but the replay button still comes.
    const bool won = static_cast<uint32_t>(result) <= 1;
    if (auto* effect = NEffectMgr::getInstancePtr()->RunEffect(won ? kWinEffect : kLoseEffect, overlayLayer_, point)) {
      effect->setZOrder(kBattleEffectZ);
    }
  }
  // The button ends up 80 + 60 = 140 units above the tile's centre.
  point += kReplayRaise;
  const auto replay = CGameUI::CreateUI<GameReplayPopup>(ownerLayer());
  if (!replay) return;
  replay->Start();
  replay->SetReportId(reportId);
  replay->setPosition(point);
  // Transparent until the sequence below has waited 2 s and faded it in for 2 s, which leaves
  // about 6 of its 10 s at full strength.
  replay->setOpacity(0);
  overlayLayer_->addChild(replay, kReplayZ);
  replay->runAction(engine::act::sequence({engine::act::delay(kReplayDelay), engine::act::fadeTo(kReplayFade, 255)}));
}

// Day and night

void GameWorldTileMap::onChangeDayNight(bool day) {
  m_bDayNight = day;
  if (auto* tint = nightTint_.get()) tint->onDayNight(day);
  if (!mapLayer_) return;
  mapLayer_->setZOrder(1);
  mapLayer_->setDrawsTiles(true);
  if (day) {
    // Undoes the zero opacity that a night's fade leaves behind; without it the tiles would be
    // drawn but not seen.
    mapLayer_->setOpacity(255);
    world().WorldCharButtomSprite(*map_);
    return;
  }
  // The tiles have to be drawn while they fade, so switching them off waits for the call at the
  // end.
  mapLayer_->runAction(engine::act::sequence(
      {engine::act::fadeOut(kDayNightSeconds), engine::act::call([this] { ChangeDayNightComplete(); })}));
}

void GameWorldTileMap::ChangeDayNightComplete() {
  if (!m_bDayNight && mapLayer_ && map_) {
    mapLayer_->setDrawsTiles(false);
    world().WorldCharButtomSprite(*map_);
  }
  if (auto* tint = nightTint_.get()) tint->SetDayNight(m_bDayNight);
}

// Going away

void GameWorldTileMap::teardown() {
  // The selection lives in the shared manager; left set, it would have the next map's camera look
  // for this march.
  world().selectedMarchId = 0;
  world().ClearAllObject();
  world().ClearWorldPopupUI();
  NSpineCache::getInstancePtr()->RemoveCacheType(SpineCacheType::BattleEffect);
  NSpineCache::getInstancePtr()->RemoveCacheType(SpineCacheType::UiEffect);
  for (int index = 0; index < kGroundPictures; ++index) {
    engine::TextureCache::instance().remove(groundPicture(true, index));
    engine::TextureCache::instance().remove(groundPicture(false, index));
  }
  GameStatic::RemoveNoPackerSprite();
  queuedRingButtons_.clear();
  CGameUI::teardown();
}
