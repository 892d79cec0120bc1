#pragma once

#include "engine/scene/ref.h"
#include "ui/framework/base/game_ui.h"

class CConsumeItem;
class GameConsumeAccelItem;
class GameUseConsumePopup;

/// A row of the consumable popups: the consumable, what it does, and its use and chain-use buttons.
class GameUseList : public CGameUI {
 public:
  bool init() override;
  void Start() override;

  void setOwner(GameUseConsumePopup* owner) { owner_ = owner; }
  /// Null empties the row.
  virtual void SetConsumeItem(CConsumeItem* item);

 private:
  void onUse();
  void onChainUse();

  engine::Weak<GameUseConsumePopup> owner_;
  engine::Weak<CConsumeItem> item_;
  GameConsumeAccelItem* icon_ = nullptr;
};
