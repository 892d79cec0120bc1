#pragma once

#include "ui/framework/base/game_ui.h"

namespace engine {
class Text;
}

/// The share of a raid boss's health that a raid took, floating up over the boss once. Empty afterwards.
class GameWorldBossDamageUI : public CGameUI {
 public:
  /// Makes one at a point of the parent, showing the percent.
  static GameWorldBossDamageUI* showOn(engine::Node& parent, engine::Vec2 position, int zOrder, int percent);

  bool init() override;

  /// Shows "-25%" for 25 and plays the rise once.
  void setDamagePercent(int percent);
  /// Plays the rise once more.
  void actionStart();
  void TimelineAniEnd() override { removeAllChildren(); }

 private:
  engine::Node* layout_ = nullptr;
  engine::Text* damage_ = nullptr;
};
