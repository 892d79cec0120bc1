#pragma once

#include "cards/widgets/square/square_card.h"

/// One slot of a deck, 96x96. A tap raises `MaterialSlotTapped`, `DeckSquareTapped`, `EnchantMaterialRemoved`,
/// `DeckSlotTapped` and, for an injured card, `InjuredCardTapped`; each with the card's server id.
class GameDeckSettingCell : public SquareCard {
 public:
  enum class eCellParent {
    None = 0,
    Deck = 1,  ///< The cell swallows its touches.
  };

  bool init() override;

  /// Null hides the cell.
  void setGameItem(GameItem* card);
  /// 0 without a card.
  [[nodiscard]] CardId getSvIndex() const;
  void setState(eCellParent parent);

  /// A face, for a card that is not the player's.
  void SetSprite(std::string_view picture) { setDeckImg(picture); }
  void SetCharState(CardState state) { SetCardState(state); }

 protected:
  void onButtonEnd(engine::Widget* button) override;
  void raiseIfInjured() const;
};

/// Raises `DeckSlotTapped`.
class GameDeckSettingSlotSquare : public GameDeckSettingCell {
 protected:
  void onButtonEnd(engine::Widget* button) override;
};

/// Raises `InjuredCardTapped` for an injured card, and otherwise nothing.
class GameStageSelectSlotSquare : public GameDeckSettingCell {
 protected:
  void onButtonEnd(engine::Widget* button) override;
};

/// Raises `ArenaSlotCardTapped`.
class GameArenaDeckSettingSlotSquare : public GameDeckSettingCell {
 protected:
  void onButtonEnd(engine::Widget* button) override;
};

/// A guild member's character: a face without level or grade. A tap raises nothing.
class GameCardCharGuildSquare : public GameDeckSettingCell {
 public:
  /// Null, or a row without a character, leaves the face as it is.
  void setItemData(const DataItem* row);
  void ButtonEnable(bool /*enabled*/) override {}

 protected:
  void onButtonEnd(engine::Widget* /*button*/) override {}
};
