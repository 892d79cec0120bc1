#pragma once

#include <string_view>

#include "ui/framework/base/game_ui.h"

/// A button of a character's panel that explains itself while a finger rests on it. Its origin is its centre.
class GameInfoBtn : public CGameUI {
 protected:
  void loadButton(std::string_view file, std::string_view buttonName);
  [[nodiscard]] engine::Button& button() const { return *button_; }

  virtual void onSelect(engine::Widget* sender, engine::TouchPhase phase) = 0;

 private:
  engine::Button* button_ = nullptr;
};
