#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "ui/framework/base/game_ui.h"

class GameItem;

/// The list of enchant materials that the management popup shows in place of its card list. The enchant screen
/// fills it in: a folder that has one gives `GameManagementPopup::materialListFactory` a maker of its own kind.
/// As it stands it is an empty panel.
class ManagementMaterialList : public CGameUI {
 public:
  /// 0 browsing, 2 choosing materials.
  virtual void setListStateType(int state) { state_ = state; }
  /// 0 characters, 1 equipment.
  virtual void setManagementType(int kind) { kind_ = kind; }
  virtual void refreshTableView() {}
  /// The cards that the list shows, in its order.
  [[nodiscard]] virtual const std::vector<engine::Weak<GameItem>>& currentCards() const { return cards_; }

  [[nodiscard]] int listState() const { return state_; }
  [[nodiscard]] int kind() const { return kind_; }

 protected:
  std::vector<engine::Weak<GameItem>> cards_;

 private:
  int state_ = 0;
  int kind_ = 0;
};

/// What the management popup asks of the enchant popup that it opens on top of itself.
class ManagementEnchantRole {
 public:
  /// `kind` is 0 for a character and 1 for a piece of equipment.
  virtual void setCardInfo(GameItem* target, int kind) = 0;
  /// Lays out the material slots for the target.
  virtual void slotCardSetting() = 0;
  /// Null when there is none.
  [[nodiscard]] virtual GameItem* targetCard() const = 0;

 protected:
  ~ManagementEnchantRole() = default;
};

/// What the character panel asks of the level-up popup.
class ManagementLevelUpRole {
 public:
  virtual void setCardInfo(GameItem* card) = 0;

 protected:
  ~ManagementLevelUpRole() = default;
};
