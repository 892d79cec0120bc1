#pragma once

#include "battle/screens/layers/show_layer.h"

class GameRaidUI;

/// The layer of a boss raid's replay.
class RaidLayer : public ShowLayer {
 public:
  RaidLayer() : ShowLayer(Camera::Fixed, kOpenFieldHighestY) {}

  void CreateUI() override;
  void LayerGamePlay() override;
  void LayerGameStageOver() override;

  /// For trying moves out: orders to the first raider and to the boss, if there is one.
  static void PlayerAttack(int slot);
  static void PlayerStun();
  static void MonsterAttack(int slot);

 private:
  engine::Weak<GameRaidUI> hud_;
};
