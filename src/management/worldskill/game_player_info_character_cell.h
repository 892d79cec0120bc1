#pragma once

#include <array>

#include "ui/framework/base/game_ui.h"

class GameItem;
class GameWorldSkillCharListCard;

/// A row of the world-skill deck's card list: five cards.
class GamePlayerInfoCharacterCell : public CGameUI {
 public:
  static constexpr int kCardCount = 5;
  static constexpr engine::Size kSize{760, 153};

  bool init() override;
  void Start() override;

  /// Null hides that place. Gives the widget, or null for an index outside the row.
  GameWorldSkillCharListCard* SetData(int index, GameItem* card);

 private:
  std::array<GameWorldSkillCharListCard*, kCardCount> cards_{};
};
