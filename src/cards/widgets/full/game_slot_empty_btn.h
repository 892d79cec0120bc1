#pragma once

#include <cstdint>

#include "ui/framework/base/game_ui.h"

class GameCharEquipCardBtnUI;
class GameItem;

/// A deck slot that may hold a character card, 144x208 around its origin. A tap raises `EmptySlotTapped` when it is
/// empty and `ChosenSlotTapped` when its card is chosen.
class GameSlotEmptyBtn : public CGameUI {
 public:
  bool init() override;
  /// Makes the inner card.
  void Start() override;

  /// Null empties the slot.
  virtual void SetCharItem(GameItem* card);
  /// Two numbers by which the owner knows the slot; its events start with them.
  void setOwnerKeys(uint32_t first, uint32_t second);

 private:
  void onSelect();

  GameCharEquipCardBtnUI* inner_ = nullptr;
  uint32_t firstKey_ = 0;
  uint32_t secondKey_ = 0;
};
