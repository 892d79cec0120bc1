#pragma once

#include <string>
#include <vector>

#include "ui/framework/base/game_ui.h"

/// One number that rises over a fighter, and then removes itself.
class GameUpperNumber : public CGameUI {
 public:
  /// A kind is a `DamageType` for a player's fighter, and that plus `kEnemyKinds` for an enemy.
  static constexpr int kEnemyKinds = 8;
  static constexpr int kKindCount = 2 * kEnemyKinds;

  /// The effects that burst out of the numbers of critical hits.
  [[nodiscard]] static std::vector<std::string> burstEffects();

  /// `kind` must be one of them.
  explicit GameUpperNumber(int kind) : kind_{kind} {}

  bool init() override;
  void Set(int value, engine::Vec2 point);
  void TimelineAniEnd() override { removeFromParent(); }

 private:
  void layOutDigits(std::string_view digits, engine::Node& holder) const;

  int kind_;
  engine::Node* root_ = nullptr;
};

/// Holds the numbers of a battle.
class GameUpperNumberU : public CGameUI {
 public:
  /// Gives the layer its numbers.
  static void addTo(BaseLayer& layer);
  /// Null for a layer that has none.
  [[nodiscard]] static GameUpperNumberU* of(const BaseLayer* layer);

  /// Nothing for a value of 0 or an unknown kind.
  void ShowNumber(int kind, int value, engine::Vec2 point);
};
