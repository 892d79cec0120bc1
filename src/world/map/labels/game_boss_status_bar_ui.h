#pragma once

#include "ui/framework/base/game_ui.h"
#include "world/map/labels/on_screen_only.h"

struct CBossData;

/// The name, level and hit points under a raid boss.
class GameBossStatusBarUI : public OnScreenOnly<CGameUI> {
 public:
  bool init() override;

  void setBossInfo(const CBossData& boss);
  void setBossHp(float percent);

 private:
  void setBossName(DataId bossId);
  void setBossLevel(int level);
};
