#include "school/facilities/screens.h"

#include "school/facilities/level_table/game_npc_level_info_popup.h"
#include "school/facilities/npc_info/game_school_npc_info.h"
#include "school/facilities/ring/game_school_npc_button_popup.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerSchoolScreens(LobbyScreens& screens) {
  screens.addPopup<GameNpcLevelInfoPopup>(PopupId::SchoolLevelInfo);
  screens.addPopup<GameSchoolNpcInfo>(PopupId::SchoolNpcInfo);
  screens.addPopup<GameSchoolNpcButtonPopup>(PopupId::SchoolNpcButton);
}
