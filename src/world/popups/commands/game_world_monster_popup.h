#pragma once

#include "world/popups/commands/world_foe_popup.h"

/// A monster on the map: who it is, what it gives, what an attack costs, and the four cards that go.
class GameWorldMonsterPopup : public WorldFoePopup {
 public:
  GameWorldMonsterPopup();

  bool init() override;
  void UiEvent() override;
  void setWorldPos(engine::Vec2 tile) override;

  /// As the last opening worked it out.
  [[nodiscard]] int attackCost() const { return cost_; }

 private:
  void showEnergy();
  void onAttackButton();

  int cost_ = 0;
};
