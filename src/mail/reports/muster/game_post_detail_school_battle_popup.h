#pragma once

#include "mail/reports/muster/game_post_detail_muster_popup.h"

/// The report of a battle for a school: the rally's report without the first supporters' row and without loot.
class GamePostDetailSchoolBattlePopup : public GamePostDetailMusterPopup {
 public:
  GamePostDetailSchoolBattlePopup();
};
