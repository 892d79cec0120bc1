#pragma once

#include <array>

#include "ui/framework/base/game_ui.h"

class GameItem;
class GameManagementInchantCharCard;
class GameManagementInchantItemCard;

/// A row of the enchant material list: four places, each with a character card and an equipment card of which one
/// kind is filled.
class ManagementInchantAddUI : public CGameUI {
 public:
  static constexpr int kColumns = 4;
  static constexpr engine::Size kSize{624, 228};

  bool init() override;
  void Start() override;

  /// Shows the card in the place, as a character for data type 0 and as equipment otherwise; null empties it.
  void setCard(int column, GameItem* card, int dataType);
  /// The button that the guide points at in a place; null when the place is empty.
  [[nodiscard]] engine::Node* guideTarget(int column, int dataType) const;

 private:
  std::array<GameManagementInchantCharCard*, kColumns> characters_{};
  std::array<GameManagementInchantItemCard*, kColumns> pieces_{};
};
