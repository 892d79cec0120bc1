#pragma once

#include <json/value.h>

#include "ui/framework/base/game_ui.h"
#include "ui/framework/popups/game_popup.h"

class GameTableViewUI;

/// One thing in a gift: its icon, name and count.
class GamePostGiftDetailCell : public CGameUI {
 public:
  static constexpr engine::Size kSize{560, 80};

  bool init() override;
  /// Takes [kind, id or amount, count]. An empty entry shows nothing at all.
  void SetGMGift(const Json::Value& entry);
};

/// What the mail store's current gift holds, and the button that takes it.
class GamePostGiftDetail : public GamePopup {
 public:
  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;

  /// With `reset`, takes the entries anew from the current gift and goes back to the top.
  void ReLoadData(bool reset);

 private:
  void onReward(engine::Widget* button);

  GameTableViewUI* list_ = nullptr;
  Json::Value gifts_{Json::arrayValue};
};
