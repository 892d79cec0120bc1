#pragma once

#include "school/facilities/jewels/jewel_affect.h"
#include "ui/framework/popups/game_popup.h"

class JewelBtn;

/// Compares the jewel in a slot with the one that would take its place; confirming raises `JewelSlotChanged` for the
/// jewel popup, which makes the swap in its edited deck.
class GameJewelChangeUI : public GamePopup {
 public:
  bool init() override;
  void Start() override;

  /// A jewel without a row leaves its side as it was.
  virtual void SetChangeInfo(int slot, int currentJewel, int newJewel);

 protected:
  virtual void onChange();

 private:
  int slot_ = 0;
  int current_ = 0;
  int next_ = 0;
  JewelBtn* currentButton_ = nullptr;
  JewelAffect currentAffect_;
  JewelBtn* nextButton_ = nullptr;
  JewelAffect nextAffect_;
};
