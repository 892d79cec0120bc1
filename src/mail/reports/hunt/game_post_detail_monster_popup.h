#pragma once

#include "mail/reports/hunt/game_post_detail_hunt_popup.h"

/// The report of an attack on a world monster.
class GamePostDetailMonsterPopup : public GamePostDetailHuntPopup {
 public:
  static constexpr Look kLook{"ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_8.csb", "node_monster",
                              "world_obj_nomal_monster{}_popup", 300000, false};

  GamePostDetailMonsterPopup() : GamePostDetailHuntPopup(kLook) {}
};
