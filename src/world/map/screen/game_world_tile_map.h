#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "ui/framework/base/game_ui.h"
#include "world/map/model/world_layers.h"
#include "world/map/screen/tile_geometry.h"

namespace engine {
class TileLayer;
class TileMap;
}  // namespace engine

class GameWorldInvisiblePopup;
class WorldTileRing;

/// The shared city map: every school, fort, field, monster, boss, alley and march that `NWorldObjMgr` knows, on the
/// staggered map "Ready/citymap/CityMap_1.tmx". `GameWorldMap` holds it at (-640, -360), so that its origin is the
/// lower left corner of the 1280x720 screen; the screen carries the zoom, and the map node moves inside it.
///
/// It pans with one finger, zooms with two, flings, and follows the selected march. Every frame it works out the tile
/// at the middle of the screen, tells the HUD's compass and location panel, and asks the server for the objects around
/// that tile when it has moved (at most once in "Send_ReSet_Time" seconds). `EventId::WorldObjectsChanged` lays the
/// objects out on its two layers; a tap on a tile opens the ring of tile commands there, and the next tap anywhere
/// closes it.
///
/// What others use, once the screen has started: the tile geometry (`GetTileToPosTransPos`, `TileFromPosition`,
/// `LayerTileType`), `GotoTileMove`, the ring and the tile it was opened on (`selectedTile`), the layers, and the
/// values that outlive the screen (`m_fScale`, `m_bDayNight`, `m_bTouchBegin`). Reach it from anywhere in the lobby
/// with `GameWorldMap::tileMapOf`.
///
/// The world tutorial (`GameTutoTileMap`) shows a map of its own with other touches and bounds, so it does not derive
/// from this screen: it shares its machinery through `WorldTileGeometry` and `MapBounds` (tile_geometry.h), the ring
/// through `WorldTileRing`, and the z-orders below. A screen that does derive overrides the five virtual steps.
class GameWorldTileMap : public CGameUI {
 public:
  static constexpr std::string_view kMapFile = "Ready/citymap/CityMap_1.tmx";
  static constexpr std::string_view kGroundLayer = "gl_0";
  static constexpr std::string_view kHiddenLayer = "gl_1";
  /// The houses and trees of the city, which make way for what stands on the map.
  static constexpr std::string_view kBuildingsLayer = "buildings";
  static constexpr float kMinScale = 0.85f;
  static constexpr float kMaxScale = 1.55f;
  /// A finger that stays this close to where it went down is a tap, and does not drag.
  static constexpr float kTapReach = 10;
  /// The skeletons that a map screen takes out of the cache as it starts.
  static constexpr std::array<std::string_view, 3> kDroppedSkeletons{"avata/avata_male", "avata/avata_female",
                                                                     "avata/worldmap_obj"};

  // Local z-orders: of the map's children, and on the overlay.
  static constexpr int kTintZ = 5;
  static constexpr int kObjectLayerZ = 6;
  static constexpr int kOverlayLayerZ = 7;
  static constexpr int kTileEffectZ = -1;
  static constexpr int kReplayZ = 103;
  static constexpr int kBattleEffectZ = 104;
  static constexpr int kRingZ = 105;

  /// The zoom of the world map, which the next screen starts with too.
  static inline float m_fScale = kMinScale;
  /// True by day.
  static inline bool m_bDayNight = true;
  /// A touch began on the map and has not yet ended in a tap or been cancelled.
  static inline bool m_bTouchBegin = false;

  GameWorldTileMap();
  ~GameWorldTileMap() override;

  /// Empties the world's objects and the caches that the last map filled, and loads the ground pictures.
  bool init() override;
  void UiEvent() override;
  /// Loads the map, looks at the player's school and asks for what stands around it.
  void Start() override;
  void update(float dt) override;
  void visit(engine::DrawList& list, const engine::Transform& parentToWorld) override;

  // Tile geometry; each needs the map, which is there once the screen has started.

  /// The centre of the tile in map units; (0, 0) before `Start`.
  [[nodiscard]] engine::Vec2 GetTileToPosTransPos(engine::Vec2 tile) const;
  /// The tile under a point in map units with y measured downwards from the map's top edge; (0, 0) before `Start`.
  /// The result may lie outside the map.
  [[nodiscard]] engine::Vec2 TileFromPosition(engine::Vec2 fromTop) const;
  /// 1 along the map's edges, else the "tiletype" of the tile's ground picture, or 0.
  [[nodiscard]] int LayerTileType(engine::Vec2 tile) const;
  [[nodiscard]] const WorldTileGeometry& geometry() const { return geometry_; }

  // The camera

  /// Looks at the tile: its centre comes to the middle of the screen, as far as the box allows.
  void GotoTileMove(engine::Vec2 tile);
  /// Sets the map's position, kept in the box.
  void setMapPosition(engine::Vec2 position);
  /// Zooms by a change in the distance between two fingers, about the middle of the screen.
  void ScaleMove(float distanceChange);
  /// The tile at the middle of the screen, as last worked out.
  [[nodiscard]] engine::Vec2 centerTile() const { return centerTile_; }
  [[nodiscard]] const MapBounds& bounds() const { return bounds_; }

