#pragma once

#include <json/value.h>

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "player/game_db/world_search.h"
#include "registry/world_move.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/lobby/lobby_roles.h"
#include "world/map/model/world_layers.h"
#include "world/map/model/world_records.h"
#include "world/map/screen/tile_geometry.h"

namespace engine {
class ColorLayer;
class TileLayer;
class TileMap;
}  // namespace engine

class WorldArrow;
class WorldObject;
class WorldTileRing;

/// The world tutorial: a small map of its own, on which the player's school, some rival schools, fields and monsters
/// stand as "jsondata/UIDATA/TutoWorld.json" places them, and on which marches run on the device's clock without a
/// word to the server. The guide's scripts drive it by UI events; the world's popups call `CreateWorldArrow` and
/// `SearchDataList` in place of their requests while it is the lobby's view.
///
/// Its objects are also entered in `NWorldObjMgr`, so that the shared popups find them.
class GameTutoTileMap : public CGameUI, public LobbyMainView {
 public:
  /// The lessons. A new process starts with the intro.
  enum class Lesson { Monsters = 0, Attack = 1, Resources = 2, Gathering = 3, Intro = 4 };

  /// The lesson to build when the view is next shown; the HUD's world buttons pick one before they switch to it.
  static inline Lesson m_cnTutoState = Lesson::Intro;

  /// Where the player's school stands.
  static constexpr engine::Vec2 kHomeTile{6, 8};
  /// The school whose attack makes the battle report.
  static constexpr engine::Vec2 kReportTile{4, 11};
  /// The local reports, which the mail keeps for as long as the game runs.
  static constexpr int kBattlePost = -10;
  static constexpr int kGatheringPost = -100;

  GameTutoTileMap();
  ~GameTutoTileMap() override;

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void update(float dt) override;
  void setVisible(bool visible) override;
  void clear() override;

  void onMultTouchMoved(std::span<const engine::Touch> touches) override;
  void onMultTouchEnded(std::span<const engine::Touch> touches) override;

  [[nodiscard]] bool isInIntro() const override { return m_cnTutoState == Lesson::Intro; }

  // What the world's popups call

  /// Sends the player's army from the school to the tile, taking half the time that the real map would.
  void CreateWorldArrow(eWorld_Move kind, engine::Vec2 target);
  /// The same contract as `NGameDbMgr::SearchDataList`, over the tutorial's fields and monsters.
  [[nodiscard]] std::vector<WorldSearchData> SearchDataList(WorldSearchKind kind, int subKind, int maxLevel) const;
  [[nodiscard]] engine::Vec2 GetTileToPosTransPos(engine::Vec2 tile) const;

  // For the tests

  [[nodiscard]] engine::TileMap* tileMap() const;
  [[nodiscard]] engine::Vec2 selectedTile() const { return selectedTile_; }
  [[nodiscard]] WorldObject* objectAt(engine::Vec2 tile) const;
  /// In the order of their ids.
  [[nodiscard]] std::vector<const WorldArrow*> marches() const;

 protected:
  void teardown() override;

 private:
  // The map
  void TutoDataLoad();
  void CreateWorldTargetPopup();
  /// Null while the world's commands have no ring.
  [[nodiscard]] WorldTileRing* tileRing() const;
  void GotoTileMove(engine::Vec2 tile);
  void SelectWorldLayer(engine::Vec2 point);
  [[nodiscard]] engine::Vec2 TileFromPosition(engine::Vec2 point) const;

  // The lessons
  void TutoFirstRun() { setTutoUI(); }
  void TutoGatherRun() { setAttackGather(); }
  void TutoMapPosition(engine::Vec2 tile);
  void TutoSelectPosition(engine::Vec2 tile);
  void ShowWorldSelectPopup(int button);
  void setTutoUI();
  void runIntro();
  void IntroComplete();
  void setCopyPlayData();
  void setAttachPlayer();
  void setMakeNpc();
  void setMakeRss();
  void setMakeMonster();
  void AtkGuideCheck() const;
  void setGatherAfter();
  void AttachWorldObject(engine::Vec2 tile, WorldObject* object);
  void onTutoSelectPosition();
  void ObjectClear();

  // The marches
  void AddWorldArrow(eWorld_Move kind, engine::Vec2 start, engine::Vec2 end, int seconds);
  void ArrowUpdate();
  /// Whether it knew what to do with the march that has arrived.
  bool ArrowChange(WorldArrow& march);
  void turnBack(WorldArrow& march, eWorld_Move returnKind, bool recreateFigure);
  void ObjectUpdate();
  void RemoveWorldObject(engine::Vec2 tile);
  void releaseLock();

  // The reports
  void setBattleData();
  void setReplayPopup(engine::Vec2 tile);
  void setWinEffect(engine::Vec2 tile);
  void setAttackGather();
  void setGatherBattleData();
  void endMoveAttack();

  engine::Vec2 gatherStart_;
  int gatherSeconds_ = 0;
  bool gatherDone_ = false;
  engine::Vec2 selectedTile_;
  int nextMarchId_ = 1;

  MapBounds bounds_;

  engine::Weak<engine::TileMap> tileMap_;
  engine::Weak<engine::TileLayer> mapLayer_;
  engine::Weak<CGameUI> targetPopup_;
  std::optional<CAvataData> playerCopy_;
  engine::Weak<engine::Node> objectNode_;
  engine::Weak<engine::Node> effectNode_;
  WorldLayers layers_;
  std::map<engine::Vec2, engine::Ref<WorldObject>, TileOrder> objects_;
  std::map<int, engine::Ref<WorldArrow>> marches_;
  std::list<engine::Vec2> dyingMonsters_;

  std::string firstScene_;
  Json::Value battleMail_;
  Json::Value gatherMail_;
  Json::Value schools_;
  Json::Value monsters_;
  Json::Value fields_;
  /// Keyed by kind and sub-kind.
  std::map<std::pair<WorldSearchKind, int>, std::vector<WorldSearchData>> searches_;

  engine::Weak<engine::Node> intro_;
  engine::Weak<engine::ColorLayer> introBackdrop_;
};
