#pragma once

#include <array>

#include "ui/framework/popups/game_popup.h"

class GameDefSoldierAsset;
class GameMoveListCell;

/// One march of the march list in detail: its kind, its characters with their battle points, its soldiers and the
/// total. It shows the march as it was when the row was handed over.
class GameMoveInfoPopup : public GamePopup {
 public:
  static constexpr int kSlots = 5;

  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;

  void SetListCell(const GameMoveListCell& row);

 private:
  void SetMoveSoldier();
  void SetCharCard(const GameMoveListCell& row);
  void SetTitle(const GameMoveListCell& row);
  /// Shows the soldiers of the march's job; none when the job has ended.
  void ReflashMoveSoldier(const GameMoveListCell& row);

  std::array<engine::Node*, kSlots> holders_{};
  std::array<engine::Text*, kSlots> battlePoints_{};
  engine::Weak<GameDefSoldierAsset> soldiers_;
};
