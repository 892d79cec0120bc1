#pragma once

#include "mail/reports/backstreet/game_back_street_battle_row.h"

class PostBackStreetDetailAttack;

/// The leader's side against the gang's first line: faces, counts by kind and the battle points.
class GameBackStreetBattlePlayer : public GameBackStreetBattleRow {
 public:
  bool init() override;
  /// Hiding drops the gang's figure.
  void setVisible(bool visible) override;

  void setPostData(const PostBackStreetDetailAttack& report);

 private:
  void setAttackPlayer(const PostBackStreetDetailAttack& report);
  void setBackStreet(const PostBackStreetDetailAttack& report);
  void setBattlePoint(const PostBackStreetDetailAttack& report);
};
