#pragma once

#include "cards/widgets/base/full_card.h"

/// The character card, 144x208. A derived class fills it, starting with `take` and `showCharacter`, and gives a tap its
/// meaning in `onButtonEnd`.
class GameCardBtn : public FullCard {
 public:
  bool init() override;

  /// A chosen card also draws over its neighbours.
  void SetChoice(bool chosen) override;
  /// A card that its list has dimmed stays as dark as it is.
  void SetCardState(CardState state) override;
  void NewShow(bool isNew) { SetNew(isNew); }

 protected:
  /// Picture, name, rarity, attribute, grade and level.
  void showCharacter(const DataItem& row, int grade, int level);
};
