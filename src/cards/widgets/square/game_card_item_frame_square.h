#pragma once

#include "cards/widgets/square/square_card.h"

/// An equipment slot of a character, 96x96. It shows nothing until `SetLock` has said whether it is open.
class GameCardItemFrameSquare : public SquareCard {
 public:
  /// What a tap raises, with the card's server id.
  enum class TapKind {
    None = 0,
    Material = 1,  ///< `MaterialSlotTapped` and `DeckSquareTapped`
    Show = 2,      ///< `EquipSlotShowTapped`
    Change = 3,    ///< `EquipSlotChangeTapped`
  };

  bool init() override;

  /// Null hides the widget. The level stays hidden until `ShowLvGrade`.
  void setGameItem(GameItem* card);
  void setTapKind(TapKind kind) { tapKind_ = kind; }

  /// Shows the slot's content, or else its padlock and what opens it. Mind the sense: true is open.
  void SetLock(bool open);
  /// Says what opens the slot with this index, 1 to 3; for any other it says nothing.
  void SetOpenCondition(int slot);
  void ShowLvGrade(bool shown);

 protected:
  void onButtonEnd(engine::Widget* button) override;

 private:
  TapKind tapKind_ = TapKind::None;
};
