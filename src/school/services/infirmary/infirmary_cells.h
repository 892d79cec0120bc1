#pragma once

#include <array>
#include <cstdint>

#include "ui/framework/base/game_ui.h"

class GameCharInfirmaryCardBtnUI;
class GameItem;

/// A row of five cards in the infirmary's table of injured and curing fighters.
class InfirmaryCharAddUI : public CGameUI {
 public:
  static constexpr int kColumns = 5;
  static constexpr engine::Size kSize{675, 196};

  bool init() override;
  void Start() override;
  /// Null empties the column. A card being cured is shown dark.
  void AddCard(GameItem* card, int column, bool selected);
  [[nodiscard]] GameCharInfirmaryCardBtnUI* card(int column) const { return cards_[column]; }

 private:
  std::array<GameCharInfirmaryCardBtnUI*, kColumns> cards_{};
};

/// A fighter in the cure queue, with what its own cure needs. A tap takes it out of the queue.
class CureReadyCellUI : public CGameUI {
 public:
  static constexpr engine::Size kSize{500, 116};

  bool init() override;
  void AddReadyCard(uint32_t localId, int dataId, int grade);
  [[nodiscard]] uint32_t cardId() const { return cardId_; }

 private:
  void onSelected();

  uint32_t cardId_ = 0;
};
