#pragma once

#include "ui/framework/base/game_ui.h"

class GameRewardItem;
struct DataQuestList;

/// What a row of the quest list shows.
struct sQuestCellInfo {
  bool rewardTaken = false;
  int progress = 0;
  bool complete = false;
  const DataQuestList* row = nullptr;  ///< Never null in a list.
};

class GameQuestCell : public CGameUI {
 public:
  bool init() override;
  void Start() override;

  void SetData(const sQuestCellInfo& info);

 private:
  void SetInfo();
  void SetButton();
  void onReward(engine::Widget* button);

  sQuestCellInfo info_;
  GameRewardItem* reward_ = nullptr;
};
