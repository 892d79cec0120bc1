#pragma once

#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

/// The ways on from a cleared stage: again, back to the map, or to the next one.
class GameStageClearButtonUI : public CGameUI {
 public:
  bool init() override;
  /// Showing it lets "next" be touched again.
  void setVisible(bool visible) override;

  /// Shows what another round costs.
  void EnableNext();
  /// Whether both inventories have room for more rewards; when one has not, the player is told.
  bool checkRoom();

 private:
  bool start(StageId stage);
  void onRetry();
  void onOk();
  void onNext();

  engine::Button* next_ = nullptr;
};
