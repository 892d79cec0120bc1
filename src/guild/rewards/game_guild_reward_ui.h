#pragma once

#include "ui/framework/base/game_ui.h"

class GameTableViewUI;

/// The player's guild reward boxes, with the buttons that open or delete one box or all of them.
class GameGuildRewardUI : public CGameUI {
 public:
  bool init() override;
  void UiEvent() override;
  void setVisible(bool visible) override;

  /// Drops the expired boxes and shows the rest from the top.
  void ReLoadData();
  void refreshList() { ReLoadData(); }
  void setUI() { ReLoadData(); }

 private:
  void setRewardCount();
  void onAllOpen();
  void onAllDelete();

  GameTableViewUI* list_ = nullptr;
};
