#pragma once

#include "ui/framework/base/game_ui.h"

struct DataChapterReward;

/// One of the three boxes that a chapter's stars open.
class GameChapterRewardBtn : public CGameUI {
 public:
  bool init() override;

  /// Box 0, 1 or 2 asks for 10, 20 or 30 stars.
  void setChapterReward(int chapter, int box);

 private:
  void showPrize(const DataChapterReward& prize);
  void claim();

  engine::Button* button_ = nullptr;
  int chapter_ = 0;
  int goal_ = 0;
};
