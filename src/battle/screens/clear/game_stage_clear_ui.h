#pragma once

#include "ui/framework/popups/game_popup.h"

/// The result of a won stage. Create it with `CreateUI`, add it hidden, and show it when the reward has arrived.
class GameStageClearUI : public GamePopup {
 public:
  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;
};
