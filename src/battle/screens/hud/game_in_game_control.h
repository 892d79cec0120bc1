#pragma once

#include <vector>

#include "ui/framework/base/game_ui.h"

class GameInGameStageBtn;

/// The bottom bar of a stage: a button for each fighter of the deck.
class GameInGameControl : public CGameUI {
 public:
  bool init() override;
  void Start() override;

  /// Gives the placed fighters to the buttons.
  void SetPlayer();
  /// The panel of what repeated runs use up: energy, and room for cards.
  void SetInfo(bool shown);

 private:
  std::vector<GameInGameStageBtn*> buttons_;
};