  // The virtual steps

  /// The camera follows the selected march.
  virtual void ArrowMoveMap();
  /// A tap at a point of the screen: opens the ring on the tile there, or closes it.
  virtual void SelectWorldLayer(engine::Vec2 screenPoint);
  /// Works out the middle tile and tells the HUD.
  virtual void HudPosUpdate();
  /// Asks for the objects of the box around the tile. A request refused because another is on its way changes
  /// nothing but marks the middle as moved, so that it is asked for again.
  virtual void WorldPositionSend(engine::Vec2 tile);
  /// Looks at the player's school, and asks for what stands around it.
  virtual void MoveMyAvata();

  // The ring of tile commands

  /// Makes the ring, hidden, on the overlay. Without a maker for it (`LobbyScreens::tileRing`) there is none.
  void CreateWorldTargetPopup();
  /// Null when there is none.
  [[nodiscard]] WorldTileRing* tileRing() const;
  [[nodiscard]] CGameUI* tileRingScreen() const { return ring_.get(); }
  /// The tile that the ring was last opened on; none before the first tap.
  [[nodiscard]] std::optional<engine::Vec2> selectedTile() const { return selectedTile_; }

  // Day and night

  void onChangeDayNight(bool day);
  void ChangeDayNightComplete();

  // Effects on the map

  /// The mark of a chosen tile, below the objects.
  void onClickEffect(engine::Vec2 tile);
  /// A battle's result over a tile, and the popup that replays it.
  void WorldBattleEffect(int result, engine::Vec2 tile, int reportId);

  // What it is made of; each null before `Start`.

  [[nodiscard]] engine::TileMap* map() const { return map_; }
  [[nodiscard]] engine::TileLayer* mapLayer() const { return mapLayer_; }
  [[nodiscard]] const WorldLayers& layers() const { return layers_; }
  [[nodiscard]] engine::Node* objectLayer() const { return objectLayer_; }
  [[nodiscard]] engine::Node* overlayLayer() const { return overlayLayer_; }
  [[nodiscard]] GameWorldInvisiblePopup* nightTint() const;

  /// Least seconds between two requests made because the middle moved, and since the last one for a request at the
  /// end of a fling. From "jsondata/UIDATA/WorldTileUI.json".
  [[nodiscard]] float viewRequestPeriod() const { return viewRequestPeriod_; }
  [[nodiscard]] float afterFlingPeriod() const { return afterFlingPeriod_; }

  void onMultTouchBegan(std::span<const engine::Touch> touches) override;
  void onMultTouchMoved(std::span<const engine::Touch> touches) override;
  void onMultTouchEnded(std::span<const engine::Touch> touches) override;
  void onMultTouchCancelled(std::span<const engine::Touch> touches) override;

 protected:
  void teardown() override;

 private:
  void LoadJson();
  void CreateInvisiblePopup();
  void AttachFortOccupation();

  void WorldMovePosition(engine::Vec2 tile);
  void WorldMapPosition(engine::Vec2 position);
  void WorldMapPositionEffect(engine::Vec2 tile) { onClickEffect(tile); }
  void WorldLoadObjectSend() { WorldPositionSend(centerTile_); }
  void ChangeDayNight() { onChangeDayNight(!m_bDayNight); }
  /// The guide's ring waits for the next layout, when the objects stand.
  void ShowWorldSelectPopup(int button) { queuedRingButtons_.push_back(button); }
  void WorldSelectPopupEvent(int button);
  void WorldLayerUpdate(std::optional<int> aroundSchool);
  void UpdateAttachNextEvent();
  /// Takes the houses off the tiles that objects stand on, and off those in front of them, and puts back the rest.
  void ClearBuildingsUnderObjects();
  void WorldArrowTouch(uint32_t marchId);

  void ScrollMoveAction();
  void onScrollMoveEnd();
  void openRing(engine::Vec2 tile);
  void closeRing();
  /// Puts a map point at the middle of the screen.
  void lookAt(engine::Vec2 mapPoint);

  std::vector<int> queuedRingButtons_;
  bool pinched_ = false;
  bool centerChanged_ = false;
  engine::Vec2 centerTile_;
  engine::Vec2 previousSample_;
  engine::Vec2 currentSample_;
  MapBounds bounds_;
  float secondsSinceRequest_ = 0;
  engine::TileMap* map_ = nullptr;
  engine::Node* objectLayer_ = nullptr;
  engine::Node* overlayLayer_ = nullptr;
  WorldLayers layers_;
  engine::TileLayer* mapLayer_ = nullptr;
  engine::TileLayer* buildings_ = nullptr;
  /// The houses taken away, by tile.
  std::map<engine::Vec2, uint32_t, TileOrder> clearedBuildings_;
  WorldTileGeometry geometry_;
  engine::Weak<GameWorldInvisiblePopup> nightTint_;
  engine::Weak<CGameUI> ring_;
  std::optional<engine::Vec2> selectedTile_;
  float viewRequestPeriod_ = 5;
  float afterFlingPeriod_ = 2;
};
