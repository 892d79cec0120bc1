/*
 * Loads the attendance reward layout into a popup and lets its exit button close it.
 */
#include "guild/members/game_guild_attend_reward_info.h"

bool GameGuildAttendRewardInfo::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Popup/Lobby_popup/Guild/Guild_attend_reward.csb");
  addBtnClosePopup("button_exit");
  return true;
}
