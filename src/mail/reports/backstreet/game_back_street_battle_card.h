/*
 * Shows one supporter beside one later line of the gang; Start has to build the slots before
 * setPostData can fill them.
 */
#pragma once

#include <vector>

#include "mail/reports/backstreet/game_back_street_battle_row.h"

class PostBackStreetDetailAttack;
class GameSquareCharCard;

/// Supporter r with its cards, against the gang's line r + 1.
class GameBackStreetBattleCard : public GameBackStreetBattleRow {
 public:
  bool init() override;
  void Start() override;

  void setPostData(const PostBackStreetDetailAttack& report, int row);

 private:
  void setAttackPlayer(const PostBackStreetDetailAttack& report, int row);
  void setBackStreet(const PostBackStreetDetailAttack& report, int row);

  // A null entry marks a slot without a card and keeps the others at their index.
  std::vector<GameSquareCharCard*> members_;
  std::vector<GameSquareCharCard*> gang_;
};
