#pragma once

#include <array>

#include "cards/widgets/base/card_widget.h"

class GameCheckMark;

/// The upright card of the lists, for a character or a piece of equipment: 144x208, and legible down to a scale of
/// 0.68.
///
/// The marks live on the `GameItem`, so that a reused cell shows those of the card that it now holds.
class FullCard : public CardWidget {
 public:
  static constexpr engine::Size kSize{144, 208};

  /// A chosen card sparkles.
  void SetChoice(bool chosen) override;

  /// Marks the card as material, with a check.
  void SetMaterialSelect(bool marked);
  /// Marks the card for sale, with its price.
  void SetSaleSelect(bool marked);
  /// Shows or hides the check, and leaves the card's marks alone.
  void SetMaterialCheck(bool shown);

 protected:
  /// The frame stays hidden until the card is first filled.
  void loadFullCard(std::string_view file);
  /// Shows the marks that the card carries, and none without a card.
  void showMarks();

 private:
  GameCheckMark& shownCheckMark();

  GameCheckMark* checkMark_ = nullptr;
  std::array<EffectHandle, 2> chosenEffects_;
};
