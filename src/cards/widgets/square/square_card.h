#pragma once

#include "cards/widgets/base/card_widget.h"

/// A card in a small frame: 96x96, and legible down to a scale of 0.75. The frame has the colour of its rarity.
class SquareCard : public CardWidget {
 public:
  static constexpr engine::Size kSize{96, 96};

  /// A square ignores this.
  void setSwallowTouches(bool /*swallow*/) override {}

 protected:
  static constexpr std::string_view kCharacterLayout = "ui/Public/Card/Char_deck_frame_square.csb";

  /// Face, grade, level, attribute and state.
  void showCharacter(const GameItem& card);
};
