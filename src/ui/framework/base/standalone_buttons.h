#pragma once

#include "ui/framework/base/game_ui.h"

/// A screen that is no more than a holder for hooked buttons.
class GameUI_Btn : public CGameUI {
 public:
  void setFunc(std::string_view buttonName, ButtonHandler handler) { addBtnFunc(buttonName, std::move(handler)); }
};

/// The binding of a gem button as a node of its own, for a button that its screen does not bind. It is silent.
class UsedJamButton : public engine::Node {
 public:
  UsedJamButton(CGameUI& screen, engine::Button& button, engine::Text& priceText, ButtonHandler spend,
                std::function<bool()> check = {});

  void onUsed(engine::Widget* sender, engine::TouchPhase phase);
  void onComplete();

 private:
  std::function<bool()> check_;
  ButtonHandler spend_;
  engine::Weak<CGameUI> screen_;
  engine::Weak<engine::Button> button_;
  engine::Weak<engine::Text> priceText_;
};
