#pragma once

#include "ui/framework/base/game_ui.h"

/// A fighter's speech bubble. It starts hidden; the fighter places and shows it.
class GameInGameDialog : public CGameUI {
 public:
  bool init() override;
  /// Fits the bubble around the text.
  void setDlgText(std::string_view text);

 private:
  engine::Node* bubble_ = nullptr;
  engine::Node* arrow_ = nullptr;
};
