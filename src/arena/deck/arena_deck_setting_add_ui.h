#pragma once

#include <array>

#include "ui/framework/base/game_ui.h"

class GameArenaDeckSettingCharCard;
class GameItem;

/// A row of four cards in the arena deck popup's list.
class ArenaDeckSettingAddUI : public CGameUI {
 public:
  static constexpr int kColumns = 4;
  static constexpr engine::Size kSize{624, 228};

  bool init() override;
  void Start() override;

  /// Null empties the column. A dimmed card stands in a slot already.
  void AddCharCard(GameItem* card, int column, bool dimmed);
  [[nodiscard]] GameArenaDeckSettingCharCard* card(int column) const { return cards_.at(column); }

 private:
  std::array<GameArenaDeckSettingCharCard*, kColumns> cards_{};
};
