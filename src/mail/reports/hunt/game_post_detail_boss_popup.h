#pragma once

#include "mail/reports/hunt/game_post_detail_hunt_popup.h"

/// The report of a raid on a world boss, with the health it has left.
class GamePostDetailBossPopup : public GamePostDetailHuntPopup {
 public:
  static constexpr Look kLook{"ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_4.csb", "node_boss",
                              "world_obj_boss_monster{}_popup", 200000, true};

  GamePostDetailBossPopup() : GamePostDetailHuntPopup(kLook) {}
};
