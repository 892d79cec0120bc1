#pragma once

#include "battle/screens/layers/show_layer.h"

class GameBattleUI;

/// The layer of a school battle's replay. Its ground leans back, and all that stands on it leans forward as much.
class BattleLayer : public ShowLayer {
 public:
  BattleLayer() : ShowLayer(Camera::Framing, kOpenFieldHighestY) {}

  void CreateUI() override;
  void SetLayerPos() override;
  void AddHero(engine::Node* node) override { ShowLayer::AddHero(upright(node)); }
  void AddNpc(engine::Node* node) override { ShowLayer::AddNpc(upright(node)); }
  void AddEffectGame(engine::Node* node) override { ShowLayer::AddEffectGame(upright(node)); }

  void LayerGameStart() override;
  void LayerGamePlay() override;
  void LayerGameStageOver() override;
  void SetBattleTime(int seconds) override;
  void SetUiUpdate(bool on) override;
  /// Leaves for the lobby.
  void AppBack() override;

 private:
  static engine::Node* upright(engine::Node* node);

  engine::Weak<GameBattleUI> hud_;
};
