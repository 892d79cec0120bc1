#pragma once

#include "mail/reports/backstreet/game_back_street_battle_row.h"

class PostBackStreetDetailAttack;

/// The pictures of the rewards, without their amounts.
class GameBackStreetBattleReward : public GameBackStreetBattleRow {
 public:
  bool init() override;

  void setPostData(const PostBackStreetDetailAttack& report);
};
