#pragma once

#include <array>

#include "battle/flow/field_layers.h"
#include "battle/screens/layers/fighter_outline.h"
#include "battle/screens/layers/framing_camera.h"

class GameInGameUI;
class GamePopup;
namespace engine {
class Timeline;
}

/// The layer of a story stage: the field under two cameras, the HUD and the popups.
///
/// The world node frames the fight, and holds the background and the zoom node. The zoom node makes the close-ups, and
/// holds the tiers of the field.
class GameLayer : public StageFieldLayer {
 public:
  GameLayer();

  bool init() override;
  void CreateUI() override;
  void update(float dt) override;
  void visit(engine::DrawList& list, const engine::Transform& parentToWorld) override;
  void LayerGameStart() override;
  void LayerGameStageOver() override;

  // Popups

  /// Pauses, or resumes, or leaves a battle that is over.
  void AppBack() override;
  void GamePause() override;
  void GameResume();
  void Resume() override;
  void ShowInGamePopupUI(InGamePopupKind kind, bool show) override;

  // The cameras

  [[nodiscard]] const engine::Node& worldNode() const { return *worldNode_; }
  void ZoomInit() override;
  void startZoom(engine::Vec2 target) override;
  /// Keeps the view as it is for a time, and with `freeze` the battle too.
  void holdZoom(float seconds, bool freeze);
  void LayerMoveUpdate(float distance, float factor) override;
  [[nodiscard]] engine::Vec2 ZoomLayerNodeSpace(engine::Vec2 point) const override;
  /// Puts the skill objects and the effects in front of the fighters out of sight.
  void EffectBackLayerClear() override;

  // The outline

  void CreateRenderTexture() override;
  void SetOutLinePlayer(InstanceId player) override { outline_.SetOutLinePlayer(player); }
  void OutLineClear(bool hide) override { outline_.OutLineClear(hide); }

  // The HUD

  void showHud(bool show) override;
  void SetPlayer() override;
  void NextWave() override;
  void DeadPalyer(InstanceId player) override;
  void onCutIn(uint32_t characterId) override;

 protected:
  void CreateLayer() override;

 private:
  enum class ZoomState { Normal, ZoomingIn, Holding, ZoomingOut, Stopped };

  struct Zoom {
    ZoomState state = ZoomState::Normal;
    engine::Vec2 target;
    float amount = 0;    ///< What a full close-up adds to the scale.
    float progress = 0;  ///< The part of it that is still to go.
    float holdTime = 0;
    float clock = 0;  ///< Seconds since the last drawing.
    bool hasFrozenBattle = false;
  };

  void CreateInGamePopup();
  void addPopup(InGamePopupKind kind, GamePopup* popup);

  void stepZoom(float dt);
  void ZoomInUpdate(float dt);
  void ZoomDelayUpdate(float dt);
  void ZoomOutUpdate(float dt);
  void ZoomStopUpdate(float dt);
  void showCloseUp(float addedScale);
  void endZoom();
  /// The timeline that scrolls a layout background; null for any other.
  [[nodiscard]] engine::Timeline* sceneryTimeline();

  engine::Node* worldNode_ = nullptr;
  engine::Node* zoomNode_ = nullptr;
  FramingCamera framing_;
  Zoom zoom_;
  FighterOutline outline_;
  engine::Weak<engine::Node> scenery_;
  engine::Weak<engine::Timeline> sceneryTimeline_;
  engine::Weak<GameInGameUI> hud_;
  /// By `InGamePopupKind`.
  std::array<engine::Weak<GamePopup>, 4> popups_;
};
