#pragma once

#include <array>

#include "ui/framework/base/game_ui.h"

class GameCharSelectCardBtnUI;
class GameItem;

/// A row of four cards in the deck popup's list.
class DeckSettingAddUI : public CGameUI {
 public:
  static constexpr int kColumns = 4;
  static constexpr engine::Size kSize{624, 228};

  bool init() override;
  void Start() override;

  /// Null empties the column.
  void AddCharCard(GameItem* card, int column);
  [[nodiscard]] engine::Button* cardButton(int column) const;

 private:
  std::array<GameCharSelectCardBtnUI*, kColumns> cards_{};
};
