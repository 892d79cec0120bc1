#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "lobby/model/layer_guide.h"
#include "registry/play_state.h"

// A scene layer includes none of the screens that it opens. It knows them by the interfaces here, which they derive
// from as a second base, and their folders put their factories into `layerHooks()`.

namespace engine {
class Node;
}
class BaseLayer;
class CGameUI;
class GameMode;
class GameItem;
enum class WorldAffectType;
struct DataPassive;
struct DataSkill;
struct DataTeamSkill;

/// The tooltip: `GameToolTip`.
class LayerToolTip {
 public:
  virtual void SetToolTipPos(engine::Vec2 point) = 0;
  virtual void SetItemToolTip(GameItem* card) = 0;
  virtual void SetSkillToolTip(const DataSkill& skill, int level) = 0;
  virtual void SetPassiveToolTip(const DataPassive& passive, int level) = 0;
  virtual void SetTeamSkillToolTip(const DataTeamSkill& skill, int level) = 0;
  virtual void SetWorldSkillToolTip(WorldAffectType bonus, float value) = 0;
  virtual void SetToolTip(std::string_view text, float seconds) = 0;
  /// Stops the timer that hides it.
  virtual void onResume() = 0;
  virtual void onHide() = 0;

 protected:
  ~LayerToolTip() = default;
};

/// The player of story scenes: `GameScenarioUI`.
class LayerScenario {
 public:
  virtual void SetScenarioFile(bool endsScenario, std::string_view file) = 0;

 protected:
  ~LayerScenario() = default;
};

/// The player of a battle's tutorial: `GameInGameTuto`.
class LayerTutorial {
 public:
  virtual void SetTutoFile(std::string_view file) = 0;
  /// A touch on the field has ended, after any order that it gave.
  virtual void onFieldTouchEnded() = 0;

 protected:
  ~LayerTutorial() = default;
};

/// What runs a battle: `GamePlayManager`.
class LayerPlayManager {
 public:
  virtual void ChagneState(eGame_Play_Type state) = 0;
  /// Whether this is a `GameStageManager`.
  [[nodiscard]] virtual bool isStageManager() const = 0;

 protected:
  ~LayerPlayManager() = default;
};

/// What owns a layer and runs its frame: `GameMode`.
class LayerMode {
 public:
  [[nodiscard]] virtual GameMode* layerGameMode() = 0;
  /// Null when it runs no battle.
  [[nodiscard]] virtual LayerPlayManager* layerPlayManager() const = 0;

 protected:
  ~LayerMode() = default;
};

/// A node that is a fighter: `Character`.
class LayerFighter {
 public:
  /// Whether it has the awakened look, which puts it in front of all others.
  [[nodiscard]] virtual bool isAwakened() const = 0;
  [[nodiscard]] virtual bool isDead() const = 0;
  /// What takes the touches on it; may be null.
  [[nodiscard]] virtual engine::Node* touchWidget() const = 0;

 protected:
  ~LayerFighter() = default;
};

/// `GameBtn`, a card widget, which carries the guide's finger itself.
class LayerCard {
 protected:
  ~LayerCard() = default;
};

/// What other folders lend to the scene layers. A layer does without whatever is left empty.
struct LayerHooks {
  using ScreenFactory = std::function<engine::Ref<CGameUI>(BaseLayer* layer)>;

  ScreenFactory toolTip;   ///< Makes a `LayerToolTip`.
  ScreenFactory scenario;  ///< Makes a `LayerScenario`.
  ScreenFactory tutorial;  ///< Makes a `LayerTutorial`.
  ScreenFactory alarmBox;  ///< Makes an `AlarmBox`.
  LayerGuide* guide = nullptr;
  /// Has the research screen show the group's research, at the player's level in it.
  std::function<void(CGameUI& screen, int researchGroup)> showResearch;
};

[[nodiscard]] LayerHooks& layerHooks();
