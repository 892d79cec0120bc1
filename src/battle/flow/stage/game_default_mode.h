#pragma once

#include <vector>

#include "battle/flow/field_mode.h"
#include "battle/flow/stage/stage_touch_control.h"
#include "registry/ids.h"

class StageFieldLayer;

/// One card of the stage deck.
struct sCardSlotInfo {
  DataId characterId = 0;
  InstanceId fighter = 0;  ///< 0 unless it has been put on the field.
  engine::Weak<GameItem> card;
  bool waiting = true;
};

/// The mode of a story stage: it places the deck, shows what the stage's flow calls for, and takes the player's orders.
class GameDefaultMode : public FieldMode {
 public:
  bool init() override;
  void Start() override;
  void update(float dt) override;
  void visit(engine::DrawList& list, const engine::Transform& parentToWorld) override;
  void AppPause() override;

  [[nodiscard]] StageFieldLayer& stageLayer() const;

  // The deck

  [[nodiscard]] const std::vector<sCardSlotInfo>& cardSlots() const { return cardSlots_; }
  /// Whether a card still waits to be placed.
  [[nodiscard]] bool IsReadyPlayer() const;
  /// Hands the main player to the player, or all to the AI, which uses skills less often.
  static void SetManualPlayer(bool manual);
  /// Makes a fighter of the deck the main player, and moves its slot to the front.
  void ManualCharacterChange(InstanceId fighter);

  // The flow

  void GameModeReady() override;
  void GameModePlay() override;
  void StageWin();
  void StageOver();
  void StageOverPopup();
  void StageRewardClear();
  void ShowPausePopup();

  // Events and fighters

  void FadeOut() override;
  void ChangeMap(std::string_view name) override;
  void PlayerPositionFront(const std::vector<engine::Vec2>& points) override;
  void UiNextWave(bool removeEnemies) override;
  void DeadPalyer(InstanceId player) override;
  void DeadEnemy(InstanceId enemy) override;
  void ZoomLayer(engine::Vec2 point) override;
  void ImposedStageClear() override;
  void ActionCutIn(uint32_t characterId) override;

  // The player's orders

  /// Where fighters and skills are picked.
  [[nodiscard]] StageTouchControl& touchControl() { return touchControl_; }

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override { touchControl_.onTouchMoved(touch); }
  void onTouchEnded(const engine::Touch& touch) override { touchControl_.onTouchEnded(touch); }
  void onTouchCancelled(const engine::Touch& /*touch*/) override { touchControl_.cancel(); }

 private:
  void CharCardLoad();
  void CacheCheck() const;
  void ReadyPlayer();

  std::vector<sCardSlotInfo> cardSlots_;
  StageTouchControl touchControl_{*this};
  engine::Weak<engine::Node> fadeEffect_;
};
