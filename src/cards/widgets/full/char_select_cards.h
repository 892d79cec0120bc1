#pragma once

#include "cards/widgets/full/game_card_btn.h"

/// One of the player's characters in a list, 144x208. A tap raises `ShowCharInfo`, `ManagementCharTapped` and
/// `DeckCardTapped`; like all events of this family they carry the card's server id.
class GameCharSelectCardBtnUI : public GameCardBtn {
 public:
  /// Shows all there is to know of the card, and turns the drag guard on. Null hides the widget.
  virtual void SetCharItem(GameItem* card);
  /// Anything but a card counts as null.
  void SetItem(engine::Object* item) override;
  void SetListView() override;

 protected:
  void onButtonEnd(engine::Widget* button) override;
  /// A tap that the drag guard has let pass, on a widget that shows a card.
  virtual void onCardTapped(GameItem& card);
};

/// Raises `ShowCharInfo` and `ManagementCharTapped`.
class GameManagementCharCard : public GameCharSelectCardBtnUI {
 protected:
  void onCardTapped(GameItem& card) override;
};

/// Raises `EnchantCharTapped`.
class GameManagementInchantCharCard : public GameCharSelectCardBtnUI {
 protected:
  void onCardTapped(GameItem& card) override;
};

/// A material slot of the enchant screen. Raises `MaterialSlotTapped` and `EnchantMaterialRemoved`.
class GameInchantSlotCharCard : public GameCharSelectCardBtnUI {
 public:
  void setSelectable(bool selectable) { selectable_ = selectable; }

 protected:
  void onCardTapped(GameItem& card) override;

 private:
  bool selectable_ = true;
};

/// Raises `DeckCardTapped`. The second tap, on a card that is chosen, offers the infirmary instead when it is injured.
class GameDeckSettingCharCard : public GameCharSelectCardBtnUI {
 protected:
  void onCardTapped(GameItem& card) override;
};

/// Raises `ArenaCardTapped`. The arena takes busy cards too, so it shows no state.
class GameArenaDeckSettingCharCard : public GameCharSelectCardBtnUI {
 public:
  void SetCardState(CardState /*state*/) override {}

 protected:
  void onCardTapped(GameItem& card) override;
};

/// A tap, even a dragged one, toggles the card in the infirmary: see `InfirmaryCardHost`.
class GameCharInfirmaryCardBtnUI : public GameCharSelectCardBtnUI {
 protected:
  void onButtonEnd(engine::Widget* button) override;
};

/// Only to look at.
class GameCharStageCardBtnUI : public GameCharSelectCardBtnUI {
 public:
  bool init() override;

 protected:
  void onCardTapped(GameItem& /*card*/) override {}
};

/// A kind of character that is no card of the player's, at level 1. Only to look at.
class GameCharItemDataBtnUI : public GameCharStageCardBtnUI {
 public:
  using GameCharStageCardBtnUI::SetCharItem;
  /// Null hides the widget.
  void SetCharItem(const DataItem* row, int grade);
};

/// The card inside a `GameSlotEmptyBtn`, without name and marks. A tap does nothing.
class GameCharEquipCardBtnUI : public GameCharSelectCardBtnUI {
 public:
  bool init() override;
  void SetCharItem(GameItem* card) override;

 protected:
  void onCardTapped(GameItem& /*card*/) override {}
};
