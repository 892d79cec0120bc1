#pragma once

#include <string>

#include "ui/framework/lobby/lobby_roles.h"
#include "ui/framework/popups/game_popup.h"

/// A short speech between the guide's steps: one row of the guide cut-in table.
class GameGuideCutIn : public GamePopup, public LobbyCutInPopup {
 public:
  bool init() override;
  /// Hiding it brings the guide's banner back.
  void setVisible(bool visible) override;

  /// False without such a row, or without its skeleton.
  bool SetCutIn(uint32_t cutIn) override;
  /// Runs the event command of the row that was shown last.
  void RunAction();

 private:
  void showButtons(bool ok, bool skip);
  void removeIllustration();
  void close();

  engine::Weak<engine::Node> illustration_;
  std::string action_;
};
