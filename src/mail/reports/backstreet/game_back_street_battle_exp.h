/*
 * Lists the leader's cards with the experience gained; the widgets gathered by Start are used
 * again for each report that setPostData shows.
 */
#pragma once

#include <vector>

#include "mail/reports/backstreet/game_back_street_battle_row.h"
#include "mail/reports/base/game_post_detail_popup.h"

class PostBackStreetDetailAttack;

/// The experience of the leader's cards.
class GameBackStreetBattleExp : public GameBackStreetBattleRow {
 public:
  bool init() override;
  void Start() override;

  void setPostData(const PostBackStreetDetailAttack& report);

 private:
  std::vector<GamePostDetailPopup::sDeckCharResultInfo> rows_;
};
