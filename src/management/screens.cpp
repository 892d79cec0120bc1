#include "management/screens.h"

#include "battle/screens/battle_guests.h"
#include "management/game_player_option.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerManagementScreens(LobbyScreens& screens) {
  screens.addPopup<GamePlayerOption>(PopupId::PlayerOption);
  battleGuests().options = LobbyScreens::factory<GamePlayerOption>();
}
