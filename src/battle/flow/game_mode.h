#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/actors/fighter/fighter_types.h"
#include "engine/input/touch.h"
#include "engine/scene/node.h"
#include "registry/popup_id.h"
#include "ui/framework/layer/layer_hooks.h"

class BaseLayer;
class GameItem;
class GamePlayManager;
class ReSkeletonAnimation;
class SkillObjManager;
struct EventDamageRect;
struct EventLimitTimer;
struct EventSkillObject;
struct EventSpawnArenaHero;
struct EventSpawnHero;
struct EventSpawnHeroLevel;
struct EventSpawnNpc;
struct EventSpawnNpcGroup;
struct EventSpawnSoldier;
struct EventSpawnVip;
struct EventText;
struct EventThrow;
struct sBattleModeSlot;

/// What a battle scene, or the lobby scene, creates first. It owns the layer and the managers, runs their frame, and is
/// what every event runs against.
class GameMode : public engine::Node, public LayerMode {
 public:
  /// Where a fighter waits that is alive but must not be seen.
  static constexpr engine::Vec2 kParkingPlace{-5000, -5000};
  /// The values of `GameStatic::m_nControlState`.
  static constexpr int kManualControl = 1;
  static constexpr int kAutomaticControl = 2;

  GameMode();
  ~GameMode() override;

  // Life

  bool init() override;
  /// Sets the box in which fighters may move, for a field drawn at that scale.
  virtual void InitGamePos(float scale);
  virtual void Start() {}
  /// Lets go of the managers and the layer. The scene calls it before it goes.
  virtual void Clear() {}
  virtual void AppBack() {}
  /// The app goes to the background.
  virtual void AppPause() {}
  virtual void Pause(bool paused);
  /// Leaves the battle for that view of the lobby.
  virtual void End(LobbyView /*view*/) {}

  [[nodiscard]] virtual BaseLayer* GetLayer() const { return nullptr; }
  /// Null in the lobby. Both are null after `Clear`.
  [[nodiscard]] GamePlayManager* playManager() const { return playManager_.get(); }
  GameMode* layerGameMode() override { return this; }
  [[nodiscard]] LayerPlayManager* layerPlayManager() const override;
  [[nodiscard]] SkillObjManager* skillObjects() const { return skillObjects_.get(); }

  /// The scene's touches. Returning true asks for the touch's other phases.
  virtual bool onTouchBegan(const engine::Touch& /*touch*/) { return true; }
  virtual void onTouchMoved(const engine::Touch& /*touch*/) {}
  virtual void onTouchEnded(const engine::Touch& /*touch*/) {}
  virtual void onTouchCancelled(const engine::Touch& /*touch*/) {}

  // What the play manager tells it.

  virtual void GameModeReady() {}
  virtual void GameModePlay() {}

  // Time

  /// Slows the whole game down by the factor; 1 restores the speed that the player chose.
  void SetMatrixTime(float factor);
  [[nodiscard]] float timeScale() const { return timeScale_; }
  /// For a close-up: slows fighters, skill objects and effects, and halts the play manager. Afterwards the battle is
  /// in progress. A battle that is decided keeps its state through both.
  void OnZoomMatrixTime(float scale);
  void OffZoomMatrixTime();

  // Spawning. Each gives null for a fighter that cannot be made.

  Character* SpawnHero(const EventSpawnHero& event, GameItem* card = nullptr);
  Character* SpawnHeroLv(const EventSpawnHeroLevel& event);
  Character* SpawnArenaHero(const EventSpawnArenaHero& event);
  Character* SpawnSoldier(const EventSpawnSoldier& event);
  Character* SpawnVip(const EventSpawnVip& event);
  Character* SpawnNpc(const EventSpawnNpc& event, int level);
  void SpawnNpcGroup(const EventSpawnNpcGroup& event);
  /// A fighter of a computed battle.
  Character* SpawnBattlePlayer(const sBattleModeSlot& slot, engine::Vec2 position);
  /// Drops the fighter onto the point.
  static void SpawnFallDown(Character& fighter, engine::Vec2 point);

  // The other hooks of events.

  void OutText(const EventText& event);
  void EventThrow(const ::EventThrow& event);
  void SkillObject(const EventSkillObject& event);
  /// An owner who is the source hits all its opponents in the area, with one roll. Any other owner is hit itself, if it
  /// stands there.
  static void DamageRect(const EventDamageRect& event);
  void LimitTimer(const EventLimitTimer& event);
  virtual void FadeOut() {}
  virtual void ChangeMap(std::string_view /*name*/) {}
  virtual void PlayerPositionFront(const std::vector<engine::Vec2>& /*points*/) {}
  virtual void UiNextWave(bool /*removeEnemies*/) {}

  // What fighters tell it.

  virtual void DeadPalyer(InstanceId /*player*/) {}
  virtual void DeadEnemy(InstanceId /*enemy*/) {}
  /// Starts a close-up of the point.
  virtual void ZoomLayer(engine::Vec2 /*point*/) {}
  /// A fighter has begun a skill that has a cut-in.
  virtual void ActionCutIn(uint32_t /*characterId*/) {}
  /// The last boss has fallen.
  virtual void ImposedStageClear() {}
  /// Flashes the warning over the screen for a while, from its start.
  void OnWarningEffect();
  void StopWarning();

 protected:
  /// Makes the skill objects' manager.
  void CreateManager();
  /// The movement box is the design screen less the margin, at that scale, plus the slack.
  static void setMovementBox(float scale, float margin, float slack = 0);

  std::unique_ptr<GamePlayManager> playManager_;
  std::unique_ptr<SkillObjManager> skillObjects_;

 private:
  /// Places the fighter on the field. Null is passed through.
  Character* enterHero(Character* fighter, engine::Vec2 position);

  engine::Weak<ReSkeletonAnimation> warning_;
  float timeScale_ = 1;
};
