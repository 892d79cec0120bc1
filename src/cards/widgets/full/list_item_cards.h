#pragma once

#include "cards/widgets/full/game_item_btn.h"

/// One of the player's pieces of equipment in a list, 144x208, with its marks and state. A tap raises
/// `ManagementItemTapped` with the card's server id. The list turns the drag guard on.
class ListItemBtn : public GameItemBtn {
 public:
  bool init() override;

  using GameItemBtn::setCard;
  void setCard(GameItem* card) override;
  /// Shows or hides the level.
  void SetUseActive(bool shown);

 protected:
  void onButtonEnd(engine::Widget* button) override;
};

/// The same in the management screen, where the guide may relay the tap.
class GameManagementItemCard : public ListItemBtn {
 protected:
  void onButtonEnd(engine::Widget* button) override;
};

/// Raises `EnchantItemTapped`.
class GameManagementInchantItemCard : public ListItemBtn {
 protected:
  void onButtonEnd(engine::Widget* button) override;
};

/// A material slot of the enchant screen. Raises `MaterialSlotTapped` and `EnchantMaterialRemoved`.
class GameInchantSlotItemCard : public ListItemBtn {
 public:
  void setSelectable(bool selectable) { selectable_ = selectable; }

 protected:
  void onButtonEnd(engine::Widget* button) override;

 private:
  bool selectable_ = true;
};

/// Raises `EquipMaterialTapped` with the card's local id, also after a drag.
class GameEquipAddMaterialUI : public ListItemBtn {
 public:
  /// Puts the card's lower left corner at the origin of its cell.
  void SetListView() override;

 protected:
  void onButtonEnd(engine::Widget* button) override;
};
