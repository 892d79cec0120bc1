#pragma once

#include "cards/widgets/square/square_card.h"

/// A fighter in a report, 96x96, in the frame of the player's side or of the enemy's. It shows nothing until
/// `setFriendly`, and the setters write to the side that this has picked.
class GameSquareCharCard : public SquareCard {
 public:
  bool init() override;

  void setFriendly(bool friendly);
  /// Hides both frames, and takes off their covers.
  void setReset();
  void setCharType(DataId character) { showFace(character); }

  /// An enemy of level 0 shows no level.
  void SetLevel(int level) override;
  /// For both sides.
  void ButtonEnable(bool enabled) override;
  // Reports show neither of these.
  void SetChoice(bool /*chosen*/) override {}
  void SetReinforce(int /*enchantLevel*/) override {}

 private:
  CardParts own_;
  CardParts enemy_;
  bool friendly_ = true;
};
