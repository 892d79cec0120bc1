#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

class GameCardItemFrameSquare;
class GameItem;
class GameManagementPopup;
struct DataSetItem;

/// A piece of equipment in the management popup: its stats, its set and the set bonuses that its wearer earns, who
/// wears it, and what can be done with it: put it on the character on show or take it off, lock it, enchant it, grow
/// it, look it up in the book. Alone, it is the popup of its id.
class GameManagementItemInfo : public CGameUI {
 public:
  /// One set row: the bonus of so many pieces worn together.
  struct sItemSet {
    void setTextColor(CGameUI& screen, bool active) const;

    engine::Text* title = nullptr;
    engine::Text* effect = nullptr;
    engine::Text* value = nullptr;
  };

  GameManagementItemInfo() = default;
  explicit GameManagementItemInfo(GameManagementPopup& popup) : popup_{&popup} {}

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;
  void clear() override {}

  /// Shows the piece; an id that names no piece leaves the panel as it was. `equipped` offers taking it off.
  void setItemSetting(CardId item, bool equipped);
  void setButtonMode(bool equipped);

  [[nodiscard]] CardId shownItem() const;
  [[nodiscard]] bool isEquippedView() const { return equipped_; }
  /// How many pieces of the set the wearer has on, counting the piece itself once.
  [[nodiscard]] static int wornSetCount(const GameItem& piece, const DataSetItem& set);
  /// The slots to send when the piece goes on the character: it takes the first empty one. Empty when none is free.
  [[nodiscard]] static std::vector<CardId> slotsWith(const GameItem& character, CardId piece);
  /// The slots to send when the piece comes off; empty when the character does not wear it.
  [[nodiscard]] static std::vector<CardId> slotsWithout(const GameItem& character, CardId piece);

 private:
  void eventLock();
  void eventReflash();
  void setStatus();
  void setSetAffect();
  void setPopupButton();
  void setWearer();
  void setLockLook();
  [[nodiscard]] GameManagementPopup* popup() const;

  void onReinforce();
  void onGradeUp();
  void onItemEuqip();
  void onItemUnEuqip();
  void onItemLock();
  void onIllustrate();
  void onClose();

  GameManagementPopup* popup_ = nullptr;
  GameCardItemFrameSquare* card_ = nullptr;
  engine::Weak<GameItem> item_;
  bool equipped_ = false;
  int statRows_ = 0;
  std::vector<sItemSet> sets_;
};
