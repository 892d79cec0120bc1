#pragma once

#include "cards/widgets/base/card_widget.h"

/// A card in the bar of the card battle, 96x124. It tells its touches to the battle's `CardModeHost`.
class GameCardModeBtn : public CardWidget {
 public:
  static constexpr engine::Size kSize{96, 124};
  static constexpr int kNoIndex = -1;

  enum class CardType {
    None = -1,
    Skill = 0,  ///< Of a spawned character: a tap releases its strike.
    Deck = 1,   ///< It is dragged onto the field.
  };

  bool init() override;

  /// Null only forgets the card.
  void setGameItem(GameItem* card);
  /// A deck card's place in the deck, or the instance id of a skill card's character.
  void setCardMode(int index) { index_ = index; }
  [[nodiscard]] int cardMode() const { return index_; }
  void setCardType(CardType type) { type_ = type; }
  /// Forgets the card and its index, and hides the widget.
  void reset();
  void setSwallowTouches(bool /*swallow*/) override {}

 protected:
  void onSelect(engine::Widget* sender, engine::TouchPhase phase) override;

 private:
  int index_ = kNoIndex;
  CardType type_ = CardType::None;
};
