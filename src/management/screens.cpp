#include "management/screens.h"

#include "battle/screens/battle_guests.h"
#include "management/enchant/game_management_inchant.h"
#include "management/game_player_option.h"
#include "management/levelup/game_management_level_up.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerManagementScreens(LobbyScreens& screens) {
  screens.addPopup<GamePlayerOption>(PopupId::PlayerOption);
  screens.addPopup<GameManagementLevelUp>(PopupId::ManagementLevelUp);
  screens.addPopup<GameManagementInchant>(PopupId::ManagementEnchant);
  battleGuests().options = LobbyScreens::factory<GamePlayerOption>();
}
