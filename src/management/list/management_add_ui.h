#pragma once

#include <array>

#include "ui/framework/base/game_ui.h"

class GameItem;
class GameManagementCharCard;
class GameManagementItemCard;

/// A row of the management list: four slots, each with a character card and a piece of equipment, of which the
/// list fills only the kind of its tab.
class ManagementAddUI : public CGameUI {
 public:
  static constexpr int kColumns = 4;
  static constexpr engine::Size kSize{624, 228};

  bool init() override;
  void Start() override;

  /// Empties all eight cards.
  void clearCards();
  /// Shows the card in the column, as a character or as equipment; `inDeck` marks a character that stands in a deck.
  void setCharacter(int column, GameItem* card, bool inDeck);
  void setEquipment(int column, GameItem* card);

  [[nodiscard]] engine::Button* characterButton(int column) const;
  [[nodiscard]] engine::Button* equipmentButton(int column) const;

 private:
  std::array<GameManagementCharCard*, kColumns> characters_{};
  std::array<GameManagementItemCard*, kColumns> equipment_{};
};
