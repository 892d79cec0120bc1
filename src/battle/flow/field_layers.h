#pragma once

#include <functional>

#include "battle/actors/fighter/fighter_types.h"
#include "ui/framework/layer/base_layer.h"

// The battle modes include no screens. They know their layers by the two classes here, which by themselves show a bare
// field; the battle screens derive from them and put their factories into `fieldLayers()`.

/// The layer of any battle. Its `init` starts it.
class FieldLayer : public BaseLayer {
 public:
  bool init() override;
  /// Also sorts the fighters by depth.
  void update(float dt) override;
  /// The mode calls it once it has a play manager.
  void CreateUI() override {}

  /// The scale that the script gives the field.
  void setGameScale(float scale) { fieldZoom_ = scale; }

  /// The clock of a school battle: its length, and whether it runs.
  virtual void SetBattleTime(int /*seconds*/) {}
  virtual void SetUiUpdate(bool /*on*/) {}
  /// The fighters of an arena slot have been sent in.
  virtual void RunArenaWave(int /*wave*/) {}
};

enum class InGamePopupKind { StageClear = 0, GameOver = 2, Pause = 3 };

/// The layer of a story stage.
class StageFieldLayer : public FieldLayer {
 public:
  virtual void GamePause() {}
  virtual void ShowInGamePopupUI(InGamePopupKind /*popup*/, bool /*show*/) {}

  // The camera

  virtual void ZoomInit() {}
  /// Begins to zoom in on a point of the field.
  virtual void startZoom(engine::Vec2 /*target*/) {}
  /// Scrolls the field to the right.
  virtual void LayerMoveUpdate(float /*distance*/, float /*factor*/) {}
  /// A point of the world, on the field.
  [[nodiscard]] virtual engine::Vec2 ZoomLayerNodeSpace(engine::Vec2 point) const;

  // The outline of the picked fighter; 0 is nobody.

  virtual void CreateRenderTexture() {}
  virtual void SetOutLinePlayer(InstanceId /*player*/) {}

  // For the HUD

  virtual void showHud(bool /*show*/) {}
  /// The deck has been placed.
  virtual void SetPlayer() {}
  virtual void NextWave() {}
  virtual void DeadPalyer(InstanceId /*player*/) {}
  virtual void onCutIn(uint32_t /*characterId*/) {}
};

struct FieldLayers {
  template <class Layer>
  using Factory = std::function<engine::Ref<Layer>()>;

  Factory<StageFieldLayer> stage = [] { return engine::create<StageFieldLayer>(); };
  Factory<FieldLayer> arena = [] { return engine::create<FieldLayer>(); };
  Factory<FieldLayer> school = arena;
  Factory<FieldLayer> raid = arena;
  Factory<FieldLayer> preview = arena;
};

[[nodiscard]] FieldLayers& fieldLayers();
